// The figures, prices and reveal flags of the ARMS and MISSILE screens.
//
// Both screens read one weapon table (arms or missiles), a row per weapon id + 1, and show its figures
// as texts, price the next choices in powerups and gems, and mark every weapon they show in the reveal
// flags, so the upgrade tree can darken the weapons the player has not met. Everything here is plain
// rules over a table and the player's numbers, so the screens, cards and trees share one reading.
#pragma once

#include <string>
#include <string_view>

#include "base/table.h"
#include "runtime/context.h"

namespace weapons {

// Columns of the arms and missile tables.
inline constexpr int kName = 0;
inline constexpr int kDamage = 1;
inline constexpr int kTaps = 2;       // arms: extra taps per shot
inline constexpr int kChance = 3;     // missiles: barrage chance in percent
inline constexpr int kMultiplier = 4; // arms: critical multiplier; missiles: barrage multiplier
inline constexpr int kGoldPrice = 5;
inline constexpr int kPowerupPrice = 6;
inline constexpr int kKind = 7;     // arms: "Shot" or "Beam"
inline constexpr int kInterval = 7; // missiles: steps between missiles
inline constexpr int kSprite = 8;
inline constexpr int kNextFirst = 9;
inline constexpr int kNextSecond = 10;

// The table row of a weapon id (ids come from the server as reals; junk becomes a row with no cells).
[[nodiscard]] long long row_of(double id);

// A cell of the weapon's row, as a number.
[[nodiscard]] double cell_number(const base::Table& table, double id, int column);

// The figures of one arms weapon as the detail view shows them.
struct ArmsFigures {
    std::string damage; // compact damage, " x 1+", powerups, " =", a line break, " Total: " and the total
    double taps = 0;    // taps per shot
    double multiplier = 0;
};
[[nodiscard]] ArmsFigures arms_figures(const base::Table& arms, double id, double powerups);

// The figures of one missile as the detail view shows them.
struct MissileFigures {
    std::string damage; // compact damage, " x 1+", powerups, " = Total: " and the total, one line
    double seconds = 0; // seconds per missile, from the table's interval as it stands
    double multiplier = 0;
    double rof = 30; // steps between missiles, 30 when the table says 0
    std::string dps; // compact damage per second, "0" for "No Missile"
    std::string fire_rate;
};
// `chance_bonus` is the player's own barrage chance, added to the row's.
[[nodiscard]] MissileFigures missile_figures(const base::Table& missiles, double id, double powerups,
                                             double chance_bonus);

// A powerup price rounded up to gems: a quarter, rounded up (0 is 0, 1 to 4 are 1, 5 is 2).
[[nodiscard]] double scr_getGemCost(double powerups);

// The powerup price of weapon `id` for a player who has `equipped`: nothing for a weapon priced in gold
// like the equipped one (a side step), otherwise the table's powerup price.
[[nodiscard]] double powerup_price(const base::Table& table, double id, double equipped);
[[nodiscard]] double gem_price(const base::Table& table, double id, double equipped);

// Marks weapon `index` as shown in the arms or missile flags. An index below 0, or at or past the
// table's item count, changes nothing. The flags are padded with "0" up to the index, and with `save`
// the whole text replaces the reveal file. The arms flags are also written to the debug output.
void scr_unlock_arms(rt::Context& c, long long index, bool save);
void scr_unlock_missiles(rt::Context& c, long long index, bool save);

} // namespace weapons
