// The server commands that fill the stat stores and the balance values.
//
// `bhv_sps` sets one stat of the local player ("setup") or of the player flying as a class ("alpha",
// "beta", "delta"); a few keys also act at once: "c_g" is the gold itself and is never stored, the four
// powerup counts refresh the powerup display, and generous mode and the premium arms level reach the
// ship that flies with them. The client calls `bhv_sps` itself, with a number, whenever it changes a stat
// before the server confirms it. `bhv_sbs` sets a balance value once; `bhv_setStatCount` forgets the
// other players' stats when the server is about to send a new game's.
#pragma once

#include <string_view>

#include "runtime/context.h"
#include "runtime/scripts.h"

// Server command: key, value, owner.
void bhv_sps(rt::Context& c, const rt::ScriptArgs& a);
// The client's own writes: the value as received text, or as a number.
void bhv_sps(rt::Context& c, std::string_view key, std::string_view value, std::string_view owner);
void bhv_sps(rt::Context& c, std::string_view key, double value, std::string_view owner);

// Server command: key, value. The first value sent for a key stays for the whole run.
void bhv_sbs(rt::Context& c, const rt::ScriptArgs& a);

// Server command: count (not used). Empties the three class stores.
void bhv_setStatCount(rt::Context& c, const rt::ScriptArgs& a);
