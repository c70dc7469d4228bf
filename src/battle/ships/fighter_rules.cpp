/*
 * Turns table cells into a fighter's numbers. `fighter_row` validates the type before it reads a
 * cell, then bounds the counts, so code that fires by them gets no more than the limits.
 */
#include "battle/ships/fighter_rules.h"

#include <algorithm>

#include "base/number.h"
#include "base/whole.h"

namespace {

constexpr int kNameColumn = 0;
constexpr int kLookColumn = 1;
constexpr int kVulcanColumn = 3;
constexpr int kMissileColumn = 4;
constexpr int kDronesColumn = 5;
constexpr int kShieldColumn = 9;
constexpr long long kMostDrones = 8; // a ship holds eight drones

} // namespace

bool table_has_item(const base::Table& table, long long row) {
    // Testing for 1 first keeps a negative row out of the unsigned cast.
    return row >= 1 && static_cast<std::size_t>(row) < table.rows();
}

FighterRow fighter_row(const base::Table& fighter_data, double type) {
    const long long row = base::to_whole(type);
    FighterRow out;
    // A type such as 2.5 equals no whole row, so it returns the defaults with `found` false.
    if (type != static_cast<double>(row) || !table_has_item(fighter_data, row)) return out;
    const auto cell = [&](int column) { return base::to_number(fighter_data.at(row, column)); };
    out.found = true;
    out.name = fighter_data.at(row, kNameColumn);
    out.look = cell(kLookColumn);
    out.vulcan = fighter_volley(cell(kVulcanColumn));
    out.missiles = fighter_volley(cell(kMissileColumn));
    // Clamped while still `long long`, so a huge cell becomes 8 before the narrowing to int.
    out.drones = static_cast<int>(std::clamp<long long>(base::to_whole(cell(kDronesColumn)), 0, kMostDrones));
    out.shield = cell(kShieldColumn);
    return out;
}

int fighter_volley(double cell) {
    return static_cast<int>(std::clamp<long long>(base::to_whole(cell), 0, kFighterMostVolley));
}

long long fighter_damage_row(int level, double f_cmp) {
    // A computer level of 3 reads row 4.
    return level == 0 ? 1 : base::to_whole(f_cmp) + 1;
}

FighterStats fighter_stats(double damage_cell, double powerup_level, double fd_x) {
    // With D = 10, P = 2 and M = 1.5 this gives 10, 3 and 180.
    return {damage_cell, powerup_level * fd_x, damage_cell * kFighterMissileDamageFactor * fd_x};
}

bool fighter_look_known(double look) {
    return look >= 0 && look < kFighterLooks && look == static_cast<double>(base::to_whole(look));
}
