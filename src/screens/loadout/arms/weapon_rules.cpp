/*
 * Turns one weapon row plus the player's numbers into display texts, prices and reveal flags.
 * Lookups by weapon id go through row_of, which steps over the header row, so id 0 is row 1. The
 * gem price is derived from the powerup price, so both agree on which choices are free. The reveal
 * flags are the only state changed here.
 */
#include "screens/loadout/arms/weapon_rules.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "base/whole.h"
#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "core/state/work_files.h"

namespace weapons {

long long row_of(double id) {
    return base::to_whole(id) + 1;
}

double cell_number(const base::Table& table, double id, int column) {
    return base::to_number(table.at(row_of(id), column));
}

ArmsFigures arms_figures(const base::Table& arms, double id, double powerups) {
    const double damage = cell_number(arms, id, kDamage);
    ArmsFigures f;
    // The base counts once and each powerup adds it again: damage 200 with 3 powerups totals 200 *
    // 4 = 800.
    f.damage = getNumberString(damage) + " x 1+" + base::format_number(powerups) +
               " =\n Total: " + getNumberString(damage * (powerups + 1));
    f.taps = cell_number(arms, id, kTaps) + 1;
    f.multiplier = cell_number(arms, id, kMultiplier);
    return f;
}

MissileFigures missile_figures(const base::Table& missiles, double id, double powerups, double chance_bonus) {
    const double damage = cell_number(missiles, id, kDamage);
    const double interval = cell_number(missiles, id, kInterval);
    MissileFigures f;
    f.damage = getNumberString(damage) + " x 1+" + base::format_number(powerups) +
               " = Total: " + getNumberString(damage * (powerups + 1));
    f.seconds = interval / 30;
    f.multiplier = cell_number(missiles, id, kMultiplier);
    // A zero interval counts as 30 steps, which keeps the division for dps defined; the seconds
    // above still show 0.
    f.rof = interval == 0 ? 30 : interval;
    f.fire_rate = base::format_number(f.rof / 30) + " seconds per shot.";
    if (missiles.at(row_of(id), kName) == "No Missile") {
        f.dps = "0";
    } else {
        // Every launch may set off a barrage of (multiplier - 1) more missiles at the combined chance.
        const double chance = std::clamp(cell_number(missiles, id, kChance) + chance_bonus, 0.0, 100.0);
        // Damage 100, chance 20 and multiplier 6 give 100 + 0.2 * 5 * 100 = 200 per launch, and at
        // 15 steps per shot 400 per second.
        const double per_launch = damage + chance / 100 * (f.multiplier - 1) * damage;
        f.dps = getNumberString(per_launch * 30 / f.rof);
    }
    return f;
}

double scr_getGemCost(double powerups) {
    return std::ceil(powerups / 4);
}

double powerup_price(const base::Table& table, double id, double equipped) {
    // The equipped weapon matches its own gold price, so it is free as well.
    if (cell_number(table, id, kGoldPrice) == cell_number(table, equipped, kGoldPrice)) return 0;
    return cell_number(table, id, kPowerupPrice);
}

double gem_price(const base::Table& table, double id, double equipped) {
    return scr_getGemCost(powerup_price(table, id, equipped));
}

namespace {

// Sets flag `index`, padding the flags up to it; false when the index has no weapon row.
bool reveal(std::string& flags, const base::Table& table, long long index) {
    if (index < 0 || static_cast<unsigned long long>(index) >= table.item_count()) return false;
    const auto at = static_cast<std::size_t>(index);
    // Flags only grow: "11" with index 4 becomes "11000", then "11001", and earlier marks stay.
    if (flags.size() < at + 1) flags.resize(at + 1, '0');
    flags[at] = '1';
    return true;
}

} // namespace

void scr_unlock_arms(rt::Context& c, long long index, bool save) {
    if (!reveal(c.g->unlocked_arms, c.g->arms_data, index)) return;
    // Without save the mark lives in memory until a later saving call writes the whole text.
    if (save) c.files.write_work(kArmsRevealFile, c.g->unlocked_arms);
    c.log("File: " + c.g->unlocked_arms);
}

void scr_unlock_missiles(rt::Context& c, long long index, bool save) {
    if (!reveal(c.g->unlocked_missiles, c.g->missile_data, index)) return;
    if (save) c.files.write_work(kMissilesRevealFile, c.g->unlocked_missiles);
}

} // namespace weapons
