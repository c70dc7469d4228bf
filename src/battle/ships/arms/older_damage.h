// The damage path of the older four-weapon economy.
//
// Before arms packages, a hit took its damage from the owner's per-kind damage stat, rolled its critical
// on landing, kept a running tally of the local player's damage by kind for the server's damage log and
// could trigger a free cast. Nothing fires that way any more, but the routines stay callable with their
// old behaviour: hit points, flash and kill as on today's path (no evangel bit, no cross-attack stacks),
// and a damage number on every hit whatever the count of floating texts.
#pragma once

#include <string_view>

#include "runtime/context.h"

class obj_munition_base;

// A hit of `munition` on `enemy`; `kind` is "beam", "vulcan", "homing" or "turret".
void dealDamage(rt::Context& c, obj_munition_base& munition, rt::Instance& enemy, std::string_view kind,
                double x, double y);

// Queues "sm_logDamage,<beam>,<vulcan>,<homing>,<turret>" when a tally is worth reporting, and clears
// the tallies.
void updateDamageDealt(rt::Context& c);

// Rolls the local player's free cast; on success queues "bhv_Freecast" and returns 1, else 0.
int checkFreecast(rt::Context& c);
