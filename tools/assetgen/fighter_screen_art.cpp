// The FIGHTER screens' own pictures: the hangar slot frames (open and closed, and a gold pair for the
// mega slots 5 to 7), the slot buttons (install, filled, busy), the detail buttons (join, leave, install,
// harvest), the in-level badge, the out-of-fuel sign, the small "?" button, the harvest resource icons
// (two frames a resource: plain and lit) and the stat icons of the detail (arms, missile, drone, fuel,
// shield, harvest), and the older FIGHTER screen's Upgrade face, join button and 36 x 36 "?" button.
//
// Frames of a button come in pairs, released then pressed, as the interface's buttons expect.
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/lettering.h"
#include "assetgen/picture_parts.h"
#include "assetgen/shapes.h"
#include "assetgen/style.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace assetgen {

namespace {

using namespace palette;

constexpr std::uint32_t kHangarOrange = 0xe87a20;

void caption(Canvas& c, std::string_view text, double cap, bool pressed) {
    Lettering word(text, {cap, 2.0, 0.12, 2.2});
    const double cy = c.height() / 2.0 + (pressed ? 1 : 0);
    word.centre_on(c.width() / 2.0, cy);
    paint_caption(
        c, [&](double x, double y) { return word.sdf(x, y); }, rgb(0xffffff),
        pressed ? rgb(0xc8c8d8) : rgb(kIce), cy - cap / 2 - 1, cy + cap / 2 + 1, 1.4, pressed ? 0.5 : 1.3);
}

SpriteDef slot_frames() {
    return {"spr_fighter_slot_frame", 110, 148, 4, 0, 0, 3, [](Canvas& c, int f) {
                const bool open = f % 2 == 0;
                const std::uint32_t accent = f >= 2 ? kGold : kHangarOrange;
                paint_slot_frame(c, open, accent);
                if (!open) return;
                // The hangar deck: a landing strip with its chevrons.
                const Sdf deck = [](double x, double y) {
                    double d = std::fabs(sd_round_rect(x, y, 20, 92, 90, 104, 3)) - 1.0;
                    for (int i = 0; i < 3; ++i) {
                        const double cx = 38 + 17 * i;
                        d = std::min(
                            d,
                            sd_polygon(
                                x, y,
                                {{cx - 5, 94}, {cx, 94}, {cx + 5, 98}, {cx, 102}, {cx - 5, 102}, {cx, 98}}));
                    }
                    return d;
                };
                paint_symbol(c, deck, rgb(accent, 0.55), rgb(accent, 0.4), 0.6, 3);
            }};
}

SpriteDef word_buttons(std::string name, std::array<std::uint32_t, 4> colours,
                       std::array<std::string_view, 4> words, int looks) {
    return {std::move(name), 106, 50, looks * 2, 0, 0, 3, [colours, words](Canvas& c, int f) {
                const bool pressed = f % 2 == 1;
                const auto look = static_cast<std::size_t>(f / 2);
                paint_button(c, rgb(colours[look]), pressed, 2, 10);
                caption(c, words[look], 14, pressed);
            }};
}

SpriteDef in_level_badge() {
    return {"spr_fighter_in_level", 40, 40, 1, 0, 0, 3, [](Canvas& c, int) {
                const Sdf disc = [](double x, double y) { return sd_circle(x, y, 20, 20, 17); };
                paint_glow(c, disc, rgb(kGreen, 0.6), 3);
                paint_fill(c, disc, rgb(0x2fd070), rgb(0x137a40), 3, 37);
                paint_rim(c, disc, rgb(kIce), 1.6);
                const Sdf jet = [](double x, double y) {
                    return sd_polygon(x, y, {{20, 8}, {29, 30}, {20, 25}, {11, 30}});
                };
                paint_symbol(c, jet, rgb(0xffffff), rgb(kIce, 0.4), 1.0, 1);
            }};
}

SpriteDef no_fuel_sign() {
    return {"spr_fighter_no_fuel", 64, 64, 1, 32, 32, 3, [](Canvas& c, int) {
                const Sdf sign = [](double x, double y) {
                    return sd_polygon(x, y, {{32, 4}, {61, 58}, {3, 58}});
                };
                paint_glow(c, sign, rgb(kRed, 0.7), 4);
                paint_fill(c, sign, rgb(0xff6070), rgb(0xb01828), 4, 58);
                paint_rim(c, sign, rgb(kIce), 2);
                // A fuel can with an empty gauge.
                const Sdf can = [](double x, double y) {
                    return std::min({sd_round_rect(x, y, 22, 26, 42, 52, 3),
                                     sd_round_rect(x, y, 26, 21, 34, 27, 1),
                                     std::fabs(sd_segment(x, y, {25, 48}, {39, 30})) - 1.6});
                };
                paint_symbol(c, can, rgb(0xffffff), rgb(kIce, 0.0), 0.9, 1);
            }};
}

SpriteDef help_button(std::string name, int size, double cap, double inset, double radius) {
    return {std::move(name), size, size, 2, 0, 0, 4, [cap, inset, radius](Canvas& c, int f) {
                paint_button(c, rgb(0x2c6cd8), f == 1, inset, radius);
                caption(c, "?", cap, f == 1);
            }};
}

// The older FIGHTER screen's Upgrade face, over its 98 x 36 Upgrade area.
SpriteDef older_upgrade_face() {
    return {"spr_fighter_older_upgrade", 98, 36, 2, 0, 0, 3, [](Canvas& c, int f) {
                paint_button(c, rgb(kHangarOrange), f == 1, 1, 8);
                caption(c, "UPGRADE", 13, f == 1);
            }};
}

// The older screen's join button: a launch-bay plate whose word ("Join", "Leave", "Boss") the row writes
// in its pulsing colour; pressed while a boss fight refuses it.
SpriteDef older_join_face() {
    return {
        "spr_fighter_older_join", 104, 64, 2, 0, 0, 3, [](Canvas& c, int f) {
            const bool pressed = f == 1;
            paint_button(c, rgb(pressed ? kSteel : 0x22b060), pressed, 2, 10);
            const Sdf stripes = [](double x, double y) {
                double d = 1e9;
                for (int i = 0; i < 6; ++i) {
                    const double sx = 10 + 17 * i;
                    d = std::min(d, sd_polygon(x, y, {{sx, 54}, {sx + 7, 54}, {sx + 3, 59}, {sx - 4, 59}}));
                }
                return d;
            };
            paint_symbol(c, stripes, rgb(0x000000, 0.35), rgb(0x000000, 0.0), 0.6, 1);
        }};
}

// Arms, missile, drone and fighter powerups, stardust and gold: plain, then lit for the chosen one.
SpriteDef harvest_icons() {
    return {
        "spr_fighter_harvest_icons", 48, 48, 12, 0, 0, 3, [](Canvas& c, int f) {
            constexpr std::array<std::uint32_t, 6> colours = {kRed, kOrange, kGreen, kPurple, kCyan, kGold};
            const auto kind = static_cast<std::size_t>(f / 2);
            const bool lit = f % 2 == 1;
            const Rgba colour = rgb(colours[kind]);
            const Sdf plate = [](double x, double y) { return sd_round_rect(x, y, 3, 3, 45, 45, 9); };
            paint_fill(c, plate, rgb(lit ? kPanelLight : kPanel), rgb(kSpaceDeep), 3, 45);
            paint_rim(c, plate, lit ? rgb(kIce) : mix(colour, rgb(kInk), 0.3), lit ? 2.4 : 1.4);
            Sdf symbol;
            switch (kind) {
            case 0: // arms: a gun barrel pair
                symbol = [](double x, double y) {
                    return std::min(sd_round_rect(x, y, 14, 12, 21, 36, 3),
                                    sd_round_rect(x, y, 27, 12, 34, 36, 3));
                };
                break;
            case 1: // missile
                symbol = [](double x, double y) {
                    return sd_polygon(x, y,
                                      {{24, 8}, {31, 20}, {31, 34}, {36, 40}, {12, 40}, {17, 34}, {17, 20}});
                };
                break;
            case 2: // drone: a ring with its core
                symbol = [](double x, double y) {
                    return std::min(std::fabs(sd_circle(x, y, 24, 24, 13)) - 3, sd_circle(x, y, 24, 24, 5));
                };
                break;
            case 3: // fighter: a delta wing
                symbol = [](double x, double y) {
                    return sd_polygon(x, y, {{24, 8}, {39, 38}, {24, 31}, {9, 38}});
                };
                break;
            case 4: // stardust: a sparkle
                symbol = [](double x, double y) { return sd_sparkle(x, y, 24, 24, 17, 0.25); };
                break;
            default: // gold: a coin
                symbol = [](double x, double y) { return sd_circle(x, y, 24, 24, 14); };
                break;
            }
            paint_symbol(c, symbol, lit ? lighten(colour, 0.25) : colour, rgb(colours[kind], lit ? 0.9 : 0.5),
                         1.4, lit ? 5 : 3);
            paint_gloss(c, symbol, 8, 24, 0.3);
        }};
}

// Arms, missile, drone, fuel, shield and harvest, for the detail's stats box.
SpriteDef stat_icons() {
    return {
        "spr_fighter_stat_icons", 24, 24, 6, 12, 12, 4, [](Canvas& c, int f) {
            constexpr std::array<std::uint32_t, 6> colours = {kRed, kOrange, kGreen, kGold, kCyan, kPurple};
            Sdf symbol;
            switch (f) {
            case 0:
                symbol = [](double x, double y) {
                    return std::min(sd_round_rect(x, y, 6, 4, 10, 20, 2),
                                    sd_round_rect(x, y, 14, 4, 18, 20, 2));
                };
                break;
            case 1:
                symbol = [](double x, double y) {
                    return sd_polygon(x, y, {{12, 2}, {16, 9}, {16, 17}, {19, 21}, {5, 21}, {8, 17}, {8, 9}});
                };
                break;
            case 2:
                symbol = [](double x, double y) { return std::fabs(sd_circle(x, y, 12, 12, 7)) - 2.2; };
                break;
            case 3:
                symbol = [](double x, double y) {
                    return std::min(sd_round_rect(x, y, 6, 7, 18, 21, 2),
                                    sd_round_rect(x, y, 9, 3, 14, 7, 1));
                };
                break;
            case 4:
                symbol = [](double x, double y) {
                    return sd_polygon(x, y, {{12, 2}, {20, 5}, {19, 14}, {12, 22}, {5, 14}, {4, 5}});
                };
                break;
            default:
                symbol = [](double x, double y) { return sd_sparkle(x, y, 12, 12, 10, 0.3); };
                break;
            }
            paint_symbol(c, symbol, rgb(colours[static_cast<std::size_t>(f)]),
                         rgb(colours[static_cast<std::size_t>(f)], 0.6), 1.0, 2);
        }};
}

} // namespace

std::vector<SpriteDef> fighter_screen_sprites() {
    return {slot_frames(),
            word_buttons("spr_fighter_slot_button", {0x22b060, 0x2c6cd8, 0x7a7f8c, 0},
                         {"INSTALL", "FIGHTER", "AWAY", ""}, 3),
            word_buttons("spr_fighter_detail_button", {0x22b060, 0xd8283e, 0x2c9a60, kHangarOrange},
                         {"JOIN", "LEAVE", "INSTALL", "HARVEST"}, 4),
            in_level_badge(),
            no_fuel_sign(),
            help_button("spr_fighter_help_button", 20, 12, 1, 9),
            help_button("spr_fighter_older_help", 36, 22, 2, 14),
            older_upgrade_face(),
            older_join_face(),
            harvest_icons(),
            stat_icons()};
}

} // namespace assetgen
