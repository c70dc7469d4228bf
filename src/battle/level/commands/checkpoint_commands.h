// The server commands of the checkpoint screen.
//
// `bhv_mStart` (won crystal, show the gems award, rolls) ends a boss level: it saves where the player's
// ship and the last partner's ship flew, removes the boss and every enemy (below the view, so no level
// clear goes out), takes the prestige and character alerts away and opens the checkpoint screen with
// what the server awarded and whether the player may take the grand prestige. `bhv_sCT` brings one
// hangar slot's cargo line while the screen shows; without a screen it does nothing.
#pragma once

#include "runtime/context.h"
#include "runtime/scripts.h"

void bhv_mStart(rt::Context& c, const rt::ScriptArgs& a);
void bhv_sCT(rt::Context& c, const rt::ScriptArgs& a);
