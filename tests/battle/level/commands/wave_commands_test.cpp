// The wave commands through the real dispatcher: a wave's report of the gold, the same formation from
// the same seed on two clients, the partners' relayed kills and the builder a wave's level picks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/state/enemy_fields.h"
#include "core/state/globals.h"
#include "runtime/instance.h"
#include "runtime/scripts.h"
#include "support/ship_rig.h"
#include "support/test_client.h"

namespace {

using test::ShipRig;
using test::ShipWireRig;
using Texts = std::vector<std::string>;

// The type of every formation cell's entry ("" for an entry already gone).
std::vector<std::string> grid_types(rt::Context& c) {
    std::vector<std::string> out;
    for (rt::InstanceId id : c.g->enemy_array) {
        rt::Instance* i = c.world.find(id);
        out.push_back(i && i->alive() ? i->type_name() : std::string());
    }
    return out;
}

int live_cells(rt::Context& c) {
    const auto types = grid_types(c);
    return static_cast<int>(
        std::count_if(types.begin(), types.end(), [](const std::string& t) { return !t.empty(); }));
}

void bands(test::TestClient& t) {
    for (const auto& [key, value] :
         {std::pair{"m_strt", "10"}, {"d_strt", "30"}, {"f_strt", "60"}, {"b_e", "40"}})
        t.command("bhv_sbs", {key, value});
}

TEST(WaveCommands, AWaveReportsTheGoldInScientificFormGluedToItsName) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    r.g().gold = 15000;
    ASSERT_TRUE(r.n.t().command("bhv_sEW,5,123,1"));
    r.step();
    const Texts sent = r.texts(1);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), "sm_tH1.50e+4,beta#");
}

TEST(WaveCommands, TheSameSeedBuildsTheSameFormationOnTwoClients) {
    ShipRig a;
    ShipRig b;
    for (ShipRig* r : {&a, &b}) {
        bands(r->t);
        r->stat("g_pch", "10");
        r->g().level = 84;
        ASSERT_TRUE(r->t.command("bhv_sEW,85,123,2"));
    }
    const auto types = grid_types(a.c());
    EXPECT_EQ(types, grid_types(b.c()));
    ASSERT_EQ(types.size(), 15U);
    // Pattern 3, "rxpxxooxoxsospx": the left column's digit 1 gives missiles, the right column's 3 fighters.
    EXPECT_EQ(types[2], "obj_missile_powerup");
    EXPECT_EQ(types[10], "obj_fighter_powerup");
    EXPECT_EQ(types[12], "obj_fighter_powerup");
    EXPECT_EQ(types[13], "obj_fighter_powerup");
    EXPECT_EQ(a.g().level, 85);
    EXPECT_EQ(a.g().enemy_level, 85);
}

TEST(WaveCommands, ClearedCellsAreRemovedBelowTheViewWithoutALevelClear) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    r.g().level = 4;
    ASSERT_TRUE(r.n.t().command("bhv_sEW,5,105,1"));
    ASSERT_EQ(live_cells(r.c()), 15); // eleven enemies and four placeholders
    // Only the first fifteen letters name cells; an "x" past them removes nothing.
    ASSERT_TRUE(r.n.t().command("bhv_clearEnemies,xoooooooooooooox"));
    const auto types = grid_types(r.c());
    EXPECT_TRUE(types[0].empty());
    EXPECT_EQ(live_cells(r.c()), 14);
    r.step();
    int shared = 0;
    for (const std::string& t : r.texts()) {
        EXPECT_EQ(t.rfind("sm_LC", 0), std::string::npos) << t;
        if (t.rfind("b_EC,", 0) == 0) ++shared;
    }
    // The removal is shared with the partners; only the wave's own clean-up is silent.
    EXPECT_EQ(shared, 1);
}

TEST(WaveCommands, ANewWaveClearsTheFieldSilently) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    r.g().level = 4;
    ASSERT_TRUE(r.n.t().command("bhv_sEW,5,105,1"));
    ASSERT_TRUE(r.n.t().command("bhv_sEW,6,106,1"));
    r.step();
    for (const std::string& t : r.texts()) {
        EXPECT_EQ(t.rfind("b_EC", 0), std::string::npos) << t;
        EXPECT_EQ(t.rfind("sm_LC", 0), std::string::npos) << t;
    }
}

TEST(WaveCommands, ARelayedKillRemovesOnlyAWholeCellItNames) {
    struct Case {
        const char* line;
        int removed;
    };
    const Case cases[] = {
        {"b_EC,0,0", 1}, {"b_EC,x,1", 0},  {"b_EC,0,x", 0}, {"b_EC,0.5,1", 0}, {"b_EC,3,0", 0},
        {"b_EC,0,5", 0}, {"b_EC,-1,0", 0}, {"b_EC,,", 0},   {"b_EC", 0},
    };
    for (const Case& k : cases) {
        ShipRig r;
        r.g().level = 4;
        ASSERT_TRUE(r.t.command("bhv_sEW,5,105,1")); // pattern 5: cell 0,0 holds an enemy
        ASSERT_TRUE(r.t.command(k.line));
        EXPECT_EQ(15 - live_cells(r.c()), k.removed) << k.line;
    }
}

int boss_calls = 0;
int mini_boss_calls = 0;
void count_boss(rt::Context&, const rt::ScriptArgs&) {
    ++boss_calls;
}
void count_mini_boss(rt::Context&, const rt::ScriptArgs&) {
    ++mini_boss_calls;
}

TEST(WaveCommands, TheLevelPicksTheBuilderAndBossesAreCalledByName) {
    struct Case {
        const char* level;
        int boss, mini_boss;
        bool formation;
    };
    const Case cases[] = {
        {"419", 0, 1, false}, {"59", 1, 0, false}, {"19", 1, 0, false},
        {"49", 0, 0, true},   {"79", 1, 0, false},
    };
    for (const Case& k : cases) {
        ShipRig r;
        r.c().scripts.add("bhv_spawn_boss", &count_boss);
        r.c().scripts.add("bhv_spawn_miniboss", &count_mini_boss);
        boss_calls = mini_boss_calls = 0;
        r.g().enemy_array.clear();
        ASSERT_TRUE(r.t.command("bhv_sEW", {k.level, "123", "1"}));
        EXPECT_EQ(boss_calls, k.boss) << k.level;
        EXPECT_EQ(mini_boss_calls, k.mini_boss) << k.level;
        EXPECT_EQ(!r.g().enemy_array.empty(), k.formation) << k.level;
    }
}

} // namespace
