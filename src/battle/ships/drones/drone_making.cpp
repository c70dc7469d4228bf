/*
 * Builds a ship's drones from the owner's stats and the drone table. For each filled slot the
 * drone is created and linked to its ship first, then given its frame, its guns and last its
 * shadow. The ship and its drones refer to each other by id, so the `my_drone` entries must be
 * kept in step with the drones that exist.
 */
#include "battle/ships/drones/drone_making.h"

#include <string>

#include "base/number.h"
#include "base/whole.h"
#include "battle/ships/drones/drone_rules.h"
#include "battle/ships/drones/obj_drone.h"
#include "battle/ships/drones/obj_drone_shadow.h"
#include "battle/ships/obj_ship_base.h"
#include "core/common/utilities.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"

namespace {

constexpr int kShotsColumn = 3;
constexpr int kShotsGainColumn = 4;
constexpr int kIconColumn = 8;

double cell(rt::Context& c, double type, int column) {
    // The type number is the row of the table, and the cell's text is turned into a number.
    return base::to_number(c.g->drone_data.at(base::to_whole(type), column));
}

void make_drone(rt::Context& c, obj_ship_base& ship, int slot, double type) {
    obj_drone* drone = make_slot_drone(c, ship, slot);
    if (!drone) return;
    // A whole icon number doubled is an even frame, the first of a pair that
    // `drone_rules::flicker_frame` swaps: icon 3 gives frame 6, paired with 7.
    drone->image_index = 2 * cell(c, type, kIconColumn);
    trace(c, "drone type was " + base::format_number(type));
    const double d_cmp = getPlayerStat(c, "d_cmp", ship._owner);
    // With 20 shots, a gain of 2 and a computer level of 3, the burst is 26 shots.
    drone->make_guns(
        c, drone_rules::burst_size(cell(c, type, kShotsColumn), cell(c, type, kShotsGainColumn), d_cmp));
    if (auto* shadow = c.world.create<obj_drone_shadow>(drone->x, drone->y + drone_rules::kShadowBelow)) {
        shadow->our_drone = drone->id();
        // Types count from 1 and the shadow's frames from 0.
        shadow->image_index = type - 1;
    }
}

} // namespace

obj_drone* make_slot_drone(rt::Context& c, obj_ship_base& ship, int slot) {
    auto* drone = c.world.create<obj_drone>(ship.ship_center, c.g->drone_rank);
    if (!drone) return nullptr;
    // The slot is not checked here and must be 0 to 7. An id already in the slot is overwritten
    // without its drone being destroyed.
    ship.my_drone[static_cast<std::size_t>(slot)] = drone->id();
    drone->_owner = ship._owner;
    drone->my_ship = ship.id();
    drone->drone_address = slot;
    return drone;
}

void make_drones(rt::Context& c, obj_ship_base& ship) {
    for (int slot = 0; slot < drone_rules::kSlots; ++slot) {
        const double type = getPlayerStat(c, "d_type" + std::to_string(slot), ship._owner);
        if (type > 0) make_drone(c, ship, slot, type);
    }
}

void remake_drones(rt::Context& c, obj_ship_base& ship) {
    for (rt::InstanceId& drone : ship.my_drone) {
        if (rt::Instance* d = c.world.find(drone)) c.world.destroy(d);
        // Every entry is cleared, because a slot that no longer holds a type is skipped when the
        // drones are made and would otherwise keep its old id.
        drone = 0;
    }
    make_drones(c, ship);
}
