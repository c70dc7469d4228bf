// The relayed second-form move: `mve` (lane, class), sent by a partner's client when its X-type's
// second form is dragged, replays that move on this client's copy of the form.
//
// The class names the ship by rule A (the player's own class the local ship, another class its slot);
// nothing happens during a transition, for a class or slot with no ship, for a ship without a second
// form, or for a lane other than "1", "2" or "3". The form moves as a partner's ship does on the lane
// commands (`core/net/relayed_moves.h`), and a move to the centre also puts its gun there at once.
#pragma once

#include "runtime/context.h"
#include "runtime/scripts.h"

void mve(rt::Context& c, const rt::ScriptArgs& a);
