// Making the local and the partners' ships, and finding the ship a class names.
//
// The local ship flies for the own stats ("self") at the front rank; a partner's ship flies for its
// class at the rear rank and is kept in its class's slot of `network_ship`. Which type is made comes
// from the owner's ship class stat (`ship_lookup_rules.h`). Commands name ships by class under three
// rules (also there); these functions turn a rule's answer into a live ship. "No ship" is the id 0:
// a slot is never cleared, so a slot whose ship is gone counts as empty everywhere.
#pragma once

#include <string_view>

#include "runtime/context.h"

class obj_ship_base;

// Makes the local ship while the own `ship_type` is 0 and the own `shp_cl` names a type; it is stored
// in `local_ship`, flies for "self" and is set up. Returns it, or null when none was made.
obj_ship_base* spawnLocalShip(rt::Context& c);

// Makes the ship of a partner's class (automatic: 1 for a ship the AI flies) in that class's slot
// (alpha 0, beta 1, delta 2, any other text 0), and sets `wingmate_class` to the class. A ship already
// in the slot stays where it is. Returns the ship, or null when the class's `shp_cl` names no type.
obj_ship_base* spawnNetworkShip(rt::Context& c, std::string_view player_class, double automatic);
obj_ship_base* spawnNetworkShip(rt::Context& c, std::string_view player_class, std::string_view automatic);

// Rule C: "alpha", "beta", "delta" give their slot's ship, even for the player's own class; any other
// text ("self") the local ship. 0 for no ship.
[[nodiscard]] rt::InstanceId getShipFromClass(rt::Context& c, std::string_view player_class);
// The same ship itself, for the callers that go on to use it (a missile looks up its ship every step).
[[nodiscard]] obj_ship_base* ship_from_class(rt::Context& c, std::string_view player_class);
// Rule A, for the fire, rank and second-form commands (the rank commands name slot 0 for a text that is
// no class). 0 for no ship.
[[nodiscard]] rt::InstanceId ship_of_rule_a(rt::Context& c, std::string_view player_class,
                                            bool unknown_is_slot_0);
// Rule B, for the partners' taps: always a slot. The ship itself (every tap fires it); null for no ship.
[[nodiscard]] obj_ship_base* ship_by_class_rule_b(rt::Context& c, std::string_view player_class);
