// Evangels and their swarms for the tests and the screenshot scenes: an evangel flown for an owner, bits
// given to it as a kill gives them, and, in a ship rig, real kills (an enemy of one hit point meeting a
// bullet of the game), one a step.
#pragma once

#include <string>
#include <vector>

#include "runtime/context.h"

class obj_evangel;
class obj_evangel_bit;

namespace test {

class ShipRig;

// The evangel of `owner` ("setup" the local ship, a class a partner's ship, set up as the server's
// commands make it): `shp_cl` 3 and bullets for the owner, then the ship. Null when none was made.
obj_evangel* fly_evangel(rt::Context& c, const std::string& owner);
// Gives every evangel of the game `kills` bits, as that many kills do, then runs `settle` steps (46 brings
// the new bits past their appear animation).
void grow_swarms(rt::Context& c, int kills, int settle = 0);
// An evangel of `owner` with `bits` bits past their appear animation, in `lane` (1, 2 or 3): what the
// screenshot of the ship classes shows. Null when the ship was not made.
obj_evangel* evangel_swarm(rt::Context& c, const std::string& owner, int bits, int lane = 2);

// The bits of an evangel, oldest first, as its list holds them (gone ones left out).
[[nodiscard]] std::vector<obj_evangel_bit*> bits_of(rt::Context& c, const obj_evangel& evangel);

// One enemy killed by a bullet of the local player in the next step, far up the left lane.
void kill_one(ShipRig& r);

} // namespace test
