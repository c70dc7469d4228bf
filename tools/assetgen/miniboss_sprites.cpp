// The mini boss of level 419, the "last guy": its body and its three gun turrets.
//
// The body is a gunmetal dreadnought seen from above, nose down towards the ships, 440 x 320 with its
// origin in the middle; it rests at y 260 with its side turrets on the side lanes, 128 to either side
// (they are made 154 out and settle on the lanes) and 17 lower, over the wing sockets, and its middle
// turret 118 lower, over the nose socket. Crimson trim and orange
// engine light set it apart from the planet bosses. A turret sheet has three frames of 100 x 100: 0 the
// wreck (scorched, barrels snapped), 1 the turret, 2 the firing flash (its barrels white-hot). The side
// turrets mirror each other, an armour fin on the outer side; the middle one is broader with three
// barrels.
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/shapes.h"
#include "assetgen/style.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace assetgen {

namespace {

using namespace palette;

constexpr int kBodyW = 440, kBodyH = 320;
constexpr double kBx = kBodyW / 2.0, kBy = kBodyH / 2.0;
constexpr double kSideGunX = 128, kSideGunY = 17, kMiddleGunY = 118; // from the body's origin
constexpr int kGunSize = 100;
constexpr double kGm = kGunSize / 2.0;

constexpr std::uint32_t kHullTop = 0x565c6c, kHullBottom = 0x1a1d28;
constexpr std::uint32_t kTrim = 0xd8324a;
constexpr std::uint32_t kEngine = kOrange;

// --- body --------------------------------------------------------------------------------------------

double body_sdf(double x, double y) {
    const double hull = sd_chamfer_rect(x, y, kBx - 92, 14, kBx + 92, kBodyH - 70, 30);
    const double nose = sd_polygon(
        x, y,
        {{kBx - 92, kBodyH - 90}, {kBx + 92, kBodyH - 90}, {kBx + 46, kBodyH - 4}, {kBx - 46, kBodyH - 4}});
    const double wing_l = sd_polygon(x, y, {{kBx - 88, 50}, {14, 118}, {4, 222}, {kBx - 88, 252}});
    const double wing_r =
        sd_polygon(x, y, {{kBx + 88, 50}, {kBodyW - 14, 118}, {kBodyW - 4, 222}, {kBx + 88, 252}});
    return std::min({hull, nose, wing_l, wing_r});
}

// The sockets the turrets sit in.
std::vector<Point> socket_centres() {
    return {{kBx - kSideGunX, kBy + kSideGunY}, {kBx + kSideGunX, kBy + kSideGunY}, {kBx, kBy + kMiddleGunY}};
}

void paint_sockets(Canvas& c) {
    for (const Point& p : socket_centres()) {
        const Sdf ring = [p](double x, double y) { return std::abs(sd_circle(x, y, p.x, p.y, 40)) - 3; };
        const Sdf well = [p](double x, double y) { return sd_circle(x, y, p.x, p.y, 38); };
        paint_fill(c, well, rgb(0x0a0c14, 0.9), rgb(0x1c2030, 0.9), p.y - 38, p.y + 38);
        paint_glow(c, ring, rgb(kTrim, 0.45), 6);
        paint_fill(c, ring, rgb(0x9aa4b8), rgb(0x3a4050), p.y - 43, p.y + 43);
    }
}

void paint_body(Canvas& c) {
    const Sdf body = body_sdf;
    paint_glow(c, body, rgb(kTrim, 0.3), 7);
    paint_fill(c, body, rgb(kHullTop), rgb(kHullBottom), 10, kBodyH);
    paint_bevel(c, body, 4, 0.35, 0.45);
    paint_rim(c, body, rgb(kTrim, 0.9), 2);
    paint_rim(c, body, rgb(kInk), 1.2, 0);
    // Armour plates along the spine and the wings, and the crimson stripes of the wing edges.
    const Sdf plates = [](double x, double y) {
        const double spine = std::abs(sd_chamfer_rect(x, y, kBx - 62, 40, kBx + 62, kBodyH - 96, 16)) - 1.2;
        const double wl =
            std::abs(sd_polygon(x, y, {{kBx - 96, 78}, {34, 128}, {28, 206}, {kBx - 96, 228}})) - 1;
        const double wr =
            std::abs(
                sd_polygon(x, y, {{kBx + 96, 78}, {kBodyW - 34, 128}, {kBodyW - 28, 206}, {kBx + 96, 228}})) -
            1;
        return std::min({spine, wl, wr});
    };
    paint_fill(c, plates, rgb(0xa8b4cc, 0.35), rgb(0xa8b4cc, 0.2), 40, kBodyH - 60);
    const Sdf stripes = [](double x, double y) {
        return std::min(sd_segment(x, y, {22, 120}, {kBx - 90, 58}),
                        sd_segment(x, y, {kBodyW - 22, 120}, {kBx + 90, 58})) -
               2.2;
    };
    paint_fill(c, stripes, rgb(0xff6a7a), rgb(kTrim), 56, 124);
    // The bridge: a dark canopy over the spine with a red eye slit.
    const Sdf bridge = [](double x, double y) { return sd_round_box(x, y, kBx, 118, 34, 46, 16); };
    paint_fill(c, bridge, rgb(0x141826), rgb(0x06080e), 72, 164);
    paint_rim(c, bridge, rgb(kTrim, 0.8), 1.4);
    const Sdf slit = [](double x, double y) { return sd_round_box(x, y, kBx, 134, 22, 4, 3); };
    paint_glow(c, slit, rgb(kRed, 0.9), 8);
    paint_fill(c, slit, rgb(0xffd0d4), rgb(kRed), 130, 138);
    // Engines at the stern (the top of the frame: it flies down at the ships) and wing lights.
    for (const double side : {-1.0, 1.0}) {
        for (const double off : {30.0, 70.0}) {
            const Sdf engine = [side, off](double x, double y) {
                return sd_round_box(x, y, kBx + side * off, 16, 14, 9, 5);
            };
            paint_glow(c, engine, rgb(kEngine, 0.9), 12);
            paint_fill(c, engine, rgb(0xffffff), rgb(kEngine), 7, 25);
        }
        const Sdf light = [side](double x, double y) { return sd_circle(x, y, kBx + side * 196, 132, 4.5); };
        paint_glow(c, light, rgb(kRed, 0.85), 8);
        paint_fill(c, light, rgb(0xffffff), rgb(kRed), 127, 137);
    }
    paint_sockets(c);
    paint_gloss(c, body, 20, 150, 0.16);
}

// --- turrets -----------------------------------------------------------------------------------------

enum class GunKind { left, middle, right };

// The turret's housing: an octagonal plate, with an armour fin on the outer side of a side turret.
double housing_sdf(double x, double y, GunKind kind) {
    const double plate = sd_chamfer_rect(x, y, 14, 16, kGunSize - 14, kGunSize - 24, 12);
    if (kind == GunKind::middle) return std::min(plate, sd_chamfer_rect(x, y, 6, 28, kGunSize - 6, 64, 8));
    const double s = kind == GunKind::left ? -1.0 : 1.0;
    const double fin =
        sd_polygon(x, y, {{kGm + s * 30, 20}, {kGm + s * 46, 34}, {kGm + s * 46, 66}, {kGm + s * 30, 74}});
    return std::min(plate, fin);
}

std::vector<double> barrel_offsets(GunKind kind) {
    if (kind == GunKind::middle) return {-14, 0, 14};
    return {-8, 8};
}

void paint_barrels(Canvas& c, GunKind kind, int frame) {
    const bool wreck = frame == 0, firing = frame == 2;
    for (const double off : barrel_offsets(kind)) {
        const double end = wreck ? 66 + std::abs(off) * 0.4 : kGunSize - 4;
        const Sdf barrel = [off, end](double x, double y) {
            return sd_round_rect(x, y, kGm + off - 4, kGm, kGm + off + 4, end, 2.5);
        };
        const Rgba top = wreck ? rgb(0x2a2a2e) : firing ? rgb(0xfff0d0) : rgb(0xa8b4cc);
        const Rgba bottom = wreck ? rgb(0x111114) : firing ? rgb(kOrange) : rgb(0x3c4458);
        if (firing) paint_glow(c, barrel, rgb(kOrange, 0.9), 7);
        paint_fill(c, barrel, top, bottom, kGm, end);
        paint_rim(c, barrel, rgb(kInk), 1);
        if (!firing) continue;
        const Sdf muzzle = [off](double x, double y) { return sd_circle(x, y, kGm + off, kGunSize - 6, 5); };
        paint_glow(c, muzzle, rgb(kGold, 1.0), 9);
        paint_fill(c, muzzle, rgb(0xffffff), rgb(kGold), kGunSize - 11, kGunSize - 1);
    }
}

void paint_dome(Canvas& c, GunKind kind, int frame) {
    const bool wreck = frame == 0, firing = frame == 2;
    const double r = kind == GunKind::middle ? 24 : 20;
    const Sdf dome = [r](double x, double y) { return sd_circle(x, y, kGm, kGm - 4, r); };
    paint_fill(c, dome, rgb(wreck ? 0x34343a : 0x8a94aa), rgb(wreck ? 0x121216 : 0x262c3c), kGm - 4 - r,
               kGm - 4 + r);
    paint_bevel(c, dome, 3, wreck ? 0.1 : 0.45, 0.4);
    paint_rim(c, dome, rgb(wreck ? 0x484850 : kTrim), 1.5);
    if (wreck) return;
    const Sdf eye = [](double x, double y) { return sd_circle(x, y, kGm, kGm - 4, 6.5); };
    paint_glow(c, eye, rgb(firing ? kGold : kRed, 0.95), firing ? 10 : 6);
    paint_fill(c, eye, rgb(0xffffff), rgb(firing ? kGold : kRed), kGm - 11, kGm + 3);
    paint_gloss(c, dome, kGm - 4 - r, kGm - 4, 0.35);
}

void paint_scorch(Canvas& c, GunKind kind) {
    c.paint([kind](const Sample& p) {
        const double inside = dm::smoothstep(1, -1, housing_sdf(p.x, p.y, kind));
        const double d = sd_ellipse(p.x, p.y, kGm + 4, kGm, 34, 24);
        return rgb(0x050505).with_alpha(0.6 * inside * dm::smoothstep(8, -14, d));
    });
    const Sdf cracks = [](double x, double y) {
        return std::min({sd_segment(x, y, {kGm - 30, 26}, {kGm - 4, kGm}),
                         sd_segment(x, y, {kGm - 4, kGm}, {kGm + 28, 30}),
                         sd_segment(x, y, {kGm - 4, kGm}, {kGm + 10, kGunSize - 30})}) -
               1.1;
    };
    paint_fill(c, cracks, rgb(0x000000, 0.9), rgb(0x1a0a00, 0.9), 0, kGunSize);
    const Sdf embers = [](double x, double y) {
        return std::min(sd_circle(x, y, kGm - 8, kGm + 4, 3), sd_circle(x, y, kGm + 18, 34, 2));
    };
    paint_glow(c, embers, rgb(kOrange, 0.75), 5);
    paint_fill(c, embers, rgb(0xffe0a0), rgb(kOrange), kGm - 4, kGm + 8);
}

void paint_gun(Canvas& c, GunKind kind, int frame) {
    const bool wreck = frame == 0;
    const Sdf housing = [kind](double x, double y) { return housing_sdf(x, y, kind); };
    if (frame == 2) paint_glow(c, housing, rgb(kOrange, 0.5), 6);
    paint_fill(c, housing, wreck ? rgb(0x2e3038) : rgb(kHullTop), wreck ? rgb(0x0e0f14) : rgb(kHullBottom),
               16, kGunSize - 24);
    paint_bevel(c, housing, 3, wreck ? 0.1 : 0.4, 0.45);
    paint_rim(c, housing, rgb(wreck ? 0x3a3a40 : kTrim, wreck ? 0.6 : 0.9), 1.8);
    paint_rim(c, housing, rgb(kInk), 1.0);
    paint_barrels(c, kind, frame);
    paint_dome(c, kind, frame);
    if (wreck) paint_scorch(c, kind);
}

SpriteDef gun_sprite(const char* name, GunKind kind) {
    return {name, kGunSize, kGunSize, 3, kGm, kGm, 3, [kind](Canvas& c, int f) { paint_gun(c, kind, f); }};
}

} // namespace

std::vector<SpriteDef> miniboss_sprites() {
    std::vector<SpriteDef> out;
    out.push_back({"spr_last_guy", kBodyW, kBodyH, 1, kBx, kBy, 2, [](Canvas& c, int) { paint_body(c); }});
    out.push_back(gun_sprite("spr_last_guy_left_gun", GunKind::left));
    out.push_back(gun_sprite("spr_last_guy_middle_gun", GunKind::middle));
    out.push_back(gun_sprite("spr_last_guy_right_gun", GunKind::right));
    return out;
}

} // namespace assetgen
