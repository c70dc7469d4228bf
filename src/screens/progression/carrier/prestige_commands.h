// The server's commands of a prestige run: the prestige has been made, a reward of it, and the
// prestige information.
//
// `bhv_prestiged` sets the gold (and its text) to 0 and empties the run's rewards; `bhv_prestigeLoot`
// keeps its reward in `prestige_rewards`, at most kMaxPrestigeRewards of them (the rest are traced and
// dropped, so a server cannot make the list grow without bound), and shows nothing;
// `bhv_loadPrestigeInfo` is accepted and does nothing. Each must be known, since a command the client
// does not know ends the connection.
#pragma once

#include <cstddef>

#include "runtime/context.h"
#include "runtime/scripts.h"

inline constexpr std::size_t kMaxPrestigeRewards = 256;

void bhv_prestiged(rt::Context& c, const rt::ScriptArgs& a);        // no arguments
void bhv_prestigeLoot(rt::Context& c, const rt::ScriptArgs& a);     // a reward
void bhv_loadPrestigeInfo(rt::Context& c, const rt::ScriptArgs& a); // an item count, a bonus

// Adds the three commands to the client's scripts.
void register_prestige_commands(rt::Context& c);
