// The scenery pieces that scroll past the lanes, band by band, seen from above like the grounds.
//
// Each piece is a shape (a signed distance function) laid on in the house's layers: a soft dark shadow
// to the lower right, a fill lit from the upper left, a bevel and a dark outline; accents glow. The
// pieces keep to their planets' colours and stay a little darker than the ships, so the battle reads
// over them. The ocean's wave caps and buoys come with a dark underwater part (the bottom sprites),
// and two wave tiles that the sea fades between.
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/shapes.h"
#include "assetgen/style.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

namespace {

using namespace palette;

// Mixes two integers into a repeatable fraction from 0 up to but not including 1, in steps of
// 1/65536. There is no random state, so the same arguments give the same sprite on every run. The
// arithmetic relies on unsigned wrap-around; signed integers would overflow. Without the added
// constant, a = b = 0, which the volcano and the billboard both use, would give exactly 0.
double hash01(std::uint32_t a, std::uint32_t b) {
    std::uint32_t h = a * 374761393u + b * 668265263u + 0x9e3779b9u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<double>((h ^ (h >> 16)) & 0xffffu) / 65536.0;
}

// A shape in the house look: shadow, lit fill, bevel, outline.
void prop(Canvas& c, const Sdf& shape, std::uint32_t top, std::uint32_t bottom, double y0, double y1) {
    // Sampling the shape at (x - 5, y - 6) moves its shadow 5 right and 6 down. The shadow goes
    // first, so that the fill covers the part under the shape. Holding the shape by reference is
    // enough here, since the shadow is used only within this call.
    const Sdf shadow = [&shape](double x, double y) { return shape(x - 5, y - 6); };
    paint_glow(c, shadow, rgb(0x000000, 0.45), 6);
    paint_fill(c, shape, rgb(top), rgb(bottom), y0, y1);
    paint_bevel(c, shape, 2, 0.3, 0.35);
    paint_rim(c, shape, rgb(kInk, 0.9), 1.2);
}

// A lumpy blob round a centre: rocks, floes, canopies.
Sdf blob(double cx, double cy, double r, std::uint32_t seed, double rough = 0.18) {
    // Gives the distance to a circle whose radius changes with the angle, so away from the edge it
    // is an approximation. The captures are by value because the returned function outlives this
    // call. The three waves together reach at most 1 + 1/2 + 1/3, so with rough = 0.18 the radius
    // strays by about 20% at most.
    return [=](double x, double y) {
        // The waves run 3, 5 and 7 times round the circle. Whole numbers are needed: the angle
        // jumps by a full turn on the left side, and a fractional count would leave a notch in the
        // outline there.
        const double a = dm::atan2(y - cy, x - cx);
        double w = 0;
        for (std::uint32_t k = 1; k <= 3; ++k)
            w += dm::sin(a * (2.0 * k + 1) + dm::kTwoPi * hash01(seed, k)) / k;
        return sd_circle(x, y, cx, cy, r * (1 + rough * w * 0.6));
    };
}

SpriteDef plateau() {
    return {"spr_desert_plateau", 160, 200, 5, 0, 0, 2, [](Canvas& c, int f) {
                // Each frame gets its own seed (3, 10, 17, 24, 31), so the five frames are five
                // different cliffs.
                const auto seed = static_cast<std::uint32_t>(f * 7 + 3);
                const Sdf mesa = [seed](double x, double y) {
                    // The cliff edge lies 90 to 130 from the left, and the two sines move it by up
                    // to 28 more, so it stays below 158 in a sprite 160 wide.
                    const double reach = 90 + 40 * hash01(seed, 1);
                    const double edge =
                        reach + 18 * dm::sin(y * 0.05 + seed) + 10 * dm::sin(y * 0.13 + seed * 2);
                    // The largest of the three distances keeps only what lies inside all three
                    // limits: left of the edge and between y = 8 and y = 192. There is no left
                    // limit, so the rock runs on through the sprite's left border without an
                    // outline there.
                    return std::max({x - edge, 8 - y, y - 192});
                };
                prop(c, mesa, 0xc98a4a, 0x8a4a22, 0, 200);
                // Strata lines along the cliff face.
                c.paint([&](const Sample& s) {
                    const double d = mesa(s.x, s.y);
                    if (d > 0 || d < -26) return Rgba{};
                    return rgb(0x4a2312, 0.35 * (std::fmod(-d, 9) < 2 ? 1 : 0));
                });
            }};
}

SpriteDef rock() {
    return {"spr_desert_rock", 48, 40, 1, 0, 0, 2, [](Canvas& c, int) {
                prop(c, blob(22, 18, 14, 5), 0xb8773a, 0x5a2e16, 4, 34);
            }};
}

SpriteDef house(bool burnt) {
    return {
        burnt ? "spr_house_destroyed" : "spr_house_small", 64, 64, 1, 0, 0, 2, [burnt](Canvas& c, int) {
            const Sdf walls = [](double x, double y) { return sd_round_rect(x, y, 8, 10, 54, 54, 3); };
            if (!burnt) {
                prop(c, walls, 0xd9a05a, 0x8a4a22, 10, 54);
                // A ridged roof and a lit window.
                c.paint([](const Sample& s) {
                    // The roof stops one unit inside the walls (8 to 54 across, 10 to 54 down),
                    // which leaves their outline showing.
                    if (s.x < 9 || s.x > 53 || s.y < 11 || s.y > 53) return Rgba{};
                    // The ridge at x = 31 is halfway between the walls. Elsewhere a faint line one
                    // unit thick marks every seventh row, and the rest has alpha 0, so the wall
                    // fill shows through.
                    return rgb(0x5a2e16, std::fabs(s.x - 31) < 1.2 ? 0.8 : (std::fmod(s.y, 7) < 1 ? 0.3 : 0));
                });
                const Sdf window = [](double x, double y) { return sd_round_rect(x, y, 40, 38, 48, 46, 1); };
                // The glow comes before the fill, so the pane covers its middle and only the halo
                // shows. Both come after the roof, or its lines would cross the window.
                paint_glow(c, window, rgb(kGold, 0.6), 5);
                paint_fill(c, window, rgb(0xfff0b0), rgb(kGold), 38, 46);
            } else {
                const Sdf broken = [walls](double x, double y) {
                    // Taking the larger of the wall distance and the negated circle cuts the
                    // circle out of the walls. The circle reaches x = 58 and y = 6, past the walls
                    // on both sides, so the whole upper right corner goes.
                    return std::max(walls(x, y), -sd_circle(x, y, 44, 20, 14));
                };
                prop(c, broken, 0x4d3b34, 0x1a1010, 10, 54);
                const Sdf embers = [](double x, double y) { return sd_circle(x, y, 30, 36, 7); };
                paint_glow(c, embers, rgb(kOrange, 0.7), 8);
                paint_fill(c, embers, rgb(0xffd25a), rgb(0x7a1e06), 29, 43);
            }
        }};
}

SpriteDef floe() {
    return {"spr_ice_floe", 96, 72, 1, 0, 0, 2, [](Canvas& c, int) {
                prop(c, blob(46, 34, 30, 17, 0.25), 0xe8f8ff, 0x6fa7cf, 4, 66);
                // This builds the same blob a second time for the cyan rim. All five arguments
                // must match those above, or the rim will leave the floe's edge.
                paint_rim(c, blob(46, 34, 30, 17, 0.25), rgb(kCyan, 0.5), 1.5, 2);
            }};
}

SpriteDef cloud(std::string name, int w, int h, std::uint32_t tint, double alpha) {
    return {std::move(name), w, h, 4, 0, 0, 2, [=](Canvas& c, int f) {
                c.paint([&](const Sample& s) {
                    double a = 0;
                    for (int k = 0; k < 6; ++k) {
                        // The step of 11 between frames is larger than the six puffs, so no two
                        // frames share a seed. Neither the name nor the size enters the seed: both
                        // clouds have the same puff layout, scaled by 1.25 from 160 x 96 to 200 x
                        // 120.
                        const auto seed = static_cast<std::uint32_t>(f * 11 + k);
                        const double cx = w * (0.2 + 0.6 * hash01(seed, 1)),
                                     cy = h * (0.3 + 0.4 * hash01(seed, 2));
                        const double r = h * (0.18 + 0.16 * hash01(seed, 3));
                        const double d = std::sqrt((s.x - cx) * (s.x - cx) + (s.y - cy) * (s.y - cy));
                        // The edges are given in falling order, so a puff is solid within 0.35 of
                        // its radius and fades to nothing at the full radius. Taking the maximum
                        // instead of a sum lets puffs merge without a denser patch where they
                        // overlap.
                        a = std::max(a, dm::smoothstep(r, r * 0.35, d));
                    }
                    // Runs from 1 at the top of the sprite to 0 at the bottom, so the underside
                    // takes the darker tint.
                    const double lit = dm::clamp01(1 - s.y / h);
                    return mix(darken(rgb(tint), 0.25), rgb(tint), lit).with_alpha(a * alpha);
                });
            }};
}

SpriteDef jungle_tree() {
    return {"spr_jungle_tree", 120, 140, 1, 0, 0, 2, [](Canvas& c, int) {
                for (int k = 0; k < 4; ++k) {
                    // The crowns stand at (20, 30), (42, 58), (64, 86) and (86, 30), shrinking
                    // from radius 26 to 17. Each is a full prop, so a later crown lies over the
                    // earlier ones and throws its shadow on them.
                    const double cx = 20 + 22 * k, cy = 30 + 28 * (k % 3);
                    prop(c, blob(cx, cy, 26 - 3 * k, static_cast<std::uint32_t>(40 + k), 0.3), 0x5fae3a,
                         0x0f3a17, cy - 26, cy + 26);
                }
            }};
}

SpriteDef pond() {
    return {"spr_med_pond", 96, 64, 1, 0, 0, 2, [](Canvas& c, int) {
                // Painted layer by layer instead of through prop, because water lies in the ground
                // and must not throw a shadow. The rim follows the fill so that it stays visible
                // along the shore.
                const Sdf water = [](double x, double y) { return sd_ellipse(x, y, 46, 30, 40, 24); };
                paint_glow(c, water, rgb(0x2bd6c8, 0.35), 6);
                paint_fill(c, water, rgb(0x6ff7e8), rgb(0x0b5f6a), 6, 54);
                paint_rim(c, water, rgb(0x2d3a12), 2);
                paint_gloss(c, water, 8, 30, 0.3);
            }};
}

SpriteDef alien_spire() {
    return {"spr_alien_spire", 64, 80, 1, 0, 0, 2, [](Canvas& c, int) {
                const Sdf spire = [](double x, double y) {
                    return sd_polygon(x, y, {{30, 4}, {50, 40}, {38, 74}, {18, 70}, {10, 34}});
                };
                prop(c, spire, 0x8a4a9a, 0x34124a, 4, 74);
                const Sdf vein = [](double x, double y) {
                    // Subtracting 1.2 from the distance to a line gives it a body: a rounded strip
                    // 2.4 wide. The lava runs of the volcano are made the same way.
                    return sd_segment(x, y, {30, 10}, {28, 66}) - 1.2;
                };
                paint_glow(c, vein, rgb(kMagenta, 0.8), 5);
                paint_fill(c, vein, rgb(0xffb0e0), rgb(kMagenta), 10, 66);
            }};
}

SpriteDef volcano() {
    return {"spr_vulcan_mid", 160, 160, 4, 0, 0, 2, [](Canvas& c, int f) {
                // The cone switches between radius 62 and 68 while the crater grows through 16,
                // 19, 22 and 25. The frame number also enters both seeds, so the outlines change
                // as well as the sizes.
                const double r = 62 + 6 * (f % 2);
                const Sdf cone = blob(80, 80, r, static_cast<std::uint32_t>(60 + f), 0.15);
                prop(c, cone, 0x4d3b34, 0x140c0b, 18, 146);
                const Sdf crater = blob(80, 78, 16 + 3 * f, static_cast<std::uint32_t>(70 + f), 0.2);
                paint_glow(c, crater, rgb(kOrange, 0.8), 14);
                paint_fill(c, crater, rgb(0xffe08a), rgb(0x7a1e06), 60, 96);
                // Lava runs down the flanks, a different one in each frame.
                for (int k = 0; k < 2; ++k) {
                    const double a =
                        dm::kTwoPi * hash01(static_cast<std::uint32_t>(f), static_cast<std::uint32_t>(k));
                    const Sdf run = [a](double x, double y) {
                        return sd_segment(x, y, {80, 80}, {80 + 54 * dm::cos(a), 80 + 54 * dm::sin(a)}) - 2;
                    };
                    paint_glow(c, run, rgb(kOrange, 0.6), 4);
                    paint_fill(c, run, rgb(0xffd25a), rgb(kOrange), 20, 140);
                }
            }};
}

SpriteDef billboard() {
    return {"spr_b_board_right", 64, 96, 3, 0, 0, 2, [](Canvas& c, int f) {
                const Sdf post = [](double x, double y) { return sd_round_rect(x, y, 28, 56, 36, 92, 2); };
                prop(c, post, 0x4c5650, 0x1b211e, 56, 92);
                // The board overlaps the top of the post by two units and is painted after it,
                // which hides the joint.
                const Sdf board = [](double x, double y) { return sd_chamfer_rect(x, y, 6, 6, 58, 58, 5); };
                prop(c, board, 0x3f7f5c, 0x15423a, 6, 58);
                // Old glyphs still lit in one of three patterns.
                c.paint(10, 10, 54, 54, [f](const Sample& s) {
                    // The cells are 8 wide and start at 12. The cast rounds towards zero, so a
                    // sample at x = 10.5 lands in cell 0, not -1. It still stays dark: std::fmod
                    // returns -1.5 there, and the test lx > 1 fails.
                    const int gx = static_cast<int>((s.x - 12) / 8), gy = static_cast<int>((s.y - 12) / 8);
                    if (gx < 0 || gy < 0 || gx > 4 || gy > 4) return Rgba{};
                    const bool on =
                        hash01(static_cast<std::uint32_t>(gx + 5 * gy), static_cast<std::uint32_t>(f)) > 0.5;
                    const double lx = std::fmod(s.x - 12, 8), ly = std::fmod(s.y - 12, 8);
                    return rgb(kCyan, on && lx > 1 && lx < 6 && ly > 1 && ly < 6 ? 0.85 : 0);
                });
            }};
}

SpriteDef ruin_pillar() {
    return {"spr_ruin_pillar", 56, 120, 1, 0, 0, 2, [](Canvas& c, int) {
                const Sdf pillar = [](double x, double y) {
                    // The pillar is a rounded block with a circle bitten out of its upper right
                    // corner, which leaves a broken top.
                    return std::max(sd_round_rect(x, y, 8, 6, 46, 112, 4), -sd_circle(x, y, 44, 10, 10));
                };
                prop(c, pillar, 0x86928a, 0x4c5650, 6, 112);
                c.paint([&](const Sample& s) {
                    // Keeps the moss two units inside the edge, clear of the outline. It also
                    // rejects samples left of the pillar before the casts below, where a negative
                    // value would not fit an unsigned integer.
                    if (pillar(s.x, s.y) > -2) return Rgba{};
                    const double moss =
                        hash01(static_cast<std::uint32_t>(s.x / 4), static_cast<std::uint32_t>(s.y / 4));
                    // The hash is taken per 4 x 4 cell, so the moss comes in square patches on
                    // about three cells in ten.
                    return rgb(0x3f7f5c, moss > 0.7 ? 0.6 : 0);
                });
            }};
}

SpriteDef dark_planet() {
    return {"spr_bg_dark_planets", 180, 180, 1, 0, 0, 2, [](Canvas& c, int) {
                c.paint([](const Sample& s) {
                    const double dx = s.x - 90, dy = s.y - 90, d = std::sqrt(dx * dx + dy * dy);
                    // The tests run from the outside in: nothing beyond 88, then a haze whose
                    // alpha falls from 0.3 at 76 to 0 at 88, then the planet itself. The haze test
                    // must come before the surface, which is computed only for d up to 76.
                    if (d > 88) return Rgba{};
                    if (d > 76) return rgb(0x5a3aa8, 0.3 * dm::clamp01((88 - d) / 12));
                    // Light falls from the upper left, as on the other pieces. The centre gets
                    // 0.15, a point 40 left and 40 up gets 0.15 + 40 / 76, about 0.68, and the
                    // lower right is clamped to full dark.
                    const double light = dm::clamp01(0.15 + (-dx * 0.6 - dy * 0.4) / 76);
                    // The bands repeat about every 52 units down the disc. The inner sine bends
                    // them, so they don't read as straight stripes.
                    const double band = 0.5 + 0.5 * dm::sin(dy * 0.12 + dm::sin(dx * 0.03) * 2);
                    Rgba col = mix(rgb(0x0b0a1a), mix(rgb(0x2a2050), rgb(0x3f3470), band), light);
                    // Softens the edge: alpha is 1 up to 75.5 and drops to 0.5 at 76, where the
                    // haze takes over.
                    return col.with_alpha(dm::clamp01(76.5 - d));
                });
            }};
}

SpriteDef asteroid() {
    return {"spr_asteroid", 64, 64, 1, 0, 0, 2, [](Canvas& c, int) {
                const Sdf body = blob(30, 30, 22, 91, 0.22);
                prop(c, body, 0x6a6070, 0x2a2430, 8, 52);
                for (int k = 0; k < 3; ++k) {
                    const double cx = 22 + 10 * k, cy = 24 + 6 * (k % 2);
                    const double cr = 4 - k * 0.5;
                    const Sdf crater = [cx, cy, cr](double x, double y) {
                        return sd_circle(x, y, cx, cy, cr);
                    };
                    // Dark above and light below is the reverse of the body's fill, which makes
                    // the spots read as hollows under light from above.
                    paint_fill(c, crater, rgb(0x1e1a24), rgb(0x4a4252), cy - 4, cy + 4);
                }
            }};
}

// The station's outworks: a tower block along the edge with dishes and lit windows.
SpriteDef outworks(bool left) {
    return {left ? "spr_base_ext_left" : "spr_base_ext_right", 140, 220, 1, 0, 0, 2, [left](Canvas& c, int) {
                // The block and its windows are laid out once, for the left side, and sampled
                // through this function for the right. Only the shape is flipped: prop still
                // lights it from the upper left and drops the shadow to the lower right.
                const auto mirror = [left](double x) { return left ? x : 140 - x; };
                const Sdf block = [mirror](double x, double y) {
                    const double mx = mirror(x);
                    return std::min(sd_chamfer_rect(mx, y, 0, 10, 90, 210, 10),
                                    sd_round_rect(mx, y, 60, 70, 126, 150, 6));
                };
                prop(c, block, 0x5a6a8a, 0x1e2740, 10, 210);
                c.paint([&](const Sample& s) {
                    const double mx = mirror(s.x);
                    // Keeps windows six units inside the block, and also ends the call before the
                    // casts below for samples outside it.
                    if (block(s.x, s.y) > -6) return Rgba{};
                    const bool lit = std::fmod(mx, 16) < 6 && std::fmod(s.y, 24) < 5 &&
                                     hash01(static_cast<std::uint32_t>(mx / 16),
                                            static_cast<std::uint32_t>(s.y / 24)) > 0.4;
                    return rgb(lit ? kGold : 0x000000, lit ? 0.9 : 0);
                });
                // The dish is placed in sprite coordinates, not through mirror, so its two
                // positions must add up to the width: 104 + 36 = 140.
                const double dx = left ? 104 : 36;
                const Sdf dish = [dx](double x, double y) { return sd_circle(x, y, dx, 110, 14); };
                prop(c, dish, 0xc4d2e4, 0x5a6a8a, 96, 124);
                const Sdf tip = [dx](double x, double y) { return sd_circle(x, y, dx, 110, 3); };
                paint_glow(c, tip, rgb(kRed, 0.9), 6);
            }};
}

// The station's wall pieces: four different sections of the same wall.
SpriteDef wall() {
    return {"spr_base_side", 64, 200, 4, 0, 0, 2, [](Canvas& c, int f) {
                const Sdf section = [f](double x, double y) {
                    // Even frames reach out to 40, odd ones to 50. The ledge sticks out 12 further
                    // and starts 20 lower in each frame, from 60 to 110 in the first down to 120
                    // to 170 in the last. Starting at x = -10 puts the left edge outside the
                    // sprite, so no outline is drawn there.
                    const double reach = 40 + 10 * (f % 2);
                    return std::min(sd_chamfer_rect(x, y, -10, 4, reach, 196, 8),
                                    sd_round_rect(x, y, -10, 60 + 20 * f, reach + 12, 110 + 20 * f, 4));
                };
                prop(c, section, 0x4a5a7a, 0x1e2740, 4, 196);
                const Rgba lamp_colour = rgb(f % 2 == 0 ? kCyan : kOrange);
                for (int k = 0; k < 3; ++k) {
                    // The lamps sit at y = 30, 94 and 158 in every frame; only their colour
                    // changes, cyan in even frames and orange in odd ones.
                    const double ly = 30 + 64 * k;
                    const Sdf lamp = [ly](double x, double y) { return sd_circle(x, y, 24, ly, 4); };
                    paint_glow(c, lamp, lamp_colour.with_alpha(0.8), 7);
                    paint_fill(c, lamp, lighten(lamp_colour, 0.6), lamp_colour, ly - 4, ly + 4);
                }
            }};
}

// A wave cap: white foam over a reef or a swell, two looks a style.
SpriteDef caps(int style) {
    return {"spr_ocean_caps_" + std::to_string(style + 1), 96, 64, 2, 0, 0, 2, [style](Canvas& c, int f) {
                c.paint([&](const Sample& s) {
                    double a = 0;
                    // Styles 0 to 4 draw 3 to 7 streaks. The frame step of 7 in the seed just
                    // fits: with an eighth streak, the last one of frame 0 would have the seed of
                    // the first one of frame 1.
                    for (int k = 0; k < 3 + style; ++k) {
                        const auto seed = static_cast<std::uint32_t>(style * 31 + f * 7 + k);
                        const double cx = 16 + 64 * hash01(seed, 1), cy = 16 + 32 * hash01(seed, 2);
                        const double len = 10 + 12 * hash01(seed, 3);
                        // A streak is 20 to 44 long, and its right end lies 3 higher than its
                        // left. The foam is full within 0.8 of the line and gone at 3.5.
                        const double d = sd_segment(s.x, s.y, {cx - len, cy}, {cx + len, cy - 3});
                        a = std::max(a, dm::smoothstep(3.5, 0.8, d));
                    }
                    return rgb(0xf2fbff, a * 0.85);
                });
            }};
}

// What lies under a cap: a reef or a dark swell, drawn behind everything else.
SpriteDef caps_bottom(int style) {
    return {"spr_ocean_caps_bottom_" + std::to_string(style + 1),
            96,
            64,
            style == 0 ? 2 : 1,
            0,
            0,
            2,
            [style](Canvas& c, int f) {
                // The reef grows from radius 24 to 32 with the style. Style 0 alone has two
                // frames, and f in the seed gives them different outlines. There is no prop here,
                // so the reef has no dark outline or shadow and stays soft under the water.
                const Sdf reef =
                    blob(48, 34, 24 + 2 * style, static_cast<std::uint32_t>(100 + style * 3 + f), 0.3);
                paint_glow(c, reef, rgb(0x2f8aa8, 0.35), 10);
                paint_fill(c, reef, rgb(style % 2 ? 0x1b5f8a : 0x2f7a6a), rgb(0x0a325a), 10, 60);
            }};
}

SpriteDef marker(bool bottom) {
    if (bottom) {
        return {"spr_ocean_marker_bottom", 96, 64, 1, 0, 0, 2, [](Canvas& c, int) {
                    const Sdf chain = [](double x, double y) { return sd_ellipse(x, y, 48, 40, 20, 12); };
                    // Only the glow is painted, with no fill, so this part is a dark patch in the
                    // water. Its centre is 6 below the buoy's in a sprite of the same size.
                    paint_glow(c, chain, rgb(0x031327, 0.6), 10);
                }};
    }
    return {"spr_ocean_marker", 96, 64, 1, 0, 0, 2, [](Canvas& c, int) {
                const Sdf buoy = [](double x, double y) { return sd_circle(x, y, 48, 34, 10); };
                prop(c, buoy, 0xff6a5a, 0x9a1e2a, 24, 44);
                const Sdf band = [](double x, double y) { return sd_round_rect(x, y, 38, 32, 58, 36, 1); };
                paint_fill(c, band, rgb(0xf2fbff), rgb(0xc4d2e4), 32, 36);
                const Sdf lamp = [](double x, double y) { return sd_circle(x, y, 48, 26, 3); };
                paint_glow(c, lamp, rgb(kGold, 0.9), 8);
                c.paint([](const Sample& s) {
                    const double d =
                        std::fabs(std::sqrt((s.x - 48) * (s.x - 48) + (s.y - 34) * (s.y - 34) * 2.2) - 20);
                    return rgb(0xf2fbff, dm::smoothstep(2.5, 0.5, d) * 0.6);
                });
            }};
}

// The sea's two wave tiles: long swells of glinting light, periodic in the tile; the second sits half a
// wave on, so the fade between them makes the glints run.
SpriteDef waves(int n) {
    return {"spr_ocean_waves_" + std::to_string(n), 256, 256, 1, 0, 0, 1, [n](Canvas& c, int) {
                // Half a cycle turns both sines over, so the crests of the second tile lie where
                // the first has its troughs.
                const double shift = n == 1 ? 0 : 0.5;
                c.paint([shift](const Sample& s) {
                    const double u = s.x / 256, v = s.y / 256;
                    const double swell =
                        dm::sin(dm::kTwoPi * (v * 6 + 0.15 * dm::sin(dm::kTwoPi * u * 2) + shift));
                    const double cross = dm::sin(dm::kTwoPi * (u * 3 + v * 2 + shift));
                    // Only the top of a crest glints: the sine is above 0.86 for about a sixth of
                    // each wave, some 7 of its 43 units. The cross wave then varies the strength
                    // from 0.2 to 1, which breaks the long lines into glints.
                    const double glint = dm::smoothstep(0.86, 1.0, swell) * (0.6 + 0.4 * cross);
                    return rgb(0xbfe8ff, glint * 0.3);
                });
            }};
}

} // namespace

std::vector<SpriteDef> scenery_sprites() {
    // Nothing is painted here. Each entry carries a function that paints when it is called later,
    // after its builder has returned, so those functions must capture the builder's arguments by
    // value.
    std::vector<SpriteDef> out;
    out.push_back(plateau());
    out.push_back(rock());
    out.push_back(house(false));
    out.push_back(house(true));
    out.push_back(floe());
    out.push_back(cloud("spr_cloud", 160, 96, 0xf4faff, 0.75));
    out.push_back(cloud("spr_cloud_station", 200, 120, 0xdfeeff, 0.6));
    out.push_back(jungle_tree());
    out.push_back(pond());
    out.push_back(alien_spire());
    out.push_back(volcano());
    out.push_back(billboard());
    out.push_back(ruin_pillar());
    out.push_back(dark_planet());
    out.push_back(asteroid());
    out.push_back(outworks(true));
    out.push_back(outworks(false));
    out.push_back(wall());
    // A cap and its bottom are made from the same s, so their names end in the same number, 1 to
    // 5.
    for (int s = 0; s < 5; ++s) {
        out.push_back(caps(s));
        out.push_back(caps_bottom(s));
    }
    out.push_back(marker(false));
    out.push_back(marker(true));
    out.push_back(waves(1));
    out.push_back(waves(2));
    return out;
}

} // namespace assetgen
