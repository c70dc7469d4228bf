// The commands of the older economy, fed junk and out-of-range values the way a confused server could
// send them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/older/older_commands.h"
#include "core/state/globals.h"
#include "support/test_client.h"

namespace {

rt::ScriptArgs args(std::initializer_list<const char*> list) {
    rt::ScriptArgs a;
    for (const char* s : list)
        a.push(s);
    return a;
}

TEST(OlderCommands, UpgradeListFlags) {
    test::TestClient t;
    std::vector<int>& flags = t.g().upgradeList;
    bhv_gotUpgradeList(t.c(), args({"1011"}));
    EXPECT_EQ(flags, (std::vector<int>{1, 0, 1, 1}));
    bhv_gotUpgradeList(t.c(), args({"0x"})); // only what the text reaches changes
    EXPECT_EQ(flags, (std::vector<int>{0, 0, 1, 1}));
    bhv_gotUpgradeList(t.c(), args({""}));
    bhv_gotUpgradeList(t.c(), args({}));
    EXPECT_EQ(flags, (std::vector<int>{0, 0, 1, 1}));
}

TEST(OlderCommands, AchievementPositions) {
    for (int a = 0; a < 19; ++a)
        EXPECT_EQ(getAchievementFromLocation(getAchievementLocation(a)), a);
    EXPECT_EQ(getAchievementLocation(0), 18);
    EXPECT_EQ(getAchievementLocation(1), 0);
    EXPECT_EQ(getAchievementLocation(18), 17);
    for (const long long outside : {-1LL, 19LL, 1000000000000LL}) {
        EXPECT_EQ(getAchievementLocation(outside), -1) << outside;
        EXPECT_EQ(getAchievementFromLocation(outside), -1) << outside;
    }
}

TEST(OlderCommands, Achievements) {
    struct Case {
        const char* flags;
        std::vector<int> first_three; // achievements 0, 1, 2 after the command (all 7 before)
        int new_achievement;
    };
    const Case cases[] = {
        {"0000000000000000001", {1, 0, 0}, 1},
        {"1000000000000000000", {0, 1, 0}, 1},
        {"0200000000000000000", {0, 0, 2}, 0},
        {"a9", {7, 0, 9}, 0}, // a short text leaves achievement 0 (position 18) as it was
        {"", {7, 7, 7}, 0},
        {"00000000000000000001111", {0, 0, 0}, 0}, // digits beyond the last achievement name nobody
    };
    for (const Case& k : cases) {
        test::TestClient t;
        Globals& g = t.g();
        g.achievement_status.assign(25, 7); // more achievements than positions: the rest keep theirs
        bhv_setAchievements(t.c(), args({k.flags}));
        EXPECT_EQ(std::vector<int>(g.achievement_status.begin(), g.achievement_status.begin() + 3),
                  k.first_three)
            << k.flags;
        EXPECT_EQ(g.achievement_status[19], 7) << k.flags;
        EXPECT_EQ(g.new_achievement, k.new_achievement) << k.flags;
    }
}

TEST(OlderCommands, SlotNumbers) {
    struct Case {
        const char* text;
        int slot;
    };
    const Case cases[] = {{"0", 0},
                          {"9", 9},
                          {"10", 10},
                          {"1000000000", 1000000000},
                          {"2147483647", 2147483647},
                          {"2147483648", -1},
                          {"-1", -1},
                          {"2.5", -1},
                          {"3.0", 3},
                          {"", -1},
                          {"x", -1},
                          {" 4", -1}};
    for (const Case& k : cases)
        EXPECT_EQ(older_slot_number(k.text), k.slot) << k.text;
}

// The older commands with every kind of bad value, run as the dispatcher runs them: each refusal is
// one trace line naming the value, each formula traces its result, and the rest of the state is kept.
TEST(OlderCommands, RefuseBadValuesWithOneTraceLineAndKeepTheRest) {
    test::TestClient t;
    t.start();
    t.run_steps(5); // start-up has loaded the tables
    Globals& g = t.g();
    ASSERT_EQ(g.game_data_eq.item_count(), 10U);
    g.ourPlayerStats_ds.set_text("ship_type", "2");
    g.ourPlayerStats_ds.set_text("homingDamage", "3");
    g.balanceStats_ds.set_text("homingDamageBase", "4");
    g.ourPlayerStats_ds.set_text("energy", "35");
    g.ourPlayerStats_ds.set_text("energyMax", "50");
    g.energy_button = 999999999; // no such instance

    struct Case {
        const char* command;
        std::vector<std::string> traced; // every trace line the command leaves, in order
    };
    const Case batch[] = {
        {"bhv_set_ia,1000000000,Far Blaster,2,17", {}},
        {"bhv_set_ia,-1,Below,1,1", {"bhv_set_ia: no inventory slot \"-1\""}},
        {"bhv_set_ia,2.5,Between,1,1", {"bhv_set_ia: no inventory slot \"2.5\""}},
        {"bhv_set_ia,99999999999,Beyond,1,1", {"bhv_set_ia: no inventory slot \"99999999999\""}},
        {"bhv_set_ib,150,1.2,0,4,3", {}},
        {"bhv_set_ib,150,1.2,10,4,3", {"bhv_set_ib: no older item \"10\""}},
        {"bhv_set_ib,150,1.2,-1,4,3", {"bhv_set_ib: no older item \"-1\""}},
        {"bhv_set_ib,150,1.2,9,4,-7", {"bhv_set_ib: no inventory slot \"-7\""}},
        {"bhv_set_ib,150,1.2,1e308,4,3", {"bhv_set_ib: no older item \"1e308\""}},
        {"bhv_set_ib", {"bhv_set_ib: no older item \"\""}},
        {"bhv_emptyInvSlot,1000000000", {}},
        {"bhv_emptyInvSlot,4000000000", {"bhv_emptyInvSlot: no inventory slot \"4000000000\""}},
        {"bhv_emptyInvSlot", {"bhv_emptyInvSlot: no inventory slot \"\""}},
        {"bhv_setAchievements,0000000000000000001999999", {}},
        {"bhv_gotUpgradeList,1x1", {}},
        {"bhv_updateEnergy", {}},
        {"bhv_zeroUpgrades", {}},
        {"incGetCost,1,1,5", {"incGetCost = 100"}},
        {"incGetLevels,1e308", {"incGetLevels = 11"}},
        {"getDamageBonusMult,-1e308", {"getDamageBonusMult = 0"}},
        {"incGetAbilityCost,0,0,1e308", {"incGetAbilityCost = 0"}},
        {"incGetDamageDrone,1,2,-1", {"incGetDamageDrone = none"}},
        {"getCodeCoordY,k", {"getCodeCoordY = 3"}},
        {"getRankNW,500", {"getRankNW = Fleet Admiral#14"}},
    };
    for (const Case& k : batch) {
        t.c().trace.clear();
        t.command(k.command);
        EXPECT_EQ(t.c().trace.lines(), k.traced) << k.command;
    }

    // Slot 3 holds older item 0 with the homing bonus of ship type 2; the wild slots cost one entry.
    ASSERT_EQ(g.older_inventory.size(), 11U);
    const Globals::OlderInventorySlot& far = g.older_inventory.at(1000000000);
    EXPECT_EQ(far.inventory_name, "Far Blaster");
    EXPECT_EQ(far.inventory_rarity, "2");
    EXPECT_EQ(far.inventory_image, 17);
    EXPECT_EQ(far.inventory_quantity, 0);
    EXPECT_EQ(g.current_slot, 1000000000);
    const Globals::OlderInventorySlot& three = g.older_inventory.at(3);
    EXPECT_EQ(three.inventory_id, 0);
    EXPECT_EQ(three.inventory_base, 150 * 3 * 4);
    EXPECT_EQ(three.inventory_category, 1);
    EXPECT_EQ(three.inventory_quantity, 4);
    EXPECT_EQ(three.inventory_exponent, 1.2);
    EXPECT_EQ(three.inventory_name, g.game_data_eq.at(1, 0));
    EXPECT_EQ(g.older_inventory.at(9).inventory_name, "Blats 9"); // refused commands left it alone

    EXPECT_EQ(g.achievement_status[0], 1);
    EXPECT_EQ(g.new_achievement, 1);
    EXPECT_EQ(g.upgradeList, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(g.energy, 35);
    EXPECT_EQ(g.max_energy, 50);
    EXPECT_TRUE(g.ourPlayerStats_ds.has("drones27"));
    EXPECT_TRUE(g.ourPlayerStats_ds.has("ability4"));
    EXPECT_FALSE(g.ourPlayerStats_ds.has("drones28"));
}

} // namespace
