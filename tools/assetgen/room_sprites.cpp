// The level rooms' backgrounds, the far green planet and the base approach's docking lights.
//
// Every background is one 512 x 1024 tile, seen from above as the ships fly up it, that repeats without
// a seam both across and along (the room tiles it both ways and scrolls it down): every pattern is
// periodic in the tile. The ground is painted per pixel from periodic value noise (`Tiled`) and from
// features placed on a grid of cells whose positions wrap round the tile's edges. Grounds stay dark and
// quiet in the middle tones, so the ships, enemies and shots in the house's bright colours stand out;
// each planet keeps one accent (lava, pools, runes, lights) for life.
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/shapes.h"
#include "assetgen/style.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

namespace {

constexpr int kTileW = 512;
constexpr int kTileH = 1024;

std::uint32_t hash(std::int64_t x, std::int64_t y, std::uint32_t seed) {
    auto h = static_cast<std::uint32_t>(x * 374761393LL + y * 668265263LL) ^ (seed * 2246822519u);
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// A hash as a number in [0, 1).
double unit(std::int64_t x, std::int64_t y, std::uint32_t seed) {
    return static_cast<double>(hash(x, y, seed) & 0xffffffu) / 16777216.0;
}

std::int64_t wrap(std::int64_t v, std::int64_t period) {
    return ((v % period) + period) % period;
}

// Periodic value noise over the tile: `cells` lattice cells across (twice as many along), octaves
// doubling, each octave still periodic in the tile; values in [0, 1].
struct Tiled {
    int cells = 4;
    int octaves = 4;
    std::uint32_t seed = 1;

    [[nodiscard]] double layer(double u, double v, int cx, int cy, std::uint32_t s) const {
        const double x = u * cx, y = v * cy;
        const double fx = std::floor(x), fy = std::floor(y);
        const auto ix = static_cast<std::int64_t>(fx), iy = static_cast<std::int64_t>(fy);
        const double tx = x - fx, ty = y - fy;
        const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
        const auto at = [&](std::int64_t a, std::int64_t b) { return unit(wrap(a, cx), wrap(b, cy), s); };
        const double top = dm::mix(at(ix, iy), at(ix + 1, iy), sx);
        const double bottom = dm::mix(at(ix, iy + 1), at(ix + 1, iy + 1), sx);
        return dm::mix(top, bottom, sy);
    }
    // At pixel (x, y) of the tile.
    [[nodiscard]] double operator()(double x, double y) const {
        double sum = 0, weight = 0, amplitude = 1;
        int cx = cells, cy = cells * kTileH / kTileW;
        for (int o = 0; o < octaves; ++o) {
            sum += amplitude * layer(x / kTileW, y / kTileH, cx, cy, seed + static_cast<std::uint32_t>(o));
            weight += amplitude;
            amplitude *= 0.5;
            cx *= 2;
            cy *= 2;
        }
        return sum / weight;
    }
    // A thin line where the noise crosses its middle: 1 on the line, 0 away from it.
    [[nodiscard]] double ridge(double x, double y, double sharpness) const {
        return dm::clamp01(1 - std::fabs((*this)(x, y) - 0.5) * sharpness);
    }
};

// A colour ramp through stops (position, colour), positions rising.
Rgba ramp(const std::vector<std::pair<double, std::uint32_t>>& stops, double t) {
    if (t <= stops.front().first) return rgb(stops.front().second);
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].first) {
            const double k = (t - stops[i - 1].first) / (stops[i].first - stops[i - 1].first);
            return mix(rgb(stops[i - 1].second), rgb(stops[i].second), dm::smoothstep(0, 1, k));
        }
    }
    return rgb(stops.back().second);
}

// The offset from a feature to a pixel across the tile's wrap, the shorter way.
double wrapped(double d, double period) {
    return d - period * std::floor(d / period + 0.5);
}

// One feature per grid cell (size `cell` pixels, which divides the tile), at a hashed place inside its
// cell; `visit` gets the offset from the pixel to each feature of the cell and its eight neighbours, and
// the feature's own random number.
void near_features(double x, double y, int cell, std::uint32_t seed,
                   const std::function<void(double dx, double dy, double r)>& visit) {
    const std::int64_t nx = kTileW / cell, ny = kTileH / cell;
    const auto cx = static_cast<std::int64_t>(std::floor(x / cell));
    const auto cy = static_cast<std::int64_t>(std::floor(y / cell));
    for (std::int64_t j = cy - 1; j <= cy + 1; ++j) {
        for (std::int64_t i = cx - 1; i <= cx + 1; ++i) {
            const std::int64_t wi = wrap(i, nx), wj = wrap(j, ny);
            const double fx = (static_cast<double>(wi) + 0.15 + 0.7 * unit(wi, wj, seed)) * cell;
            const double fy = (static_cast<double>(wj) + 0.15 + 0.7 * unit(wi, wj, seed + 7)) * cell;
            visit(wrapped(x - fx, kTileW), wrapped(y - fy, kTileH), unit(wi, wj, seed + 13));
        }
    }
}

double length(double dx, double dy) {
    return std::sqrt(dx * dx + dy * dy);
}

// Stars: a few bright ones with a glow and many faint points.
Rgba with_stars(Rgba sky, double x, double y, std::uint32_t seed, double density) {
    near_features(x, y, 32, seed, [&](double dx, double dy, double r) {
        if (r > density) return;
        const double size = 0.6 + 1.6 * (r / density) * (r / density);
        const double d = length(dx, dy);
        const double core = dm::clamp01(size + 0.5 - d);
        const double glow = 0.35 * dm::clamp01(1 - d / (size * 4)) * (size > 1.5 ? 1 : 0.3);
        const Rgba tint = r < density * 0.3 ? rgb(0xbfe8ff) : rgb(0xfff4e0);
        sky = mix(sky, tint, dm::clamp01(core + glow * glow));
    });
    return sky;
}

using Ground = std::function<Rgba(double x, double y)>;

SpriteDef background(std::string name, Ground ground) {
    SpriteDef def{std::move(name), kTileW, kTileH, 1, 0, 0, 1, {}};
    def.paint = [ground = std::move(ground)](Canvas& c, int) {
        c.paint([&](const Sample& s) { return ground(s.x, s.y); });
    };
    return def;
}

// Slope light from the upper left over a height field.
double slope_light(const Tiled& n, double x, double y) {
    return (n(x - 2, y - 2) - n(x + 2, y + 2)) * 6;
}

Rgba desert(double x, double y) {
    static const Tiled n{3, 5, 11}, fine{16, 3, 12};
    const double h = n(x, y);
    const double dune =
        dm::sin(dm::kTwoPi * (y / kTileH * 7 + h * 1.4 + 0.12 * dm::sin(dm::kTwoPi * x / kTileW)));
    Rgba c = ramp({{0.0, 0x4a2312}, {0.45, 0x8a4a22}, {0.75, 0xb8773a}, {1.0, 0xd9a05a}},
                  0.5 + 0.3 * dune + 0.35 * (h - 0.5) + 0.1 * (fine(x, y) - 0.5));
    c = mix(c, rgb(0xf0c27a), dm::smoothstep(0.85, 1.0, dune) * 0.35);
    near_features(x, y, 128, 21, [&](double dx, double dy, double r) {
        if (r > 0.45) return;
        const double radius = 10 + 26 * r;
        const double d = length(dx, dy) - radius;
        const double shade = dm::clamp01((dx + dy) / (radius * 1.4)); // lit from the upper left
        c = mix(c, darken(c, 0.35), dm::clamp01(1 - std::fabs(d) / 4) * 0.5 * (1 - shade));
        c = mix(c, lighten(c, 0.25), dm::clamp01(1 - std::fabs(d) / 4) * 0.5 * shade);
        if (d < 0) c = mix(c, darken(c, 0.3), 0.35 * (1 - shade) + 0.1);
    });
    return c;
}

Rgba ice(double x, double y) {
    static const Tiled n{3, 5, 31}, cracks{6, 4, 32}, drift{10, 2, 33};
    const double h = n(x, y);
    Rgba c = ramp({{0.0, 0x10284a}, {0.4, 0x2a5f8e}, {0.7, 0x6fa7cf}, {1.0, 0xcfeefa}}, h * 1.1 - 0.02);
    c = mix(c, rgb(0xe8f8ff), 0.25 * dm::smoothstep(0.55, 0.8, drift(x, y)));
    const double crack = cracks.ridge(x, y, 40);
    c = mix(c, rgb(0x0a1a33), crack * 0.7);
    c = mix(c, rgb(palette::kCyan), cracks.ridge(x, y, 14) * 0.12);
    c = lighten(c, dm::clamp01(slope_light(n, x, y)) * 0.2);
    return c;
}

Rgba jungle(double x, double y) {
    static const Tiled canopy{8, 4, 41}, big{2, 3, 42};
    const double h = canopy(x, y) * 0.7 + big(x, y) * 0.3;
    Rgba c = ramp({{0.0, 0x04140a}, {0.35, 0x0f3a17}, {0.65, 0x1f6b2a}, {1.0, 0x5fae3a}}, h * 1.15 - 0.05);
    c = lighten(c, dm::clamp01(slope_light(canopy, x, y)) * 0.25);
    c = darken(c, dm::clamp01(-slope_light(canopy, x, y)) * 0.35);
    const double v = y / kTileH;
    const double river_x =
        0.5 * kTileW + 70 * dm::sin(dm::kTwoPi * v * 2) + 36 * dm::sin(dm::kTwoPi * (v * 3 + 0.3));
    const double d = std::fabs(wrapped(x - river_x, kTileW)) - 22 - 6 * big(x, y);
    c = mix(c, rgb(0x2d3a12), dm::clamp01(1 - d / 10) * 0.6); // muddy banks
    c = mix(c, ramp({{0, 0x0d3d4f}, {1, 0x2f7f8f}}, big(x * 3, y)), dm::clamp01(-d));
    return c;
}

Rgba alien(double x, double y) {
    static const Tiled n{3, 5, 51}, pools{5, 3, 52}, veins{4, 4, 53};
    const double h = n(x, y);
    Rgba c = ramp({{0.0, 0x12061f}, {0.45, 0x34124a}, {0.8, 0x5e2a75}, {1.0, 0x8a4a9a}}, h * 1.1);
    c = lighten(c, dm::clamp01(slope_light(n, x, y)) * 0.2);
    c = mix(c, rgb(palette::kMagenta), veins.ridge(x, y, 30) * 0.35);
    const double p = pools(x, y);
    c = mix(c, rgb(0x2bd6c8), dm::smoothstep(0.62, 0.70, p) * 0.25); // the glow round a pool
    c = mix(c, ramp({{0, 0x0b5f6a}, {1, 0x6ff7e8}}, dm::smoothstep(0.70, 0.85, p)),
            dm::smoothstep(0.69, 0.71, p));
    return c;
}

Rgba cinder(double x, double y) {
    static const Tiled n{4, 5, 61}, lava{5, 4, 62}, ash{20, 2, 63};
    const double h = n(x, y);
    Rgba c = ramp({{0.0, 0x0a0606}, {0.5, 0x231817}, {1.0, 0x4d3b34}}, h + 0.2 * (ash(x, y) - 0.5));
    c = lighten(c, dm::clamp01(slope_light(n, x, y)) * 0.15);
    const double glow = lava.ridge(x, y, 12);
    const double core = lava.ridge(x, y, 45);
    c = mix(c, rgb(0x7a1e06), glow * glow * 0.6);
    c = mix(c, rgb(palette::kOrange), core * 0.9);
    c = mix(c, rgb(0xffe08a), dm::smoothstep(0.75, 1.0, core));
    return c;
}

Rgba urtara(double x, double y) {
    static const Tiled moss{6, 4, 71}, ruin{3, 3, 72};
    const double m = moss(x, y);
    Rgba c = ramp({{0.0, 0x061a16}, {0.5, 0x15423a}, {1.0, 0x3f7f5c}}, m);
    // The old city's paving: stone slabs of 64, broken where the moss has won.
    const double sx = std::fmod(x, 64), sy = std::fmod(y, 64);
    const double edge = std::min({sx, 64 - sx, sy, 64 - sy});
    const double stone = dm::smoothstep(0.42, 0.5, ruin(x, y)) * dm::smoothstep(0.5, 0.3, m);
    const auto slab = static_cast<std::int64_t>(x / 64) * 131 + static_cast<std::int64_t>(y / 64);
    Rgba paving = ramp({{0, 0x4c5650}, {1, 0x86928a}}, 0.4 + 0.4 * unit(slab, 0, 73) + 0.2 * (m - 0.5));
    paving = mix(rgb(0x1b211e), paving, dm::smoothstep(1, 3, edge));
    c = mix(c, paving, stone);
    // Runes in the paving: faint cyan rings.
    near_features(x, y, 256, 74, [&](double dx, double dy, double r) {
        if (r > 0.6) return;
        const double d = std::fabs(length(dx, dy) - 28 - 10 * r);
        c = mix(c, rgb(palette::kCyan), dm::clamp01(1 - d / 2.5) * 0.5 * stone);
    });
    return c;
}

Rgba atmos(double x, double y) {
    static const Tiled clouds{3, 5, 81}, wisps{8, 3, 82};
    Rgba c = ramp({{0, 0x10286a}, {1, 0x2f63b5}}, 0.5 + 0.5 * dm::sin(dm::kTwoPi * y / kTileH));
    const double shadow = dm::smoothstep(0.5, 0.65, clouds(x - 10, y - 24));
    c = mix(c, rgb(0x0a1a46), shadow * 0.45);
    const double k = clouds(x, y) + 0.15 * (wisps(x, y) - 0.5);
    const double cover = dm::smoothstep(0.52, 0.66, k);
    const Rgba cloud =
        ramp({{0, 0x9fbde8}, {1, 0xf4faff}}, dm::smoothstep(0.52, 0.85, k) + 0.5 * slope_light(clouds, x, y));
    return mix(c, cloud, cover);
}

Rgba ocean(double x, double y) {
    static const Tiled n{3, 4, 91}, swell{12, 3, 92}, land{2, 4, 93};
    const double depth = n(x, y);
    Rgba c = ramp({{0, 0x031327}, {0.5, 0x0a325a}, {1, 0x1b5f8a}}, depth);
    const double wave = dm::sin(dm::kTwoPi * (y / kTileH * 24 + swell(x, y) * 2));
    c = mix(c, rgb(0x5fb6da), dm::smoothstep(0.9, 1.0, wave) * 0.25);
    const double l = land(x, y);
    c = mix(c, rgb(0x2f8aa8), dm::smoothstep(0.66, 0.72, l) * 0.5);               // shallows
    c = mix(c, rgb(0xd6ecf0), dm::clamp01(1 - std::fabs(l - 0.725) * 120) * 0.6); // surf
    const Rgba island = ramp({{0, 0xb39a62}, {0.2, 0x2f7a34}, {1, 0x134a22}}, (l - 0.73) * 8);
    return mix(c, island, dm::smoothstep(0.725, 0.735, l));
}

Rgba space(double x, double y) {
    static const Tiled nebula{2, 5, 101}, dust{6, 4, 102};
    const double k = nebula(x, y);
    Rgba c = ramp({{0, 0x03050e}, {0.5, 0x070b1a}, {1, 0x0f1838}}, k);
    c = mix(c, rgb(0x3a1a6a), dm::smoothstep(0.55, 0.8, k) * 0.5);
    c = mix(c, rgb(0x124a6a), dm::smoothstep(0.6, 0.9, dust(x, y)) * 0.35);
    return with_stars(c, x, y, 103, 0.55);
}

// Steel plating in panels, with seams, bevels, lights and hazard stripes.
Rgba plating(double x, double y, double panel_w, double panel_h, std::uint32_t seed) {
    static const Tiled grime{8, 3, 111};
    const auto px = static_cast<std::int64_t>(std::floor(x / panel_w));
    const auto py = static_cast<std::int64_t>(std::floor(y / panel_h));
    const double lx = x - px * panel_w, ly = y - py * panel_h;
    const double tone = unit(px, py, seed);
    Rgba c =
        ramp({{0, 0x1a2236}, {0.5, 0x2c3852}, {1, 0x44526f}}, 0.25 + 0.5 * tone + 0.3 * (grime(x, y) - 0.5));
    const double edge = std::min({lx, panel_w - lx, ly, panel_h - ly});
    c = mix(rgb(0x070a12), c, dm::smoothstep(0.5, 2, edge));
    if (ly < 4 && edge >= 1) c = lighten(c, 0.12 * (1 - ly / 4));
    if (panel_h - ly < 4 && edge >= 1) c = darken(c, 0.25 * (1 - (panel_h - ly) / 4));
    if (tone > 0.95) { // hazard stripes
        const double stripe = std::fmod(lx + ly + 1000, 24);
        if (edge > 6) c = mix(c, stripe < 12 ? rgb(0xc8921a) : rgb(0x15171c), 0.7);
    } else if (tone < 0.12 && edge > 10) { // a vent
        c = mix(c, rgb(0x05070c), std::fmod(ly, 8) < 4 ? 0.8 : 0.3);
    }
    const double lamp = length(lx - panel_w / 2, ly - 8);
    if (tone > 0.55 && tone < 0.62)
        c = mix(c, rgb(palette::kCyan), dm::clamp01(1 - lamp / 4) + 0.25 * dm::clamp01(1 - lamp / 14));
    return c;
}

Rgba base_approach(double x, double y) {
    Rgba c = space(x, y);
    // Girders of the outer dock cross the view twice a tile, under the approach lights.
    for (double gy : {200.0, 712.0}) {
        const double d = std::fabs(wrapped(y - gy, kTileH));
        if (d < 22) {
            Rgba steel = plating(x, y, 64, 44, 121);
            steel = darken(steel, 0.25);
            c = mix(c, steel, dm::smoothstep(22, 20, d));
            const double blink = length(wrapped(x - 32, 64), d);
            c = mix(c, rgb(palette::kOrange), dm::clamp01(1 - blink / 3) * 0.9);
        }
    }
    return c;
}

Rgba base_exterior(double x, double y) {
    return plating(x, y, 128, 64, 131);
}

Rgba base_interior(double x, double y) {
    static const Tiled grime{6, 3, 141};
    const double gx = std::fmod(x, 32), gy = std::fmod(y, 32);
    const double seam = std::min({gx, 32 - gx, gy, 32 - gy});
    Rgba c = ramp({{0, 0x0a0f1e}, {1, 0x1a2338}}, grime(x, y));
    c = mix(rgb(0x05070e), c, dm::smoothstep(0.5, 1.8, seam));
    if (std::fmod(x, 8) < 2 && seam > 3) c = darken(c, 0.2); // the grating's bars
    // Two conduits between the lanes, glowing cyan.
    for (double cx : {64.0, 448.0}) {
        const double d = std::fabs(wrapped(x - cx, kTileW));
        c = mix(c, rgb(0x101828), dm::smoothstep(14, 12, d));
        c = mix(c, rgb(palette::kCyan), dm::clamp01(1 - d / 3) * 0.9 + 0.25 * dm::clamp01(1 - d / 12));
    }
    // Bulkheads with amber lamps every half tile.
    const double b = std::fabs(wrapped(y - 256, 512));
    if (b < 14) {
        c = mix(c, ramp({{0, 0x2c3852}, {1, 0x44526f}}, 1 - b / 14), 0.9);
        const double lamp = length(wrapped(x - 128, 256), b);
        c = mix(c, rgb(palette::kGold), dm::clamp01(1 - lamp / 5));
    }
    return c;
}

Rgba base_core(double x, double y) {
    static const Tiled n{3, 4, 151}, veins{4, 5, 152};
    Rgba c = ramp({{0, 0x060208}, {0.6, 0x1a0616}, {1, 0x2e0c24}}, n(x, y));
    const double v = veins.ridge(x, y, 24);
    c = mix(c, rgb(0x8a0f3a), v * v * 0.7);
    c = mix(c, rgb(palette::kMagenta), veins.ridge(x, y, 70) * 0.9);
    near_features(x, y, 128, 153, [&](double dx, double dy, double r) {
        if (r > 0.35) return;
        const double d = length(dx, dy);
        c = mix(c, rgb(palette::kRed), dm::clamp01(1 - d / 18) * 0.6);
        c = mix(c, rgb(0xffb0d0), dm::clamp01(4 - d));
    });
    return c;
}

// The far green planet hanging over the sea and in space: continents, clouds, night side and a bright
// rim of air.
SpriteDef green_planet() {
    return {"spr_green_planet", 256, 256, 1, 0, 0, 2, [](Canvas& c, int) {
                static const Tiled land{3, 5, 161}, clouds{6, 4, 162};
                constexpr double cx = 128, cy = 128, r = 104;
                c.paint([&](const Sample& s) {
                    const double dx = s.x - cx, dy = s.y - cy, d = length(dx, dy);
                    if (d > r + 22) return Rgba{};
                    const double air = dm::clamp01(1 - (d - r) / 22);
                    if (d > r) return rgb(0x7cffb8, 0.35 * air * air);
                    const double z = std::sqrt(std::max(0.0, r * r - d * d)) / r;
                    const double u = (dx / (z + 0.6) + r) * 2.4, v = (dy / (z + 0.6) + r) * 2.4;
                    const double l = land(u, v);
                    Rgba col = l > 0.44 ? ramp({{0.44, 0x2f8a3c}, {0.62, 0x6fbf4a}, {0.75, 0xb9c27a}}, l)
                                        : ramp({{0.25, 0x0f3f7a}, {0.44, 0x2a7fb5}}, l);
                    col = mix(col, rgb(0xf2fbff), dm::smoothstep(0.62, 0.75, clouds(u * 1.3, v)) * 0.7);
                    const double light = dm::clamp01(0.25 + 0.9 * (-dx * 0.55 - dy * 0.45) / r + 0.5 * z);
                    col = mix(rgb(0x03060c), col, light);
                    col = mix(col, rgb(0x9fffd0), dm::smoothstep(0.7, 1.0, d / r) * 0.35 * light);
                    return col.with_alpha(dm::clamp01(r + 0.5 - d));
                });
            }};
}

// The docking lights down the base approach's edges: a steel pylon with four lamps; frame k lights its
// lamps in its own colour and order, so the eight pieces down both sides never blink alike.
SpriteDef approach_lights() {
    return {"spr_base_approach_lights", 48, 160, 8, 24, 80, 2, [](Canvas& c, int f) {
                const Sdf pylon = [](double x, double y) { return sd_chamfer_rect(x, y, 10, 4, 38, 156, 6); };
                paint_glow(c, pylon, rgb(0x000000, 0.6), 4);
                paint_fill(c, pylon, rgb(0x4a5a7a), rgb(0x1e2740), 4, 156);
                paint_bevel(c, pylon, 2, 0.35, 0.4);
                paint_rim(c, pylon, rgb(0x070a12), 1.2);
                const Rgba lamp_colour = f % 2 == 0 ? rgb(palette::kCyan) : rgb(palette::kOrange);
                for (int k = 0; k < 4; ++k) {
                    const double ly = 26 + 36 * k;
                    const bool lit = (k + f / 2) % 4 == 0 || (k + f) % 4 == 2;
                    const Sdf lamp = [ly](double x, double y) { return sd_circle(x, y, 24, ly, 6); };
                    if (lit) paint_glow(c, lamp, lamp_colour.with_alpha(0.8), 9);
                    paint_fill(c, lamp, lit ? lighten(lamp_colour, 0.6) : rgb(0x101828),
                               lit ? lamp_colour : rgb(0x1e2740), ly - 6, ly + 6);
                    paint_rim(c, lamp, rgb(0x070a12), 1);
                }
            }};
}

} // namespace

std::vector<SpriteDef> room_sprites() {
    struct Named {
        const char* name;
        Rgba (*ground)(double, double);
    };
    const Named grounds[] = {
        {"spr_bg_desert_planet", desert},
        {"spr_bg_ice_planet", ice},
        {"spr_bg_jungle_planet", jungle},
        {"spr_bg_alien_planet", alien},
        {"spr_bg_cinder_planet", cinder},
        {"spr_bg_urtara_planet", urtara},
        {"spr_bg_atmos_planet", atmos},
        {"spr_bg_ocean_planet", ocean},
        {"spr_bg_base_approach", base_approach},
        {"spr_bg_base_exterior", base_exterior},
        {"spr_bg_base_interior", base_interior},
        {"spr_bg_base_core", base_core},
        {"spr_bg_space", space},
    };
    std::vector<SpriteDef> out;
    for (const Named& g : grounds)
        out.push_back(background(g.name, g.ground));
    out.push_back(green_planet());
    out.push_back(approach_lights());
    return out;
}

} // namespace assetgen
