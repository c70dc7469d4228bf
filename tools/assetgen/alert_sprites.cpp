// The alert bar's icons and the pictures its offers show: one round badge a kind of alert (the ad's in
// three colours, the fighter's one a fighter type), the fighter levels' numeral badges, the icon for a
// server picture we do not know, the grind mode's picture and the community chat's logo.
//
// The icons are centred on their origins, as the bar draws them at 0.9 inside its 58 x 58 frame; the
// level badges are drawn at 1.8 over the frame's corner.
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/lettering.h"
#include "assetgen/shapes.h"
#include "assetgen/style.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace assetgen {

namespace {

using namespace palette;

// The badge disc has radius 24 in a 56 pixel frame, so 4 pixels are left on each side of it for
// the glow, which is 3 wide. A larger disc or glow needs a larger frame, or its edge is cut off.
constexpr int kIcon = 56;
constexpr double kMid = kIcon / 2.0;
constexpr int kBadge = 18;
constexpr int kPicture = 64;
constexpr int kLogo = 72;

using Emblem = std::function<double(double, double)>;

// Angles are in degrees, and y grows downwards in these frames, so -90 points up and rising angles
// turn clockwise.
double cos_deg(double a) {
    return dm::cos(a * dm::kPi / 180);
}
double sin_deg(double a) {
    return dm::sin(a * dm::kPi / 180);
}

// A glossy disc in the accent colour with a light emblem on it.
void paint_badge(Canvas& c, std::uint32_t accent, const Emblem& emblem, double m = kMid, double r = 24) {
    // Only the disc follows m and r. An emblem works in frame coordinates and is built round kMid
    // by its maker, so passing another m would move the disc away from its emblem.
    const Sdf disc = [m, r](double x, double y) { return sd_circle(x, y, m, m, r); };
    paint_glow(c, disc, rgb(accent, 0.55), 3);
    paint_fill(c, disc, rgb(accent), rgb(kPanel), m - r, m + r);
    paint_rim(c, disc, rgb(kInk), 1.6);
    paint_rim(c, disc, rgb(accent), 1.2, 2.2);
    const Sdf ink = [emblem](double x, double y) { return emblem(x, y); };
    // The emblem gets a dark halo before its white fill, which keeps it readable on bright accents
    // such as gold. The gloss comes last and uses the disc's shape, so it lies over the emblem as
    // well as the disc.
    paint_glow(c, ink, rgb(kInk, 0.7), 2.5);
    paint_fill(c, ink, rgb(0xffffff), rgb(kIce), m - r, m + r);
    paint_rim(c, ink, rgb(kInk), 1.0);
    paint_gloss(c, disc, m - r, m, 0.35);
}

// The painter runs after this function has returned, so it holds its own copies of the accent and
// the emblem.
SpriteDef badge_icon(std::string name, std::uint32_t accent, Emblem emblem) {
    return {std::move(name), kIcon, kIcon, 1, kMid, kMid, 3, [accent, emblem](Canvas& c, int) {
                paint_badge(c, accent, emblem);
            }};
}

// The word is laid out once, here, and not for each pixel. The shared pointer keeps it alive for
// as long as a copy of the emblem exists, and lets those copies share one layout.
Emblem letters(const std::string& text, double cap) {
    auto word = std::make_shared<Lettering>(text, LetterStyle{cap, 2.4, 0, 2.0});
    word->centre_on(kMid, kMid);
    return [word](double x, double y) { return word->sdf(x, y); };
}

// The third corner, at cy + 4s, lies above the wing tips and makes the notch in the tail. At s = 1
// the shape is 20 wide and reaches 12 up but only 9 down, so callers who want it to look centred
// pass a cy slightly below the middle.
double ship_shape(double x, double y, double cx, double cy, double s) {
    return sd_polygon(
        x, y, {{cx, cy - 12 * s}, {cx + 10 * s, cy + 9 * s}, {cx, cy + 4 * s}, {cx - 10 * s, cy + 9 * s}});
}

// The emblems are signed distances, negative inside the shape. std::min joins two shapes, std::max
// keeps their overlap, and std::max(a, -b) cuts b out of a, which lets the disc show through the
// hole.
std::vector<SpriteDef> icons() {
    std::vector<SpriteDef> out;
    const double m = kMid;
    out.push_back(badge_icon("spr_alert_prestige", kPurple,
                             [m](double x, double y) { return sd_sparkle(x, y, m, m, 15, 0.3); }));
    // At scale 0.8 each ship is 16 wide and their centres are 16 apart, so the inner wing tips
    // meet at x = m. The 4 pixel difference in height keeps the two apart to the eye.
    out.push_back(badge_icon("spr_alert_join", kCyan, [m](double x, double y) {
        return std::min(ship_shape(x, y, m - 8, m + 1, 0.8), ship_shape(x, y, m + 8, m - 3, 0.8));
    }));
    out.push_back(badge_icon("spr_alert_rate", kGreen, [m](double x, double y) {
        std::vector<Point> star;
        for (int i = 0; i < 10; ++i) {
            // Ten corners 36 degrees apart alternate between radius 15 and 6.5. Corner 0 is the
            // top point at (28, 14), and the lowest points, at 54 and 126 degrees, end about 13
            // below m. Moving the centre to m + 1 balances the two.
            const double a = -90 + 36.0 * i, r = i % 2 == 0 ? 15 : 6.5;
            star.push_back({m + r * cos_deg(a), m + 1 + r * sin_deg(a)});
        }
        return sd_polygon(x, y, star);
    }));
    out.push_back(badge_icon("spr_alert_character", kSteel, [m](double x, double y) {
        const double head = sd_circle(x, y, m, m - 6, 7);
        // The ellipse would reach down to m + 22; the second term cuts it flat at m + 14. Its top
        // is at m + 4 and the head ends at m + 1, which leaves a gap of 3 pixels for the neck.
        const double body = std::max(sd_ellipse(x, y, m, m + 13, 13, 9), y - (m + 14));
        return std::min(head, body);
    }));
    out.push_back({"spr_alert_ad", kIcon, kIcon, 3, m, m, 3, [m](Canvas& c, int f) {
                       // The frame number is used as an index without a check, so the frame count
                       // in the definition and the length of this array must change together.
                       const std::array<std::uint32_t, 3> accents{kMagenta, kGold, kCyan};
                       paint_badge(c, accents[static_cast<std::size_t>(f)], [m](double x, double y) {
                           return sd_polygon(x, y, {{m - 7, m - 11}, {m + 12, m}, {m - 7, m + 11}}) - 1.5;
                       });
                   }});
    out.push_back({"spr_alert_fighter", kIcon, kIcon, 6, m, m, 3, [m](Canvas& c, int f) {
                       const std::array<std::uint32_t, 6> accents{kCyan,    kOrange, kGreen,
                                                                  kMagenta, kGold,   kPurple};
                       // Each fighter type is drawn 6% larger than the one before, from 1.0 in
                       // frame 0 to 1.3 in frame 5. There the wing tips are about 18 pixels from
                       // the middle, still inside the disc's 24.
                       const double s = 1.0 + 0.06 * f;
                       paint_badge(c, accents[static_cast<std::size_t>(f)],
                                   [m, s](double x, double y) { return ship_shape(x, y, m, m + 1, s); });
                   }});
    out.push_back(badge_icon("spr_alert_chat", 0x5865f2, [m](double x, double y) {
        const double bubble = sd_round_rect(x, y, m - 14, m - 11, m + 14, m + 7, 6);
        // The tail starts 2 pixels above the bubble's lower edge, so the joined shape has no seam
        // for the rim to trace.
        const double tail = sd_polygon(x, y, {{m - 8, m + 5}, {m - 2, m + 5}, {m - 10, m + 13}});
        const double eyes = std::min(sd_circle(x, y, m - 6, m - 2, 2.6), sd_circle(x, y, m + 6, m - 2, 2.6));
        return std::max(std::min(bubble, tail), -eyes);
    }));
    out.push_back(badge_icon("spr_alert_powerups", kOrange, [m](double x, double y) {
        return std::min(sd_round_rect(x, y, m - 13, m - 4, m + 13, m + 4, 2),
                        sd_round_rect(x, y, m - 4, m - 13, m + 4, m + 13, 2));
    }));
    out.push_back(badge_icon("spr_alert_grind", kRed, [m](double x, double y) {
        // Taking the absolute distance to a circle of radius 9 and subtracting 3 gives a band from
        // radius 6 to 12. The teeth sit at radius 13 and reach 3 pixels inwards, so they overlap
        // the band. They are not turned with their angle.
        const double ring = std::fabs(sd_circle(x, y, m, m, 9)) - 3;
        double teeth = 1e9;
        for (int i = 0; i < 8; ++i) {
            const double a = 22.5 + 45.0 * i;
            teeth = std::min(teeth, sd_round_box(x, y, m + 13 * cos_deg(a), m + 13 * sin_deg(a), 3, 3, 1));
        }
        return std::min(ring, teeth);
    }));
    out.push_back(badge_icon("spr_alert_return", kGold, [m](double x, double y) {
        const double head = sd_polygon(x, y, {{m - 15, m}, {m - 3, m - 11}, {m - 3, m + 11}});
        // The shaft begins 3 pixels inside the head, so the two join without a gap.
        const double shaft = sd_round_rect(x, y, m - 6, m - 4, m + 14, m + 4, 2);
        return std::min(head, shaft);
    }));
    out.push_back(badge_icon("spr_alert_starter", kGreen, [m](double x, double y) {
        const double box = sd_round_rect(x, y, m - 11, m - 2, m + 11, m + 14, 2);
        const double lid = sd_round_rect(x, y, m - 13, m - 8, m + 13, m - 2, 2);
        const double bow =
            std::min(sd_ellipse(x, y, m - 6, m - 12, 6, 4), sd_ellipse(x, y, m + 6, m - 12, 6, 4));
        // The lid ends where the box begins, at m - 2. This strip, 2 pixels high and as wide as
        // the lid, is cut out along that line, since the joined shapes would otherwise hide it.
        const double seam = std::max(std::fabs(y - (m - 2)) - 1, std::fabs(x - m) - 13);
        return std::max(std::min({box, lid, bow}), -seam);
    }));
    out.push_back(badge_icon("spr_alert_ace", kGold, letters("A", 22)));
    out.push_back(badge_icon("spr_alert_default", kSteel, letters("?", 22)));
    return out;
}

SpriteDef level_badges() {
    // Static, so the painter can use it without a capture after this function has returned. The
    // frame number is the index: nine frames need nine entries.
    static const std::array<const char*, 9> numerals{"I", "II", "III", "IV", "V", "VI", "VII", "IIX", "IX"};
    constexpr double b = kBadge / 2.0;
    return {"spr_alert_level_badge", kBadge, kBadge, 9, b, b, 4, [](Canvas& c, int f) {
                // The plate is 16 x 12 in the 18 x 18 frame, and its gradient runs over exactly
                // that height, from 3 to 15.
                const Sdf plate = [](double x, double y) { return sd_round_box(x, y, b, b, b - 1, 6, 3); };
                paint_fill(c, plate, rgb(kGold), rgb(kOrange), b - 6, b + 6);
                paint_rim(c, plate, rgb(kInk), 1.0);
                auto word = std::make_shared<Lettering>(numerals[static_cast<std::size_t>(f)],
                                                        LetterStyle{7, 2.6, 0, 1.6});
                word->centre_on(b, b);
                const Sdf ink = [word](double x, double y) { return word->sdf(x, y); };
                paint_fill(c, ink, rgb(kInk), rgb(kInk), b - 4, b + 4);
            }};
}

SpriteDef grind_picture() {
    constexpr double p = kPicture / 2.0;
    // Unlike the icons, this picture has its origin in the top left corner.
    return {"spr_grind_picture", kPicture, kPicture, 1, 0, 0, 3, [](Canvas& c, int) {
                c.paint([](const Sample& s) { return mix(rgb(0x2a0f22), rgb(0x0a0614), s.y / kPicture); });
                for (int i = 0; i < 3; ++i) {
                    // The coins lie at (14, 44), (32, 35) and (50, 44). They are painted before
                    // the gear, whose lowest tooth reaches y = 41.5 and so covers part of the
                    // middle one.
                    const double cx = 14 + 18.0 * i, cy = 44 - 9.0 * (i % 2);
                    const Sdf coin = [cx, cy](double x, double y) { return sd_ellipse(x, y, cx, cy, 8, 5); };
                    paint_fill(c, coin, rgb(0xfff0a0), rgb(kGold), cy - 5, cy + 5);
                    paint_rim(c, coin, rgb(0x6a4300), 1);
                }
                const Sdf gear = [](double x, double y) {
                    double teeth = 1e9;
                    for (int i = 0; i < 8; ++i) {
                        const double a = 45.0 * i;
                        teeth = std::min(teeth, sd_round_box(x, y, p + 14 * cos_deg(a),
                                                             p - 8 + 14 * sin_deg(a), 3.5, 3.5, 1));
                    }
                    return std::max(std::min(sd_circle(x, y, p, p - 8, 12), teeth),
                                    -sd_circle(x, y, p, p - 8, 5));
                };
                paint_glow(c, gear, rgb(kRed, 0.7), 4);
                paint_fill(c, gear, rgb(0xffb0b8), rgb(kRed), p - 24, p + 8);
                paint_rim(c, gear, rgb(kInk), 1.2);
            }};
}

SpriteDef chat_logo() {
    constexpr double l = kLogo / 2.0;
    return {"spr_chat_logo", kLogo, kLogo, 1, 0, 0, 3, [](Canvas& c, int) {
                // The tile spans 3 to 69, which leaves just the 3 pixels its glow needs.
                const Sdf tile = [](double x, double y) {
                    return sd_round_box(x, y, l, l, l - 3, l - 3, 16);
                };
                paint_glow(c, tile, rgb(0x5865f2, 0.6), 3);
                paint_fill(c, tile, rgb(0x7b86ff), rgb(0x3a44c0), 3, kLogo - 3);
                paint_rim(c, tile, rgb(kInk), 1.6);
                const Sdf face = [](double x, double y) {
                    const double head = sd_round_rect(x, y, l - 22, l - 14, l + 22, l + 14, 12);
                    const double ears =
                        std::min(sd_circle(x, y, l - 17, l - 14, 6), sd_circle(x, y, l + 17, l - 14, 6));
                    const double eyes =
                        std::min(sd_ellipse(x, y, l - 9, l, 4.5, 5.5), sd_ellipse(x, y, l + 9, l, 4.5, 5.5));
                    // The eyes are holes, so they take the colour of the tile below. The ears are
                    // circles centred on the head's top edge and rise 6 pixels above it.
                    return std::max(std::min(head, ears), -eyes);
                };
                paint_fill(c, face, rgb(0xffffff), rgb(kIce), l - 20, l + 14);
                paint_gloss(c, tile, 3, l, 0.3);
            }};
}

} // namespace

// No pixels are painted here: each definition carries a painter that is called later with a canvas
// and a frame number.
std::vector<SpriteDef> alert_sprites() {
    std::vector<SpriteDef> out = icons();
    out.push_back(level_badges());
    out.push_back(grind_picture());
    out.push_back(chat_logo());
    return out;
}

} // namespace assetgen
