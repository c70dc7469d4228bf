// The prestige run's server commands over the loopback server, and the connection watchdog during a
// fly-off: what the client sends after them and what it keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/state/globals.h"
#include "screens/progression/carrier/obj_prestige_begin.h"
#include "screens/progression/carrier/prestige_commands.h"
#include "support/net_test_client.h"
#include "support/ship_rig.h"

namespace {

using test::ShipWireRig;

bool has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

bool any_starting(const std::vector<std::string>& texts, const std::string& start) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& t) { return t.rfind(start, 0) == 0; });
}

TEST(PrestigeCommands, PrestigedZeroesTheGoldSoTheNextWaveReportsNoneAndEmptiesTheRewards) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    r.n.server().send("bhv_sps,c_g,500,setup#bhv_prestigeLoot,crate#");
    ASSERT_TRUE(r.n.step_until([&] { return r.g().gold == 500 && r.g().prestige_rewards.size() == 1; }, 50));
    r.n.server().send("bhv_prestiged#bhv_sEW,12,7,0#");
    ASSERT_TRUE(r.n.step_until([&] { return any_starting(r.texts(), "sm_tH"); }, 50));
    EXPECT_TRUE(has(r.texts(), "sm_tH0e+0,beta#"));
    EXPECT_EQ(r.g().gold_string, "0");
    EXPECT_TRUE(r.g().prestige_rewards.empty());
}

TEST(PrestigeCommands, FiveThousandRewardsKeepTheFirst256AndTheConnection) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    std::string batch;
    for (int n = 0; n < 5000; ++n)
        batch += "bhv_prestigeLoot,r" + std::to_string(n) + "#";
    batch += "bhv_loadPrestigeInfo,12,3#bhv_setUserName,Bob,2#";
    r.n.server().send(batch);
    ASSERT_TRUE(r.n.step_until([&] { return r.g().username == "Bob"; }, 100));
    const std::vector<std::string>& rewards = r.g().prestige_rewards;
    ASSERT_EQ(rewards.size(), kMaxPrestigeRewards);
    EXPECT_EQ(rewards.front(), "r0");
    EXPECT_EQ(rewards.back(), "r255");
    EXPECT_TRUE(r.c().trace.contains("prestigeLoot: the rewards are full"));
    EXPECT_NE(r.n.controller(), nullptr) << "every command was known";
}

TEST(PrestigeWatchdog, IsSilentThroughAFlyOffAndResumesInTheNextRoom) {
    test::NetTestClient n;
    ASSERT_TRUE(n.connect_over_socket());    // the watchdog checks every 30 steps from here
    n.c().world.create("obj_ship_a1", 0, 0); // a ship, and no enemy
    n.c().world.create(obj_prestige_begin::kTypeName, 0, 0);
    n.steps(120); // three checks under the fly-off, then the carrier from its step 101
    ASSERT_EQ(n.c().room_name(), "lvl_carrier");
    n.settle();
    EXPECT_FALSE(any_starting(n.server().texts(), "sm_LC,TIMEOUT"));
    EXPECT_TRUE(n.c().trace.contains("exiting because prestige fly-off"));
    EXPECT_EQ(n.controller()->miss_count, 0);
    // The next room with a ship and no enemy: three checks later the watchdog reports it.
    n.c().goto_room("no_internet");
    n.step();
    n.c().world.create("obj_ship_a1", 0, 0);
    n.steps(91);
    EXPECT_TRUE(n.wait([&] { return has(n.server().texts(), "sm_LC,TIMEOUT,a#"); }));
}

} // namespace
