// The partners' relayed ship commands and the server's orders to ships in general: a partner's shots
// (its taps "0" to "5" and its other shots), the rank changes, a shield hit on a copy, the respawn of
// every downed ship, a drone rebuild, the reset and the entry move of the local ship, and the removal
// of the partners' ships.
//
// Each names its ship by class under the rule of `ship_lookup_rules.h` that it uses: the taps rule B,
// the shot and rank commands rule A (the rank commands take slot 0 for a text that is no class), the
// shield hit and the drone rebuild rule C. A class that resolves to no ship does nothing. The shot
// command alone is ignored during a transition; a tap is not. A shield hit has no lower bound: a copy
// with no shields left goes to -1. The removals destroy the ships, which takes their packages and
// drones with them; the slots keep their old ids, which then name no ship.
#pragma once

#include "runtime/context.h"
#include "runtime/scripts.h"

void bhv_autoAttackButton(rt::Context& c, const rt::ScriptArgs& a);
void bhv_afC(rt::Context& c, const rt::ScriptArgs& a);
void bhv_sub(rt::Context& c, const rt::ScriptArgs& a);
void bhv_prom(rt::Context& c, const rt::ScriptArgs& a);
void bhv_shieldImpacted(rt::Context& c, const rt::ScriptArgs& a);
void bhv_resPlayer(rt::Context& c, const rt::ScriptArgs& a);
void bhv_setwmt(rt::Context& c, const rt::ScriptArgs& a);
void bhv_resetShip(rt::Context& c, const rt::ScriptArgs& a);
void bhv_FinishEntry(rt::Context& c, const rt::ScriptArgs& a);
void bhv_playerDead(rt::Context& c, const rt::ScriptArgs& a);
void bhv_clearShips(rt::Context& c, const rt::ScriptArgs& a);

// Destroys the ship in a partner slot (0 to 2) when it still flies; an empty slot is skipped.
void destroy_slot_ship(rt::Context& c, int slot);
