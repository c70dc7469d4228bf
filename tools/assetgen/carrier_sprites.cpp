// The carrier hangar's room art: the hull backdrop, the bay deck the ship lands on, the showroom's
// floor with its three podiums, the overhead beam and the refit bot.
//
// The backdrop is one seamless tile of hull plates (the room tiles it both ways, so it covers the camera
// wherever the launch takes it). The deck's landing ring is centred where the ship stops (336, 330); the
// showroom's podiums stand under the three ships (160, 360 and 560 along, 244 down). The bot's origin
// is its feet; frames 0 and 1 walk, 2 and 3 carry a refit crate.
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/lettering.h"
#include "assetgen/shapes.h"
#include "assetgen/style.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {

namespace {

using namespace palette;

constexpr int kTile = 256;
constexpr int kDeckW = 672, kDeckH = 420;
constexpr int kFloorW = 720, kFloorH = 700;
constexpr int kBeamW = 672, kBeamH = 48;
constexpr int kBotW = 48, kBotH = 64;

// Hull plates: four plates a tile with seams, rivets and a few running lights.
SpriteDef backdrop() {
    return {"spr_carrier_backdrop", kTile, kTile, 1, 0, 0, 1, [](Canvas& c, int) {
                c.paint([](const Sample& s) {
                    const double px = std::fmod(s.x, 128.0), py = std::fmod(s.y, 128.0);
                    const double shade = 0.5 + 0.5 * (py / 128.0);
                    Rgba base = mix(rgb(0x111a33), rgb(0x0a1024), shade);
                    if (px < 2 || py < 2) base = rgb(0x050914);
                    if ((px > 2 && px < 4) || (py > 2 && py < 4)) base = rgb(0x1f2c52);
                    return base;
                });
                for (double rx : {12.0, 116.0, 140.0, 244.0})
                    for (double ry : {12.0, 116.0, 140.0, 244.0})
                        c.paint([&](const Sample& s) {
                            return rgb(kSteel, 0.55 * c.aa(sd_circle(s.x, s.y, rx, ry, 2.2)));
                        });
                const Sdf slot = [](double x, double y) { return sd_round_rect(x, y, 40, 60, 88, 68, 3); };
                paint_glow(c, slot, rgb(kCyan, 0.5), 4);
                paint_fill(c, slot, rgb(kCyanGlow), rgb(kCyan), 60, 68);
                const Sdf lamp = [](double x, double y) { return sd_circle(x, y, 192, 192, 4); };
                paint_glow(c, lamp, rgb(kOrange, 0.6), 6);
                paint_fill(c, lamp, rgb(0xffe0a0), rgb(kOrange), 188, 196);
            }};
}

// The landing deck: a dark pad with hazard edges, a guide stripe and the lit landing ring.
SpriteDef bay_deck() {
    return {"spr_carrier_bay_deck", kDeckW, kDeckH, 1, 0, 0, 1, [](Canvas& c, int) {
                const Sdf pad = [](double x, double y) {
                    return sd_chamfer_rect(x, y, 40, 20, kDeckW - 40, kDeckH - 8, 28);
                };
                paint_fill(c, pad, rgb(0x1b2647), rgb(0x0e1530), 20, kDeckH);
                paint_rim(c, pad, rgb(kSteel, 0.8), 3);
                for (const double edge : {48.0, kDeckW - 72.0}) {
                    c.paint(edge, 40, edge + 24, kDeckH - 30, [edge](const Sample& s) {
                        const bool yellow = std::fmod(s.y - s.x + edge + 1000, 32.0) < 16;
                        return yellow ? rgb(kGold, 0.9) : rgb(kInk, 0.9);
                    });
                }
                const Sdf stripe = [](double x, double y) {
                    return sd_round_rect(x, y, 330, 30, 342, kDeckH - 20, 3);
                };
                paint_fill(c, stripe, rgb(kIce, 0.35), rgb(kIce, 0.15), 30, kDeckH);
                const Sdf ring = [](double x, double y) {
                    return std::fabs(sd_circle(x, y, 336, 330, 78)) - 5;
                };
                paint_glow(c, ring, rgb(kCyan, 0.7), 10);
                paint_fill(c, ring, rgb(kCyanGlow), rgb(kCyan), 250, 410);
                for (const double ax : {150.0, 522.0}) {
                    const Sdf arrow = [ax](double x, double y) {
                        return sd_polygon(x, y,
                                          {{ax - 18, 150},
                                           {ax, 120},
                                           {ax + 18, 150},
                                           {ax + 8, 150},
                                           {ax + 8, 190},
                                           {ax - 8, 190},
                                           {ax - 8, 150}});
                    };
                    paint_glow(c, arrow, rgb(kGreen, 0.5), 5);
                    paint_fill(c, arrow, rgb(0xb6ffd2), rgb(kGreen), 120, 190);
                }
            }};
}

// The showroom: a back wall with its title, a lit floor and a podium under each ship.
SpriteDef showroom_floor() {
    return {"spr_carrier_showroom_floor", kFloorW, kFloorH, 1, 0, 0, 1, [](Canvas& c, int) {
                WindowLook look;
                look.inset = 4;
                look.radius = 22;
                look.fill_top = rgb(0x1a2550, 0.96);
                look.fill_bottom = rgb(0x0b1230, 0.96);
                look.rim = rgb(kPurple);
                look.glow = rgb(kPurple, 0.6);
                look.glow_radius = 4;
                look.accent = rgb(kGold);
                look.accent_length = 40;
                paint_window(c, look);
                for (const double px : {160.0, 360.0, 560.0}) {
                    const Sdf podium = [px](double x, double y) { return sd_ellipse(x, y, px, 262, 86, 26); };
                    paint_glow(c, podium, rgb(kPurple, 0.6), 10);
                    paint_fill(c, podium, rgb(0x3a3f7a), rgb(0x1c2048), 236, 288);
                    paint_rim(c, podium, rgb(kCyanGlow, 0.8), 2);
                }
                const Sdf floor_line = [](double x, double y) {
                    return sd_round_rect(x, y, 30, 410, kFloorW - 30, 414, 2);
                };
                paint_fill(c, floor_line, rgb(kPurple, 0.7), rgb(kPurple, 0.7), 410, 414);
            }};
}

// A steel girder across the bay with a truss between its two flanges.
SpriteDef beam() {
    return {"spr_overhead_beam", kBeamW, kBeamH, 1, 0, 0, 1, [](Canvas& c, int) {
                for (const double top : {4.0, kBeamH - 12.0}) {
                    const Sdf flange = [top](double x, double y) {
                        return sd_round_rect(x, y, 0, top, kBeamW, top + 8, 2);
                    };
                    paint_fill(c, flange, rgb(0x8090b0), rgb(0x3c4868), top, top + 8);
                }
                const Sdf truss = [](double x, double y) {
                    const double u = std::fmod(x + 1000, 48.0);
                    const double d1 = std::fabs((u - 24) - (y - 24)) / 1.414 - 2.5;
                    const double d2 = std::fabs((u - 24) + (y - 24)) / 1.414 - 2.5;
                    return std::max(std::min(d1, d2), std::fabs(y - 24) - 12);
                };
                paint_fill(c, truss, rgb(0x5a6a90), rgb(0x303a58), 12, 36);
                for (double lx = 60; lx < kBeamW; lx += 140) {
                    const Sdf lamp = [lx](double x, double y) { return sd_circle(x, y, lx, kBeamH - 4, 3); };
                    paint_glow(c, lamp, rgb(kRed, 0.7), 4);
                    paint_fill(c, lamp, rgb(0xffb0b8), rgb(kRed), kBeamH - 7, kBeamH - 1);
                }
            }};
}

// The refit bot: a boxy body on two legs, a round head with one eye, a crate held while carrying.
SpriteDef bot() {
    return {"spr_prestige_bot", kBotW, kBotH, 4, kBotW / 2.0, kBotH, 3, [](Canvas& c, int frame) {
                const double stride = (frame % 2 == 0) ? 4 : -4;
                for (const double side : {-1.0, 1.0}) {
                    const double foot = 24 + side * 8 + stride * 0.5;
                    const Sdf leg = [=](double x, double y) {
                        return sd_segment(x, y, {24 + side * 7, 44}, {foot, 61}) - 3;
                    };
                    paint_fill(c, leg, rgb(0x7f8aa8), rgb(0x454e6c), 44, 64);
                }
                const Sdf body = [](double x, double y) { return sd_round_rect(x, y, 10, 22, 38, 48, 5); };
                paint_fill(c, body, rgb(kGold), rgb(kOrange), 22, 48);
                paint_rim(c, body, rgb(kInk), 1.5);
                const Sdf head = [](double x, double y) { return sd_circle(x, y, 24, 13, 10); };
                paint_fill(c, head, rgb(0xc8d4ec), rgb(0x7888a8), 3, 23);
                paint_rim(c, head, rgb(kInk), 1.5);
                const Sdf eye = [](double x, double y) { return sd_circle(x, y, 24, 13, 4); };
                paint_glow(c, eye, rgb(kCyan, 0.8), 3);
                paint_fill(c, eye, rgb(kIce), rgb(kCyan), 9, 17);
                if (frame >= 2) {
                    const Sdf crate = [](double x, double y) {
                        return sd_round_rect(x, y, 6, 24, 42, 40, 2);
                    };
                    paint_fill(c, crate, rgb(0x5fd0ff), rgb(0x2a6cae), 24, 40);
                    paint_rim(c, crate, rgb(kIce), 1.5);
                }
            }};
}

} // namespace

std::vector<SpriteDef> carrier_sprites() {
    return {backdrop(), bay_deck(), showroom_floor(), beam(), bot()};
}

} // namespace assetgen
