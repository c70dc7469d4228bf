/*
 * Registers script commands, two of which share the reward list in the globals: one empties it,
 * the other appends to it. A reward that arrives before bhv_prestiged is therefore cleared when
 * that command runs.
 */
#include "screens/progression/carrier/prestige_commands.h"

#include <string>
#include <vector>

#include "core/common/utilities.h"
#include "core/state/globals.h"
#include "core/state/stat_commands.h"

void bhv_prestiged(rt::Context& c, const rt::ScriptArgs&) {
    bhv_sps(c, "c_g", 0.0, "setup"); // the gold and its text
    c.g->prestige_rewards.clear();
}

void bhv_prestigeLoot(rt::Context& c, const rt::ScriptArgs& a) {
    std::vector<std::string>& rewards = c.g->prestige_rewards;
    // Tested before the append, so the list stops at exactly 256 entries.
    if (rewards.size() >= kMaxPrestigeRewards) {
        trace(c, "prestigeLoot: the rewards are full, one dropped");
        return;
    }
    rewards.emplace_back(a[0]);
}

void bhv_loadPrestigeInfo(rt::Context&, const rt::ScriptArgs&) {}

void register_prestige_commands(rt::Context& c) {
    const rt::ScriptEntry commands[] = {
        TB_SCRIPT(bhv_prestiged),
        TB_SCRIPT(bhv_prestigeLoot),
        TB_SCRIPT(bhv_loadPrestigeInfo),
    };
    c.scripts.add(commands);
}
