// The FIGHTER screen's rules as functions: the fighter damage text, the harvest preview and the
// resource buttons' codes.
//
// Numbers on the screen come in two forms: the compact form of the resource displays (" 1.5K", with the
// leading blank of a one-digit mantissa) and the plain message form ("2", "1.50"). The preview writes
// its lines compact when the base is above 100 and plain otherwise, and its total compact from 100 up.
#pragma once

#include <string>

#include "runtime/context.h"

namespace fighters {

// Columns of the fighter table.
inline constexpr int kName = 0, kBodyFrame = 1, kHarvestFactor = 2, kVulcan = 3, kMissile = 4, kDrones = 5,
                     kFuel = 6, kShield = 9;
// The base damage column of the fighter level table (row level + 1).
inline constexpr int kBaseDamage = 3;
// The six harvest resources; their mission codes are the index + 1.
inline constexpr int kResources = 6;
inline constexpr int kStardust = 4, kGold = 5;

// "Base Damage: " d " x" m, a line feed, "= Total:" d x m, with d the base damage of the computer level
// and m 1 + the fighter powerups held.
[[nodiscard]] std::string scr_getFighterString(rt::Context& c, double level);

// A cell of the fighter table as a number; 0 for a type with no row.
[[nodiscard]] double fighter_cell(rt::Context& c, double type, int column);

struct HarvestPreview {
    std::string base, type_bonus, all_bonus, total, time;
};
// The preview of a harvest of `resource` (-1 none) by a fighter with harvest factor `factor`.
[[nodiscard]] HarvestPreview harvest_preview(rt::Context& c, int resource, double factor);

} // namespace fighters
