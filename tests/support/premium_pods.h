// Fixtures for the premium pods: a ship's pods, and a ship with three pods for the screenshot scenes.
//
// `spawn_ship_with_three_pods` gives an owner premium arms level 3 through the stat command, as the
// server does, and makes the owner's ship; every other stat (the gun, its mode, the skin, the class) is
// the scene's own, set before the call. The ship starts on the centre lane and glides to the lane asked
// for: step the scene 16 times before its picture, so that the ship and its pods have arrived and the
// pods hang on their lane, and order a fire (`ship_ops::kFire`) a few steps before it to show their
// bullets leaving beside the centre gun's. A partner's ship glides back to the rear rank while its pods
// keep the height they were made at (26 below the front rank), as the game has them: to show pods under
// their ship, use the local ship.
#pragma once

#include <string>

#include "runtime/context.h"

class obj_ship_base;
class obj_arms_premium;

namespace test {

// The premium pods of a ship's package; null when it has none.
[[nodiscard]] obj_arms_premium* pods_of(rt::Context& c, const obj_ship_base& ship);

// The ship of `owner` ("setup": the local ship; a player class: the partner's ship in its slot) with
// three premium pods, sent from the centre toward lane 1, 2 or 3. Null when the owner's ship class names
// no ship type.
obj_ship_base* spawn_ship_with_three_pods(rt::Context& c, const std::string& owner, int lane);

} // namespace test
