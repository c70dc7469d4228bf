/*
 * Carries out ship commands by turning a class text into a ship, then either changing that ship's
 * fields or sending it an operation. Three lookups serve the commands, and each result goes
 * through a find that gives null for an id with no ship behind it, so stale ids in the slots do no
 * harm here. The local ship is reached through the shared `local_ship` id instead of a class.
 */
#include "battle/ships/commands/partner_commands.h"

#include <cstddef>

#include "base/number.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/common/utilities.h"
#include "core/net/net_senders.h"
#include "core/state/globals.h"
#include "core/state/player_classes.h"
#include "core/state/ship_ops.h"

namespace {

obj_ship_base* ship_of(rt::Context& c, rt::InstanceId id) {
    return c.world.find_as<obj_ship_base>(id);
}

// The ship fires its next shot with this critical level (0 a normal shot).
void fire_with(rt::Context& c, obj_ship_base* ship, double critical) {
    if (!ship) return;
    // The level is left on the ship and not passed with the call, so it must be written before the
    // fire operation runs.
    ship->_critical = critical;
    c.world.call(ship->id(), ship_ops::kFire, nullptr);
}

void order_by_rule_a(rt::Context& c, std::string_view player_class, int op) {
    if (obj_ship_base* ship = ship_of(c, ship_of_rule_a(c, player_class, true)))
        c.world.call(ship->id(), op, nullptr);
}

void destroy_partner_ships(rt::Context& c) {
    for (std::size_t slot = 0; slot < kPlayerClasses.size(); ++slot)
        destroy_slot_ship(c, static_cast<int>(slot));
}

} // namespace

void destroy_slot_ship(rt::Context& c, int slot) {
    // The range test comes before the cast to an unsigned index, where a negative slot would
    // become a huge one.
    if (slot < 0 || slot >= static_cast<int>(c.g->network_ship.size())) return;
    if (obj_ship_base* ship = ship_of(c, c.g->network_ship[static_cast<std::size_t>(slot)]))
        c.world.destroy(ship);
}

void bhv_autoAttackButton(rt::Context& c, const rt::ScriptArgs& a) {
    // Only the exact text "1" makes the tap critical; any other text fires a normal shot.
    fire_with(c, ship_by_class_rule_b(c, a[0]), a[1] == "1" ? 1 : 0);
}

void bhv_afC(rt::Context& c, const rt::ScriptArgs& a) {
    if (c.g->in_transition != 0) return;
    // The level comes first and the class second here, the reverse of the tap command, and the
    // level is read as a number.
    fire_with(c, ship_of(c, ship_of_rule_a(c, a[1], false)), base::to_number(a[0]));
}

void bhv_sub(rt::Context& c, const rt::ScriptArgs& a) {
    order_by_rule_a(c, a[0], ship_ops::kToRearRank);
}

void bhv_prom(rt::Context& c, const rt::ScriptArgs& a) {
    order_by_rule_a(c, a[0], ship_ops::kToFrontRank);
}

void bhv_shieldImpacted(rt::Context& c, const rt::ScriptArgs& a) {
    obj_ship_base* ship = ship_of(c, getShipFromClass(c, a[0]));
    if (!ship) return;
    ship->current_shields -= 1;
    ship->shield_impact = obj_ship_base::kShieldFlashSteps;
}

void bhv_resPlayer(rt::Context& c, const rt::ScriptArgs&) {
    // Sent to the type name and not to one id, so the whole ship family receives it, the local
    // ship included.
    c.world.call(obj_ship_base::kTypeName, ship_ops::kRespawn);
}

void bhv_setwmt(rt::Context& c, const rt::ScriptArgs& a) {
    const rt::InstanceId ship = getShipFromClass(c, a[0]);
    trace(c, "spawning wingmate drone");
    if (ship != rt::kNoone) c.world.call(ship, ship_ops::kRecreateDrones, nullptr);
}

void bhv_resetShip(rt::Context& c, const rt::ScriptArgs&) {
    obj_ship_base* ship = ship_of(c, c.g->local_ship);
    if (!ship) return;
    ship->x = c.g->center_lane;
    ship->y = c.g->front_rank;
    // Both remaining distances are zeroed along with the position, so that no unfinished move
    // carries the ship away from the centre lane.
    ship->distance_remaining = 0;
    ship->v_distance_remaining = 0;
    ship->image_index = 0;
    c.world.call(ship->_arms_pkg, package_ops::kRespawn, ship);
}

void bhv_FinishEntry(rt::Context& c, const rt::ScriptArgs& a) {
    // The reply goes out before the lane is examined, so the server gets it even when there is no
    // local ship or no move to make.
    gNetworkInput(c, "sm_finishEntry");
    const std::string_view lane = a[0];
    // Lane "1" moves left and "3" moves right; any other text, "2" included, gives -1 and the ship
    // stays where it is.
    const int op = lane == "1" ? ship_ops::kLaneLeft : lane == "3" ? ship_ops::kLaneRight : -1;
    if (op >= 0 && ship_of(c, c.g->local_ship)) c.world.call(c.g->local_ship, op, nullptr);
}

void bhv_playerDead(rt::Context& c, const rt::ScriptArgs&) {
    destroy_partner_ships(c);
    // The badge is not a ship, so destroying the slots' ships leaves it and it is removed
    // separately, if it still exists.
    if (rt::Instance* badge = c.world.find(c.g->wingmate_profile)) c.world.destroy(badge);
    c.g->wingmate_class.clear();
}

void bhv_clearShips(rt::Context& c, const rt::ScriptArgs&) {
    // Unlike `bhv_playerDead`, this also destroys the local ship, and it leaves the wingmate's
    // badge and class as they are.
    destroy_partner_ships(c);
    if (obj_ship_base* ship = ship_of(c, c.g->local_ship)) c.world.destroy(ship);
}
