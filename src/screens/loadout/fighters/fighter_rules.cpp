/*
 * Turns fighter and level tables, player stats and balance stats into the numbers and texts a
 * fighter screen displays. Nothing here writes to the globals; the functions read the context and
 * return values. Table cells pass through a number conversion before any arithmetic, and results
 * become text last, so rounding for display never feeds back into a sum.
 */
#include "screens/loadout/fighters/fighter_rules.h"

#include <cmath>

#include "base/number.h"
#include "base/whole.h"
#include "battle/level/flow/formation_rules.h"
#include "core/rules/award_rules.h"
#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "screens/loadout/drones/drone_rules.h"
#include "screens/loadout/fighters/hangar_clock.h"

namespace fighters {

double fighter_cell(rt::Context& c, double type, int column) {
    // The row is looked up by type instead of being computed from it, and a missing row yields 0,
    // so callers can do arithmetic without a check.
    const std::optional<long long> row = drones::row_named(c.g->fighter_data, type);
    return row ? base::to_number(c.g->fighter_data.at(*row, column)) : 0;
}

std::string scr_getFighterString(rt::Context& c, double level) {
    // Level 0 reads row 1, level 4 reads row 5.
    const long long row = base::to_whole(level) + 1;
    const double d = base::to_number(c.g->fighter_cost_data.at(row, kBaseDamage));
    const double m = 1 + getPlayerStat(c, "f_lvl", "self");
    return "Base Damage: " + getNumberString(d) + " x" + base::format_number(m) +
           "\n= Total:" + getNumberString(d * m);
}

HarvestPreview harvest_preview(rt::Context& c, int resource, double factor) {
    const double all = getPlayerStat(c, "pu_gg", "self");
    // Powerups (or none chosen) come two at a time, with the bonuses added as they are.
    double base_amount = 2, type_bonus = factor, all_bonus = all;
    // Here both bonuses are fractions of the base: gold with a scale of 3, a factor of 0.5 and a
    // stat of 0.1 gives 300, +150, +30 and a total of 480.
    if (resource == kStardust || resource == kGold) {
        base_amount = resource == kGold ? 100 * enemy_gold_scale(c.g->level)
                                        : std::ceil(scr_getPrestigeAward(scr_getNearestBoss(c)) / 20.0);
        type_bonus = base_amount * factor;
        all_bonus = base_amount * all;
    }
    const double total = base_amount + type_bonus + all_bonus;
    // The form follows the base, not v, so a small bonus beside a large base is still written
    // compact.
    auto text = [&](double v) { return base_amount > 100 ? getNumberString(v) : base::format_number(v); };
    const double ms = getPlayerStat(c, "fg_r", "self") * getBalanceStat(c, "fg_pu");
    return {text(base_amount), "+" + text(type_bonus), "+" + text(all_bonus),
            total < 100 ? base::format_number(total) : getNumberString(total), hangar::hrs_min_sec(ms)};
}

} // namespace fighters
