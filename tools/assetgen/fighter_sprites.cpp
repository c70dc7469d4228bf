// The AI fighters: the body sheet with its six looks, and each look's bullets, missiles and drones; and
// the loot crate's fighter pictures, each look's body on its own.
//
// A fighter's look (0 to 5, the fighter table's body frame, which is its type less 1) picks frame k of
// `spr_fighter_body`, `spr_fighter_shots` and `spr_fighter_missiles` and frames 2k and 2k + 1 of
// `spr_fighter_drones`, which the game swaps every two steps. The bodies are the fighter hulls in level
// flight, painted as the battle ships are, each look with its own colours; the hull of each look is the
// one its shadow (by type: c, b, e, d, a, a) has the outline of. Bullets are slim twin-tipped darts,
// missiles short rockets in the look's colours, drones small winged escorts with a glowing eye.
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/shapes.h"
#include "assetgen/ship_hulls.h"
#include "assetgen/ship_pictures.h"
#include "assetgen/style.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

namespace {

using namespace palette;

struct FighterLook {
    char hull;
    ShipPaint paint;
    std::uint32_t accent; // bullets, missile stripes, drone lights
};

// By look, in the order of the fighter table's body frames.
const std::array<FighterLook, 6> kLooks = {{
    {'c',
     {0xd8fbff, 0x2b6f86, 0x7fd6e8, 0x1d4656, 0x24303e, kCyan, kCyan, kIce, kCyan, kCyanGlow, kCyanGlow},
     kCyan}, // Kestrel
    {'b',
     {0xffe6b0, 0x9a5414, 0xf0a84a, 0x5a2e0a, 0x33291f, kGold, kGold, 0xfff2c0, kOrange, 0xffd27a, kGold},
     kOrange}, // Lancer
    {'e',
     {0xffb8b0, 0x7a1420, 0xd84a52, 0x3e0a14, 0x2e1e24, kRed, kOrange, 0xffd0a0, kRed, 0xffb070, kRed},
     kRed}, // Marauder
    {'d',
     {0xe8d4ff, 0x4a2a8a, 0xa67aff, 0x24145a, 0x221a36, kPurple, kCyan, kCyanGlow, kPurple, 0xd0b0ff, kCyan},
     kPurple}, // Corsair
    {'a',
     {0x9aa4b8, 0x1c2030, 0x4a5066, 0x10121c, 0x141622, kMagenta, kMagenta, 0xff9ad0, kMagenta, 0xffb0e0,
      kMagenta},
     kMagenta}, // Nightblade
    {'a',
     {0xffffff, 0xb8a070, 0xfff0c0, 0x8a6a28, 0x2a2438, kGold, kGold, kCyanGlow, kGold, 0xfff4c0, 0xffffff,
      0.45},
     kGold}, // Sovereign
}};

constexpr int kShotW = 32;
constexpr int kShotH = 48;
constexpr int kMissileW = 24;
constexpr int kMissileH = 48;
constexpr int kDroneSize = 60;

// Frame k: look k in level flight, as the battle ships are painted.
SpriteDef bodies() {
    std::vector<SpriteDef> looks;
    for (const FighterLook& look : kLooks)
        looks.push_back(ship_picture("spr_fighter_body", fighter_hull(look.hull), look.paint));
    SpriteDef def = looks.front();
    def.frames = static_cast<int>(looks.size());
    def.paint = [looks](Canvas& c, int f) { looks[static_cast<std::size_t>(f)].paint(c, 0); };
    return def;
}

// A slim lance of light, nose up: a pointed head, a tapering tail and a white-hot core.
void paint_shot(Canvas& c, const FighterLook& look) {
    const double cx = kShotW / 2.0;
    const double top = kShotH / 2.0 - 13;
    const double bottom = kShotH / 2.0 + 11;
    const std::vector<Point> lance = {
        {cx, top}, {cx + 3.8, top + 8}, {cx + 1.6, bottom}, {cx - 1.6, bottom}, {cx - 3.8, top + 8}};
    const Sdf shape = [lance](double x, double y) { return sd_polygon(x, y, lance); };
    const Sdf core = [shape](double x, double y) { return shape(x, y) + 1.3; };
    paint_glow(c, shape, rgb(look.accent, 0.85), 6);
    paint_fill(c, shape, lighten(rgb(look.accent), 0.4), rgb(look.accent), top, bottom);
    paint_rim(c, shape, rgb(look.accent, 0.9), 0.9);
    paint_fill(c, core, rgb(0xffffff), lighten(rgb(look.accent), 0.6), top, bottom);
}

// A short rocket: the look's hull colour with a stripe and fins in its accent, a hot exhaust below.
void paint_missile(Canvas& c, const FighterLook& look) {
    const double cx = kMissileW / 2.0;
    const double top = kMissileH / 2.0 - 13;
    const double bottom = kMissileH / 2.0 + 9;
    const double r = 3.6;
    const Sdf flame = [=](double x, double y) {
        return sd_polygon(x, y, {{cx - r * 0.7, bottom - 1}, {cx + r * 0.7, bottom - 1}, {cx, bottom + 12}});
    };
    paint_glow(c, flame, rgb(look.paint.flame, 0.8), 4);
    paint_fill(c, flame, rgb(0xffffff), rgb(look.paint.glow), bottom, bottom + 12);
    const Sdf fins = [=](double x, double y) {
        const double ax = std::fabs(x - cx) + cx;
        return sd_polygon(
            ax, y, {{cx, bottom - 10}, {cx + r + 4.5, bottom - 1}, {cx + r + 4.5, bottom + 1}, {cx, bottom}});
    };
    paint_fill(c, fins, lighten(rgb(look.accent), 0.2), darken(rgb(look.accent), 0.35), bottom - 10,
               bottom + 1);
    paint_rim(c, fins, rgb(kInk, 0.8), 0.8);
    const Sdf body = [=](double x, double y) {
        const double nose = top + 2 * r;
        if (y < nose) {
            const double t = (nose - y) / (2 * r);
            return std::fabs(x - cx) - r * std::sqrt(dm::clamp01(1 - t * t)) + (y < top ? top - y : 0);
        }
        return std::max(std::fabs(x - cx) - r, y - bottom);
    };
    paint_fill(c, body, lighten(rgb(look.paint.body_top), 0.2), darken(rgb(look.paint.body_bottom), 0.1), top,
               bottom);
    paint_rim(c, body, rgb(kInk, 0.9), 0.9);
    const Sdf stripe = [=](double x, double y) {
        return std::max(body(x, y), std::fabs(y - (top + 2 * r + 3)) - 1.5);
    };
    paint_fill(c, stripe, rgb(look.accent), darken(rgb(look.accent), 0.2), top, bottom);
}

// A small winged escort, nose up: a swept wing in the look's wing colours, a body with a glowing eye
// and an engine glow behind; frame 0 bright, frame 1 dim.
void paint_drone(Canvas& c, const FighterLook& look, int frame) {
    const bool bright = frame == 0;
    const double m = kDroneSize / 2.0;
    const Sdf wing = [=](double x, double y) {
        const double ax = std::fabs(x - m) + m;
        return sd_polygon(ax, y, {{m, m - 6}, {m + 20, m + 8}, {m + 19, m + 12}, {m, m + 6}});
    };
    const Sdf body = [=](double x, double y) {
        return sd_polygon(x, y,
                          {{m, m - 17}, {m + 6, m - 4}, {m + 5, m + 12}, {m - 5, m + 12}, {m - 6, m - 4}});
    };
    const Sdf engine = [=](double x, double y) { return sd_ellipse(x, y, m, m + 14, 3.4, bright ? 5 : 3.8); };
    const Sdf eye = [=](double x, double y) { return sd_circle(x, y, m, m - 5, 2.8); };
    const Sdf tips = [=](double x, double y) {
        return sd_circle(std::fabs(x - m) + m, y, m + 19, m + 10, 2.2);
    };

    paint_glow(c, engine, rgb(look.paint.glow, bright ? 0.85 : 0.55), 5);
    paint_fill(c, engine, rgb(0xffffff), rgb(look.paint.flame), m + 9, m + 19);
    paint_glow(c, wing, rgb(look.accent, 0.3), 3);
    paint_fill(c, wing, rgb(look.paint.wing_top), rgb(look.paint.wing_bottom), m - 6, m + 12);
    paint_bevel(c, wing, 1.4, 0.4, 0.4);
    paint_rim(c, wing, rgb(kInk), 1.0);
    paint_fill(c, body, lighten(rgb(look.paint.body_top), 0.1), rgb(look.paint.body_bottom), m - 17, m + 12);
    paint_bevel(c, body, 1.5, 0.45, 0.4);
    paint_rim(c, body, rgb(kInk), 1.1);
    paint_glow(c, tips, rgb(look.accent, bright ? 0.9 : 0.5), 3);
    paint_fill(c, tips, rgb(0xffffff), rgb(look.accent), m + 7, m + 13);
    paint_glow(c, eye, rgb(look.accent, bright ? 0.9 : 0.6), bright ? 4 : 3);
    paint_fill(c, eye, rgb(0xffffff), lighten(rgb(look.accent), bright ? 0.3 : 0.0), m - 8, m - 2);
    paint_gloss(c, body, m - 17, m, 0.35);
}

} // namespace

std::vector<SpriteDef> fighter_sprites() {
    const int looks = static_cast<int>(kLooks.size());
    std::vector<SpriteDef> out;
    out.push_back(bodies());
    out.push_back({"spr_fighter_shots", kShotW, kShotH, looks, kShotW / 2.0, kShotH / 2.0, 3,
                   [](Canvas& c, int f) { paint_shot(c, kLooks[static_cast<std::size_t>(f)]); }});
    out.push_back({"spr_fighter_missiles", kMissileW, kMissileH, looks, kMissileW / 2.0, kMissileH / 2.0, 3,
                   [](Canvas& c, int f) { paint_missile(c, kLooks[static_cast<std::size_t>(f)]); }});
    out.push_back({"spr_fighter_drones", kDroneSize, kDroneSize, 2 * looks, kDroneSize / 2.0,
                   kDroneSize / 2.0, 3,
                   [](Canvas& c, int f) { paint_drone(c, kLooks[static_cast<std::size_t>(f / 2)], f % 2); }});
    // The loot crate's fighter pictures, one a look, named by letter: type 1 shows "d", type 2 "a", then
    // "b", "c", "e" and "f".
    constexpr std::array<char, 6> kLootLetters = {'d', 'a', 'b', 'c', 'e', 'f'};
    for (std::size_t k = 0; k < kLooks.size(); ++k)
        out.push_back(ship_picture(std::string("spr_fighter_") + kLootLetters[k],
                                   fighter_hull(kLooks[k].hull), kLooks[k].paint));
    return out;
}

} // namespace assetgen
