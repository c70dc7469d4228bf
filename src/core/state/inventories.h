// The player's inventories and owned upgrades, as the server sends them.
//
// The server owns the drones, fighters and cosmetic items ("clothes") a player has and the prestige and
// premium upgrades bought. The client asks with "sm_ui,<kind>" (every level room, and the loadout and
// character screens after a purchase) and the server answers with the whole list of one kind, one id per
// owned copy joined by "-", or "x" for none. An inventory keeps each distinct id once, in ascending
// order, with its count; the upgrade states of both trees come from one list, ids below 500 naming
// prestige nodes and 500 + j premium node j. A node the player picked on the open prestige screen (state
// 2) keeps its state until the screen confirms or drops it.
#pragma once

#include <string_view>

#include "runtime/context.h"
#include "runtime/scripts.h"

// Server command: kind ("d" drones, "f" fighters, "h" clothes, "c" owned upgrades), list. Any other
// kind changes nothing.
void bhv_opInvNew(rt::Context& c, const rt::ScriptArgs& a);
void bhv_opInvNew(rt::Context& c, std::string_view kind, std::string_view list);
// The command's older name, which does the same.
void bhv_opInv(rt::Context& c, const rt::ScriptArgs& a);
