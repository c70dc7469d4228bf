// The wave commands: the server's wave start, the seeded formation, the relayed kills of the partners,
// the lone monster and a random enemy pick.
//
// `bhv_sEW` keeps the alert bar (when there is one), clears what is left of the last wave, moves the level
// on, moves the tutorial's story player to its next phase and builds the next wave by its level: a
// formation here, the boss or the mini boss through the script table by name (so they answer as accepted
// no-ops until a boss is built). A formation links a shadow to every enemy it makes, and at level 0 reads
// the story player's flags. Everything the partners' clients must build alike comes from the pure wave
// rules; only the look of a plain enemy is a local draw. The seed's line on the debug display waits for
// the debug display.
#pragma once

#include "runtime/context.h"
#include "runtime/scripts.h"

// A wave's own clean-up: every enemy moved below the view, unshared (no kill report, no coin) and removed,
// then the shadows. A confirmed prestige clears the field so.
void clear_field_silently(rt::Context& c);

void bhv_sEW(rt::Context& c, const rt::ScriptArgs& a);
void bhv_spawn_enemy_array(rt::Context& c, const rt::ScriptArgs& a);
void bhv_clearEnemies(rt::Context& c, const rt::ScriptArgs& a);
void b_EC(rt::Context& c, const rt::ScriptArgs& a);
void bhv_spawnMonster(rt::Context& c, const rt::ScriptArgs& a);
void scr_randomEnemyDirection(rt::Context& c, const rt::ScriptArgs& a);
