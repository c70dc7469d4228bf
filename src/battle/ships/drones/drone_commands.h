// The server's drone bursts: the drone of a slot jumps to a lane and fires a burst, critical with
// `s_dC`. They are how a human partner's drones fire on this client; they reach the local ship's drones
// too, besides their own fire timers.
//
// Arguments (texts): the drone slot, the lane ("1" left, "2" centre, "3" right; any other text leaves
// x), the class naming the ship (the fire commands' rule of `ship_lookup_rules.h`). Both are ignored
// during a transition; a slot that is not a whole number from 0 to 7, a class with no ship and a slot
// without a drone do nothing.
#pragma once

#include "runtime/context.h"
#include "runtime/scripts.h"

void s_dC(rt::Context& c, const rt::ScriptArgs& a);
void s_df(rt::Context& c, const rt::ScriptArgs& a);
