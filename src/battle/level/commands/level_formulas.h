// The level's formulas the server may name: enemy hit points and gold by level, the room, the enemy
// sprite set and the planet picture of a level. Each writes its answer to the trace, as the older
// formulas do, and changes nothing.
#pragma once

#include "battle/level/flow/level_rules.h"
#include "runtime/context.h"
#include "runtime/scripts.h"

// The four balance values that divide the levels, as the server sent them.
[[nodiscard]] LevelBands level_bands(rt::Context& c);

void incGetHP(rt::Context& c, const rt::ScriptArgs& a);
void incGetGold(rt::Context& c, const rt::ScriptArgs& a);
void bhv_getMapFromLevel(rt::Context& c, const rt::ScriptArgs& a);
void bhv_getPlanetSpriteFromLevel(rt::Context& c, const rt::ScriptArgs& a);
void bhv_getPlanetSpriteNew(rt::Context& c, const rt::ScriptArgs& a);
