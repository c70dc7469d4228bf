/*
 * Runs the server's burst orders: the slot text is checked, the class gives the ship, and the
 * ship's slot gives the drone, which is moved and told to fire. Both commands share this path and
 * differ only in the critical mark. A failure at any step ends the command before anything is
 * changed.
 */
#include "battle/ships/drones/drone_commands.h"

#include <optional>
#include <string_view>

#include "base/number.h"
#include "base/whole.h"
#include "battle/ships/drones/drone_rules.h"
#include "battle/ships/drones/obj_drone.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/state/globals.h"

namespace {

// The slot a command names: a whole number from 0 to 7, else none.
std::optional<std::size_t> slot_of(std::string_view text) {
    const std::optional<long long> slot = base::to_whole_number(text);
    // The range is checked on the wide integer, before the cast, so the result can index
    // `my_drone` directly.
    if (!slot || *slot < 0 || *slot >= drone_rules::kSlots) return std::nullopt;
    return static_cast<std::size_t>(*slot);
}

void drone_burst(rt::Context& c, const rt::ScriptArgs& a, bool critical) {
    if (c.g->in_transition != 0) return;
    const std::optional<std::size_t> slot = slot_of(a[0]);
    if (!slot) return;
    const auto* ship = c.world.find_as<obj_ship_base>(ship_of_rule_a(c, a[2], false));
    if (!ship) return;
    auto* drone = c.world.find_as<obj_drone>(ship->my_drone[*slot]);
    if (!drone) return;
    const std::string_view lane = a[1];
    // The lane positions are the drone's own fields. The jump is immediate and precedes the burst,
    // so the drone is already on the lane when it is told to fire.
    if (lane == "1") drone->x = drone->left_lane;
    if (lane == "2") drone->x = drone->ship_center;
    if (lane == "3") drone->x = drone->right_lane;
    if (critical) drone->_critical = 1;
    c.world.call(drone->id(), obj_drone::kBurstOp, nullptr);
}

} // namespace

void s_dC(rt::Context& c, const rt::ScriptArgs& a) {
    drone_burst(c, a, true);
}

void s_df(rt::Context& c, const rt::ScriptArgs& a) {
    drone_burst(c, a, false);
}
