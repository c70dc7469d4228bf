// The drones: twelve drone types, two frames each, and their shadows.
//
// A drone is a small craft seen from above, nose up: a body whose shape tells its role (a round scout,
// a diamond hunter, a boxy guard, an arrowhead striker), two or four rotor pods round it in its accent
// colour, a glowing sensor eye and an engine glow behind. The two frames are the rotors a quarter turn
// apart and the lights bright and dim, so the game's two-frame flicker spins them. `spr_kd_drones`
// holds type t in frames 2 (t - 1) and 2 (t - 1) + 1, as the drone table's icon column expects. The
// shadow of type t is frame t - 1 of `spr_drone_shadow`: the same outline at 0.8 of its size, soft and
// translucent, falling down and to the right; the game puts it 48 below its drone.
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/shapes.h"
#include "assetgen/style.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace assetgen {

namespace {

using namespace palette;

constexpr int kSize = 60;
constexpr double kUnit = 1.3; // the drawings below are in units of this many pixels
constexpr double kMid = kSize / 2.0;
constexpr double kShadowScale = 0.8;
constexpr double kShadowDx = 10; // where the outline falls, from the drone's centre
constexpr double kShadowDy = 16;
constexpr double kShadowBelow = 48; // where the game puts the shadow, below the drone

enum class Body { Round, Diamond, Box, Arrow };

struct DroneLook {
    Body body;
    int rotors; // 2 or 4
    std::uint32_t accent;
    std::uint32_t hull; // the body's lighter metal
    double size;        // the body's half size
};

// By drone type 1 to 12, in the order of the drone table.
constexpr std::array<DroneLook, 12> kLooks = {{
    {Body::Round, 2, kGreen, 0x9fb6d6, 7.5},    // Gnat
    {Body::Diamond, 2, kCyan, 0xa8bedc, 8},     // Midge
    {Body::Box, 4, 0x6f9dff, 0x93a8c8, 8},      // Sentry
    {Body::Arrow, 2, kGold, 0xb4bfd2, 9},       // Wasp
    {Body::Arrow, 4, kOrange, 0xa7b3c9, 9},     // Hornet
    {Body::Round, 4, 0xc8ff3a, 0xa4bbd6, 8},    // Firefly
    {Body::Box, 2, kRed, 0x8c9cb8, 9},          // Warden
    {Body::Arrow, 2, 0xff5a3a, 0x97a6c0, 10},   // Raptor
    {Body::Diamond, 4, kPurple, 0x9a9fd0, 9},   // Phantom
    {Body::Round, 4, kIce, 0xc9d6ee, 9},        // Seraph
    {Body::Diamond, 2, kMagenta, 0xb2a4cc, 10}, // Valkyrie
    {Body::Box, 4, kGold, 0xc2b28a, 10.5},      // Leviathan
}};

// Where the rotor pods sit, round the centre.
std::vector<Point> rotor_spots(const DroneLook& look) {
    const double r = (look.size + 7) * kUnit;
    if (look.rotors == 2) return {{kMid - r, kMid + 1}, {kMid + r, kMid + 1}};
    const double d = r * 0.74;
    return {{kMid - d, kMid - d}, {kMid + d, kMid - d}, {kMid - d, kMid + d}, {kMid + d, kMid + d}};
}

double body_sdf(const DroneLook& look, double x, double y, double cx, double cy, double k) {
    const double s = look.size * k * kUnit;
    switch (look.body) {
    case Body::Round:
        return sd_circle(x, y, cx, cy, s);
    case Body::Diamond:
        return sd_polygon(x, y, {{cx, cy - s * 1.3}, {cx + s, cy}, {cx, cy + s * 1.1}, {cx - s, cy}});
    case Body::Box:
        return sd_round_box(x, y, cx, cy, s * 0.9, s, 2.5 * k * kUnit);
    case Body::Arrow:
        return sd_polygon(
            x, y, {{cx, cy - s * 1.35}, {cx + s, cy + s * 0.9}, {cx, cy + s * 0.45}, {cx - s, cy + s * 0.9}});
    }
    return 1;
}

// The struts from the body to the pods.
double strut_sdf(const DroneLook& look, double x, double y, double cx, double cy, double k) {
    double d = 1e9;
    for (const Point& p : rotor_spots(look)) {
        const Point to{cx + (p.x - kMid) * k, cy + (p.y - kMid) * k};
        d = std::min(d, sd_segment(x, y, {cx, cy}, to) - 1.6 * k * kUnit);
    }
    return d;
}

double pods_sdf(const DroneLook& look, double x, double y, double cx, double cy, double k) {
    double d = 1e9;
    for (const Point& p : rotor_spots(look))
        d = std::min(d, sd_circle(x, y, cx + (p.x - kMid) * k, cy + (p.y - kMid) * k, 3.2 * k * kUnit));
    return d;
}

// Two blades through a pod's centre at `angle`.
double blades_sdf(double x, double y, Point at, double angle) {
    const double c = dm::cos(angle) * 6.2 * kUnit;
    const double s = dm::sin(angle) * 6.2 * kUnit;
    return std::min(sd_segment(x, y, {at.x - c, at.y - s}, {at.x + c, at.y + s}),
                    sd_segment(x, y, {at.x + s, at.y - c}, {at.x - s, at.y + c})) -
           0.9 * kUnit;
}

void paint_drone(Canvas& c, const DroneLook& look, int frame) {
    const bool bright = frame == 0;
    const double size = look.size * kUnit;
    const Sdf body = [&](double x, double y) { return body_sdf(look, x, y, kMid, kMid, 1); };
    const Sdf struts = [&](double x, double y) { return strut_sdf(look, x, y, kMid, kMid, 1); };
    const Sdf pods = [&](double x, double y) { return pods_sdf(look, x, y, kMid, kMid, 1); };
    const Sdf engine = [&](double x, double y) {
        return sd_ellipse(x, y, kMid, kMid + size + 2 * kUnit, 3.2 * kUnit, (bright ? 4.2 : 3.2) * kUnit);
    };
    const Sdf eye = [&](double x, double y) {
        return sd_circle(x, y, kMid, kMid - size * 0.25, 2.6 * kUnit);
    };
    const double top = kMid - size * 1.35;
    const double bottom = kMid + size * 1.1;

    paint_glow(c, engine, rgb(look.accent, bright ? 0.85 : 0.55), 5);
    paint_fill(c, engine, rgb(0xffffff), rgb(look.accent), kMid + size - 2, kMid + size + 6);
    paint_fill(c, struts, rgb(0x56657f), rgb(0x2b3447), kMid - 21, kMid + 21);
    paint_rim(c, struts, rgb(kInk), 0.8);
    // Rotor discs: a faint blur with the blades over it, a quarter turn apart in the two frames.
    const double angle = (bright ? 0.0 : 0.25) * dm::kPi + (look.rotors == 4 ? 0.2 : 0.0);
    for (const Point& p : rotor_spots(look)) {
        const Sdf disc = [p](double x, double y) { return sd_circle(x, y, p.x, p.y, 6.8 * kUnit); };
        const Sdf blades = [p, angle](double x, double y) { return blades_sdf(x, y, p, angle); };
        paint_fill(c, disc, rgb(look.accent, 0.16), rgb(look.accent, 0.24), p.y - 9, p.y + 9);
        paint_fill(c, blades, rgb(0xe8f2ff, 0.85), rgb(0xaabbd6, 0.85), p.y - 9, p.y + 9);
    }
    paint_fill(c, pods, lighten(rgb(look.accent), 0.3), darken(rgb(look.accent), 0.35), kMid - 26, kMid + 26);
    paint_rim(c, pods, rgb(kInk), 0.9);
    paint_glow(c, body, rgb(look.accent, 0.35), 3);
    paint_fill(c, body, lighten(rgb(look.hull), 0.35), darken(rgb(look.hull), 0.45), top, bottom);
    paint_bevel(c, body, 1.6, 0.4, 0.4);
    paint_rim(c, body, rgb(kInk), 1.1);
    paint_glow(c, eye, rgb(look.accent, bright ? 0.9 : 0.6), bright ? 4 : 3);
    paint_fill(c, eye, rgb(0xffffff), lighten(rgb(look.accent), bright ? 0.3 : 0.0), kMid - size * 0.25 - 3,
               kMid - size * 0.25 + 3);
    paint_gloss(c, body, top, kMid, 0.35);
}

SpriteDef drones() {
    SpriteDef def{"spr_kd_drones", kSize, kSize, 2 * static_cast<int>(kLooks.size()), kMid, kMid, 3, {}};
    def.paint = [](Canvas& c, int frame) {
        paint_drone(c, kLooks[static_cast<std::size_t>(frame / 2)], frame % 2);
    };
    return def;
}

SpriteDef shadows() {
    SpriteDef def{"spr_drone_shadow",
                  kSize,
                  kSize,
                  static_cast<int>(kLooks.size()),
                  kMid - kShadowDx,
                  kMid - kShadowDy + kShadowBelow,
                  1,
                  {}};
    def.paint = [](Canvas& c, int frame) {
        const DroneLook& look = kLooks[static_cast<std::size_t>(frame)];
        c.paint([&](const Sample& s) {
            const double d = std::min({body_sdf(look, s.x, s.y, kMid, kMid, kShadowScale),
                                       strut_sdf(look, s.x, s.y, kMid, kMid, kShadowScale),
                                       pods_sdf(look, s.x, s.y, kMid, kMid, kShadowScale) - 2.5});
            return rgb(0x02050e).with_alpha(0.4 * dm::smoothstep(2, -2, d));
        });
    };
    return def;
}

} // namespace

std::vector<SpriteDef> drone_sprites() {
    return {drones(), shadows()};
}

} // namespace assetgen
