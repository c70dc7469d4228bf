// The character screens' own pictures: the auto-fire box's six modes, the Face, Hair and Other tab icons,
// the sound and music icons, the cosmetic item icons, the cosmetics grid's tile and the scrap tile.
//
// The item icons follow the equipment table's icon column: ten hats (looks 0 to 9, the last two gold),
// eight masks (looks 0 to 7) and four ship paints (looks 0, 5, 10 and 15), each on a plate of its own.
// A hat or mask icon is the very hat or mask the pilot wears, larger.
#include "assetgen/generator.h"
#include "assetgen/lettering.h"
#include "assetgen/picture_parts.h"
#include "assetgen/shapes.h"
#include "assetgen/style.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace assetgen {

namespace {

using namespace palette;

// The text on a picture in lettering, filled with `colour`, centred on (cx, cy).
void paint_word(Canvas& c, std::string_view text, double cap, double cx, double cy, const Rgba& colour) {
    Lettering word(text, {cap, 1.7, 0.1, 2.0});
    word.centre_on(cx, cy);
    const Sdf sdf = [&word](double x, double y) { return word.sdf(x, y); };
    paint_caption(c, sdf, lighten(colour, 0.35), colour, cy - cap / 2, cy + cap / 2, 1.2, 1);
}

// A gunsight: a ring with four ticks.
Sdf gunsight(double cx, double cy, double r) {
    return [cx, cy, r](double x, double y) {
        const double ring = std::fabs(sd_circle(x, y, cx, cy, r)) - 1.4;
        const double t = r * 0.55;
        const double ticks = std::min({sd_segment(x, y, {cx - r - 4, cy}, {cx - r + t, cy}),
                                       sd_segment(x, y, {cx + r - t, cy}, {cx + r + 4, cy}),
                                       sd_segment(x, y, {cx, cy - r - 4}, {cx, cy - r + t}),
                                       sd_segment(x, y, {cx, cy + r - t}, {cx, cy + r + 4})}) -
                             1.3;
        return std::min({ring, ticks, sd_circle(x, y, cx, cy, 2)});
    };
}

// Modes 0 to 5: not owned, on, off, with the autopilot, auto-fire only, off. The box's frame is drawn by
// the screen; the picture fills its inside.
SpriteDef auto_fire_modes() {
    return {"spr_autofire", 98, 80, 6, 0, 0, 3, [](Canvas& c, int f) {
                constexpr std::array<std::string_view, 6> words = {"BUY", "ON", "OFF", "AUTO", "FIRE", "OFF"};
                const bool on = f == 1 || f == 3 || f == 4;
                const Rgba colour = f == 0 ? rgb(kGold) : on ? rgb(kGreen) : rgb(kSteel);
                paint_word(c, "AUTO-FIRE", 7, 49, 11, rgb(kCyanGlow));
                const double cx = f == 3 ? 36 : 49;
                paint_symbol(c, gunsight(cx, 40, 11), colour, colour.with_alpha(on ? 0.6 : 0.25), 1.2,
                             on ? 5 : 2);
                if (f == 3) {
                    // The autopilot: a small ship steering beside the sight.
                    const Sdf ship = [](double x, double y) {
                        return sd_polygon(x, y, {{70, 29}, {80, 51}, {70, 46}, {60, 51}});
                    };
                    paint_symbol(c, ship, rgb(kCyan), rgb(kCyan, 0.5), 1.2, 3);
                }
                if (f == 0) {
                    const Sdf plus = [](double x, double y) {
                        return std::min(sd_round_box(x, y, 66, 30, 5, 1.6, 0.8),
                                        sd_round_box(x, y, 66, 30, 1.6, 5, 0.8));
                    };
                    paint_symbol(c, plus, rgb(kGold), rgb(kGold, 0.6), 1, 3);
                }
                if (!on && f != 0) {
                    const Sdf bar = [](double x, double y) {
                        return sd_segment(x, y, {38, 51}, {60, 29}) - 1.6;
                    };
                    paint_symbol(c, bar, rgb(kRed), rgb(kRed, 0.4), 1, 2);
                }
                paint_word(c, words[static_cast<std::size_t>(f)], 11, 49, 67, colour);
            }};
}

// Face, Hair and Other: a head, a helmet, a visor; drawn left of their buttons' words.
SpriteDef tab_icons() {
    return {"spr_character_tabs", 32, 32, 3, 0, 16, 3, [](Canvas& c, int f) {
                const Sdf head = [](double x, double y) {
                    return std::min(sd_ellipse(x, y, 16, 12, 6.5, 7.5),
                                    std::max(sd_ellipse(x, y, 16, 31, 12, 10), y - 28));
                };
                const Sdf helmet = [](double x, double y) {
                    return std::min(std::max(sd_ellipse(x, y, 16, 20, 12, 11), y - 20),
                                    sd_round_box(x, y, 16, 8, 2, 5, 1.5));
                };
                const Sdf visor = [](double x, double y) {
                    const double band = sd_round_box(x, y, 16, 16, 13, 5.5, 3);
                    return std::max(band, -std::min(sd_ellipse(x, y, 10, 16, 3.5, 2.2),
                                                    sd_ellipse(x, y, 22, 16, 3.5, 2.2)));
                };
                const Sdf& glyph = f == 0 ? head : f == 1 ? helmet : visor;
                paint_symbol(c, glyph, rgb(kIce), rgb(kCyan, 0.5), 1.2, 3);
            }};
}

// The sound (a speaker with its waves) and music (a double note) switches, the glyph in the middle of a
// frame as wide as the switch buttons.
SpriteDef audio_icons() {
    return {"spr_audio_icons", 44, 32, 2, 0, 16, 3, [](Canvas& c, int f) {
                const Sdf speaker = [](double x, double y) {
                    const double cone =
                        sd_polygon(x, y, {{11, 12}, {16, 12}, {23, 5}, {23, 27}, {16, 20}, {11, 20}});
                    const double wave1 = std::max(std::fabs(sd_circle(x, y, 23, 16, 6)) - 1.2, 25 - x);
                    const double wave2 = std::max(std::fabs(sd_circle(x, y, 23, 16, 11)) - 1.2, 27 - x);
                    return std::min({cone, wave1, wave2});
                };
                const Sdf note = [](double x, double y) {
                    const double heads =
                        std::min(sd_ellipse(x, y, 15, 24, 4.5, 3.5), sd_ellipse(x, y, 29, 21, 4.5, 3.5));
                    const double stems = std::min(sd_round_box(x, y, 18.5, 15, 1.2, 9, 0.5),
                                                  sd_round_box(x, y, 32.5, 12, 1.2, 9, 0.5));
                    const double beam = sd_polygon(x, y, {{17.3, 6}, {33.7, 3}, {33.7, 7}, {17.3, 10}});
                    return std::min({heads, stems, beam});
                };
                paint_symbol(c, f == 0 ? speaker : note, rgb(kIce), rgb(kCyan, 0.5), 1.2, 3);
            }};
}

// A ship paint's colours: the factory finish, crimson, arctic white and gold.
struct Paint {
    std::uint32_t hull, trim;
};
constexpr std::array<Paint, 4> kPaints = {
    {{kSteel, kCyan}, {kRed, kOrange}, {kIce, kCyanGlow}, {kGold, kOrange}}};

constexpr int kHatIcons = 10, kMaskIcons = 8;

void paint_item_plate(Canvas& c, std::uint32_t accent) {
    const Sdf plate = [](double x, double y) { return sd_circle(x, y, 48, 48, 42); };
    paint_glow(c, plate, rgb(accent, 0.45), 4);
    paint_fill(c, plate, rgb(kPanelLight), rgb(kSpaceDeep), 6, 90);
    paint_rim(c, plate, rgb(accent, 0.8), 2);
}

// One icon a row of the equipment table, by its icon column.
SpriteDef cosmetic_items() {
    return {"spr_cosmetic_items", 96, 96, kHatIcons + kMaskIcons + 4, 48, 48, 3, [](Canvas& c, int f) {
                if (f < kHatIcons) {
                    paint_item_plate(c, f >= 8 ? kGold : kCyan);
                    // The crown's middle (32, 16.5) of the 64-unit pilot square on the plate's middle.
                    paint_hat_look(c, f, {2.3, 48 - 32 * 2.3, 50 - 16.5 * 2.3});
                    return;
                }
                if (f < kHatIcons + kMaskIcons) {
                    paint_item_plate(c, kMagenta);
                    const Sdf face = [](double x, double y) { return sd_ellipse(x, y, 48, 50, 22, 26); };
                    paint_fill(c, face, rgb(kSteel, 0.35), rgb(kPanel, 0.35), 24, 76);
                    paint_mask_look(c, f - kHatIcons, {2.3, 48 - 32 * 2.3, 46 - 28 * 2.3});
                    return;
                }
                const Paint p = kPaints[static_cast<std::size_t>(f - kHatIcons - kMaskIcons)];
                paint_item_plate(c, p.trim);
                const Sdf hull = [](double x, double y) {
                    return sd_polygon(x, y,
                                      {{48, 16},
                                       {58, 44},
                                       {78, 62},
                                       {76, 72},
                                       {56, 66},
                                       {48, 80},
                                       {40, 66},
                                       {20, 72},
                                       {18, 62},
                                       {38, 44}});
                };
                paint_fill(c, hull, lighten(rgb(p.hull), 0.25), darken(rgb(p.hull), 0.45), 16, 80);
                paint_rim(c, hull, rgb(kInk), 1.2);
                const Sdf stripe = [hull](double x, double y) {
                    return std::max(hull(x, y), std::fabs(x - 48) - 3.5);
                };
                paint_fill(c, stripe, rgb(p.trim), darken(rgb(p.trim), 0.3), 16, 80);
                paint_gloss(c, hull, 16, 50, 0.5);
            }};
}

// The cosmetics grid's tile: a darker square with its outline, and the worn tile's gold double outline.
SpriteDef grid_tile() {
    return {"spr_nu_inv_tile", 128, 128, 2, 0, 0, 2, [](Canvas& c, int f) {
                const Sdf square = [](double x, double y) { return sd_round_rect(x, y, 4, 4, 124, 124, 6); };
                paint_fill(c, square, rgb(0x1a1426), rgb(0x100c18), 4, 124);
                paint_bevel(c, square, 2, 0.25, 0.3);
                if (f == 0) {
                    paint_rim(c, square, rgb(0x6a5c78), 1.5);
                    return;
                }
                paint_glow(c, square, rgb(kGold, 0.5), 3);
                paint_rim(c, square, rgb(kGold), 2);
                paint_rim(c, square, rgb(kGold, 0.7), 1, 4);
            }};
}

// The scrap dialog's tile, 128 x 92: a steel-rimmed card.
SpriteDef scrap_tile() {
    return {"spr_sell_tile", 128, 92, 1, 0, 0, 2, [](Canvas& c, int) {
                const Sdf card = [](double x, double y) { return sd_chamfer_rect(x, y, 3, 3, 125, 89, 8); };
                paint_fill(c, card, rgb(kPanel), rgb(kSpaceNavy), 3, 89);
                paint_bevel(c, card, 2, 0.35, 0.35);
                paint_rim(c, card, rgb(kSteel, 0.8), 1.5);
                const Sdf band = [card](double x, double y) { return std::max(card(x, y), y - 20); };
                paint_fill(c, band, rgb(kPanelLight, 0.6), rgb(kPanel, 0.0), 3, 20);
            }};
}

} // namespace

std::vector<SpriteDef> character_sprites() {
    std::vector<SpriteDef> out;
    out.push_back(auto_fire_modes());
    out.push_back(tab_icons());
    out.push_back(audio_icons());
    out.push_back(cosmetic_items());
    out.push_back(grid_tile());
    out.push_back(scrap_tile());
    return out;
}

} // namespace assetgen
