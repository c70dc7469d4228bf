/*
 * Gathers the stats of a hit from its owner, the balance table and the global state, lets the pure
 * rules work out the damage, then lands it and shows the number. Hits by the local player also
 * build up four running tallies in the globals. `updateDamageDealt` later turns these into one log
 * message and empties them, while the free cast is a separate roll.
 */
#include "battle/ships/arms/older_damage.h"

#include <array>
#include <string>

#include "base/number.h"
#include "base/whole.h"
#include "battle/ships/arms/bounded_math.h"
#include "battle/ships/arms/deal_damage.h"
#include "battle/ships/arms/older_damage_rules.h"
#include "battle/ships/munitions/obj_munition_base.h"
#include "battle/ships/ship_lookup_rules.h"
#include "core/net/net_senders.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"

namespace {

// The critical draw is a real number from 0 up to (not including) 100; the free cast's a whole one from
// 0 to 100.
constexpr double kCriticalDraw = 100;
constexpr long long kFreecastDraw = 100;

// The tallies in the order of `older_tally_index`: beam, vulcan, homing, turret.
std::array<double*, 4> tallies(Globals& g) {
    // Hands out pointers so that callers can add to or clear the globals themselves. The log
    // message takes its field order from here too.
    return {&g.beam_damage, &g.vulcan_damage, &g.homing_damage, &g.turret_damage};
}

// The ship an owner flies, by the ship lookup rule; none when it is gone.
rt::InstanceId owner_ship(rt::Context& c, std::string_view owner) {
    const ShipRef ref = ship_by_rule_c(owner);
    const rt::InstanceId id = ref.kind == ShipRef::Kind::Local ? c.g->local_ship
                              : ref.kind == ShipRef::Kind::Slot
                                  ? c.g->network_ship[static_cast<std::size_t>(ref.slot)]
                                  : 0;
    // An id whose ship no longer exists becomes 0, so an enemy is not credited to a vanished ship.
    return c.world.find(id) ? id : 0;
}

} // namespace

// `x` and `y` place only the damage number; the hit itself lands at the munition's own position.
void dealDamage(rt::Context& c, obj_munition_base& munition, rt::Instance& enemy, std::string_view kind,
                double x, double y) {
    auto* fields = dynamic_cast<EnemyFields*>(&enemy);
    // Leaves before the random draw, so a dead target, or one without enemy fields, costs no roll
    // and changes no tally.
    if (!fields || !enemy.alive()) return;
    Globals& g = *c.g;
    const std::string_view owner = munition._owner;
    const OlderHit hit{.kind_damage = getPlayerStat(c, older_damage_stat(kind), owner),
                       .munition_damage = munition._damage,
                       .damage_min = g.damage_min,
                       .critical_chance = getPlayerStat(c, "criticalChance", owner),
                       .armor_broke = fields->_armor_broke != 0,
                       .armor_break_bonus = getBalanceStat(c, "armorBreakBonus"),
                       .target_matrix = g.target_matrix != 0,
                       .target_matrix_bonus = getBalanceStat(c, "targetMatrixBonus"),
                       .critical_multiplier = getPlayerStat(c, "criticalMultiplier", owner),
                       .dark_energy = g.dark_energy != 0,
                       .kind = kind};
    // One draw is taken for every hit that gets here, even at a critical chance of 0, so the
    // random sequence does not depend on the stats.
    const OlderHitDamage dealt = older_hit_damage(hit, c.random.random(kCriticalDraw));
    land_hit(c, enemy, *fields, dealt.damage, munition.x, munition.y, false);
    const int tally = older_tally_index(kind);
    // The index test must come before the cast, since -1 for an unknown kind would index far
    // outside the array. Hits lifted to the floor are dealt but not counted.
    if (owner == "self" && !dealt.raised_to_min && tally >= 0) {
        double& sum = *tallies(g)[static_cast<std::size_t>(tally)];
        sum = damage_plus(sum, dealt.damage);
    }
    show_damage_number(c, x, y, base::to_int(munition.critical), dealt.damage);
    fields->dps_ship = owner_ship(c, owner);
}

void updateDamageDealt(rt::Context& c) {
    Globals& g = *c.g;
    // Below the thresholds the tallies are kept and go on growing: a lone vulcan tally of 0.3
    // waits until it passes 0.5. Once one tally is due, all four are sent and cleared.
    if (!damage_log_due(g.beam_damage, g.vulcan_damage, g.homing_damage, g.turret_damage)) return;
    std::string message = "sm_logDamage";
    for (double* sum : tallies(g)) {
        message += "," + base::format_number(*sum);
        *sum = 0;
    }
    gNetworkInput(c, message);
}

int checkFreecast(rt::Context& c) {
    if (!freecast_happens(c.random.irandom(kFreecastDraw), getPlayerStat(c, "freecastChance", "self")))
        return 0;
    gNetworkInput(c, "bhv_Freecast");
    return 1;
}
