/*
 * Draws the rows of the older drone screen and their confirmation questions, each in a single pass
 * that stores nothing. The gfx_ functions share one parameter list, so those that need less leave
 * arguments unnamed. For a slot row item_type is the drone's type, with 0 for an empty slot and a
 * negative value for a closed one, while for the computer it is the level. Titles, icons and
 * descriptions are placed from left and top, buttons and prices from the row's own position. The
 * wording comes from small string functions that work from tables and numbers, and
 * scr_getDroneString adds the player's stats to them.
 */
#include "screens/loadout/renderers/drone_renderers.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "base/whole.h"
#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "screens/loadout/drones/drone_rules.h"
#include "screens/loadout/drones/panel_drawing.h"
#include "ui/drawing.h"
#include "ui/ui_look.h"

namespace {

constexpr const char* kUpgradeFace = "spr_older_upgrade_button";
constexpr int kLabel = 2, kDamage = 3;
constexpr double kIconSize = 1.5;

// Reads one row past the level, so level 0 gives row 1. For a drone this is the label of the level
// passed in; for the computer, whose title reads the row equal to its level, it is the label of
// the next level.
std::string label_of(const base::Table& cost, double level) {
    return cost.at(base::to_whole(level) + 1, kLabel);
}

void text_style(rt::Context& c, std::string_view font, int color = rt::c_white) {
    c.draw.set_text_style({.font = c.assets.font(font),
                           .color = color,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Top,
                           .alpha = 1});
}

// Either currency's flag can colour the text, but only while the shake is zero or positive. A
// shake that swings both ways therefore makes the text alternate between or_color and white.
int pulse(const obj_scrollable_panel& row, double shake) {
    return row.zazz_time > 0 && shake >= 0 && (row.zazz_gold == 1 || row.zazz_powerups == 1) ? row.or_color
                                                                                             : rt::c_white;
}

void draw_upgrade_face(rt::Context& c, const obj_scrollable_panel& row) {
    // The button edges are offsets within the row, while the stretched sprite takes a size, hence
    // the differences: edges 10 and 110 give a width of 100.
    c.draw.sprite_stretched(c.assets.sprite(kUpgradeFace), 0, row.x + row.button_left, row.y + row.button_top,
                            row.button_right - row.button_left, row.button_bottom - row.button_top);
}

// Looks at the gold flag alone, unlike pulse, so the powerup flag leaves the gold price white.
void draw_gold(rt::Context& c, const obj_scrollable_panel& row, const std::string& cost, double shake) {
    drones::draw_icon_text(c, drones::kGoldIcon, 0, row.x + row.button_right + 8 + shake, row.y + 146, 0.5,
                           cost, row.zazz_time > 0 && row.zazz_gold == 1 ? row.or_color : rt::c_white);
}

void draw_lines(rt::Context& c, double x, double y, const std::string& text) {
    text_style(c, ui::kSmallestTextFont);
    draw_text_outline_ext(c, x, y, text, 1.5, rt::c_black, 18, -1);
}

// A drone row's icon at 1.5 size in its picture frame (frame twice the icon column).
void draw_row_icon(rt::Context& c, long long row, double left, double top) {
    const double scale = drones::kDroneIconScale * kIconSize;
    c.draw.sprite_ext(c.assets.sprite(drones::kDroneIcons),
                      2 * base::to_number(c.g->drone_data.at(row, drones::kIcon)), left + 60, top + 98, scale,
                      scale, 0, rt::c_white, 1);
}

} // namespace

std::string drone_description(const base::Table& drone_data, const base::Table& drone_cost_data, double type,
                              double level, double s_dmg, double dd_x, double d_lvl) {
    const long long row = drones::row_named(drone_data, type).value_or(-1);
    const auto cell = [&](int col) { return base::to_number(drone_data.at(row, col)); };
    // The bonus is looked up by table row, at level + 1, while shots and delay below change in a
    // straight line with the level itself.
    const double bonus = base::to_number(drone_cost_data.at(base::to_whole(level) + 1, kDamage));
    const double shots = cell(drones::kShots) + cell(drones::kShotsGain) * level;
    const double delay = cell(drones::kDelay) - cell(drones::kDelayCut) * level;
    // The multiplier covers the sum, not the bonus alone. With s_dmg 100, dd_x 2, a bonus of 50
    // and d_lvl 0.5 the total is (100 + 100) * 1.5 = 300.
    const double total = (s_dmg + dd_x * bonus) * (1 + d_lvl);
    // The 30 turns a delay counted in thirtieths of a second into a rate per second: 2 shots with
    // a delay of 20 give 3, so a total of 300 makes a DPS of 900. The test prevents a division by
    // zero or a negative rate once the level's cuts have used up the delay.
    const double rate = delay > 0 ? shots * 30 / delay : 0;
    return "Arms Damage: " + getNumberString(s_dmg) + " +\n" +
           "Bonus Damage:" + getNumberString(dd_x * bonus) + " x" + base::format_number(1 + d_lvl) + "\n" +
           "= Total: " + getNumberString(total) + "\n" + "Shots per Second: " + base::format_number(rate) +
           "\n" + "DPS: " + getNumberString(total * rate);
}

std::string scr_getDroneString(rt::Context& c, double type, double level) {
    // The stats are read on each call, but the level is the caller's, so a level not yet bought
    // can be described with the present stats.
    return drone_description(c.g->drone_data, c.g->drone_cost_data, type, level,
                             getPlayerStat(c, "s_dmg", "self"), getPlayerStat(c, "dd_x", "self"),
                             getPlayerStat(c, "d_lvl", "self"));
}

std::string drone_computer_title(const base::Table& cost, double level) {
    // At level 3 this reads row 3, whereas the hint and the question go through label_of and read
    // row 4, the next computer.
    return level == 0 ? "No Drone Computer" : "Drone Computer " + cost.at(base::to_whole(level), kLabel);
}

std::string drone_computer_hint(const base::Table& cost, double level) {
    // Level 10 is the last one, so from there on no row for a next level is read.
    return level < 10 ? "Upgrade to raise max Drone Level to level " + label_of(cost, level)
                      : "Max Drone Level reached";
}

std::string drone_computer_question(const base::Table& cost, double level) {
    return level <= 0 ? "Install Drone Computer?"
                      : "Upgrade to Drone\nComputer " + label_of(cost, level) + "?";
}

void draw_row_notice(rt::Context& c, double left, double top, const std::string& title,
                     const std::string& line, double shake, int color) {
    text_style(c, ui::kSmallTitleFont, color);
    draw_text_outline(c, left + 8 + shake, top + 8, title, 2, rt::c_black);
    text_style(c, ui::kSmallTextFont, color);
    draw_text_outline(c, left + 8 + shake, top + 46, line, 2, rt::c_black);
}

void gfx_droneComputerDraw(rt::Context& c, obj_scrollable_panel& row, double item_type, double left,
                           double top, const std::string&, double, double gold_shake, double powerup_shake,
                           const std::string&, double) {
    const base::Table& cost = c.g->drone_cost_data;
    text_style(c, ui::kSmallTitleFont);
    draw_text_outline(c, left + 8, top + 8, drone_computer_title(cost, item_type), 2, rt::c_black);
    text_style(c, ui::kSmallTextFont);
    // Two shakes act on this row: the gold one moves this hint, the powerup one moves the price
    // below.
    draw_text_outline_ext(c, left + 8 + gold_shake, top + 46, drone_computer_hint(cost, item_type), 2,
                          rt::c_black, 22, row.width - 32);
    // The level doubles as the picture frame, so a negative level must not reach the sprite call.
    if (item_type >= 0)
        c.draw.sprite_ext(c.assets.sprite("spr_drone_computer"), item_type, left + 60, top + 98, 0.8, 0.8, 0,
                          rt::c_white, 1);
    draw_upgrade_face(c, row);
    // A text that is set takes the place of the number, and the "x" follows either: "?" shows as
    // "?x".
    const std::string price =
        (row.powerup_text.empty() ? base::format_number(row.powerup_cost) : row.powerup_text) + "x";
    drones::draw_icon_text(c, drones::kPowerupIcons, drones::kDronePowerupIcon,
                           row.x + row.button_right + 8 + powerup_shake, row.y + 146, 0.5, price,
                           row.zazz_time > 0 && row.zazz_powerups == 1 ? row.or_color : rt::c_white);
}

void gfx_droneDraw(rt::Context& c, obj_scrollable_panel& row, double item_type, double left, double top,
                   const std::string& cost_string, double level, double gold_shake, double,
                   const std::string& damage_string, double) {
    const base::Table& drones_table = c.g->drone_data;
    // A closed slot returns before draw_gold and so shows no price; its notice shakes and changes
    // colour instead.
    if (item_type < 0) {
        draw_row_notice(c, left, top, "No Drone Slot", "Upgrade Ship to get Drone Slot", gold_shake,
                        pulse(row, gold_shake));
        return;
    }
    // An empty slot has a still, white notice and no upgrade face, but it goes on to the gold
    // price, which can shake.
    if (item_type == 0) {
        draw_row_notice(c, left, top, "No Drone", "Install Drone from Inventory", 0, rt::c_white);
    } else {
        const auto r = drones::row_named(drones_table, item_type);
        text_style(c, ui::kSmallTitleFont);
        // A type without a table row loses only its title and icon. The description, button and
        // price do not depend on the row and are still drawn.
        if (r)
            draw_text_outline(c, left + 8, top + 8,
                              drones_table.at(*r, drones::kName) + " " +
                                  label_of(c.g->drone_cost_data, level),
                              2, rt::c_black);
        if (r) draw_row_icon(c, *r, left, top);
        draw_lines(c, left + 112, top + 44, damage_string);
        draw_upgrade_face(c, row);
    }
    draw_gold(c, row, cost_string, gold_shake);
}

void gfx_droneConfirmDraw(rt::Context& c, obj_scrollable_panel&, double item_type, double left, double top,
                          const std::string&, double level, double, double, const std::string& damage_string,
                          double) {
    const base::Table& drones_table = c.g->drone_data;
    const auto r = drones::row_named(drones_table, item_type);
    // The name stays empty when no row was found, so no cell is read through an empty result.
    const std::string name = r ? drones_table.at(*r, drones::kName) : "";
    text_style(c, ui::kSmallTitleFont);
    draw_text_outline(c, left + 8, top + 8, (level == 0 ? "Equip " : "Upgrade ") + name + "?", 2,
                      rt::c_black);
    if (r) draw_row_icon(c, *r, left, top);
    draw_lines(c, left + 112, top + 44, damage_string);
}

void gfx_droneComputerConfirmDraw(rt::Context& c, obj_scrollable_panel&, double item_type, double left,
                                  double top, const std::string&, double, double, double, const std::string&,
                                  double) {
    text_style(c, ui::kSmallTitleFont);
    draw_text_outline(c, left + 8, top + 8, drone_computer_question(c.g->drone_cost_data, item_type), 2,
                      rt::c_black);
    // The picture shows the present level, while the question above names the next one.
    if (item_type >= 0)
        c.draw.sprite_ext(c.assets.sprite("spr_drone_computer"), item_type, left + 60, top + 98, 0.8, 0.8, 0,
                          rt::c_white, 1);
}
