// The battle's explosions and the base rooms' big effect pictures.
//
//   - three bursts: the default one (64, 8 frames), the large one a boss's wreck and a heavy kill show
//     (128, 10 frames) and the small one a streak leaves behind (32, 6 frames); each is a white-hot
//     flash swelling into a ragged orange fireball with a shock ring, burning down into dark smoke;
//   - the smoke over a burnt-out house;
//   - the base interior's reactor core (9 frames of its turning glow) and the shaft round it, in eleven
//     bands 800 wide that the room stacks as layers;
//   - the core room's heart: 25 frames of a pulsing magenta swirl and the ring frame drawn over it;
//   - the base approach's hull: the mask of the station's shell, its rim and lights, and the plating that
//     scrolls inside the mask (a tile that repeats without a seam).
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/shapes.h"
#include "assetgen/style.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace assetgen {

namespace {

using namespace palette;

std::uint32_t mix_hash(std::uint32_t a, std::uint32_t b) {
    std::uint32_t h = a * 374761393u + b * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

double hash01(std::uint32_t a, std::uint32_t b) {
    return static_cast<double>(mix_hash(a, b) & 0xffffu) / 65536.0;
}

// A ragged edge: the radius wobbles with the angle, the same wobble for every frame of one burst.
double wobble(double angle, std::uint32_t seed) {
    double w = 0;
    for (std::uint32_t k = 1; k <= 5; ++k)
        w += dm::sin(angle * (2.0 * k + 1 + hash01(seed, k + 10)) + dm::kTwoPi * hash01(seed, k)) /
             (1.0 + 0.6 * k);
    return w;
}

// Sparks thrown out of the fire: bright points along a few rays, fading as they fly.
double sparks(double dx, double dy, double reach, double t, std::uint32_t seed) {
    double a = 0;
    for (std::uint32_t k = 0; k < 9; ++k) {
        const double angle = dm::kTwoPi * (k + 0.6 * hash01(seed, k + 20)) / 9;
        const double r = reach * (0.55 + 0.9 * t) * (0.8 + 0.4 * hash01(seed, k + 40));
        const double sx = r * dm::cos(angle), sy = r * dm::sin(angle);
        const double d = std::sqrt((dx - sx) * (dx - sx) + (dy - sy) * (dy - sy));
        a = std::max(a, dm::clamp01(1.6 - d) * dm::clamp01(1 - t * 1.3));
    }
    return a;
}

Rgba fire_colour(double heat) {
    if (heat > 0.8) return mix(rgb(0xffd25a), rgb(0xfffbe8), (heat - 0.8) / 0.2);
    if (heat > 0.5) return mix(rgb(kOrange), rgb(0xffd25a), (heat - 0.5) / 0.3);
    if (heat > 0.25) return mix(rgb(0xb3260e), rgb(kOrange), (heat - 0.25) / 0.25);
    return mix(rgb(0x2a1c1c), rgb(0xb3260e), heat / 0.25);
}

SpriteDef burst(std::string name, int size, int frames, std::uint32_t seed) {
    const double half = size / 2.0;
    return {std::move(name), size, size, frames, half, half, 2, [=](Canvas& c, int f) {
                const double t = static_cast<double>(f) / (frames - 1);
                const double reach = half * (0.35 + 0.6 * std::sqrt(t));
                const double heat = 1 - t;
                const double fade = dm::clamp01(1.25 - t * 1.25);
                c.paint([&](const Sample& s) {
                    const double dx = s.x - half, dy = s.y - half;
                    const double d = std::sqrt(dx * dx + dy * dy);
                    const double a = dm::atan2(dy, dx);
                    const double edge = reach * (1 + 0.16 * wobble(a, seed) * (0.4 + t));
                    Rgba out{};
                    // The shock ring runs ahead of the fire and thins out.
                    const double ring = half * (0.45 + 0.55 * t) - 1;
                    const double band = std::fabs(d - ring) - (1.5 - t);
                    if (t > 0.05 && t < 0.8) out = rgb(0xffe6b0, 0.55 * (1 - t) * dm::clamp01(0.5 - band));
                    if (t > 0.1) out = over(rgb(0xfff0c0, sparks(dx, dy, half * 0.7, t, seed)), out);
                    if (d < edge) {
                        // Hotter in the middle; the middle burns out first, leaving a smoky hole.
                        const double k = d / edge;
                        const double hole = t > 0.5 ? dm::smoothstep(0.6, 0.0, k) * (t - 0.5) * 1.6 : 0;
                        const double grain = hash01(static_cast<std::uint32_t>(s.x * 0.5) + seed,
                                                    static_cast<std::uint32_t>(s.y * 0.5));
                        const double h = dm::clamp01(heat * (1.15 - 0.7 * k) + 0.12 * (grain - 0.5) - hole);
                        const double alpha = fade * dm::clamp01((edge - d) / 1.5) * (1 - 0.6 * hole);
                        out = over(fire_colour(h).with_alpha(alpha), out);
                    }
                    return out;
                });
            }};
}

SpriteDef building_smoke() {
    return {"spr_pix_building_smoke", 64, 96, 1, 32, 72, 2, [](Canvas& c, int) {
                c.paint([](const Sample& s) {
                    double a = 0;
                    // Puffs rising and drifting to the upper right, thinning as they climb.
                    for (int k = 0; k < 7; ++k) {
                        const double climb = k / 6.0;
                        const double cx = 30 + 14 * climb + 4 * dm::sin(k * 1.7);
                        const double cy = 74 - 64 * climb;
                        const double r = 9 + 8 * climb;
                        const double d = std::sqrt((s.x - cx) * (s.x - cx) + (s.y - cy) * (s.y - cy));
                        a = std::max(a, dm::clamp01((r - d) / r) * (0.85 - 0.5 * climb));
                    }
                    return mix(rgb(0x3a3534), rgb(0x8c8580), dm::clamp01((80 - s.y) / 90)).with_alpha(a);
                });
            }};
}

SpriteDef the_core() {
    return {"spr_the_core", 192, 192, 9, 96, 96, 2, [](Canvas& c, int f) {
                const double spin = dm::kTwoPi * f / 9.0;
                c.paint([&](const Sample& s) {
                    const double dx = s.x - 96, dy = s.y - 96;
                    const double d = std::sqrt(dx * dx + dy * dy);
                    if (d > 95) return Rgba{};
                    const double a = dm::atan2(dy, dx);
                    // A housing ring with six vents that turn, round a glowing heart.
                    Rgba col = rgb(0x000000, 0.0);
                    const double glow = dm::clamp01(1 - d / 95);
                    col = rgb(kCyan, glow * glow * 0.8);
                    if (d > 62 && d < 84) {
                        const double vent = dm::sin(a * 6 + spin) > 0.55 ? 1 : 0;
                        Rgba steel = mix(rgb(0x44526f), rgb(0x1a2236), (d - 62) / 22);
                        steel = mix(steel, rgb(kCyanGlow), vent * 0.85);
                        col = over(steel.with_alpha(dm::clamp01(d - 62) * dm::clamp01(84 - d)), col);
                    }
                    if (d < 56) {
                        const double swirl = 0.5 + 0.5 * dm::sin(a * 3 - spin * 2 + d * 0.15);
                        const Rgba heart = mix(mix(rgb(kCyan), rgb(kIce), swirl * dm::clamp01(1 - d / 56)),
                                               rgb(0xffffff), dm::clamp01(1 - d / 18));
                        col = over(heart.with_alpha(dm::clamp01(56 - d)), col);
                    }
                    return col;
                });
            }};
}

// The reactor shaft seen from above: steel walls down both sides with conduits and lamps, open in the
// middle, so the grating far below shows through.
Rgba shaft(double x, double y) {
    const double side = std::min(x, 800 - x);
    if (side > 250) return {};
    const double fall = dm::smoothstep(250, 228, side);
    const double seg = std::fmod(y, 88);
    Rgba c = mix(rgb(0x2c3852), rgb(0x141b2c), dm::clamp01(side / 250));
    if (seg < 3) c = darken(c, 0.45);
    if (std::fmod(side, 40) < 2) c = darken(c, 0.3);
    const double lamp = std::sqrt((side - 214) * (side - 214) + (seg - 44) * (seg - 44));
    c = mix(c, rgb(kCyan), dm::clamp01(1 - lamp / 4) + 0.2 * dm::clamp01(1 - lamp / 14));
    const double rim = std::fabs(side - 238);
    c = mix(c, rgb(kCyan), dm::clamp01(1 - rim / 2) * 0.8);
    return c.with_alpha(fall);
}

SpriteDef shaft_band(int n) {
    return {"spr_core_shaft_" + std::to_string(n), 800, 88, 1, 0, 0, 1, [n](Canvas& c, int) {
                c.paint([n](const Sample& s) { return shaft(s.x, s.y + 88.0 * (n - 1)); });
            }};
}

SpriteDef core_background() {
    return {"spr_core_background", 416, 416, 25, 0, 0, 1, [](Canvas& c, int f) {
                const double phase = dm::kTwoPi * f / 25.0;
                c.paint([&](const Sample& s) {
                    const double dx = s.x - 208, dy = s.y - 208;
                    const double d = std::sqrt(dx * dx + dy * dy);
                    const double a = dm::atan2(dy, dx);
                    const double arms = 0.5 + 0.5 * dm::sin(a * 5 + d * 0.045 - phase);
                    const double waves = 0.5 + 0.5 * dm::sin(d * 0.09 - phase * 2);
                    Rgba col =
                        mix(rgb(0x12030f), rgb(0x5a0c3e), dm::clamp01(1 - d / 300) * (0.5 + 0.5 * arms));
                    col = mix(col, rgb(kMagenta),
                              dm::smoothstep(0.75, 1.0, arms) * dm::clamp01(1 - d / 230) * 0.7);
                    col = mix(col, rgb(0xffb0d8), dm::clamp01(1 - d / 60) * (0.6 + 0.4 * waves));
                    return col;
                });
            }};
}

SpriteDef core_overlay() {
    return {"spr_core_overlay", 416, 416, 1, 0, 0, 2, [](Canvas& c, int) {
                const Sdf ring = [](double x, double y) {
                    return std::fabs(sd_circle(x, y, 208, 208, 150)) - 9;
                };
                paint_glow(c, ring, rgb(kMagenta, 0.5), 10);
                paint_fill(c, ring, rgb(0x5a6a8a), rgb(0x1e2740), 58, 358);
                paint_bevel(c, ring, 2, 0.35, 0.4);
                for (int k = 0; k < 8; ++k) {
                    const double a = dm::kTwoPi * k / 8;
                    const double cx = 208 + 150 * dm::cos(a), cy = 208 + 150 * dm::sin(a);
                    const Sdf node = [cx, cy](double x, double y) { return sd_circle(x, y, cx, cy, 6); };
                    paint_glow(c, node, rgb(kMagenta, 0.9), 8);
                    paint_fill(c, node, rgb(0xffe0f0), rgb(kMagenta), cy - 6, cy + 6);
                }
                // The view's corners sink into darkness round the core.
                c.paint([](const Sample& s) {
                    const double d = std::sqrt((s.x - 208) * (s.x - 208) + (s.y - 208) * (s.y - 208));
                    return rgb(0x040208, dm::smoothstep(185, 208, d) * 0.85);
                });
            }};
}

// The station's shell as the ships come up to it: a broad hull with a notch in the middle where the
// dock opens.
double shell_sdf(double x, double y) {
    const double body = sd_round_rect(x, y, 20, 30, 780, 520, 60);
    const double dock = sd_round_box(x, y, 400, 30, 90, 70, 24);
    return std::max(body, -dock);
}

SpriteDef shell_mask() {
    return {"spr_base_shell_mask", 800, 480, 1, 0, 0, 2, [](Canvas& c, int) {
                c.paint([&](const Sample& s) { return rgb(0xffffff, c.aa(shell_sdf(s.x, s.y))); });
            }};
}

SpriteDef shell_overlay() {
    return {"spr_base_shell_overlay", 800, 480, 1, 0, 0, 2, [](Canvas& c, int) {
                const Sdf shell = shell_sdf;
                paint_rim(c, shell, rgb(0x8ea4c4), 3);
                paint_rim(c, shell, rgb(0x070a12), 1.2, 3);
                paint_glow(c, shell, rgb(kCyan, 0.35), 8);
                for (int k = 0; k < 9; ++k) {
                    const double lx = 70 + 82.5 * k;
                    if (std::fabs(lx - 400) < 110) continue;
                    const Sdf lamp = [lx](double x, double y) { return sd_circle(x, y, lx, 44, 4); };
                    paint_glow(c, lamp, rgb(k % 2 ? kOrange : kCyan, 0.9), 8);
                    paint_fill(c, lamp, rgb(kIce), rgb(k % 2 ? kOrange : kCyan), 40, 48);
                }
            }};
}

SpriteDef shell_plating() {
    return {"spr_base_shell_plating", 128, 128, 1, 0, 0, 1, [](Canvas& c, int) {
                c.paint([](const Sample& s) {
                    const int px = static_cast<int>(s.x / 64), py = static_cast<int>(s.y / 32);
                    const double lx = std::fmod(s.x, 64), ly = std::fmod(s.y, 32);
                    const double tone =
                        hash01(static_cast<std::uint32_t>(px), static_cast<std::uint32_t>(py) + 9);
                    Rgba col = mix(rgb(0x1f283d), rgb(0x3d4a66), 0.3 + 0.5 * tone);
                    const double edge = std::min({lx, 64 - lx, ly, 32 - ly});
                    col = mix(rgb(0x080b14), col, dm::smoothstep(0.5, 2, edge));
                    if (ly < 3 && edge >= 1) col = lighten(col, 0.1);
                    const double rivet = std::sqrt((lx - 6) * (lx - 6) + (ly - 6) * (ly - 6));
                    col = mix(col, rgb(0x6a7a9a), dm::clamp01(2 - rivet) * 0.8);
                    if (tone > 0.8 && edge > 8)
                        col = mix(col, rgb(0x05070c), std::fmod(ly, 6) < 3 ? 0.7 : 0.2);
                    return col;
                });
            }};
}

} // namespace

std::vector<SpriteDef> effect_sprites() {
    std::vector<SpriteDef> out;
    out.push_back(burst("spr_pix_explosion", 64, 8, 11));
    out.push_back(burst("spr_pix_large_explosion", 128, 10, 23));
    out.push_back(burst("spr_pix_small_explosion", 32, 6, 37));
    out.push_back(building_smoke());
    out.push_back(the_core());
    for (int n = 1; n <= 11; ++n)
        out.push_back(shaft_band(n));
    out.push_back(core_background());
    out.push_back(core_overlay());
    out.push_back(shell_mask());
    out.push_back(shell_overlay());
    out.push_back(shell_plating());
    return out;
}

} // namespace assetgen
