// The boss's server commands: the build of the boss and its seeded wall, and a partner's module kill.
//
// `bhv_spawn_boss` (called by the wave command with the wave's seed) does nothing while a boss of the
// family exists. Otherwise it starts the boss song when the level has it, adds the grind alert, closes
// the prestige screen, makes the body and its shadow, clears every ship's `destroyed` and builds the
// fifteen modules from the seed (`boss_rules.h`); module 14 is the prison. A seed that gives a module a
// zero divisor is named on a debug line.
//
// `bhv_BMD` destroys the live module with that address exactly as a local kill would, its own report
// included; only a plain whole number from 0 to 14 acts, so junk, and -1 after a grind, do nothing.
//
// `bhv_spawn_miniboss` (called by the wave command at level 419) does nothing while a boss of the family
// exists; otherwise it opens the fight as the boss does and makes the mini boss, which builds its
// turrets itself and takes nothing from the seed. `bhv_setMinibossCount` keeps the count as sent and
// `bhv_miniBossKilled` removes the instance the global `miniboss` holds, which is never set: both are
// accepted and change nothing a player sees.
#pragma once

#include "runtime/context.h"
#include "runtime/scripts.h"

void bhv_spawn_boss(rt::Context& c, const rt::ScriptArgs& a);
void bhv_BMD(rt::Context& c, const rt::ScriptArgs& a);
void bhv_spawn_miniboss(rt::Context& c, const rt::ScriptArgs& a);
void bhv_setMinibossCount(rt::Context& c, const rt::ScriptArgs& a);
void bhv_miniBossKilled(rt::Context& c, const rt::ScriptArgs& a);
