// The AI fighter's arrival: the server's `bhv_lf` and the spawn it runs.
//
// `bhv_lf` (ownership, fighter powerup level, fighter type, fighter level) is the answer to a fighter
// call: it clears the three partner slots and the wingmate's badge, tells the server when the fighter
// takes a human wingmate's place ("sm_rrFF,<type>,<powerup level>" with both fields as received), makes
// the fighter, forgets the wingmate's class (so no partner comes back after a room change) and shows the
// join notice "<name><level label> joined!". The fighter of ownership "2" is lent by another player and
// plays in generous mode.
#pragma once

#include "runtime/context.h"
#include "runtime/scripts.h"

class obj_fighter;

void bhv_lf(rt::Context& c, const rt::ScriptArgs& a);

// Makes the fighter of `bhv_lf`'s arguments (the fourth is not read) in the third slot: at the centre
// lane, set up, gliding to the rear rank while it flies in, with its "delta" stats written. Returns it,
// or null when none could be made.
obj_fighter* bhv_spawnFighter(rt::Context& c, const rt::ScriptArgs& a);
