/*
 * Draws a fighter slot's row and the question shown before a launch or an upgrade. gfx_fighterDraw
 * sorts the slot by item_type: a negative value ends after a notice, 0 gets a notice and the
 * prices, and a positive type gets the picture, stats, cargo, join area, upgrade button and fuel
 * as well. The helpers measure from a Corner worked out from left and top, not from row.x and
 * row.y, and have to keep doing so for clipped rows. Per-slot texts come from string arrays in the
 * globals through record, which copes with slots outside them. Prices, flags and button edges are
 * read from the row, and nothing is written back.
 */
#include "screens/loadout/renderers/fighter_renderers.h"

#include <array>
#include <optional>

#include "base/number.h"
#include "base/whole.h"
#include "core/state/globals.h"
#include "screens/loadout/drones/drone_rules.h"
#include "screens/loadout/drones/panel_drawing.h"
#include "screens/loadout/fighters/fighter_rules.h"
#include "screens/loadout/fighters/obj_fighter_menu.h"
#include "screens/loadout/fighters/obj_fighter_upgrade_panel.h"
#include "screens/loadout/renderers/drone_renderers.h"
#include "ui/drawing.h"
#include "ui/ui_look.h"

namespace {

constexpr const char* kBodies = "spr_fighter_body";
constexpr const char* kSlotFrame = "spr_fighter_slot_frame";
constexpr const char* kStatIcons = "spr_fighter_stat_icons"; // arms, missile, drone, fuel, shield, harvest
constexpr const char* kUpgradeFace = "spr_fighter_older_upgrade";
constexpr const char* kJoinFace = "spr_fighter_older_join";
constexpr const char* kStardustIcon = "spr_hud_stardust";
constexpr int kFuelIcon = 3, kLabel = 2;
constexpr double kFrameWidth = 110, kFrameRight = 118, kFrameTop = 36, kBodyScale = 0.9;
constexpr double kJoinFaceHeight = 64;
constexpr double kTextLeft = 150, kCargoPitch = 28;

// This style is left-aligned, so draw_join, which needs centred text, sets a full style of its
// own.
void text_style(rt::Context& c, std::string_view font, int color = rt::c_white,
                rt::VAlign v = rt::VAlign::Top) {
    c.draw.set_text_style(
        {.font = c.assets.font(font), .color = color, .halign = rt::HAlign::Left, .valign = v, .alpha = 1});
}

// The row's top left as it is drawn now: renderers get the content's corner, 8 in from it, and a row
// clipped at the list's top is drawn on a surface of its own.
struct Corner {
    double x, y;
};
// Undoes the inset of 8: left 24 and top 108 give the corner 16, 100. Offsets such as button_left
// and button_top count from there.
Corner corner_of(double left, double top) {
    return {left - 8, top - 8};
}

// Empty for a type that names no row. The title and the fighter's picture are then left out while
// the rest of the row is still drawn.
std::optional<long long> fighter_row(rt::Context& c, double type) {
    return drones::row_named(c.g->fighter_data, type);
}

// The fighter's picture in an open slot frame at the row's right.
void draw_framed_body(rt::Context& c, const obj_scrollable_panel& row, Corner at, double type, double slot) {
    // The frame is 110 wide and starts 118 from the row's right edge, which leaves 8 beside it.
    // The cargo columns and the confirmation's text are sized to end before it.
    const double fx = at.x + row.width - kFrameRight, fy = at.y + kFrameTop;
    // Drawn before the lookup, so the frame stays, without a fighter in it, when the type is
    // unknown. Slots from 5 up use frame 2, lower ones frame 0.
    c.draw.sprite(c.assets.sprite(kSlotFrame), base::to_whole(slot) >= 5 ? 2 : 0, fx, fy);
    const auto r = fighter_row(c, type);
    if (!r) return;
    c.draw.sprite_ext(c.assets.sprite(kBodies),
                      base::to_number(c.g->fighter_data.at(*r, fighters::kBodyFrame)), fx + kFrameWidth / 2,
                      fy + 62, kBodyScale, kBodyScale, 0, rt::c_white, 1);
}

// A hangar record of a slot, "0" where the server sent none.
std::string record(const std::array<std::string, 8>& strings, double slot) {
    const long long j = base::to_whole(slot);
    // Checked while the number is still signed, because the cast below would turn -1 into a huge
    // index.
    if (j < 0 || j >= 8) return "0";
    const std::string& s = strings[static_cast<std::size_t>(j)];
    return s.empty() ? "0" : s;
}

void draw_cargo(rt::Context& c, const obj_scrollable_panel& row, Corner at, double slot) {
    const Globals& g = *c.g;
    // Holds a reference to an array in the globals, so the entries copy no strings; record copies
    // just the one for this slot.
    struct Entry {
        const char* sprite;
        int frame;
        const std::array<std::string, 8>& strings;
    };
    const std::array<Entry, 6> entries = {{{drones::kPowerupIcons, 0, g.fighter_arms_strings},
                                           {drones::kPowerupIcons, 1, g.fighter_missile_strings},
                                           {drones::kPowerupIcons, 2, g.fighter_drone_strings},
                                           {drones::kPowerupIcons, 3, g.fighter_fighter_strings},
                                           {kStardustIcon, 0, g.fighter_prestige_strings},
                                           {drones::kGoldIcon, 0, g.fighter_gold_strings}}};
    // Halves the space between the text margin and the slot frame: a row 468 wide leaves 200, so
    // the columns lie 100 apart.
    const double column = (row.width - kFrameRight - kTextLeft) / 2;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Fills left to right, then down: i = 3 lands in the second column (3 % 2 = 1) of the
        // second line (3 / 2 = 1), 136 + 28 = 164 below the corner. The division has to happen in
        // integers, before the cast, or the right column would sit half a line lower.
        const double ex = at.x + kTextLeft + column * static_cast<double>(i % 2);
        const double ey = at.y + 136 + kCargoPitch * static_cast<double>(i / 2);
        drones::draw_icon_text(c, entries[i].sprite, entries[i].frame, ex, ey, 0.5,
                               record(entries[i].strings, slot), rt::c_white);
    }
}

void draw_fuel(rt::Context& c, const obj_fighter_upgrade_panel& row, Corner at, double slot) {
    // Measured from the top of the second button's area, while draw_join measures its face from
    // the bottom of the same area.
    const double fx = at.x + row.second_button_left + 26, fy = at.y + row.second_button_top + 34;
    c.draw.sprite_ext(c.assets.sprite(kStatIcons), kFuelIcon, fx, fy, 2, 2, 0, rt::c_white, 1);
    text_style(c, ui::kSmallNumberFont, rt::c_white, rt::VAlign::Middle);
    draw_text_outline(c, fx + 30, fy, record(c.g->fighter_fuel_strings, slot) + "x", 2, rt::c_black);
}

void draw_join(rt::Context& c, const obj_fighter_upgrade_panel& row, Corner at, double slot) {
    // The word also chooses the face below, so renaming "Boss" in fighter_join_word without
    // changing the comparison here would lose the boss face.
    const std::string word = fighter_join_word(c, slot);
    const double w = row.second_button_right - row.second_button_left;
    // Tied to the bottom edge: an area that ends at 200 puts the 64 high face at 136, and a taller
    // area adds its space above the face.
    const double jx = at.x + row.second_button_left, jy = at.y + row.second_button_bottom - kJoinFaceHeight;
    c.draw.sprite_stretched(c.assets.sprite(kJoinFace), word == "Boss" ? 1 : 0, jx, jy, w, kJoinFaceHeight);
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTitleFont),
                           .color = row.or_color,
                           .halign = rt::HAlign::Center,
                           .valign = rt::VAlign::Middle,
                           .alpha = 1});
    draw_text_outline(c, jx + w / 2, jy + kJoinFaceHeight / 2, word, 2, rt::c_black);
}

// The price line under the join area: the gold price, then the fighter powerup price.
void draw_prices(rt::Context& c, const obj_scrollable_panel& row, Corner at, const std::string& cost,
                 double gold_shake, double powerup_shake) {
    // Each price follows its own flag, so one can change colour while the other stays white.
    const bool gold = row.zazz_time > 0 && row.zazz_gold == 1;
    const bool powerups = row.zazz_time > 0 && row.zazz_powerups == 1;
    // Level with the upgrade button, 2 below its top. The offset comes from the row, so it holds
    // for an empty slot too, where no button face is drawn.
    const double py = at.y + row.button_top + 2;
    drones::draw_icon_text(c, drones::kGoldIcon, 0, at.x + 16 + gold_shake, py, 0.66, cost,
                           gold ? row.or_color : rt::c_white);
    const std::string price =
        (row.powerup_text.empty() ? base::format_number(row.powerup_cost) : row.powerup_text) + "x";
    drones::draw_icon_text(c, drones::kPowerupIcons, drones::kFighterPowerupIcon,
                           at.x + row.button_left - 96 + powerup_shake, py, 0.66, price,
                           powerups ? row.or_color : rt::c_white);
}

} // namespace

std::string fighter_join_word(rt::Context& c, double slot) {
    // The boss fight is asked about only for the active slot: with slot 2 active, slot 3 reads
    // "Join" even while a boss fight is on.
    if (base::to_whole(slot) != c.g->active_fighter_slot) return "Join";
    return big_boss_fight(c) ? "Boss" : "Leave";
}

std::string fighter_row_title(rt::Context& c, double type, double level) {
    const auto r = fighter_row(c, type);
    if (!r) return "";
    // The label is read at level + 1, so level 0 shows the label in row 1.
    return c.g->fighter_data.at(*r, fighters::kName) + " " +
           c.g->fighter_cost_data.at(base::to_whole(level) + 1, kLabel);
}

void gfx_fighterDraw(rt::Context& c, obj_scrollable_panel& row, double item_type, double left, double top,
                     const std::string& cost_string, double level, double gold_shake, double powerup_shake,
                     const std::string& damage_string, double slot) {
    // Only the gold flag colours the closed slot's notice, and the sign of the shake plays no
    // part, unlike in the drone rows.
    const bool shaking = row.zazz_time > 0 && row.zazz_gold == 1;
    const Corner at = corner_of(left, top);
    if (item_type < 0) {
        draw_row_notice(c, left, top, "No Fighter Slot", "Upgrade Ship to get Fighter Slot", gold_shake,
                        shaking ? row.or_color : rt::c_white);
        return;
    }
    if (item_type == 0) {
        draw_row_notice(c, left, top, "No Fighter", "Launch Fighter from Inventory", 0, rt::c_white);
    } else if (auto* fighter_row_panel = dynamic_cast<obj_fighter_upgrade_panel*>(&row)) {
        // draw_join and draw_fuel read the second button's edges through
        // obj_fighter_upgrade_panel. A row of another type fails the cast, skips this whole block
        // and shows only its prices.
        draw_framed_body(c, row, at, item_type, slot);
        text_style(c, ui::kSmallTitleFont);
        draw_text_outline(c, left + 8, top + 4, fighter_row_title(c, item_type, level), 2, rt::c_black);
        text_style(c, ui::kSmallestTextFont);
        const double tx = at.x + kTextLeft;
        draw_text_outline(c, tx, at.y + 56, "Damage: " + damage_string, 2, rt::c_black);
        draw_text_outline(c, tx, at.y + 80, "Checkpoint: " + record(c.g->fighter_checkpoint_strings, slot), 2,
                          rt::c_black);
        draw_text_outline(c, tx, at.y + 108, "Cargo(Join to get)", 2, rt::c_black);
        draw_cargo(c, row, at, slot);
        draw_join(c, *fighter_row_panel, at, slot);
        c.draw.sprite_stretched(c.assets.sprite(kUpgradeFace), 0, at.x + row.button_left,
                                at.y + row.button_top, row.button_right - row.button_left,
                                row.button_bottom - row.button_top);
        draw_fuel(c, *fighter_row_panel, at, slot);
    }
    // Also reached for an empty slot, whose prices appear under its notice.
    draw_prices(c, row, at, cost_string, gold_shake, powerup_shake);
}

void gfx_fighterConfirmDraw(rt::Context& c, obj_scrollable_panel& row, double item_type, double left,
                            double top, const std::string&, double level, double, double,
                            const std::string& damage_string, double slot) {
    const auto r = fighter_row(c, item_type);
    const std::string name = r ? c.g->fighter_data.at(*r, fighters::kName) : "";
    text_style(c, ui::kSmallTitleFont);
    // Level 0 is asked as a launch, any other level as an upgrade. The name is empty when the type
    // has no table row.
    draw_text_outline(c, left + 8, top + 8, (level == 0 ? "Launch " : "Upgrade ") + name + "?", 2,
                      rt::c_black);
    draw_framed_body(c, row, corner_of(left, top), item_type, slot);
    text_style(c, ui::kSmallTextFont);
    // The text starts 16 from the row's corner and gets the row's width less 142, so it ends 126
    // from the right edge, 8 short of the slot frame.
    draw_text_outline_ext(c, left + 8, top + 52, damage_string, 2, rt::c_black, 26,
                          row.width - kFrameRight - 24);
}
