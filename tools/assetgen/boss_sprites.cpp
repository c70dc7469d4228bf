// The boss: its four bodies (two frames each, the engines flickering), their shadows, the four module
// sets, the rescue pod and the cannon shot; and the cannon's sound.
//
// A body is a broad armoured carrier seen from above, nose down towards the ships, about 400 wide; the
// wall of modules sits over its middle (three lanes 128 apart, rows 68 apart from 182 to 454 while the
// body rests at 364), so the plating shows round the wall's edges and the wings reach past it. Frame 2k
// is look k with its engines low, 2k + 1 with them bright. The shadow sheet repeats the outlines, soft
// and translucent, in the same frames. A module set has seven frames of one plate 120 x 64: 0 a blank
// wreck, 1 a blank, 2 a loot wreck, 3 a loot hatch, 4 a cannon wreck, 5 a cannon, 6 the prison with a
// docked pod. Looks follow the planets: desert gold, ice cyan, jungle green, alien violet. A loot wreck
// shows a drop icon until the kill: stardust's turquoise star or the golden pick-up's star on a badge.
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/shapes.h"
#include "assetgen/style.h"
#include "assetgen/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

namespace {

using namespace palette;

constexpr int kBodyW = 420, kBodyH = 400;
constexpr double kBx = kBodyW / 2.0, kBy = kBodyH / 2.0;
constexpr int kModuleW = 120, kModuleH = 64;
constexpr double kMx = kModuleW / 2.0, kMy = kModuleH / 2.0;
constexpr int kPodSize = 40;
constexpr int kShotW = 20, kShotH = 40;
constexpr int kIconSize = 40;

struct BossLook {
    std::uint32_t hull_top, hull_bottom; // plating gradient
    std::uint32_t trim;                  // rims and panel lines
    std::uint32_t glow;                  // engines and lights
};

constexpr std::array<BossLook, 4> kLooks = {
    BossLook{0x5a4a3a, 0x2a2018, kGold, kOrange},
    BossLook{0x3a5a78, 0x16263a, kCyan, kIce},
    BossLook{0x3a5a3a, 0x17261a, kGreen, 0xc8ff6a},
    BossLook{0x4a3a6a, 0x1c1430, kPurple, kMagenta},
};

// The body's outline: a wide hull, nose down, with swept wings and a broad stern.
double body_sdf(double x, double y) {
    const double hull = sd_chamfer_rect(x, y, kBx - 150, 30, kBx + 150, kBodyH - 40, 34);
    const double nose =
        sd_polygon(x, y, {{kBx - 110, kBodyH - 60}, {kBx + 110, kBodyH - 60}, {kBx, kBodyH - 6}});
    const double wings = sd_polygon(x, y, {{6, 120}, {kBx - 120, 60}, {kBx - 120, 300}, {40, 250}});
    const double wings_r =
        sd_polygon(x, y, {{kBodyW - 6, 120}, {kBx + 120, 60}, {kBx + 120, 300}, {kBodyW - 40, 250}});
    return std::min({hull, nose, wings, wings_r});
}

void paint_body(Canvas& c, const BossLook& look, bool bright) {
    const Sdf body = body_sdf;
    paint_glow(c, body, rgb(look.glow, 0.35), 6);
    paint_fill(c, body, rgb(look.hull_top), rgb(look.hull_bottom), 10, kBodyH);
    paint_bevel(c, body, 4, 0.35, 0.45);
    paint_rim(c, body, rgb(look.trim, 0.9), 2);
    paint_rim(c, body, rgb(kInk), 1.2, 0);
    // Panel lines along the hull, and the armour bays the wall sits in.
    const Sdf bays = [](double x, double y) {
        return std::abs(sd_chamfer_rect(x, y, kBx - 196, 36, kBx + 196, 350, 20)) - 1.2;
    };
    paint_fill(c, bays, rgb(look.trim, 0.45), rgb(look.trim, 0.25), 36, 350);
    const Sdf spine = [](double x, double y) { return sd_round_box(x, y, kBx, kBy, 6, 170, 3); };
    paint_fill(c, spine, rgb(0x0a0f1e, 0.7), rgb(0x0a0f1e, 0.7), 30, 370);
    // Wing lights and the engines at the stern (top of the frame: the boss flies down at the ships).
    const double power = bright ? 1.0 : 0.55;
    for (const double side : {-1.0, 1.0}) {
        const Sdf light = [side](double x, double y) { return sd_circle(x, y, kBx + side * 180, 140, 5); };
        paint_glow(c, light, rgb(look.glow, 0.8 * power), 8);
        paint_fill(c, light, rgb(0xffffff), rgb(look.glow), 135, 145);
        for (const double off : {60.0, 110.0}) {
            const Sdf engine = [side, off](double x, double y) {
                return sd_round_box(x, y, kBx + side * off, 26, 16, 10, 5);
            };
            paint_glow(c, engine, rgb(look.glow, 0.9 * power), bright ? 14 : 8);
            paint_fill(c, engine, rgb(0xffffff, power), rgb(look.glow, power), 16, 36);
        }
    }
    paint_gloss(c, body, 30, 160, 0.18);
}

void paint_body_shadow(Canvas& c) {
    c.paint([](const Sample& p) {
        // A little smaller than the body, as if it flew high above the ground.
        const double s = body_sdf(kBx + (p.x - kBx) / 0.9, kBy + (p.y - kBy) / 0.9) * 0.9;
        return rgb(0x02050e).with_alpha(0.45 * dm::smoothstep(3, -3, s));
    });
}

// --- modules -----------------------------------------------------------------------------------------

double plate_sdf(double x, double y) {
    return sd_chamfer_rect(x, y, 4, 4, kModuleW - 4, kModuleH - 4, 10);
}

void paint_plate(Canvas& c, const BossLook& look, bool wreck) {
    const Sdf plate = plate_sdf;
    const Rgba top = wreck ? darken(rgb(look.hull_top), 0.55) : lighten(rgb(look.hull_top), 0.15);
    const Rgba bottom = wreck ? darken(rgb(look.hull_bottom), 0.5) : rgb(look.hull_bottom);
    paint_fill(c, plate, top, bottom, 4, kModuleH - 4);
    paint_bevel(c, plate, 3, wreck ? 0.12 : 0.4, 0.45);
    paint_rim(c, plate, rgb(wreck ? 0x3a3a3a : look.trim, wreck ? 0.6 : 0.95), 1.8);
    paint_rim(c, plate, rgb(kInk), 1.0);
    // Rivets in the corners.
    for (const double rx : {16.0, kModuleW - 16.0})
        for (const double ry : {14.0, kModuleH - 14.0}) {
            const Sdf rivet = [rx, ry](double x, double y) { return sd_circle(x, y, rx, ry, 2.4); };
            paint_fill(c, rivet, rgb(0xd0d8e8, wreck ? 0.3 : 0.8), rgb(0x506078, wreck ? 0.3 : 0.8), ry - 3,
                       ry + 3);
        }
}

// Cracks and scorch over a wreck.
void paint_damage(Canvas& c) {
    const Sdf scorch = [](double x, double y) { return sd_ellipse(x, y, kMx, kMy, 40, 20); };
    c.paint([&](const Sample& p) {
        const double d = scorch(p.x, p.y);
        return rgb(0x050505).with_alpha(0.55 * dm::smoothstep(6, -12, d) *
                                        dm::smoothstep(1, -1, plate_sdf(p.x, p.y)));
    });
    const Sdf cracks = [](double x, double y) {
        return std::min({sd_segment(x, y, {kMx - 30, 12}, {kMx - 6, kMy}),
                         sd_segment(x, y, {kMx - 6, kMy}, {kMx + 26, 18}),
                         sd_segment(x, y, {kMx - 6, kMy}, {kMx + 8, kModuleH - 10}),
                         sd_segment(x, y, {kMx + 8, kModuleH - 10}, {kMx + 36, kModuleH - 14})}) -
               1.1;
    };
    paint_fill(c, cracks, rgb(0x000000, 0.9), rgb(0x1a0a00, 0.9), 0, kModuleH);
    const Sdf embers = [](double x, double y) {
        return std::min(sd_circle(x, y, kMx - 6, kMy, 3), sd_circle(x, y, kMx + 20, 20, 1.8));
    };
    paint_glow(c, embers, rgb(kOrange, 0.7), 5);
    paint_fill(c, embers, rgb(0xffe0a0), rgb(kOrange), kMy - 4, kMy + 4);
}

void paint_blank(Canvas& c, const BossLook& look) {
    const Sdf grille = [](double x, double y) {
        double d = 1e9;
        for (int i = -2; i <= 2; ++i)
            d = std::min(d, sd_round_box(x, y, kMx + i * 12, kMy, 3, 14, 1.5));
        return d;
    };
    paint_fill(c, grille, rgb(0x0a0f1e, 0.85), rgb(0x141c30, 0.85), kMy - 14, kMy + 14);
    paint_rim(c, grille, rgb(look.trim, 0.35), 0.8);
}

void paint_loot(Canvas& c, bool open) {
    const Sdf hatch = [](double x, double y) { return sd_round_box(x, y, kMx, kMy, 26, 16, 4); };
    paint_fill(c, hatch, rgb(open ? 0x2a2008 : 0xffe38a), rgb(open ? 0x120c02 : 0xc98a12), kMy - 16,
               kMy + 16);
    paint_rim(c, hatch, rgb(0x6a3e00), 1.4);
    if (open) return;
    paint_glow(c, hatch, rgb(kGold, 0.6), 6);
    const Sdf band = [](double x, double y) { return sd_round_box(x, y, kMx, kMy, 27, 3, 1); };
    paint_fill(c, band, rgb(0xfff6d0), rgb(0xe7a21c), kMy - 3, kMy + 3);
    paint_gloss(c, hatch, kMy - 16, kMy, 0.4);
}

void paint_cannon(Canvas& c, const BossLook& look, bool broken) {
    const Sdf turret = [](double x, double y) { return sd_circle(x, y, kMx, kMy - 6, 17); };
    const double barrel_end = broken ? kMy + 10 : kModuleH - 2;
    const Sdf barrel = [barrel_end](double x, double y) {
        return sd_round_rect(x, y, kMx - 6, kMy - 4, kMx + 6, barrel_end, 3);
    };
    paint_fill(c, barrel, rgb(broken ? 0x2a2a2a : 0x9aa8c0), rgb(broken ? 0x101010 : 0x404a60), kMy,
               barrel_end);
    paint_rim(c, barrel, rgb(kInk), 1);
    paint_fill(c, turret, rgb(broken ? 0x303030 : 0x8090a8), rgb(broken ? 0x121212 : 0x2a3448), kMy - 23,
               kMy + 11);
    paint_bevel(c, turret, 2.5, broken ? 0.1 : 0.45, 0.4);
    paint_rim(c, turret, rgb(broken ? 0x444444 : look.trim), 1.4);
    if (broken) return;
    const Sdf eye = [](double x, double y) { return sd_circle(x, y, kMx, kMy - 6, 5.5); };
    paint_glow(c, eye, rgb(kRed, 0.9), 6);
    paint_fill(c, eye, rgb(0xffd0d0), rgb(kRed), kMy - 12, kMy);
}

void paint_pod_shape(Canvas& c, double cx, double cy, double scale, int phase) {
    const Sdf hull = [=](double x, double y) {
        return sd_round_box(x, y, cx, cy, 11 * scale, 14 * scale, 8 * scale);
    };
    const Sdf window = [=](double x, double y) {
        return sd_ellipse(x, y, cx, cy - 3 * scale, 6 * scale, 4.5 * scale);
    };
    paint_glow(c, hull, rgb(kGreen, 0.7), 6 * scale);
    paint_fill(c, hull, rgb(0xf0fff6), rgb(0x58c890), cy - 14 * scale, cy + 14 * scale);
    paint_rim(c, hull, rgb(0x0a3a24), 1.2);
    paint_fill(c, window, rgb(kCyanGlow), rgb(0x1a6a9a), cy - 8 * scale, cy + 2 * scale);
    const double blink = (phase % 2 == 0) ? 1.0 : 0.35;
    const Sdf beacon = [=](double x, double y) { return sd_circle(x, y, cx, cy + 9 * scale, 2.4 * scale); };
    paint_glow(c, beacon, rgb(kRed, 0.9 * blink), 5 * scale);
    paint_fill(c, beacon, rgb(0xffffff, blink), rgb(kRed, blink), cy + 6 * scale, cy + 12 * scale);
}

void paint_prison(Canvas& c, const BossLook& look) {
    paint_blank(c, look);
    const Sdf cell = [](double x, double y) { return std::abs(sd_round_box(x, y, kMx, kMy, 22, 22, 6)) - 2; };
    paint_glow(c, cell, rgb(kGreen, 0.6), 5);
    paint_fill(c, cell, rgb(0xc8ffe0), rgb(kGreen), kMy - 24, kMy + 24);
    paint_pod_shape(c, kMx, kMy, 1.0, 0);
}

void paint_module(Canvas& c, const BossLook& look, int frame) {
    const bool wreck = frame % 2 == 0 && frame < 6;
    paint_plate(c, look, wreck);
    switch (frame) {
    case 0:
    case 1:
        paint_blank(c, look);
        break;
    case 2:
    case 3:
        paint_loot(c, frame == 2);
        break;
    case 4:
    case 5:
        paint_cannon(c, look, frame == 4);
        break;
    default:
        paint_prison(c, look);
        break;
    }
    if (wreck) paint_damage(c);
}

// The drop icons over a loot wreck: a holographic badge with stardust's star or the golden pick-up's.
void paint_drop_icon(Canvas& c, bool stardust) {
    constexpr double m = kIconSize / 2.0;
    const std::uint32_t colour = stardust ? 0x24e5d6 : kGold;
    const Sdf ring = [](double x, double y) { return std::abs(sd_circle(x, y, m, m, 16)) - 1.6; };
    const Sdf disc = [](double x, double y) { return sd_circle(x, y, m, m, 15); };
    c.paint([&](const Sample& p) { return rgb(colour, 0.22 * dm::smoothstep(1, -1, disc(p.x, p.y))); });
    paint_glow(c, ring, rgb(colour, 0.7), 4);
    paint_fill(c, ring, lighten(rgb(colour), 0.5), rgb(colour), m - 17, m + 17);
    const Sdf star = [stardust](double x, double y) {
        return stardust ? sd_sparkle(x, y, m, m, 11, 0.26) : sd_sparkle(x, y, m, m, 10, 0.4);
    };
    paint_glow(c, star, rgb(colour, 0.9), 4);
    paint_fill(c, star, rgb(0xffffff), lighten(rgb(colour), 0.3), m - 11, m + 11);
    paint_rim(c, star, darken(rgb(colour), 0.5), 0.8);
}

void paint_shot(Canvas& c) {
    const Sdf bolt = [](double x, double y) {
        return sd_round_box(x, y, kShotW / 2.0, kShotH / 2.0 + 4, 4, 13, 4);
    };
    const Sdf head = [](double x, double y) { return sd_circle(x, y, kShotW / 2.0, kShotH - 12, 6); };
    paint_glow(c, bolt, rgb(kRed, 0.8), 5);
    paint_fill(c, bolt, rgb(kRed, 0.2), rgb(0xff8a8a), 4, kShotH - 6);
    paint_glow(c, head, rgb(kMagenta, 0.9), 4);
    paint_fill(c, head, rgb(0xffffff), rgb(0xffb0c8), kShotH - 18, kShotH - 6);
}

// --- the cannon's sound: a low thump with a falling whine ---------------------------------------------

Pcm boss_cannon() {
    Noise noise(0xb055);
    double phase = 0, whine = 0;
    return mono_effect(0.45, 0.5, [&](double t) {
        phase += (55 + 140 * dm::exp(-t / 0.05)) / 44100.0;
        whine += (900 * dm::exp(-t / 0.09) + 220) / 44100.0;
        const double thump = dm::sin(dm::kTwoPi * phase) * env_ad(t, 0.003, 0.22);
        const double zap = dm::sin(dm::kTwoPi * whine) * env_ad(t, 0.001, 0.1) * 0.35;
        const double blast = noise.next() * dm::exp(-t / 0.04) * 0.4;
        return thump + zap + blast;
    });
}

} // namespace

std::vector<SpriteDef> boss_sprites() {
    std::vector<SpriteDef> out;
    out.push_back({"spr_boss", kBodyW, kBodyH, 8, kBx, kBy, 2, [](Canvas& c, int f) {
                       paint_body(c, kLooks[static_cast<std::size_t>(f / 2)], f % 2 == 1);
                   }});
    out.push_back(
        {"spr_boss_shadow", kBodyW, kBodyH, 8, kBx, kBy, 1, [](Canvas& c, int) { paint_body_shadow(c); }});
    const std::array<const char*, 4> sets = {"spr_boss_modules", "spr_boss_modules_ice",
                                             "spr_boss_modules_jungle", "spr_boss_modules_alien"};
    for (std::size_t k = 0; k < sets.size(); ++k)
        out.push_back({sets[k], kModuleW, kModuleH, 7, kMx, kMy, 3,
                       [k](Canvas& c, int f) { paint_module(c, kLooks[k], f); }});
    out.push_back({"spr_rescue_module", kPodSize, kPodSize, 7, kPodSize / 2.0, kPodSize / 2.0, 3,
                   [](Canvas& c, int f) { paint_pod_shape(c, kPodSize / 2.0, kPodSize / 2.0, 1.0, f); }});
    out.push_back({"spr_boss_stardust_icon", kIconSize, kIconSize, 1, kIconSize / 2.0, kIconSize / 2.0, 3,
                   [](Canvas& c, int) { paint_drop_icon(c, true); }});
    out.push_back({"spr_boss_golden_icon", kIconSize, kIconSize, 1, kIconSize / 2.0, kIconSize / 2.0, 3,
                   [](Canvas& c, int) { paint_drop_icon(c, false); }});
    out.push_back({"spr_boss_shot", kShotW, kShotH, 1, kShotW / 2.0, kShotH / 2.0, 3,
                   [](Canvas& c, int) { paint_shot(c); }});
    return out;
}

std::vector<SoundDef> boss_sound_defs() {
    return {{"snd_boss_cannon", SoundKind::Effect, boss_cannon, 0}};
}

} // namespace assetgen
