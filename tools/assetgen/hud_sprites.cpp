// The level's heads-up display: the top bar and the lower frame (a fixed left piece and a right piece
// anchored at the view's right edge, so views from 430 to 928 wide are covered), the currency and
// powerup icons, the sixths badge of a powerup count, the band bars with their marker and the two
// lesson markers, the player badges' avatars, masks and hats, and the prestige ticker's button.
//
// The frame pieces are opaque where the two pieces overlap, so the overlap never shows a seam; their
// decoration sits only near their outer ends.
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/picture_parts.h"
#include "assetgen/shapes.h"
#include "assetgen/style.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {
namespace {

using namespace palette;

constexpr int kPieceW = 464;   // each frame piece: two of them span a 928-wide view
constexpr int kTopH = 112;     // the top bar
constexpr int kLowerH = 164;   // the lower frame, from 164 above the view's bottom
constexpr int kIcon = 48;      // currency and powerup icons
constexpr int kSmallIcon = 16; // the late currencies, drawn at scale 2
constexpr int kBarW = 256, kBarH = 20;
constexpr int kNarrowBarW = 192;

// One frame piece: an opaque band with a glowing rim along its inner edge and a bevelled end cap at
// the outer end (the left end for the fixed piece, the right end for the slider). Every pixel is opaque,
// glow included, so where the two pieces overlap nothing is drawn twice over the battle field.
SpriteDef frame_piece(std::string name, int height, bool top, bool anchored_right) {
    const double ox = anchored_right ? kPieceW : 0;
    return {std::move(name), kPieceW, height, 1, ox, 0, 2, [height, top, anchored_right](Canvas& c, int) {
                const Sdf band = [=](double x, double y) {
                    return sd_round_rect(x, y, -40, -40, kPieceW + 40, height + 40, 0);
                };
                paint_fill(c, band, rgb(top ? kSpaceDeep : kPanel), rgb(top ? kPanel : kSpaceDeep), 0,
                           height);
                const double edge = top ? height - 3 : 0;
                const Sdf rim = [=](double x, double y) {
                    return sd_round_rect(x, y, -40, edge, kPieceW + 40, edge + 3, 0);
                };
                const Sdf near_rim = [=](double x, double y) {
                    return sd_round_rect(x, y, -40, top ? edge - 10 : 3, kPieceW + 40, top ? edge : 13, 0);
                };
                paint_fill(c, near_rim, rgb(kCyan, top ? 0 : 0.35), rgb(kCyan, top ? 0.35 : 0),
                           top ? edge - 10 : 3, top ? edge : 13);
                paint_fill(c, rim, rgb(kCyanGlow), rgb(kCyan), edge, edge + 3);
                // The end cap: a chamfered plate of lighter metal with a cyan light.
                const double cap_x = anchored_right ? kPieceW - 72 : 0;
                const double cap_top = top ? -20 : 12, cap_bottom = top ? height - 16 : height + 20;
                const Sdf cap = [=](double x, double y) {
                    return sd_chamfer_rect(x, y, cap_x - (anchored_right ? 0 : 20), cap_top,
                                           cap_x + 72 + (anchored_right ? 20 : 0), cap_bottom, 14);
                };
                paint_fill(c, cap, rgb(kPanelLight), rgb(kPanel), cap_top, cap_bottom);
                paint_bevel(c, cap, 3, 0.35, 0.45);
                if (top) return; // the top caps sit under the counts: no light to clash with them
                const double light_x = anchored_right ? kPieceW - 18 : 18;
                const double light_y = 30;
                const Sdf light = [=](double x, double y) { return sd_circle(x, y, light_x, light_y, 4); };
                paint_glow(c, light, rgb(kCyan, 0.9), 6);
                paint_fill(c, light, rgb(kIce), rgb(kCyanGlow), light_y - 4, light_y + 4);
            }};
}

// A round icon plate in an accent colour with a symbol painted over it.
SpriteDef icon(std::string name, int size, int frames, double origin,
               std::function<void(Canvas&, double, int)> symbol) {
    return {std::move(name), size,   size, frames,
            origin,          origin, 4,    [size, symbol](Canvas& c, int f) {
                symbol(c, size / 2.0, f); }};
}

void paint_coin(Canvas& c, double m) {
    const double r = m * 0.8;
    const Sdf coin = [=](double x, double y) { return sd_circle(x, y, m, m, r); };
    paint_glow(c, coin, rgb(kGold, 0.6), m * 0.15);
    paint_fill(c, coin, rgb(0xffe890), rgb(0xc07a10), m - r, m + r);
    paint_rim(c, coin, rgb(0x6a3a08), m * 0.06);
    const Sdf inner = [=](double x, double y) { return sd_circle(x, y, m, m, r * 0.62); };
    paint_rim(c, inner, rgb(0xa86010, 0.8), m * 0.05);
    const Sdf mark = [=](double x, double y) { return sd_sparkle(x, y, m, m, r * 0.45, 0.3); };
    paint_fill(c, mark, rgb(0xfff4c0), rgb(kGold), m - r * 0.45, m + r * 0.45);
    paint_gloss(c, coin, m - r, m, 0.4);
}

void paint_dust(Canvas& c, double m) {
    const double r = m * 0.85;
    const Sdf star = [=](double x, double y) { return sd_sparkle(x, y, m, m, r, 0.3); };
    paint_glow(c, star, rgb(0x24e5d6, 0.8), m * 0.18);
    paint_fill(c, star, rgb(0xe0fffb), rgb(0x18a8a0), m - r, m + r);
    paint_rim(c, star, rgb(0x05524e), m * 0.05);
    const Sdf spark = [=](double x, double y) {
        return sd_sparkle(x, y, m + r * 0.55, m - r * 0.55, r * 0.3);
    };
    paint_fill(c, spark, rgb(0xffffff), rgb(0xc8fff8), m - r, m);
}

} // namespace

void paint_currency_gem(Canvas& c, double m) {
    const double r = m * 0.8;
    const Sdf gem = [=](double x, double y) {
        return sd_polygon(x, y,
                          {{m - r * 0.55, m - r * 0.7},
                           {m + r * 0.55, m - r * 0.7},
                           {m + r, m - r * 0.15},
                           {m, m + r},
                           {m - r, m - r * 0.15}});
    };
    paint_glow(c, gem, rgb(kMagenta, 0.7), m * 0.15);
    paint_fill(c, gem, rgb(0xffb0dc), rgb(0xa0105a), m - r, m + r);
    paint_rim(c, gem, rgb(0x4a0322), m * 0.05);
    const Sdf facet = [=](double x, double y) {
        return sd_polygon(x, y,
                          {{m - r * 0.55, m - r * 0.7},
                           {m + r * 0.55, m - r * 0.7},
                           {m + r * 0.25, m - r * 0.15},
                           {m - r * 0.25, m - r * 0.15}});
    };
    paint_fill(c, facet, rgb(0xffffff, 0.75), rgb(0xffd0ec, 0.5), m - r * 0.7, m - r * 0.15);
}

namespace {

void paint_megadust(Canvas& c, double m) {
    const Sdf star = [=](double x, double y) { return sd_sparkle(x, y, m, m, m * 0.9, 0.24); };
    paint_fill(c, star, rgb(0xffffff), rgb(kPurple), 0, 2 * m);
    paint_rim(c, star, rgb(0x2a1060), m * 0.1);
}

void paint_crystal(Canvas& c, double m) {
    const double r = m * 0.9;
    const Sdf crystal = [=](double x, double y) {
        return sd_polygon(x, y,
                          {{m, m - r},
                           {m + r * 0.55, m - r * 0.35},
                           {m + r * 0.55, m + r * 0.35},
                           {m, m + r},
                           {m - r * 0.55, m + r * 0.35},
                           {m - r * 0.55, m - r * 0.35}});
    };
    paint_fill(c, crystal, rgb(0xe8d8ff), rgb(0x6a3ad8), m - r, m + r);
    paint_rim(c, crystal, rgb(0x1a0a40), m * 0.1);
}

void paint_core(Canvas& c, double m) {
    const Sdf ring = [=](double x, double y) { return sd_circle(x, y, m, m, m * 0.85); };
    paint_fill(c, ring, rgb(kOrange), rgb(0x8a2a08), 0, 2 * m);
    const Sdf heart = [=](double x, double y) { return sd_circle(x, y, m, m, m * 0.45); };
    paint_fill(c, heart, rgb(0xfff4c0), rgb(kGold), m * 0.55, m * 1.45);
    paint_rim(c, ring, rgb(0x3a1004), m * 0.1);
}

// The powerup icons: arms (a twin bullet), missile, drone and fighter, on plates of their colours.
void paint_powerup(Canvas& c, double m, int kind) {
    const std::uint32_t plates[4] = {kCyan, kOrange, kGreen, kMagenta};
    const Sdf plate = [=](double x, double y) { return sd_round_box(x, y, m, m, m * 0.8, m * 0.8, m * 0.3); };
    paint_glow(c, plate, rgb(plates[kind], 0.6), m * 0.15);
    paint_fill(c, plate, lighten(rgb(plates[kind]), 0.2), darken(rgb(plates[kind]), 0.55), m * 0.2, m * 1.8);
    paint_rim(c, plate, rgb(kInk), m * 0.06);
    paint_bevel(c, plate, m * 0.1, 0.4, 0.4, m * 0.06);
    Sdf symbol;
    switch (kind) {
    case 0:
        symbol = [=](double x, double y) {
            return std::min(sd_round_box(x, y, m - m * 0.22, m, m * 0.12, m * 0.42, m * 0.12),
                            sd_round_box(x, y, m + m * 0.22, m, m * 0.12, m * 0.42, m * 0.12));
        };
        break;
    case 1:
        symbol = [=](double x, double y) {
            return sd_polygon(x, y,
                              {{m, m - m * 0.6},
                               {m + m * 0.2, m - m * 0.25},
                               {m + m * 0.2, m + m * 0.3},
                               {m + m * 0.4, m + m * 0.6},
                               {m - m * 0.4, m + m * 0.6},
                               {m - m * 0.2, m + m * 0.3},
                               {m - m * 0.2, m - m * 0.25}});
        };
        break;
    case 2:
        symbol = [=](double x, double y) {
            return std::min(sd_circle(x, y, m, m, m * 0.25),
                            sd_round_box(x, y, m, m, m * 0.58, m * 0.08, m * 0.08));
        };
        break;
    default:
        symbol = [=](double x, double y) {
            return sd_polygon(x, y,
                              {{m, m - m * 0.62},
                               {m + m * 0.55, m + m * 0.45},
                               {m, m + m * 0.2},
                               {m - m * 0.55, m + m * 0.45}});
        };
        break;
    }
    paint_fill(c, symbol, rgb(0xffffff), rgb(kIce), m * 0.4, m * 1.6);
    paint_rim(c, symbol, rgb(kInk, 0.8), m * 0.04);
}

// The sixths badge: a ring of six segments, frame f lighting f of them.
SpriteDef fraction_badge() {
    return {"spr_fraction_badge", 24, 24, 6, 0, 12, 4, [](Canvas& c, int f) {
                constexpr double m = 12, r = 9;
                const Sdf disc = [](double x, double y) { return sd_circle(x, y, m, m, r); };
                paint_fill(c, disc, rgb(kSpaceNavy), rgb(kSpaceDeep), m - r, m + r);
                for (int s = 0; s < 6; ++s) {
                    const double a0 = -dm::kPi / 2 + s * dm::kPi / 3 + 0.12, a1 = a0 + dm::kPi / 3 - 0.24;
                    const Sdf seg = [=](double x, double y) {
                        return sd_polygon(
                            x, y,
                            {{m, m},
                             {m + (r - 1.5) * dm::cos(a0), m + (r - 1.5) * dm::sin(a0)},
                             {m + (r - 1.5) * dm::cos((a0 + a1) / 2), m + (r - 1.5) * dm::sin((a0 + a1) / 2)},
                             {m + (r - 1.5) * dm::cos(a1), m + (r - 1.5) * dm::sin(a1)}});
                    };
                    if (s < f)
                        paint_fill(c, seg, rgb(kCyanGlow), rgb(kCyan), m - r, m + r);
                    else
                        paint_fill(c, seg, rgb(kPanelLight), rgb(kPanel), m - r, m + r);
                }
                paint_rim(c, disc, rgb(kCyan), 1.2);
            }};
}

// The band bar: four segments (missiles, drones, fighters, the core) with ticks between them; frame 0
// the early game, 1 the core bands, 2 the deep core.
SpriteDef band_bar(std::string name, int width) {
    return {std::move(name), width, kBarH, 3, 0, 0, 3, [width](Canvas& c, int f) {
                const std::uint32_t fills[3] = {kCyan, kOrange, kMagenta};
                const Sdf bar = [width](double x, double y) {
                    return sd_round_rect(x, y, 2, 4, width - 2, kBarH - 4, 6);
                };
                paint_glow(c, bar, rgb(fills[f], 0.5), 2);
                paint_fill(c, bar, darken(rgb(fills[f]), 0.55), darken(rgb(fills[f]), 0.8), 4, kBarH - 4);
                paint_rim(c, bar, rgb(fills[f]), 1.5);
                for (const double at : {54.0, 108.0, 162.0}) {
                    const double tx = at * width / kBarW;
                    const Sdf tick = [tx](double x, double y) {
                        return sd_round_rect(x, y, tx - 1, 5, tx + 1, kBarH - 5, 0);
                    };
                    paint_fill(c, tick, rgb(kIce, 0.8), rgb(fills[f], 0.8), 5, kBarH - 5);
                }
                paint_gloss(c, bar, 4, kBarH / 2.0, 0.35);
            }};
}

SpriteDef marker() {
    return {"spr_progress_marker", 30, 30, 1, 15, 15, 4, [](Canvas& c, int) {
                const Sdf disc = [](double x, double y) { return sd_circle(x, y, 15, 15, 12.5); };
                paint_glow(c, disc, rgb(kCyanGlow, 0.8), 2.5);
                paint_fill(c, disc, rgb(0x2a7ab8), rgb(0x0d2a60), 2.5, 27.5);
                paint_rim(c, disc, rgb(kIce), 1.8);
            }};
}

// The lesson markers on the bar: the fighter-call lesson's emblem and the distress call.
SpriteDef lesson_marker(std::string name, std::uint32_t colour, bool distress) {
    return {std::move(name), 24, 24, 1, 0, 0, 4, [colour, distress](Canvas& c, int) {
                const Sdf badge = [](double x, double y) { return sd_chamfer_rect(x, y, 2, 2, 22, 22, 5); };
                paint_glow(c, badge, rgb(colour, 0.6), 2);
                paint_fill(c, badge, darken(rgb(colour), 0.3), darken(rgb(colour), 0.7), 2, 22);
                paint_rim(c, badge, rgb(kIce), 1.2);
                const Sdf sign =
                    distress ? Sdf([](double x, double y) {
                        return std::min(sd_round_box(x, y, 12, 10, 2, 6, 1), sd_circle(x, y, 12, 18.5, 2));
                    })
                             : Sdf([](double x, double y) { return sd_sparkle(x, y, 12, 12, 8, 0.3); });
                paint_fill(c, sign, rgb(0xffffff), rgb(kIce), 4, 20);
            }};
}

// The avatars: a pilot's head and shoulders in eight suit colours on a round badge.
constexpr std::uint32_t kSuits[8] = {kCyan, kOrange, kGreen, kMagenta, kGold, kPurple, kRed, kSteel};

SpriteDef avatars() {
    return {"spr_avatar", 64, 64, 8, 0, 0, 3, [](Canvas& c, int f) {
                const Sdf badge = [](double x, double y) { return sd_circle(x, y, 32, 32, 29); };
                paint_glow(c, badge, rgb(kSuits[f], 0.6), 3);
                paint_fill(c, badge, rgb(kPanelLight), rgb(kSpaceDeep), 3, 61);
                c.clip(3, 3, 61, 61);
                const Sdf suit = [badge](double x, double y) {
                    return std::max(sd_ellipse(x, y, 32, 66, 24, 20), badge(x, y));
                };
                paint_fill(c, suit, lighten(rgb(kSuits[f]), 0.1), darken(rgb(kSuits[f]), 0.5), 46, 61);
                const Sdf head = [](double x, double y) { return sd_ellipse(x, y, 32, 30, 11, 13); };
                paint_fill(c, head, rgb(0xf2c9a0), rgb(0xc48a5e), 17, 43);
                c.unclip();
                paint_rim(c, badge, rgb(kSuits[f]), 2.5);
                paint_bevel(c, badge, 2, 0.4, 0.4, 2.5);
            }};
}

// The masks: a visor band over the eyes in eight tints.
SpriteDef masks() {
    return {"spr_avatar_mask", 64, 64, 8, 0, 0, 3, [](Canvas& c, int f) { paint_mask_look(c, f, {}); }};
}

// The hats: a flight helmet's crown with a crest, in eight colours, then two gold crowns for the rarest
// (one for every hat look of the equipment table).
SpriteDef hats() {
    return {"spr_avatar_hat", 64, 64, 10, 0, 0, 3, [](Canvas& c, int f) { paint_hat_look(c, f, {}); }};
}

SpriteDef prestige_button() {
    return {"spr_prestige_button", 48, 48, 1, 24, 24, 4, [](Canvas& c, int) {
                const Sdf star = [](double x, double y) { return sd_sparkle(x, y, 24, 24, 20, 0.3); };
                paint_glow(c, star, rgb(kGold, 0.8), 3);
                paint_fill(c, star, rgb(0xfff4c0), rgb(kOrange), 4, 44);
                paint_rim(c, star, rgb(0x6a3a08), 1.2);
                const Sdf arrow = [](double x, double y) {
                    return sd_polygon(x, y,
                                      {{24, 13}, {31, 23}, {27, 23}, {27, 33}, {21, 33}, {21, 23}, {17, 23}});
                };
                paint_fill(c, arrow, rgb(0xffffff), rgb(kIce), 13, 33);
            }};
}

} // namespace

// A shape of the 64-unit pilot pictures, placed on a canvas.
Sdf Placement::of(const Sdf& sdf) const {
    if (scale == 1 && left == 0 && top == 0) return sdf;
    return [sdf, p = *this](double x, double y) {
        return p.scale * sdf((x - p.left) / p.scale, (y - p.top) / p.scale);
    };
}

void paint_mask_look(Canvas& c, int look, const Placement& at) {
    const Sdf visor = at.of([](double x, double y) { return sd_round_box(x, y, 32, 28, 13, 4, 3); });
    const std::uint32_t tint = kSuits[(look % 8 + 8 + 3) % 8];
    paint_fill(c, visor, lighten(rgb(tint), 0.4), darken(rgb(tint), 0.4), at.y(24), at.y(32));
    paint_rim(c, visor, rgb(kInk), at.scale);
    paint_gloss(c, visor, at.y(24), at.y(28), 0.6);
}

void paint_hat_look(Canvas& c, int look, const Placement& at) {
    const Sdf crown =
        at.of([](double x, double y) { return std::max(sd_ellipse(x, y, 32, 26, 14, 12), y - 24); });
    const bool gold = look >= 8;
    const int f = (look % 8 + 8) % 8;
    const std::uint32_t body = gold ? kGold : kSuits[(f + 5) % 8];
    paint_fill(c, crown, lighten(rgb(body), 0.2), darken(rgb(body), 0.5), at.y(13), at.y(24));
    paint_rim(c, crown, rgb(kInk), at.scale);
    const Sdf crest = at.of([](double x, double y) { return sd_round_box(x, y, 32, 14, 2.5, 5, 2); });
    paint_fill(c, crest, rgb(kIce), rgb(kSuits[f]), at.y(9), at.y(19));
}

std::vector<SpriteDef> hud_sprites() {
    std::vector<SpriteDef> out;
    out.push_back(frame_piece("spr_top_hud_fixed", kTopH, true, false));
    out.push_back(frame_piece("spr_top_hud_slider", kTopH, true, true));
    out.push_back(frame_piece("spr_hud_left", kLowerH, false, false));
    out.push_back(frame_piece("spr_hud_slider", kLowerH, false, true));
    out.push_back(icon("spr_hud_gold", kIcon, 1, 0, [](Canvas& c, double m, int) { paint_coin(c, m); }));
    out.push_back(icon("spr_hud_stardust", kIcon, 1, 0, [](Canvas& c, double m, int) { paint_dust(c, m); }));
    out.push_back(
        icon("spr_hud_gems", kIcon, 1, 0, [](Canvas& c, double m, int) { paint_currency_gem(c, m); }));
    out.push_back(
        icon("spr_hud_megadust", kSmallIcon, 1, 0, [](Canvas& c, double m, int) { paint_megadust(c, m); }));
    out.push_back(
        icon("spr_hud_crystal", kSmallIcon, 1, 0, [](Canvas& c, double m, int) { paint_crystal(c, m); }));
    out.push_back(
        icon("spr_hud_cores", kSmallIcon, 1, 0, [](Canvas& c, double m, int) { paint_core(c, m); }));
    out.push_back(icon("spr_hud_powerups", kIcon, 4, kIcon / 2.0, paint_powerup));
    out.push_back(fraction_badge());
    out.push_back(band_bar("spr_progress_bar", kBarW));
    out.push_back(band_bar("spr_progress_bar_narrow", kNarrowBarW));
    out.push_back(marker());
    out.push_back(lesson_marker("spr_hef_icon", kGreen, false));
    out.push_back(lesson_marker("spr_distress_marker", kRed, true));
    out.push_back(avatars());
    out.push_back(masks());
    out.push_back(hats());
    out.push_back(prestige_button());
    return out;
}

} // namespace assetgen
