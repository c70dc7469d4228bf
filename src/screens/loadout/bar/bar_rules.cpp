/*
 * Answers the menu bar's yes-or-no questions from the player's stats, the globals and the cost
 * tables, without changing them. upgrade_badges gathers the stats and hands them to two table
 * scans, one for weapons and one for computers. Without globals no badge lights.
 */
#include "screens/loadout/bar/bar_rules.h"

#include <cmath>

#include "base/number.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "screens/loadout/fighters/hangar_clock.h"

namespace bar {
namespace {

// A row number taken from a stat or a cell; a wild one becomes -1, which reads as an empty row.
long long row_of(double value) {
    // The range is checked before the cast, because converting a double that does not fit an
    // integer is undefined.
    if (!std::isfinite(value) || value < -1 || value > 1e6) return -1;
    return static_cast<long long>(std::trunc(value));
}

double cell(const base::Table& t, long long row, int col) {
    return base::to_number(t.at(row, col));
}

} // namespace

bool button_open(rt::Context& c, int index) {
    const double progress = getPlayerStat(c, "u_p", "self");
    switch (index) {
    case kMissile:
        return progress >= 1;
    case kDrone:
        return progress >= 2;
    case kFighter:
        return progress >= 3;
    case kSpace:
        // SPACE depends on prestige alone, so it can stay locked while SHOP is open.
        return c.g && c.g->prestige_count >= 1;
    case kShop:
        return progress >= 4;
    default:
        return true;
    }
}

bool arms_badge(const base::Table& data, double type, double gold, double powerups) {
    const long long equipped = row_of(type) + 1;
    const double tier = cell(data, equipped, 11);
    const double next_a = cell(data, equipped, 9), next_b = cell(data, equipped, 10);
    for (long long r = 1; r < static_cast<long long>(data.rows()); ++r) {
        // The scan starts at row 1, so a next choice of 0 matches nothing.
        const bool choosable = static_cast<double>(r) == next_a || static_cast<double>(r) == next_b;
        // Being a next choice is not enough: the row must be affordable in both gold and powerups
        // and stand on a higher tier than the equipped one.
        if (choosable && cell(data, r, 5) <= gold && cell(data, r, 11) > tier && cell(data, r, 6) <= powerups)
            return true;
    }
    return false;
}

bool cost_badge(const base::Table& costs, double installed, double gold, double powerups,
                bool last_row_counts) {
    const double installed_cost = cell(costs, row_of(installed) + 1, 0);
    long long last = static_cast<long long>(costs.rows()) - 1;
    // With 6 rows the scan ends at row 5, or at row 4 when the last row is left out, as for
    // fighters.
    if (!last_row_counts) --last;
    for (long long r = 1; r <= last; ++r) {
        // Only a row dearer than the installed level counts, so levels already passed do not light
        // the badge.
        const double cost = cell(costs, r, 0);
        if (cost <= gold && cell(costs, r, 1) <= powerups && cost > installed_cost) return true;
    }
    return false;
}

std::array<bool, 4> upgrade_badges(rt::Context& c) {
    if (!c.g) return {};
    const Globals& g = *c.g;
    auto own = [&](std::string_view key) { return getPlayerStat(c, key, "self"); };
    return {arms_badge(g.arms_data, own("a_type"), g.gold, own("s_lvl")),
            arms_badge(g.missile_data, own("m_type"), g.gold, own("m_lvl")),
            cost_badge(g.drone_cost_data, own("d_cmp"), g.gold, own("d_lvl"), true),
            cost_badge(g.fighter_cost_data, own("f_cmp"), g.gold, own("f_lvl"), false)};
}

bool harvest_badge(rt::Context& c) {
    if (!c.g) return false;
    for (int slot = 0; slot < hangar::kSlots; ++slot)
        if (hangar::ran_out(c, slot)) return true;
    return false;
}

} // namespace bar
