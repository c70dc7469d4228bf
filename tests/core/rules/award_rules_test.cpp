// The boss, planet and award rules: the band edges of every table, the grand-prestige parts and the
// end-of-band boss test with the balance values missing.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/rules/award_rules.h"
#include "core/state/globals.h"
#include "support/test_client.h"

namespace {

// Only certain levels have a boss, and the levels right beside them must give -1.
TEST(AwardRules, BossIndexAtEveryBossLevelAndBeside) {
    struct Case {
        long long level;
        int index;
    };
    // Up to 419 a boss level leaves 19 when divided by 20: 279 = 13 * 20 + 19 gives boss 8, while
    // 418 gives -1. From 420 on the remainder no longer matters, so 420 and LLONG_MAX both give
    // 12.
    const Case cases[] = {
        {18, -1},  {19, 0},   {20, -1},  {39, 1},  {59, 2},   {79, 3},         {99, 3},   {100, -1},
        {119, 4},  {139, 4},  {159, 4},  {179, 5}, {199, 6},  {219, 6},        {239, 7},  {259, 7},
        {279, 8},  {299, 8},  {319, 8},  {339, 9}, {359, 10}, {379, 10},       {399, 11}, {418, -1},
        {419, 11}, {420, 12}, {439, 12}, {0, -1},  {-19, -1}, {LLONG_MAX, 12},
    };
    for (const Case& k : cases)
        EXPECT_EQ(boss_index_of_level(k.level), k.index) << k.level;

    // The scr_ variant takes its level from the globals instead of an argument, so one value is
    // enough to check that link.
    test::TestClient t;
    t.g().level = 279;
    EXPECT_EQ(scr_getBossFromLevel(t.c()), 8);
}

// Unlike the boss index, the band has a value at each level tested, including those without a boss
// and those below zero.
TEST(AwardRules, BossBandEdges) {
    struct Case {
        long long level;
        int band;
    };
    // The cases come in pairs around an edge: 9 is band 0 and 10 is band 1, so the lower edge
    // belongs to the new band. Band and boss index differ at the low end: 10 and 29 are both in
    // band 1, though the boss at 19 has index 0.
    const Case cases[] = {
        {LLONG_MIN, 0}, {0, 0},    {9, 0},    {10, 1},   {29, 1},   {30, 2},         {59, 2},
        {60, 3},        {99, 3},   {100, 4},  {159, 4},  {160, 5},  {179, 5},        {180, 6},
        {219, 6},       {220, 7},  {259, 7},  {260, 8},  {319, 8},  {320, 9},        {339, 9},
        {340, 10},      {379, 10}, {380, 11}, {419, 11}, {420, 12}, {LLONG_MAX, 12},
    };
    for (const Case& k : cases)
        EXPECT_EQ(boss_band_of_level(k.level), k.band) << k.level;

    test::TestClient t;
    t.g().level = 10;
    EXPECT_EQ(scr_getNearestBoss(t.c()), 1);
}

// Five lookups share one index, and they part ways beyond the last planet.
TEST(AwardRules, AwardsAndPlanetsByIndex) {
    struct Case {
        long long index;
        int stardust, gems, crystal;
        const char* planet;
        const char* on_view; // the map view it shows on, "" for none
    };
    const Case cases[] = {
        {LLONG_MIN, 0, 0, 0, "", ""},
        {-1, 0, 0, 0, "", ""},
        {0, 1, 1, 0, "Arris", "0"},
        {3, 10, 5, 0, "Raadiria", "0"},
        {4, 21, 10, 4, "Cinder", "1"},
        {7, 78, 36, 16, "Oceania", "1"},
        {8, 105, 52, 22, "Planet Killer Orbit", "2"},
        {10, 171, 100, 39, "Planet Killer Interior", "2"},
        {11, 210, 128, 45, "Planet Killer Core", "2"},
        {12, 250, 128, 0, "???", ""},
        {13, 250, 128, 0, "", ""},
        {LLONG_MAX, 250, 128, 0, "", ""},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(scr_getPrestigeAward(k.index), k.stardust) << k.index;
        EXPECT_EQ(scr_getGemsAward(k.index), k.gems) << k.index;
        EXPECT_EQ(scr_getCrystalChance(k.index), k.crystal) << k.index;
        EXPECT_EQ(scr_getPlanetName(k.index), k.planet) << k.index;
        // The view is compared as exact text, so "00" and " 1" match nothing. An empty view must
        // give 0 even for planets whose `on_view` is empty, which is why the expected value also
        // tests `*view`.
        for (const char* view : {"0", "1", "2", "", "00", " 1"})
            EXPECT_EQ(scr_isOnThisMap(k.index, view), std::string(view) == k.on_view && *view ? 1 : 0)
                << k.index << " on view \"" << view << "\"";
    }
}

// Follows the sum of bought node prices as states are added one by one, then the stardust product.
TEST(AwardRules, GrandPrestigeParts) {
    test::TestClient t;
    Globals& g = t.g();
    // Four nodes priced 5, 7, 11 and 13 stardust.
    g.prestige_menu_data = base::Table({{"name", "id", "card", "text", "x", "y", "req", "stardust"},
                                        {"a", "0", "c", "t", "0", "0", "0", "5"},
                                        {"b", "1", "c", "t", "0", "1", "1", "7"},
                                        {"c", "2", "c", "t", "0", "2", "2", "11"},
                                        {"d", "3", "c", "t", "0", "3", "3", "13"}});
    EXPECT_EQ(scr_grandPrestigeUpgrades(t.c()), 0); // nothing owned, no state at all
    g.prestige_menu_status.resize(4);
    EXPECT_EQ(scr_grandPrestigeUpgrades(t.c()), 0);
    g.prestige_menu_status.set(0, 1);
    g.prestige_menu_status.set(1, 2); // picked, not bought
    g.prestige_menu_status.set(3, 1); // the last node counts like any other
    // Nodes 0 and 3 count, 5 + 13 = 18. Node 1 has state 2, which adds nothing; only state 1 means
    // bought.
    EXPECT_EQ(scr_grandPrestigeUpgrades(t.c()), 18);
    g.prestige_menu_status.set(40, 1); // a state with no node has no price
    EXPECT_EQ(scr_grandPrestigeUpgrades(t.c()), 18);

    EXPECT_EQ(scr_grandPrestigeStardust(t.c()), 0); // neither value has arrived
    g.ourPlayerStats_ds.set_text("c_pr", "120");
    // One factor alone still gives 0, since the missing one counts as 0.
    EXPECT_EQ(scr_grandPrestigeStardust(t.c()), 0);
    g.balanceStats_ds.set_text("rscr", "2.5");
    // 120 * 2.5 = 300.
    EXPECT_EQ(scr_grandPrestigeStardust(t.c()), 300);
}

// The last level before missiles, drones or fighters ends a band: 19, 39 and 59. After that, every
// `b_e` levels counted from 59 do: with 30, 89 - 59 = 30 fits and 88 does not. Level 29 is also a
// multiple of 30 away from 59 but lies before the fighters, so it gives 0.
TEST(AwardRules, EndLevelBoss) {
    struct Case {
        // Kept as text so that junk can be sent too. A zero, negative, unreadable or missing
        // length leaves only the three fixed ends; a fractional one works, as 74 - 59 = 15 is
        // twice 7.5.
        const char* b_e; // nullptr: not sent
        int level;
        int end;
    };
    // Missiles from 20, drones from 40, fighters from 60, then bands of 30 levels.
    const Case cases[] = {
        {"30", 18, 0}, {"30", 19, 1},    {"30", 39, 1},    {"30", 59, 1},  {"30", 60, 0},  {"30", 88, 0},
        {"30", 89, 1}, {"30", 119, 1},   {"30", 29, 0},    {"30", 0, 0},   {"30", -61, 0}, {"0", 19, 1},
        {"0", 59, 1},  {nullptr, 19, 1}, {nullptr, 89, 0}, {"-30", 89, 0}, {"-30", 29, 0}, {"x", 89, 0},
        {"0", 89, 0},  {"7.5", 74, 1},   {"7.5", 66, 0},
    };
    for (const Case& k : cases) {
        // A new client for each case, so a `b_e` from an earlier case cannot linger when the next
        // one sends none.
        test::TestClient t;
        Globals& g = t.g();
        g.balanceStats_ds.set_text("m_strt", "20");
        g.balanceStats_ds.set_text("d_strt", "40");
        g.balanceStats_ds.set_text("f_strt", "60");
        if (k.b_e) g.balanceStats_ds.set_text("b_e", k.b_e);
        g.level = k.level;
        EXPECT_EQ(scr_isEndLevelBoss(t.c()), k.end)
            << "b_e " << (k.b_e ? k.b_e : "missing") << ", level " << k.level;
    }
}

TEST(AwardRules, ShipSkinPictures) {
    struct Case {
        long long skin;
        const char* sprite;
    };
    // The number is held between 0 and 15, so 19 and 20 show picture 15 and anything negative
    // shows picture 0.
    const Case cases[] = {{0, "spr_ship_skin_0"},   {4, "spr_ship_skin_4"},        {14, "spr_ship_skin_14"},
                          {15, "spr_ship_skin_15"}, {19, "spr_ship_skin_15"},      {20, "spr_ship_skin_15"},
                          {-1, "spr_ship_skin_0"},  {LLONG_MIN, "spr_ship_skin_0"}};
    for (const Case& k : cases)
        EXPECT_EQ(ship_skin_sprite_name(k.skin), k.sprite) << k.skin;
}

TEST(AwardRules, BranchRoot) {
    struct Case {
        long long n;
        long long root;
    };
    // The result is the smallest r with r * (r + 1) / 2 >= n, and at least 1. For 5050, 100 * 101
    // / 2 fits exactly; 5051 needs 101. For LLONG_MAX that triangular number no longer fits in a
    // long long, so a plain product would overflow there.
    const Case cases[] = {
        {1, 1},  {2, 2},  {3, 2},         {4, 3},      {6, 3},      {7, 4},
        {10, 4}, {11, 5}, {15, 5},        {16, 6},     {21, 6},     {22, 7},
        {0, 1},  {-5, 1}, {LLONG_MIN, 1}, {5050, 100}, {5051, 101}, {LLONG_MAX, 4294967296}};
    for (const Case& k : cases)
        EXPECT_EQ(scr_getBranchRoot(k.n), k.root) << k.n;
}

} // namespace
