// The HUD's number forms, the progress bar's marker table and the places loot flies to.
//
// The readouts are small free functions so that the displays, the screens that show the same balances
// and the tests share one form of each: the thousands text of stardust and gems (rounded, unlike the
// compact numbers, which cut), the sixths badge of a powerup count, the marker along the band bar and
// the bar picture of a level, and the HUD positions that collected loot flies towards.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "battle/level/flow/level_rules.h"
#include "runtime/context.h"

// Up to 999 the value rounded down as a whole number; above, the value / 1000 rounded to one decimal
// with at least two digits before the point (a blank pads one digit) and "K": 1000 " 1.0K", 9960 "10.0K",
// 2,500,000 "2500.0K". NaN and the infinities read "0".
[[nodiscard]] std::string hud_thousands_text(double value);

// The frame of the sixths badge: floor((v - floor v) / 0.16666666), 0 to 5 (NaN reads 0).
[[nodiscard]] int hud_fraction_frame(double value);

// The marker's place along the bar for a level, 2 added; nullopt while a divisor of the table (m_strt,
// d_strt - m_strt, f_strt - d_strt, b_e) is 0 or the result is not finite, so the marker stays put.
[[nodiscard]] std::optional<double> progress_marker(double level, const LevelBands& bands);

// The bar picture's frame: 0 below level 100, 1 from 100, 2 from 260.
[[nodiscard]] int progress_bar_frame(double level);

// The bar's horizontal scale, fixed when the display is made: 0.75 for views below 574 wide, else 1.
[[nodiscard]] double progress_scale(double view_width);

// The left edge of a powerup cell (0 arms, 1 missile, 2 drone, 3 fighter): the view cut in four.
[[nodiscard]] double powerup_cell_left(double view_width, int kind);

// What flies to the HUD when it is collected.
enum class LootKind { Gold, Stardust, Arms, Missile, Drone, Fighter };
// Where it flies: gold to the resource display, stardust 236 right of it; the powerups to the powerup
// display and 100, 200 and 300 right of it. Without the display, the place the level room makes it at.
[[nodiscard]] std::pair<double, double> loot_target(rt::Context& c, LootKind kind);
