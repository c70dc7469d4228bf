/*
 * Answers questions about the lanes by scanning one object family per test and comparing x for
 * exact equality. An object gliding between lanes therefore matches none of them. The tests only
 * read the world, so they can be called in any order, and the results hold just for the moment of
 * the call. The position tests share one search with different ship filters, and the empty lane
 * and last lane tests combine the simpler ones.
 */
#include "battle/ships/drones/ai_lane_tests.h"

#include <array>

#include "battle/ships/drops/obj_loot_base.h"
#include "core/state/enemy_fields.h"
#include "core/state/globals.h"
#include "core/state/ship_fields.h"

namespace {

constexpr const char* kShipFamily = "obj_ship_base";

bool any_at(rt::Context& c, const char* family, double x) {
    bool found = false;
    // The scan has no early exit, so the result is accumulated; a later object elsewhere must not
    // undo an earlier match.
    c.world.for_each(family, [&](rt::Instance& i) { found = found || i.x == x; });
    return found;
}

bool ship_is_auto(const rt::Instance& ship) {
    const auto* carrier = dynamic_cast<const ShotCarrier*>(&ship);
    // A ship that carries no shot fields counts as not automatic.
    return carrier && carrier->is_auto == 1;
}

std::array<double, 3> lane_xs(const rt::Context& c) {
    return {c.g->left_lane, c.g->center_lane, c.g->right_lane};
}

// The lane number of x when it is exactly a lane, else 0.
int lane_of(const rt::Context& c, double x) {
    const std::array<double, 3> lanes = lane_xs(c);
    if (x == lanes[1]) return 2;
    if (x == lanes[0]) return 1;
    if (x == lanes[2]) return 3;
    return 0;
}

// The lane of the oldest ship that passes `pick` and stands exactly on a lane, else `none`.
template <class Pick> int first_ship_lane(rt::Context& c, Pick pick, int none) {
    int lane = 0;
    c.world.for_each(kShipFamily, [&](rt::Instance& ship) {
        // The lane stays 0 while a matching ship is between lanes, so the search goes on to the
        // next one; the first ship found on a lane ends it.
        if (lane == 0 && pick(ship)) lane = lane_of(c, ship.x);
    });
    return lane == 0 ? none : lane;
}

} // namespace

bool ai_is_loot_coming(rt::Context& c, const rt::Instance& caller) {
    return any_at(c, obj_loot_base::kTypeName, caller.x);
}

bool ai_shot_in_lane(rt::Context& c, const rt::Instance& caller, double lane_x) {
    bool found = false;
    // The comparison is strict: a shot level with the caller no longer counts as coming.
    c.world.for_each(kBossShotType,
                     [&](rt::Instance& shot) { found = found || (shot.x == lane_x && shot.y < caller.y); });
    return found;
}

double ai_shot_coming(rt::Context& c, int lane) {
    const double lane_x = lane == 1 ? c.g->left_lane : lane == 3 ? c.g->right_lane : c.g->center_lane;
    double found = 0;
    bool seen = false;
    c.world.for_each(kBossShotType, [&](rt::Instance& shot) {
        // A separate flag marks the first match, because the y found may itself be 0 and a later
        // shot would then replace it.
        if (seen || shot.x != lane_x) return;
        seen = true;
        found = shot.y;
    });
    return found;
}

bool ai_is_ship_in_front(rt::Context& c, const rt::Instance& caller, int flag) {
    bool found = false;
    c.world.for_each(kShipFamily, [&](rt::Instance& ship) {
        if (ship.x != caller.x) return;
        const bool automatic = ship_is_auto(ship);
        // A flag other than 0 or 1 matches no ship.
        found = found || (automatic && flag == 1) || (!automatic && flag == 0);
    });
    return found;
}

bool ai_is_any_ship_in_front(rt::Context& c, const rt::Instance& caller, rt::InstanceId instance) {
    return caller.id() != instance && any_at(c, kShipFamily, caller.x);
}

int ai_get_owner_position(rt::Context& c) {
    // None is 0 here but 4 in the wingmate's test; `drone_rules::lane_choice` reads an owner's
    // lane of 0 as an order to stay.
    return first_ship_lane(
        c, [](const rt::Instance& ship) { return !ship_is_auto(ship); }, 0);
}

int ai_get_wingmate_position(rt::Context& c) {
    const rt::InstanceId local = c.g->local_ship;
    // The local ship is left out by its id and not by its class, so an automatic local ship is
    // left out as well.
    return first_ship_lane(
        c, [local](const rt::Instance& ship) { return ship.id() != local; }, kNoLane);
}

int ai_get_empty_position(rt::Context& c) {
    const std::array<double, 3> lanes = lane_xs(c);
    for (int k = 0; k < 3; ++k) {
        const double x = lanes[static_cast<std::size_t>(k)];
        // Dead boss modules count as enemies here, since the skip is turned off. With enemies on
        // the left and right lanes and a ship on the left, the result is 3.
        if (ai_enemy_at(c, x, false) && !any_at(c, kShipFamily, x)) return k + 1;
    }
    return kNoLane;
}

bool ai_is_enemy_in_lane(rt::Context& c, const rt::Instance& caller) {
    return ai_enemy_at(c, caller.x, false);
}

bool ai_only_wingmate_lane_remaining(rt::Context& c) {
    const int wingmate = ai_get_wingmate_position(c);
    // Without a wingmate on a lane the answer is no, even when the field is empty of enemies.
    if (wingmate == kNoLane) return false;
    const std::array<double, 3> lanes = lane_xs(c);
    for (int k = 0; k < 3; ++k)
        if (k + 1 != wingmate && ai_enemy_at(c, lanes[static_cast<std::size_t>(k)], false)) return false;
    return true;
}

bool ai_is_powerup_in_lane(rt::Context& c, const rt::Instance& caller) {
    return any_at(c, kPowerupEnemyFamily, caller.x);
}

bool ai_enemy_at(rt::Context& c, double x, bool skip_dead_modules) {
    bool found = false;
    c.world.for_each(kEnemyFamily, [&](rt::Instance& enemy) {
        if (found || enemy.x != x) return;
        const auto* fields = dynamic_cast<const EnemyFields*>(&enemy);
        // Both flags must be 1 for an enemy to be passed over, and one without these fields always
        // counts. The scan then goes on, so a live enemy at the same x is still found.
        if (skip_dead_modules && fields && fields->is_boss_module == 1 && fields->is_dead_module == 1) return;
        found = true;
    });
    return found;
}
