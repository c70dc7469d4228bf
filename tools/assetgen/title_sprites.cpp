// The consent and title screens' pictures: the game's logo and its shadow, the loading bar with its
// caption, the connect button, the check boxes and the ace pilot's portrait.
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/lettering.h"
#include "assetgen/shapes.h"
#include "assetgen/style.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace assetgen {

namespace {

using namespace palette;

constexpr int kLogoW = 480;
constexpr int kLogoH = 210;
constexpr double kTapY = 44;     // centre of "TAP"
constexpr double kBrevixY = 122; // centre of "BREVIX"

// The logo's shapes, shared by the logo and its shadow.
struct LogoShapes {
    Lettering tap{"TAP", {40, 2.3, 0.18, 2.6}};
    Lettering brevix{"BREVIX", {82, 2.35, 0.18, 2.1}};
    std::vector<Point> bar_left, bar_right, swoosh;

    LogoShapes() {
        tap.centre_on(kLogoW / 2.0, kTapY);
        brevix.centre_on(kLogoW / 2.0, kBrevixY);
        const double tl = kLogoW / 2.0 - tap.width() / 2 - 16;
        const double tr = kLogoW / 2.0 + tap.width() / 2 + 16;
        // Slanted bars either side of "TAP", leaning like the letters.
        bar_left = {{tl - 118, kTapY + 4}, {tl - 4, kTapY + 4}, {tl, kTapY - 4}, {tl - 108, kTapY - 4}};
        bar_right = {{tr + 4, kTapY - 4}, {tr + 118, kTapY - 4}, {tr + 108, kTapY + 4}, {tr, kTapY + 4}};
        // A tapering streak under the name, like an engine trail.
        const double y = kBrevixY + 56;
        swoosh = {{60, y + 1}, {250, y - 6}, {430, y - 10}, {436, y - 7}, {250, y + 5}};
    }
    [[nodiscard]] double letters(double x, double y) const {
        return std::min(tap.sdf(x, y), brevix.sdf(x, y));
    }
    [[nodiscard]] double bars(double x, double y) const {
        return std::min(sd_polygon(x, y, bar_left), sd_polygon(x, y, bar_right));
    }
    [[nodiscard]] double streak(double x, double y) const { return sd_polygon(x, y, swoosh); }
    [[nodiscard]] double all(double x, double y) const {
        return std::min({letters(x, y), bars(x, y), streak(x, y)});
    }
};

// Chrome: bright sky above a sharp horizon, deep blue below brightening towards the bottom edge.
Rgba chrome(double t) {
    if (t < 0.48) return mix(rgb(0xffffff), rgb(0x9fe6ff), t / 0.48);
    if (t < 0.52) return mix(rgb(0x9fe6ff), rgb(0x1a5fae), (t - 0.48) / 0.04);
    return mix(rgb(0x1a5fae), rgb(0x8ff0ff), dm::smoothstep(0.52, 1.0, t));
}

Rgba gold(double t) {
    if (t < 0.5) return mix(rgb(0xfff6c8), rgb(0xffc834), t / 0.5);
    return mix(rgb(0xffb020), rgb(0xe0701a), (t - 0.5) / 0.5);
}

void paint_logo(Canvas& c) {
    const LogoShapes shapes;
    const Field letters(c, [&](double x, double y) { return shapes.letters(x, y); });
    const Field all(c, [&](double x, double y) {
        return std::min(letters.at(static_cast<int>(x * c.scale()), static_cast<int>(y * c.scale())),
                        std::min(shapes.bars(x, y), shapes.streak(x, y)));
    });
    const double outline = 4.0;
    // Outer glow in two colours: cyan round the letters, warm under the streak.
    c.paint([&](const Sample& s) {
        const double d = all.at(s) - outline;
        if (d <= 0) return Rgba{};
        const double t = dm::clamp01(1 - d / 16);
        const double warm = dm::clamp01((s.y - kBrevixY - 24) / 40);
        return mix(rgb(kCyan), rgb(kMagenta), warm).with_alpha(0.55 * t * t * t);
    });
    c.paint([&](const Sample& s) { return rgb(kInk).with_alpha(c.aa(all.at(s) - outline)); });
    // A second, coloured outline just inside the dark one.
    c.paint([&](const Sample& s) { return rgb(0x0d3a7a).with_alpha(c.aa(all.at(s) - 1.6)); });

    const double tap_top = kTapY - shapes.tap.height() / 2;
    const double tap_bottom = kTapY + shapes.tap.height() / 2;
    const double brevix_top = kBrevixY - shapes.brevix.height() / 2;
    const double brevix_bottom = kBrevixY + shapes.brevix.height() / 2;
    const double between = (tap_bottom + brevix_top) / 2;
    c.paint([&](const Sample& s) {
        const double d = letters.at(s);
        const double cov = c.aa(d);
        if (cov <= 0) return Rgba{};
        Rgba col = s.y < between ? gold((s.y - tap_top) / (tap_bottom - tap_top))
                                 : chrome((s.y - brevix_top) / (brevix_bottom - brevix_top));
        // Bevel: light from the upper left on the rim of each stroke, shade on the far side.
        double nx = 0;
        double ny = 0;
        letters.normal(s, nx, ny);
        const double rim = dm::clamp01(1 + d / 4.0);
        const double facing = -(nx * 0.5 + ny * 0.866);
        if (facing > 0)
            col = lighten(col, 0.65 * facing * rim);
        else
            col = darken(col, 0.35 * -facing * rim);
        return col.with_alpha(cov);
    });
    // Bars and streak.
    c.paint([&](const Sample& s) {
        const double cov = c.aa(shapes.bars(s.x, s.y));
        if (cov <= 0) return Rgba{};
        return mix(rgb(kCyanGlow), rgb(0x1c8ad0), dm::clamp01((s.y - kTapY + 4) / 8)).with_alpha(cov);
    });
    c.paint([&](const Sample& s) {
        const double cov = c.aa(shapes.streak(s.x, s.y));
        if (cov <= 0) return Rgba{};
        const double t = dm::clamp01((s.x - 60) / 376);
        return mix(rgb(kMagenta, 0.2), mix(rgb(kOrange), rgb(0xfff0c0), dm::smoothstep(0.6, 1.0, t)),
                   dm::smoothstep(0, 0.4, t))
            .with_alpha(cov);
    });
    // Sparkles on the corners of the name.
    for (const auto& sp :
         {std::array<double, 3>{404, kBrevixY - 50, 14}, std::array<double, 3>{62, kBrevixY + 36, 10},
          std::array<double, 3>{436, kBrevixY + 48, 9}}) {
        const Sdf star = [&](double x, double y) { return sd_sparkle(x, y, sp[0], sp[1], sp[2]); };
        paint_glow(c, star, rgb(kCyanGlow, 0.8), sp[2] * 0.6);
        c.paint([&](const Sample& s) { return rgb(0xffffff).with_alpha(c.aa(star(s.x, s.y))); });
    }
}

void paint_logo_shadow(Canvas& c) {
    const LogoShapes shapes;
    c.paint([&](const Sample& s) {
        const double d = shapes.all(s.x, s.y) - 4;
        // A soft edge about ten pixels wide.
        return rgb(0x00040c).with_alpha(0.6 * dm::smoothstep(10, -4, d));
    });
}

// The loading bar's frame. The fill goes from (26, 4) to (301, 38) inside it.
void paint_progress_bar(Canvas& c) {
    const double w = c.width();
    const double h = c.height();
    const Sdf outer = [&](double x, double y) { return sd_chamfer_rect(x, y, 1, 1, w - 1, h - 1, 10); };
    const Sdf trough = [&](double x, double y) { return sd_round_rect(x, y, 24, 2.5, 304, h - 2.5, 6); };
    paint_glow(c, outer, rgb(kCyan, 0.5), 2);
    paint_fill(c, outer, rgb(kInk), rgb(kInk), 0, h);
    paint_fill(
        c, [&](double x, double y) { return outer(x, y) + 1.2; }, rgb(kPanelLight), rgb(kPanel), 0, h);
    paint_bevel(
        c, [&](double x, double y) { return outer(x, y) + 1.2; }, 2.5, 0.35, 0.4);
    paint_rim(c, outer, rgb(kCyan), 1.5, 0.5);
    // The dark channel the fill runs in, with a shade along its top.
    paint_fill(c, trough, rgb(0x010309), rgb(0x060c1c), 2, h - 2);
    c.paint([&](const Sample& s) {
        const double d = trough(s.x, s.y);
        if (d > 0) return Rgba{};
        return rgb(0x000000).with_alpha(0.5 * dm::clamp01(1 - (s.y - 2.5) / 6) * c.aa(d));
    });
    paint_rim(
        c, [&](double x, double y) { return -trough(x, y); }, rgb(kCyan, 0.45), 1.0);
    // An energy bolt in the left cap, three grip lines in the right one.
    const Sdf bolt = [&](double x, double y) {
        return sd_polygon(x, y, {{15, 8}, {8, 22}, {12.5, 22}, {10, 34}, {18, 18}, {13.5, 18}, {16.5, 8}});
    };
    paint_glow(c, bolt, rgb(kGold, 0.8), 4);
    paint_fill(c, bolt, rgb(0xfff4b0), rgb(kOrange), 8, 34);
    for (int i = 0; i < 3; ++i) {
        const double x0 = 309 + i * 4.5;
        c.paint([&](const Sample& s) {
            return rgb(kCyan, 0.7).with_alpha(c.aa(sd_round_rect(s.x, s.y, x0, 13, x0 + 1.6, h - 13, 0.8)));
        });
    }
}

// "LOADING..." over the bar: drawn at the bar's top-left corner, the origin puts it above the bar.
void paint_loading_caption(Canvas& c) {
    Lettering word("LOADING...", {14, 1.9, 0.15, 2.6});
    word.place(28, 5);
    const Sdf text = [&](double x, double y) { return word.sdf(x, y); };
    paint_glow(c, text, rgb(kCyan, 0.7), 6);
    paint_caption(c, text, rgb(0xffffff), rgb(kCyanGlow), 5, 19, 1.4, 0);
}

void paint_connect_button(Canvas& c, bool pressed) {
    const double w = c.width();
    const double h = c.height();
    paint_button(c, rgb(0x1fc46e), pressed, 5, 22);
    // A second inner line, as on the large buttons.
    paint_rim(
        c, [&](double x, double y) { return sd_round_rect(x, y, 11, 11, w - 11, h - 11, 16); },
        rgb(0xffffff, pressed ? 0.4 : 0.25), 1.0);
    const double dy = pressed ? 1.0 : 0.0;
    Lettering word("CONNECT", {26, 2.2, 0.15, 2.3});
    word.centre_on(w / 2 + 16, h / 2 + dy);
    // A "go" arrow left of the word.
    const double ax = w / 2 + 16 - word.width() / 2 - 30;
    const double ay = h / 2 + dy;
    const Sdf arrow = [&](double x, double y) {
        return sd_polygon(x, y, {{ax, ay - 14}, {ax + 20, ay}, {ax, ay + 14}, {ax + 5, ay}});
    };
    const Sdf both = [&](double x, double y) { return std::min(word.sdf(x, y), arrow(x, y)); };
    paint_caption(c, both, rgb(0xffffff), pressed ? rgb(0xe8fff0) : rgb(0xc8ffe0), h / 2 - 13, h / 2 + 13,
                  2.2, pressed ? 0 : 2.0);
}

// The agreement box: 0 empty, 1 ticked. Origin at the middle of its left side, like every button icon.
void paint_check_box(Canvas& c, bool ticked) {
    const Sdf box = [&](double x, double y) { return sd_round_rect(x, y, 4, 4, 28, 28, 5); };
    paint_glow(c, box, rgb(kCyan, 0.6), 3);
    paint_fill(c, box, rgb(kInk), rgb(kInk), 0, 32);
    paint_fill(
        c, [&](double x, double y) { return box(x, y) + 1.5; }, rgb(0x0a1430), rgb(0x1a2c58), 4, 28);
    paint_rim(
        c, [&](double x, double y) { return box(x, y) + 1.5; }, rgb(kCyan), 1.4);
    if (!ticked) return;
    const Sdf tick = [&](double x, double y) {
        return std::min(sd_segment(x, y, {9, 16}, {14, 22}), sd_segment(x, y, {14, 22}, {25, 7})) - 2.4;
    };
    paint_glow(c, tick, rgb(kGreen, 0.9), 6);
    paint_caption(c, tick, rgb(0xd8ffe8), rgb(kGreen), 7, 23, 1.3, 0);
}

// The agreement box as a button icon: frame 0 released, frame 1 pressed (the button's pressed look moves
// its icon one frame on). The consent screen swaps the empty box for the ticked one. The box keeps to the
// left of its frame: a button draws its icon a fiftieth of its width in from its left edge and its label
// just past the icon's frame, so the clear part keeps the label off the box on the widest buttons too.
void paint_agree_box(Canvas& c, bool ticked, bool pressed) {
    const Sdf box = [&](double x, double y) { return sd_round_rect(x, y, 2, 4, 26, 28, 5); };
    const Sdf face = [&](double x, double y) { return box(x, y) + 1.5; };
    paint_glow(c, box, rgb(kCyan, pressed ? 0.9 : 0.6), pressed ? 2 : 1.5);
    paint_fill(c, box, rgb(kInk), rgb(kInk), 0, 32);
    if (pressed)
        paint_fill(c, face, rgb(0x1a3c78), rgb(0x2a5aa8), 4, 28);
    else
        paint_fill(c, face, rgb(0x0a1430), rgb(0x1a2c58), 4, 28);
    paint_rim(c, face, pressed ? rgb(kCyanGlow) : rgb(kCyan), 1.4);
    if (!ticked) return;
    const double dy = pressed ? 1.0 : 0.0;
    const Sdf tick = [&](double x, double y) {
        return std::min(sd_segment(x, y, {7, 16 + dy}, {12, 22 + dy}),
                        sd_segment(x, y, {12, 22 + dy}, {23, 7 + dy})) -
               2.4;
    };
    paint_glow(c, tick, rgb(kGreen, 0.9), 5);
    paint_caption(c, tick, rgb(0xd8ffe8), rgb(kGreen), 7, 23, 1.3, 0);
}

constexpr int kPortrait = 128;

// The ace pilot, looking out of a framed screen: helmet on, visor up, a confident half smile.
void paint_ace_pilot(Canvas& c) {
    const double w = c.width();
    const double h = c.height();
    const Sdf frame = [&](double x, double y) { return sd_round_rect(x, y, 2, 2, w - 2, h - 2, 10); };
    const Sdf inside = [&](double x, double y) { return sd_round_rect(x, y, 5, 5, w - 5, h - 5, 7); };
    // Everything of the picture stays inside the frame.
    const auto clip = [&](const Sdf& shape) {
        return [shape, &inside](double x, double y) { return std::max(shape(x, y), inside(x, y)); };
    };

    paint_glow(c, frame, rgb(kCyan, 0.5), 2);
    paint_fill(c, frame, rgb(kInk), rgb(kInk), 0, h);
    paint_fill(c, inside, rgb(0x0b1838), rgb(0x050a1a), 5, h - 5);
    // A cockpit light behind the head, and a few stars.
    c.paint([&](const Sample& s) {
        const double cov = c.aa(inside(s.x, s.y));
        const double r = std::sqrt((s.x - 64) * (s.x - 64) + (s.y - 56) * (s.y - 56));
        return rgb(0x1c6fb8).with_alpha(0.55 * dm::clamp01(1 - r / 58) * cov);
    });
    for (const auto& st : {std::array<double, 3>{18, 20, 1.1}, std::array<double, 3>{104, 16, 1.4},
                           std::array<double, 3>{112, 46, 0.9}, std::array<double, 3>{14, 58, 0.8},
                           std::array<double, 3>{26, 36, 0.7}, std::array<double, 3>{98, 30, 0.7}}) {
        c.paint([&](const Sample& s) {
            return rgb(kIce).with_alpha(0.8 * c.aa(sd_circle(s.x, s.y, st[0], st[1], st[2])));
        });
    }

    // Flight suit with a gold-trimmed collar.
    const Sdf suit = clip([](double x, double y) { return sd_ellipse(x, y, 64, 142, 56, 46); });
    paint_fill(c, suit, rgb(0x2f5c9e), rgb(0x142a56), 96, 128);
    paint_bevel(c, suit, 3, 0.35, 0.3);
    const Sdf collar = clip([](double x, double y) {
        return std::min(sd_segment(x, y, {44, 100}, {64, 118}), sd_segment(x, y, {84, 100}, {64, 118})) - 2.2;
    });
    paint_fill(c, collar, rgb(0xfff0b0), rgb(kOrange), 98, 120);
    const Sdf badge = clip([](double x, double y) { return sd_circle(x, y, 90, 114, 4.5); });
    paint_fill(c, badge, rgb(0xffe08a), rgb(kOrange), 110, 119);
    paint_rim(c, badge, rgb(kInk, 0.8), 1.0);

    // Neck and face.
    const Sdf neck = [](double x, double y) { return sd_round_rect(x, y, 54, 76, 74, 104, 6); };
    paint_fill(c, neck, rgb(0xc98c66), rgb(0xa86e4e), 76, 104);
    const Sdf face = [](double x, double y) { return sd_ellipse(x, y, 64, 64, 21, 25); };
    c.paint([&](const Sample& s) { return rgb(kInk).with_alpha(c.aa(face(s.x, s.y) - 1.2)); });
    paint_fill(c, face, rgb(0xf6cfaa), rgb(0xdc9f78), 40, 90);
    // Shade under the helmet's rim.
    c.paint([&](const Sample& s) {
        const double cov = c.aa(face(s.x, s.y));
        return rgb(0x8a4a32).with_alpha(0.35 * dm::clamp01(1 - (s.y - 52) / 7) * cov);
    });

    // Helmet: a dome over the brow with ear cups down the sides.
    const Sdf dome = [](double x, double y) { return std::max(sd_ellipse(x, y, 64, 52, 30, 30), y - 54); };
    const Sdf cups = [](double x, double y) {
        return std::min(sd_round_rect(x, y, 33, 46, 45, 82, 5), sd_round_rect(x, y, 83, 46, 95, 82, 5));
    };
    const Sdf helmet = [&](double x, double y) { return std::min(dome(x, y), cups(x, y)); };
    c.paint([&](const Sample& s) { return rgb(kInk).with_alpha(c.aa(helmet(s.x, s.y) - 1.5)); });
    paint_fill(c, helmet, rgb(0xffffff), rgb(0x8ea4c4), 22, 82);
    paint_bevel(c, helmet, 3, 0.5, 0.45);
    // A racing stripe over the crown.
    const Sdf stripe = [&](double x, double y) {
        return std::max(sd_round_rect(x, y, 59, 18, 69, 40, 2), dome(x, y) + 0.8);
    };
    paint_fill(c, stripe, rgb(0xff7a5a), rgb(kRed), 22, 40);
    // The visor, pushed up onto the helmet.
    const Sdf visor = [&](double x, double y) {
        return std::max(sd_round_rect(x, y, 36, 38, 92, 52, 7), dome(x, y) + 2.2);
    };
    c.paint([&](const Sample& s) { return rgb(kInk).with_alpha(c.aa(visor(s.x, s.y) - 1.2)); });
    c.paint([&](const Sample& s) {
        const double cov = c.aa(visor(s.x, s.y));
        if (cov <= 0) return Rgba{};
        const double t = dm::clamp01((s.x - 36) / 56);
        return mix(rgb(0x3fe2ff), rgb(0xa86bff), t).with_alpha(cov);
    });
    paint_gloss(c, visor, 38, 47, 0.7);
    paint_rim(c, visor, rgb(0xffffff, 0.5), 0.8);
    paint_rim(
        c, [](double x, double y) { return sd_round_rect(x, y, 36.5, 65, 41.5, 76, 2); }, rgb(kCyanGlow, 0.9),
        1.0);

    // Brows, eyes, nose and the half smile.
    const Sdf brows = [](double x, double y) {
        return std::min(sd_segment(x, y, {50, 60}, {59, 58.5}), sd_segment(x, y, {69, 58.5}, {78, 60})) - 1.4;
    };
    c.paint([&](const Sample& s) { return rgb(0x4a2a1a).with_alpha(c.aa(brows(s.x, s.y))); });
    for (const double ex : {55.0, 73.0}) {
        c.paint([&](const Sample& s) {
            return rgb(0xffffff).with_alpha(c.aa(sd_ellipse(s.x, s.y, ex, 66, 4, 2.8)));
        });
        c.paint([&](const Sample& s) {
            return rgb(0x1b3e6a).with_alpha(c.aa(sd_circle(s.x, s.y, ex + 0.5, 66, 2.3)));
        });
        c.paint([&](const Sample& s) {
            return rgb(kInk).with_alpha(c.aa(sd_circle(s.x, s.y, ex + 0.5, 66, 1.1)));
        });
        c.paint([&](const Sample& s) {
            return rgb(0xffffff).with_alpha(c.aa(sd_circle(s.x, s.y, ex + 1.4, 65, 0.6)));
        });
    }
    c.paint([&](const Sample& s) {
        return rgb(0xa8643f).with_alpha(0.7 * c.aa(sd_segment(s.x, s.y, {64, 68}, {62, 75}) - 0.8));
    });
    const Sdf smile = [](double x, double y) {
        return std::min(sd_segment(x, y, {56, 80}, {64, 82}), sd_segment(x, y, {64, 82}, {72, 78.5})) - 1.1;
    };
    c.paint([&](const Sample& s) { return rgb(0x8a3a2a).with_alpha(c.aa(smile(s.x, s.y))); });

    // The microphone boom from the left ear cup.
    const Sdf boom = [](double x, double y) { return sd_segment(x, y, {40, 78}, {52, 86}) - 1.3; };
    paint_fill(c, boom, rgb(kSteel), rgb(0x5f7596), 76, 88);
    const Sdf mic = [](double x, double y) { return sd_circle(x, y, 54, 86.5, 2.6); };
    paint_fill(c, mic, rgb(0x2a3550), rgb(kInk), 84, 89);

    // The screen's frame over it all.
    paint_rim(c, frame, rgb(kInk, 0.9), 1.0);
    paint_rim(c, frame, rgb(kCyan), 2, 1.0);
    paint_rim(c, frame, rgb(kCyanGlow, 0.55), 0.8, 1.0);
}

} // namespace

std::vector<SpriteDef> title_sprites() {
    return {
        {"spr_logotype", kLogoW, kLogoH, 1, kLogoW / 2.0, kLogoH / 2.0, 2,
         [](Canvas& c, int) { paint_logo(c); }},
        {"spr_logotype_shadow", kLogoW, kLogoH, 1, kLogoW / 2.0, kLogoH / 2.0, 1,
         [](Canvas& c, int) { paint_logo_shadow(c); }},
        {"spr_new_progress_bar", 328, 42, 1, 0, 0, 3, [](Canvas& c, int) { paint_progress_bar(c); }},
        {"spr_loading_caption", 328, 26, 1, 0, 30, 3, [](Canvas& c, int) { paint_loading_caption(c); }},
        {"spr_connect_button", 226, 86, 2, 0, 0, 2,
         [](Canvas& c, int f) { paint_connect_button(c, f == 1); }},
        {"spr_check_box", 32, 32, 2, 0, 16, 3, [](Canvas& c, int f) { paint_check_box(c, f == 1); }},
        {"spr_check_box_empty", 44, 32, 2, 0, 16, 3,
         [](Canvas& c, int f) { paint_agree_box(c, false, f == 1); }},
        {"spr_check_box_ticked", 44, 32, 2, 0, 16, 3,
         [](Canvas& c, int f) { paint_agree_box(c, true, f == 1); }},
        {"spr_ace_pilot_normal", kPortrait, kPortrait, 1, 0, 0, 3,
         [](Canvas& c, int) { paint_ace_pilot(c); }},
    };
}

} // namespace assetgen
