/*
 * Finds a ship's pods by following instance ids, and spawns ships with the pod level already in
 * the owner's stats, so the stat command has to come before the spawn.
 */
#include "support/premium_pods.h"

#include "battle/ships/arms/obj_arms_pkg_a1.h"
#include "battle/ships/arms/obj_arms_premium.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/net/dispatch.h"
#include "core/state/ship_ops.h"

namespace test {

obj_arms_premium* pods_of(rt::Context& c, const obj_ship_base& ship) {
    const auto* package = c.world.find_as<obj_arms_pkg_a1>(ship._arms_pkg);
    return package ? c.world.find_as<obj_arms_premium>(package->_premium_arms) : nullptr;
}

obj_ship_base* spawn_ship_with_three_pods(rt::Context& c, const std::string& owner, int lane) {
    (void)run_script_command(c, {"bhv_sps", "pt_al", "3", owner});
    obj_ship_base* ship = owner == "setup" ? spawnLocalShip(c) : spawnNetworkShip(c, owner, 0.0);
    if (!ship) return nullptr;
    // Lane 2, like any value besides 1 and 3, gets no order and leaves the ship in the centre.
    if (lane == 1) c.world.call(ship->id(), ship_ops::kLaneLeft);
    if (lane == 3) c.world.call(ship->id(), ship_ops::kLaneRight);
    return ship;
}

} // namespace test
