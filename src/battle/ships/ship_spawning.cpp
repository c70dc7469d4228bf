/*
 * Creates ships and stores their ids in the globals, then finds them again from a class name.
 * Spawning goes through make_ship, records the new id and the owner, and runs the set-up operation
 * last. Lookups take a ShipRef from one of the class rules and pass it to resolve_ship, or to
 * resolve when the caller wants an id. Because ids are stored rather than pointers, each lookup
 * asks the world again.
 */
#include "battle/ships/ship_spawning.h"

#include "base/number.h"
#include "base/whole.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_lookup_rules.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "core/state/stat_readers.h"

namespace {

// The live ship of the family a reference names, or null.
obj_ship_base* resolve_ship(rt::Context& c, const ShipRef& ref) {
    switch (ref.kind) {
    case ShipRef::Kind::Local:
        return c.world.find_as<obj_ship_base>(c.g->local_ship);
    case ShipRef::Kind::Slot:
        return c.world.find_as<obj_ship_base>(c.g->network_ship[static_cast<std::size_t>(ref.slot)]);
    case ShipRef::Kind::None:
        break;
    }
    return nullptr;
}

// Turns the null of resolve_ship into rt::kNoone, so callers that work with ids have one value for
// "no ship".
rt::InstanceId resolve(rt::Context& c, const ShipRef& ref) {
    const obj_ship_base* ship = resolve_ship(c, ref);
    return ship ? ship->id() : rt::kNoone;
}

// The ship type the owner flies, made at (x, y); null when the owner's class names none.
obj_ship_base* make_ship(rt::Context& c, std::string_view owner, double x, double y) {
    const std::string_view type = ship_type_of_class(getPlayerStat(c, "shp_cl", owner));
    if (type.empty()) return nullptr;
    return c.world.create_as<obj_ship_base>(type, x, y);
}

} // namespace

// A null return, for a nonzero ship_type or a class without a type, leaves local_ship as it was.
// The id and the owner are both in place before kSetUp is called, so the set-up can rely on them.
obj_ship_base* spawnLocalShip(rt::Context& c) {
    Globals& g = *c.g;
    if (getPlayerStat(c, "ship_type", "self") != 0) return nullptr;
    obj_ship_base* ship = make_ship(c, "self", g.center_lane, g.front_rank);
    if (!ship) return nullptr;
    g.local_ship = ship->id();
    ship->_owner = "self";
    c.world.call(ship->id(), ship_ops::kSetUp, nullptr);
    return ship;
}

obj_ship_base* spawnNetworkShip(rt::Context& c, std::string_view player_class, double automatic) {
    Globals& g = *c.g;
    const int slot = spawn_slot(player_class);
    // Set before the ship is made, so wingmate_class changes even when make_ship returns null; the
    // slot keeps its old id in that case.
    g.wingmate_class = std::string(player_class);
    obj_ship_base* ship = make_ship(c, player_class, g.center_lane, g.front_rank);
    if (!ship) return nullptr;
    g.network_ship[static_cast<std::size_t>(slot)] = ship->id();
    ship->_owner = std::string(player_class);
    // Like the owner, is_auto has to be assigned before kSetUp runs, or the set-up would see its
    // earlier value.
    ship->is_auto = base::to_int(automatic);
    c.world.call(ship->id(), ship_ops::kSetUp, nullptr);
    return ship;
}

// Takes the automatic flag as text, converts it to a number and leaves the rest to the other
// overload.
obj_ship_base* spawnNetworkShip(rt::Context& c, std::string_view player_class, std::string_view automatic) {
    return spawnNetworkShip(c, player_class, base::to_number(automatic));
}

rt::InstanceId getShipFromClass(rt::Context& c, std::string_view player_class) {
    return resolve(c, ship_by_rule_c(player_class));
}

obj_ship_base* ship_from_class(rt::Context& c, std::string_view player_class) {
    return resolve_ship(c, ship_by_rule_c(player_class));
}

rt::InstanceId ship_of_rule_a(rt::Context& c, std::string_view player_class, bool unknown_is_slot_0) {
    return resolve(c, ship_by_rule_a(player_class, c.g->playerClassID, unknown_is_slot_0));
}

obj_ship_base* ship_by_class_rule_b(rt::Context& c, std::string_view player_class) {
    return resolve_ship(c, ship_by_rule_b(player_class));
}
