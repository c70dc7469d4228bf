// The level's formulas the server may name: enemy hit points and gold by level, the room, the enemy
// sprite set and the planet picture of a level. Each writes its answer to the trace, as the older
// formulas do, and changes nothing but the jungle's prestige alert.
#pragma once

#include <string_view>

#include "battle/level/flow/level_rules.h"
#include "battle/level/hud/alert_bar_fields.h"
#include "runtime/context.h"
#include "runtime/scripts.h"

// The four balance values that divide the levels, as the server sent them.
[[nodiscard]] LevelBands level_bands(rt::Context& c);

// A level argument as a whole level: junk reads 0 and anything too large for a level is held at the
// largest one, so a bad field still gives a defined answer.
[[nodiscard]] long long level_arg(std::string_view text);

// The alert bar, and its operation that adds the prestige alert (kAddPrestigeAlertOp).
inline constexpr const char* kAlertBarType = kAlertBarTypeName;

// The room of a level (`room_of_level` over the balance values). In the jungle band the alert bar, when
// one exists, first adds the prestige alert.
std::string_view map_from_level(rt::Context& c, long long level);

void incGetHP(rt::Context& c, const rt::ScriptArgs& a);
void incGetGold(rt::Context& c, const rt::ScriptArgs& a);
void bhv_getMapFromLevel(rt::Context& c, const rt::ScriptArgs& a);
void bhv_getPlanetSpriteFromLevel(rt::Context& c, const rt::ScriptArgs& a);
void bhv_getPlanetSpriteNew(rt::Context& c, const rt::ScriptArgs& a);
