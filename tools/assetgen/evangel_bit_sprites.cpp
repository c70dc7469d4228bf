// The evangel bit: a small white and gold craft of the evangel's swarm, in the ship's six frames.
//
// It is the evangel in miniature: a pearl-white teardrop hull with a green gem for a canopy, two pairs
// of swept gold feathers and a gold engine flame, inside a faint gold aura, so a swarm reads as the
// evangel's at a glance. Frames 0 and 1 fly level, 2 and 3 bank left, 4 and 5 bank right, the second of
// each pair with the shorter flame and the dimmer gem, as the ships flicker. Banking pulls the feathers
// of the side it turns to in and puts them in shade.
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/shapes.h"
#include "assetgen/style.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {

namespace {

using namespace palette;

constexpr int kSize = 48;
constexpr double kMid = kSize / 2.0;
constexpr std::uint32_t kPearlTop = 0xffffff;
constexpr std::uint32_t kPearlBottom = 0x9fb2d4;
constexpr std::uint32_t kFeatherTop = 0xffe9a0;
constexpr std::uint32_t kFeatherBottom = 0xc98a12;

// The bank of a frame: -1 left, 0 level, 1 right.
int bank_of(int frame) {
    return frame / 2 == 1 ? -1 : (frame / 2 == 2 ? 1 : 0);
}

// A point of the level drawing (x from the centre line, y from the centre) in the frame of a bank:
// the side the craft turns to draws in, the whole craft slides a little that way.
Point place(Point p, int bank) {
    const double side = p.x < 0 ? -1 : 1;
    const double squeeze = bank != 0 && side == bank ? 0.7 : 1.0;
    return {kMid + p.x * squeeze + bank * 1.2, kMid + p.y};
}

std::vector<Point> placed(const std::vector<Point>& pts, int bank) {
    std::vector<Point> out;
    out.reserve(pts.size());
    for (const Point& p : pts)
        out.push_back(place(p, bank));
    return out;
}

// One feather on each side, given by its right-hand outline.
std::vector<std::vector<Point>> feathers(const std::vector<Point>& right, int bank) {
    std::vector<Point> left;
    for (const Point& p : right)
        left.push_back({-p.x, p.y});
    return {placed(left, bank), placed(right, bank)};
}

Sdf polygons(std::vector<std::vector<Point>> shapes) {
    return [shapes = std::move(shapes)](double x, double y) {
        double d = 1e9;
        for (const auto& s : shapes)
            d = std::min(d, sd_polygon(x, y, s));
        return d;
    };
}

void paint_bit(Canvas& c, int frame) {
    const int bank = bank_of(frame);
    const bool bright = frame % 2 == 0;
    const std::vector<Point> hull_pts = placed({{0.01, -14},
                                                {4.5, -6},
                                                {5.5, 1},
                                                {3.5, 8},
                                                {0.01, 10},
                                                {-3.5, 8},
                                                {-5.5, 1},
                                                {-4.5, -6},
                                                {-0.01, -14}},
                                               bank);
    const Sdf hull = [hull_pts](double x, double y) { return sd_polygon(x, y, hull_pts); };
    auto big = feathers({{4, -3}, {17, 1}, {16, 4.5}, {4, 4}}, bank);
    auto small = feathers({{3.5, 3}, {13, 9}, {11, 11.5}, {3, 7.5}}, bank);
    std::vector<std::vector<Point>> all_feathers = big;
    all_feathers.insert(all_feathers.end(), small.begin(), small.end());
    const Sdf wings = polygons(all_feathers);
    const Sdf craft = [&](double x, double y) { return std::min(hull(x, y), wings(x, y)); };

    // The engine flame below the tail.
    const Point tail = place({0.01, 9}, bank);
    const double len = bright ? 8 : 5.5;
    const std::vector<Point> flame_pts = {
        {tail.x - 2.6, tail.y}, {tail.x + 2.6, tail.y}, {tail.x, tail.y + len}};
    const Sdf flame = [flame_pts](double x, double y) { return sd_polygon(x, y, flame_pts); };
    paint_glow(c, flame, rgb(kGold, bright ? 0.8 : 0.55), 4);
    paint_fill(c, flame, rgb(0xffffff), rgb(kOrange, 0.6), tail.y, tail.y + len);

    paint_glow(c, craft, rgb(kGold, 0.3), 6);
    paint_glow(c, craft, rgb(0xfff2c0, 0.5), 2.5);
    paint_rim(
        c, [&](double x, double y) { return craft(x, y) - 0.9; }, rgb(kInk, 0.8), 0.9);
    paint_fill(c, wings, rgb(kFeatherTop), rgb(kFeatherBottom), kMid - 4, kMid + 12);
    paint_bevel(c, wings, 1.2, 0.5, 0.45);
    // The feather quills: a dark line along each.
    for (const auto& f : all_feathers) {
        const Point a = f[0], b = {(f[1].x + f[2].x) / 2, (f[1].y + f[2].y) / 2};
        c.paint([&](const Sample& s) {
            const double d = std::max(sd_segment(s.x, s.y, a, b) - 0.3, wings(s.x, s.y) + 1.0);
            return rgb(kInk, 0.4).with_alpha(c.aa(d));
        });
    }
    paint_rim(
        c, [&](double x, double y) { return hull(x, y) - 0.8; }, rgb(kInk, 0.85), 0.8);
    paint_fill(c, hull, rgb(kPearlTop), rgb(kPearlBottom), kMid - 14, kMid + 10);
    paint_bevel(c, hull, 1.6, 0.55, 0.5);

    const Point gem_at = place({0.01, -4}, bank);
    const Sdf gem = [gem_at](double x, double y) { return sd_ellipse(x, y, gem_at.x, gem_at.y, 1.8, 3.0); };
    paint_glow(c, gem, rgb(kGreen, bright ? 0.6 : 0.35), bright ? 2.2 : 1.6);
    paint_fill(c, gem, lighten(rgb(kGreen), bright ? 0.6 : 0.35), darken(rgb(kGreen), 0.35), gem_at.y - 3,
               gem_at.y + 3);
    paint_rim(c, gem, rgb(kInk, 0.8), 0.6);
    paint_gloss(c, hull, kMid - 14, kMid - 2, 0.45);

    if (bank != 0) {
        c.paint([&](const Sample& s) {
            const double cov = c.aa(craft(s.x, s.y));
            if (cov <= 0) return Rgba{};
            const double side = (s.x - kMid) * bank;
            const double k = dm::smoothstep(2, 14, std::fabs(s.x - kMid));
            return side > 0 ? rgb(kInk).with_alpha(0.3 * k * cov) : rgb(0xffffff).with_alpha(0.12 * k * cov);
        });
    }
}

} // namespace

std::vector<SpriteDef> evangel_bit_sprites() {
    SpriteDef def{"spr_evangel_bit", kSize, kSize, 6, kMid, kMid, 3, {}};
    def.paint = [](Canvas& c, int frame) { paint_bit(c, frame); };
    return {def};
}

} // namespace assetgen
