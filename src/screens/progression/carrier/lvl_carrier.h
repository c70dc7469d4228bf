// The carrier hangar room `lvl_carrier`: its size, backdrop layers, placed instances with their set-up
// values, and its set-up (the landing controller, and one more prestige counted). No level set-up runs
// here: there is no HUD, bar, alert bar or player ship.
//
// The placed instances come in the game's order: 0 the landing ship (showing `prestige_ship_sprite`),
// 1 and 2 the bots, 3 to 5 the showroom ships (evangel, X-type, devastator), 6 to 8 their price signs,
// 9 to 11 "Equip", "Buy" and "Unequip" (hidden), 12 to 14 the three toggles (off), 15 "Cancel"
// (hidden); then the overhead beams and the other three signs. Buttons and toggles target the
// controller type. Presses are mapped as the room is drawn (`pointer_as_drawn`): its port is not what
// the drawing shows.
#pragma once

#include "runtime/context.h"

namespace carrier {

inline constexpr const char* kCarrierRoom = "lvl_carrier";

// Fills the room's definition; the game's registration calls it once.
void build_carrier_room(rt::Context& c);

} // namespace carrier
