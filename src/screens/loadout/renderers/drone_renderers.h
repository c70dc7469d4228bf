// The renderers of the older DRONE screen's rows and of its confirmation's top row, and the drone
// description they show.
//
// A row passes its renderer the item type (the computer level or the slot's drone type), the corner to draw
// at, the gold text, the level (one more while the screen shows its confirmation), the two shake offsets,
// the description and the slot. The computer row reads its powerup price from the row (a number, or a
// text such as "?" once no price is listed). A server value that names no table row draws no name and no
// icon.
#pragma once

#include <string>

#include "base/table.h"
#include "runtime/context.h"
#include "ui/obj_scrollable_panel.h"

// The drone description of a type at a level, from the drone and cost tables and the arms damage s_dmg,
// the drone damage multiple dd_x and the drone powerups d_lvl: five lines. A delay of 0 or less gives a
// rate of 0.
[[nodiscard]] std::string drone_description(const base::Table& drone_data, const base::Table& drone_cost_data,
                                            double type, double level, double s_dmg, double dd_x,
                                            double d_lvl);
// The same with the own stats.
[[nodiscard]] std::string scr_getDroneString(rt::Context& c, double type, double level);

void gfx_droneDraw(rt::Context& c, obj_scrollable_panel& row, double item_type, double left, double top,
                   const std::string& cost_string, double level, double gold_shake, double powerup_shake,
                   const std::string& damage_string, double slot);
void gfx_droneComputerDraw(rt::Context& c, obj_scrollable_panel& row, double item_type, double left,
                           double top, const std::string& cost_string, double level, double gold_shake,
                           double powerup_shake, const std::string& damage_string, double slot);
void gfx_droneConfirmDraw(rt::Context& c, obj_scrollable_panel& row, double item_type, double left,
                          double top, const std::string& cost_string, double level, double gold_shake,
                          double powerup_shake, const std::string& damage_string, double slot);
void gfx_droneComputerConfirmDraw(rt::Context& c, obj_scrollable_panel& row, double item_type, double left,
                                  double top, const std::string& cost_string, double level, double gold_shake,
                                  double powerup_shake, const std::string& damage_string, double slot);

// A row's two-line notice (a closed or an empty slot): the title and, smaller, the line under it, moved
// right by `shake`, both in `color`.
void draw_row_notice(rt::Context& c, double left, double top, const std::string& title,
                     const std::string& line, double shake, int color);

// The computer row's title, second line and the confirmation's question, by level.
[[nodiscard]] std::string drone_computer_title(const base::Table& cost, double level);
[[nodiscard]] std::string drone_computer_hint(const base::Table& cost, double level);
[[nodiscard]] std::string drone_computer_question(const base::Table& cost, double level);
