// The lane moves a partner's client relays: the server's lane commands ("l", "c", "r") on a partner's
// ship and the second form's "mve" on its form.
//
// Both compare the ship's x exactly with its own copies of the lanes. Toward an outer lane a ship in
// the centre glides one lane and a ship on the far outer lane glides both at once (its gun glides both
// with it); toward the centre a ship on an outer lane glides one lane. A ship already there, or between
// lanes, stays. The second form's move to the centre also puts its gun on the centre lane at once
// (`recentre_gun`), whether or not the form moves, which clears any beam charge of that gun.
#pragma once

#include "runtime/context.h"
#include "runtime/instance.h"

// `lane`: 1 left, 2 centre, 3 right; any other number moves nothing. A ship without the lane fields
// moves nothing.
void relayed_lane_move(rt::Context& c, rt::Instance& ship, int lane, bool recentre_gun);
