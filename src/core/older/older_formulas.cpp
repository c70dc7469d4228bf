/*
 * Computes older prices, damage, power levels, names and ranks from small fixed tables and from
 * stats and balance values read through the context. A value function takes plain arguments and
 * returns its result; the script of the same name near the end reads its arguments, calls the
 * value function and hands the result to `report`, which traces it. Numbers from outside are
 * brought into range before they index a table, and the damage and price curves end in
 * `as_finite`. `updateArmsBonuses` differs: it writes the global weapon multipliers and the bonus
 * fields of the ships, starting afresh on each call.
 */
#include "core/older/older_formulas.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "base/number.h"
#include "base/whole.h"
#include "core/common/utilities.h"
#include "core/state/globals.h"
#include "core/state/player_classes.h"
#include "core/state/ship_fields.h"
#include "core/state/stat_readers.h"

namespace {

// Indexed by level - 1, like the two bonus tables below, so entry 10 belongs to level 11. The
// amounts must stay ascending because `incGetLevels` searches from the top down.
constexpr std::array<double, 11> kPowerLevelReqs = {0, 5, 10, 25, 50, 100, 200, 400, 800, 1600, 3200};
constexpr std::array<double, 11> kDamageBonus = {0, 0.01, 0.02, 0.05, 0.1, 0.25, 0.5, 1, 2, 4, 8};
// The bonuses of `kDamageBonus` times 100 (level 6: 0.25 and 25). The two tables must change
// together.
constexpr std::array<double, 11> kDamageBonusPercent = {0, 1, 2, 5, 10, 25, 50, 100, 200, 400, 800};
// Exponents for `incGetAbilityCost`, indexed by the level itself from 0, not by level - 1.
constexpr std::array<double, 10> kAbilityPowers = {1, 8, 16, 32, 48, 64, 82, 128, 192, 256};

// Weapon k is paid in resource k, so "homing" at 2 costs "purpline". The numeric damage types and
// the multipliers in `updateArmsBonuses` follow the same order.
constexpr std::array<std::string_view, 4> kWeapons = {"beam", "vulcan", "homing", "turret"};
constexpr std::array<std::string_view, 4> kResources = {"greenium", "reddite", "purpline", "bluekon"};

// `above` is an exclusive bound: the rank begins just past it.
struct Rank {
    double above;
    std::string_view name;
    int picture;
};
// Must stay in descending order, since `getRankNW` takes the first match. Experience 95 passes the
// bounds 500 to 100 and stops at 90, "Commander". In ascending order everyone above 5 would be a
// "Wing Pilot".
constexpr Rank kRanks[] = {
    {500, "Nonary Admiral", 15},  {400, "Fleet Admiral", 14},
    {350, "Admiral", 13},         {300, "Vice Admiral", 12},
    {250, "Rear Admiral", 11},    {200, "2nd Rear Admiral", 10},
    {150, "3rd Rear Admiral", 9}, {100, "Captain", 8},
    {90, "Commander", 7},         {70, "Lieutenant Commander", 6},
    {50, "Chief Seargeant", 5},   {30, "Master Seargeant", 4},
    {20, "Seargeant", 3},         {10, "Wing Leader", 2},
    {5, "Wing Pilot", 1},
};

// A power-level table read by level 1 to 11.
[[nodiscard]] double by_power_level(const std::array<double, 11>& table, double level) {
    // The clamp keeps the index within 0 to 10. Level 3.9 becomes 3 and reads entry 2, which is 10
    // in `kPowerLevelReqs`.
    long long l = base::to_whole(level);
    if (l < 1) l = 1;
    if (l > 11) l = 11;
    return table[static_cast<std::size_t>(l - 1)];
}

// The index 0 to 3 a number names, or -1 (2.5 names none).
[[nodiscard]] int small_index(double v, int count) {
    // Compares as floating point without converting `v` first, so fractions, NaN and huge values
    // simply match nothing. `count` must not exceed the size of the table the caller then indexes.
    for (int k = 0; k < count; ++k)
        if (v == k) return k;
    return -1;
}

// A stat key with a number appended, as the older per-slot keys are formed ("drone_base3").
[[nodiscard]] std::string numbered_key(std::string_view key, double n) {
    return std::string(key) + base::format_number(n);
}

// A cell of the older per-ship drone and ability tables. They were never shipped with this client.
[[nodiscard]] double older_table_cell() {
    // Callers keep the table's place in their formulas, so a product with this cell is 0, or NaN
    // where the other factor overflowed; `as_finite` turns that into 0 too.
    return 0;
}

// The stat owner of a player ship: "self" for the local ship, the class of a partner slot.
[[nodiscard]] std::string_view owner_of(rt::Context& c, rt::InstanceId ship) {
    // Tested first, so the local ship reads its stats as "self" even if a partner slot holds the
    // same id.
    if (ship == c.g->local_ship) return "self";
    // Slot and class share one index, so `kPlayerClasses` needs an entry for each slot.
    for (std::size_t slot = 0; slot < c.g->network_ship.size(); ++slot)
        if (ship == c.g->network_ship[slot]) return kPlayerClasses[slot];
    // The empty text means no player owns the ship; `incGetDamageDrone` tests for it.
    return {};
}

// The curves overflow for wild levels, and a missing base times an overflowed power is no number at all;
// a price or a damage is always a number, at most the largest one.
[[nodiscard]] double as_finite(double v) {
    if (std::isnan(v)) return 0;
    // Keeps the sign: minus infinity becomes the most negative finite number.
    if (std::isinf(v)) return std::copysign(std::numeric_limits<double>::max(), v);
    return v;
}

[[nodiscard]] double arg(const rt::ScriptArgs& a, std::size_t i) {
    return base::to_number(a[i]);
}

void report(rt::Context& c, std::string_view name, std::string_view value) {
    trace(c, std::string(name) + " = " + std::string(value));
}
void report(rt::Context& c, std::string_view name, double value) {
    report(c, name, base::format_number(value));
}

} // namespace

// --- damage and price curves ---------------------------------------------------------------------------

double incGetDamage(double a, double b) {
    return as_finite(a * b);
}

double incGetDamageVulc(rt::Context& c, double a, double b) {
    // The weapon variants differ in the balance key alone. The key is read on each call, so a
    // changed balance value counts from the next call on.
    return as_finite(a * b * getBalanceStat(c, "vulcanDamageBase"));
}

double incGetDamageHoming(rt::Context& c, double a, double b) {
    return as_finite(a * b * getBalanceStat(c, "homingDamageBase"));
}

double incGetDamageBeam(rt::Context& c, double a, double b) {
    return as_finite(a * b * getBalanceStat(c, "beamDamageBase"));
}

double incGetDamageTurret(rt::Context& c, double a, double b) {
    return as_finite(a * b * getBalanceStat(c, "turretDamageBase"));
}

double incGetCost(rt::Context& c, double base, double ratio, double level) {
    const double k = c.g->purchase_increment;
    // The sum of k successive powers of the ratio: ratio 2 and k = 3 give (8 - 1) / 1 = 7, which
    // is 1 + 2 + 4. A ratio of 1 would divide 0 by 0 here, and `as_finite` would turn that into a
    // price of 0, hence the separate case.
    const double levels = ratio == 1 ? k : (std::pow(ratio, k) - 1) / (ratio - 1);
    // Level 1 has the power 0, so it costs base × 100. Base 5, ratio 2, level 1 and three levels
    // make 500 × 7 = 3500.
    return as_finite(base * 100 * std::pow(ratio, level - 1) * levels);
}

double incGetDroneCostNoIncrement(rt::Context& c, double drone, double level, double count) {
    double b = getPlayerStat(c, numbered_key("drone_base", drone), "self");
    if (b == 0) b = older_table_cell();
    // The exponent is the level itself, not level - 1 as in `incGetCost`. A base of 20 at level 0
    // with count 2 costs 200 × 0.21 / 0.1 = 420.
    return as_finite(b * 10 * std::pow(1.1, level) * (std::pow(1.1, count) - 1) / 0.1);
}

double incGetDroneCost(rt::Context& c, double drone, double level) {
    return incGetDroneCostNoIncrement(c, drone, level, c.g->purchase_increment);
}

double incGetAbilityCost(rt::Context& c, double /*ship_type*/, double /*ability*/, double level) {
    const long long l = base::to_whole(level);
    // The test for more than 9 and the floor at 0 keep the index inside the ten entries. Level 9.7
    // reads as 9 and gives 256; level 10 gives 312 and level 11 gives 624.
    const double power =
        l > 9 ? 312 * static_cast<double>(l - 9) : kAbilityPowers[static_cast<std::size_t>(l < 0 ? 0 : l)];
    return as_finite(older_table_cell() * std::pow(c.g->inc_exponent, power) * 100);
}

std::optional<double> incGetDamageDrone(rt::Context& c, double drone, double multiplier,
                                        rt::InstanceId ship) {
    // The world is asked before `owner_of`, which only compares ids and would still match a
    // destroyed ship whose id remains in a slot.
    if (ship == 0 || !c.world.find(ship)) return std::nullopt;
    const std::string_view owner = owner_of(c, ship);
    if (owner.empty()) return std::nullopt;
    const double own_base = getPlayerStat(c, numbered_key("drone_base", drone), owner);
    double base = own_base * multiplier;
    double kind = 0;
    // Tests the stat and not the product, so a multiplier of 0 does not switch to the table.
    if (own_base == 0) {
        base = older_table_cell() * multiplier;
        kind = older_table_cell();
    }
    const std::string_view boost = kind == 0 || kind == 2 ? "energyDamageBoost" : "impactDamageBoost";
    // The boost is a fraction added to 1: base 50, multiplier 2 and boost 0.25 give 100 × 1.25 =
    // 125.
    return as_finite(base * (1 + getPlayerStat(c, boost, owner)));
}

// --- power levels --------------------------------------------------------------------------------------

int incGetLevels(double amount) {
    // Searches down from level 11, so the first requirement met is the highest. Amount 30 fails 50
    // and meets 25, which is level 4. Amounts below 5, negative ones and NaN fall through to 1.
    for (int level = 11; level > 1; --level)
        if (amount >= kPowerLevelReqs[static_cast<std::size_t>(level - 1)]) return level;
    return 1;
}

double incGetPowerLevelReqs(double level) {
    return by_power_level(kPowerLevelReqs, level);
}

double getDamageBonusMult(double level) {
    return by_power_level(kDamageBonus, level);
}

double getDamageBonusMultDraw(double level) {
    return by_power_level(kDamageBonusPercent, level);
}

// --- market and resources ------------------------------------------------------------------------------

double getSecretShopCost(rt::Context& c, double rarity) {
    static constexpr std::array<std::string_view, 4> kMultipliers = {"commonKarmaMult", "uncommonKarmaMult",
                                                                     "rareKarmaMult", "mythicKarmaMult"};
    // The premium is added after the rarity's multiplier and is not scaled by it: multiplier 2,
    // cost 50 and premium 10 give 110.
    const double premium = getBalanceStat(c, "blackMarketPremium");
    const int r = small_index(rarity, 4);
    if (r < 0) return 100 + premium;
    return getBalanceStat(c, kMultipliers[static_cast<std::size_t>(r)]) *
               getBalanceStat(c, "powerupKarmaCostOffColor") +
           premium;
}

double getResourceByNumber(rt::Context& c, double number) {
    // The order is the numbering callers use; its first four entries match `kResources`. The count
    // given to `small_index` must follow the size of this table.
    static constexpr std::array<std::string_view, 6> kKeys = {"greenium", "reddite",    "purpline",
                                                              "bluekon",  "experience", "karma"};
    const int n = small_index(number, 6);
    return n < 0 ? 0 : getPlayerStat(c, kKeys[static_cast<std::size_t>(n)], "self");
}

std::string_view getResourceReq(std::string_view weapon) {
    for (std::size_t k = 0; k < kWeapons.size(); ++k)
        if (weapon == kWeapons[k]) return kResources[k];
    // Names were tried above; what is left must be a number, so other text never reaches the index
    // lookup. "2" gives "purpline", "2.5" gives nothing.
    if (!base::is_number(weapon)) return {};
    const int n = small_index(base::to_number(weapon), 4);
    return n < 0 ? std::string_view{} : kResources[static_cast<std::size_t>(n)];
}

// --- names ---------------------------------------------------------------------------------------------

std::string_view getDamageTypeName(double type) {
    static constexpr std::array<std::string_view, 4> kNames = {"Beam", "Vulcan", "Homing", "Turret"};
    const int t = small_index(type, 4);
    return t < 0 ? std::string_view{} : kNames[static_cast<std::size_t>(t)];
}

std::string_view getDamageTypeNameLowercase(double type) {
    const int t = small_index(type, 4);
    return t < 0 ? std::string_view{} : kWeapons[static_cast<std::size_t>(t)];
}

// The match is exact, so "Beam" with a capital gives the empty text. The views returned point to
// string literals and stay valid after the call.
std::string_view getDroneMunitionName(std::string_view weapon) {
    if (weapon == "vulcan") return "Impacts";
    if (weapon == "beam") return "Blasts";
    if (weapon == "homing") return "Beams";
    if (weapon == "turret") return "Bounces";
    return {};
}

namespace {
[[nodiscard]] int code_position(std::string_view letter) {
    // The length is tested first, so `letter[0]` is read only when there is exactly one character.
    if (letter.size() != 1 || letter[0] < 'a' || letter[0] > 'l') return -1;
    return letter[0] - 'a';
}
} // namespace

int getCodeCoordX(std::string_view letter) {
    const int p = code_position(letter);
    // Letter "f" is position 5: column 5 % 3 = 2, row 5 / 3 = 1.
    return p < 0 ? -1 : p % 3;
}

int getCodeCoordY(std::string_view letter) {
    const int p = code_position(letter);
    // The test for -1 is needed: -1 / 3 is 0 in C++, which would pass for the first row.
    return p < 0 ? -1 : p / 3;
}

std::string getRankNW(double experience) {
    // The comparison is strict: exactly 10 is still "Wing Pilot#1".
    for (const Rank& r : kRanks)
        if (experience > r.above) return std::string(r.name) + "#" + std::to_string(r.picture);
    return "Pilot#0";
}

// --- arms bonuses --------------------------------------------------------------------------------------

void updateArmsBonuses(rt::Context& c) {
    Globals& g = *c.g;
    // The loops below add to these, so without the reset each call would pile its bonuses on the
    // last ones.
    g.beamMult = g.vulcanMult = g.homingMult = g.turretMult = 1;
    // In the order of ship types 0 to 3, which index it below.
    const std::array<double*, 4> multipliers = {&g.beamMult, &g.vulcanMult, &g.homingMult, &g.turretMult};

    const auto update = [&](rt::InstanceId ship_id) {
        rt::Instance* ship = c.world.find(ship_id);
        if (!ship) return;
        const std::string_view owner = owner_of(c, ship_id);
        const double ship_type = getPlayerStat(c, "ship_type", owner);
        // A ship type outside 0 to 3 gives -1: the ship still gets its own bonus but raises no
        // multiplier.
        const int kind = small_index(ship_type, 4);
        double bonus = 0;
        for (int i = 0; i < g.upgrades_count; ++i) {
            const double power = getPlayerStat(c, "arms" + std::to_string(i), owner);
            if (power == 0) continue;
            // Power 30 is level 4, a bonus of 0.05. Two such arms on a ship of type 1 give it 0.1
            // and add 0.1 to `vulcanMult`, which ships of that type share.
            const double add = getDamageBonusMult(incGetLevels(power));
            bonus += add;
            if (kind >= 0) *multipliers[static_cast<std::size_t>(kind)] += add;
        }
        // Only ships with the `ArmsBonusShip` part can store the bonus; others have still counted
        // towards the multipliers.
        if (auto* s = dynamic_cast<ArmsBonusShip*>(ship)) {
            s->_arms_damage_bonus = bonus;
            s->_arms_damage_type = base::to_int(ship_type);
        }
    };
    for (const rt::InstanceId ship : g.network_ship)
        update(ship);
    update(g.local_ship);
}

// --- the scripts the server can name -------------------------------------------------------------------

void incGetDamage(rt::Context& c, const rt::ScriptArgs& a) {
    // The inner call has two numbers and so picks the value overload, not this script again.
    report(c, "incGetDamage", incGetDamage(arg(a, 0), arg(a, 1)));
}
void incGetDamageVulc(rt::Context& c, const rt::ScriptArgs& a) {
    report(c, "incGetDamageVulc", incGetDamageVulc(c, arg(a, 0), arg(a, 1)));
}
void incGetDamageHoming(rt::Context& c, const rt::ScriptArgs& a) {
    report(c, "incGetDamageHoming", incGetDamageHoming(c, arg(a, 0), arg(a, 1)));
}
void incGetDamageBeam(rt::Context& c, const rt::ScriptArgs& a) {
    report(c, "incGetDamageBeam", incGetDamageBeam(c, arg(a, 0), arg(a, 1)));
}
void incGetDamageTurret(rt::Context& c, const rt::ScriptArgs& a) {
    report(c, "incGetDamageTurret", incGetDamageTurret(c, arg(a, 0), arg(a, 1)));
}
void incGetCost(rt::Context& c, const rt::ScriptArgs& a) {
    report(c, "incGetCost", incGetCost(c, arg(a, 0), arg(a, 1), arg(a, 2)));
}
void incGetDroneCostNoIncrement(rt::Context& c, const rt::ScriptArgs& a) {
    report(c, "incGetDroneCostNoIncrement", incGetDroneCostNoIncrement(c, arg(a, 0), arg(a, 1), arg(a, 2)));
}
void incGetDroneCost(rt::Context& c, const rt::ScriptArgs& a) {
    report(c, "incGetDroneCost", incGetDroneCost(c, arg(a, 0), arg(a, 1)));
}
void incGetAbilityCost(rt::Context& c, const rt::ScriptArgs& a) {
    // The level is the third argument; the first two hold their places although the price ignores
    // them.
    report(c, "incGetAbilityCost", incGetAbilityCost(c, arg(a, 0), arg(a, 1), arg(a, 2)));
}
void incGetDamageDrone(rt::Context& c, const rt::ScriptArgs& a) {
    const rt::InstanceId ship = base::to_whole(arg(a, 2));
    const std::optional<double> damage = incGetDamageDrone(c, arg(a, 0), arg(a, 1), ship);
    // "none" keeps a ship without an owner apart from a damage of 0.
    report(c, "incGetDamageDrone", damage ? base::format_number(*damage) : std::string("none"));
}
void incGetLevels(rt::Context& c, const rt::ScriptArgs& a) {
    report(c, "incGetLevels", incGetLevels(arg(a, 0)));
}
void incGetPowerLevelReqs(rt::Context& c, const rt::ScriptArgs& a) {
    report(c, "incGetPowerLevelReqs", incGetPowerLevelReqs(arg(a, 0)));
}
void getDamageBonusMult(rt::Context& c, const rt::ScriptArgs& a) {
    report(c, "getDamageBonusMult", getDamageBonusMult(arg(a, 0)));
}
void getDamageBonusMultDraw(rt::Context& c, const rt::ScriptArgs& a) {
    report(c, "getDamageBonusMultDraw", getDamageBonusMultDraw(arg(a, 0)));
}
void getSecretShopCost(rt::Context& c, const rt::ScriptArgs& a) {
    report(c, "getSecretShopCost", getSecretShopCost(c, arg(a, 0)));
}
void getResourceByNumber(rt::Context& c, const rt::ScriptArgs& a) {
    report(c, "getResourceByNumber", getResourceByNumber(c, arg(a, 0)));
}
void getResourceReq(rt::Context& c, const rt::ScriptArgs& a) {
    // Passed on as text, because a weapon may be given by name or by number.
    report(c, "getResourceReq", getResourceReq(a[0]));
}
void getDamageTypeName(rt::Context& c, const rt::ScriptArgs& a) {
    report(c, "getDamageTypeName", getDamageTypeName(arg(a, 0)));
}
void getDamageTypeNameLowercase(rt::Context& c, const rt::ScriptArgs& a) {
    report(c, "getDamageTypeNameLowercase", getDamageTypeNameLowercase(arg(a, 0)));
}
void getDroneMunitionName(rt::Context& c, const rt::ScriptArgs& a) {
    report(c, "getDroneMunitionName", getDroneMunitionName(a[0]));
}
void getCodeCoordX(rt::Context& c, const rt::ScriptArgs& a) {
    report(c, "getCodeCoordX", static_cast<double>(getCodeCoordX(a[0])));
}
void getCodeCoordY(rt::Context& c, const rt::ScriptArgs& a) {
    report(c, "getCodeCoordY", static_cast<double>(getCodeCoordY(a[0])));
}
void getRankNW(rt::Context& c, const rt::ScriptArgs& a) {
    report(c, "getRankNW", getRankNW(arg(a, 0)));
}
void updateArmsBonuses(rt::Context& c, const rt::ScriptArgs&) {
    updateArmsBonuses(c);
}
