// The HUD's number forms, the sixths badge, the progress marker table, the bar frames and scale, the
// powerup cells and the loot targets, as tables of cases.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "battle/level/hud/hud_rules.h"
#include "support/test_client.h"

namespace {

// Checks the HUD's rules by running tables of inputs against exact expected outputs, from number
// texts to the points loot flies to. The tests that need no client call plain functions, so a row
// depends on nothing before it and prints its input when it fails. The loot test starts a client
// instead, because loot_target looks for display instances in the world and falls back to fixed
// points without them.
TEST(HudNumbers, StardustAndGemsAboveNineHundredNinetyNineReadAsRoundedThousands) {
    const struct {
        // The limit is 999, not 1000: 999.4 is already above it, becomes 0.9994 thousands and
        // prints as 1.0. At or below it the fraction is cut, 12.7 to 12.
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {12.7, "12"},
        {999.4, " 1.0K"},
        {1000, " 1.0K"},
        {1500, " 1.5K"},
        {9960, "10.0K"},
        {9940, " 9.9K"},
        {25000, "25.0K"},
        {2000000, "2000.0K"},
        {2500000, "2500.0K"},
        {-5, "-5"},
        {std::nan(""), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(hud_thousands_text(k.value), k.text) << k.value;
}

TEST(HudNumbers, TheSixthsBadgeShowsTheFractionRoundedDown) {
    const struct {
        // As a double, 12 + 1.0 / 6 has a fraction just under a sixth, so six times it is just
        // under 1 and plain rounding down would give 0. The rule must absorb that error and still
        // keep 0.999999999 at 5.
        double value;
        int frame;
    } cases[] = {
        {12, 0},   {12.5, 3},         {12 + 1.0 / 6, 1},
        {0.34, 2}, {7.9, 5},          {0.999999999, 5},
        {-0.5, 3}, {std::nan(""), 0}, {std::numeric_limits<double>::infinity(), 0},
    };
    for (const auto& k : cases)
        EXPECT_EQ(hud_fraction_frame(k.value), k.frame) << k.value;
}

TEST(ProgressMarker, TheMarkerFollowsTheBandTableWithTwoAdded) {
    const LevelBands bands{20, 40, 60, 40}; // core start 100, a cycle of 160 levels
    const struct {
        // Up to level 60 each 20-level band adds 54, so level 10 is 27 + 2 = 29. From 100 on, a
        // cycle of 160 levels spans 250: level 259 is 159 * 250 / 160 + 2 = 250.4375.
        double level;
        double marker;
    } cases[] = {
        {0, 2},    {10, 29},  {20, 56}, {30, 83},        {40, 110}, {50, 137},
        {60, 164}, {80, 210}, {100, 2}, {259, 250.4375}, {260, 2},  {340, 127},
    };
    for (const auto& k : cases) {
        const std::optional<double> marker = progress_marker(k.level, bands);
        ASSERT_TRUE(marker.has_value()) << k.level;
        EXPECT_DOUBLE_EQ(*marker, k.marker) << k.level;
    }
}

TEST(ProgressMarker, ATableWithAZeroDivisorGivesNoPosition) {
    // Level 50 lies between drones and fighters, yet a zero in another band's divisor also gives
    // no position: the whole table has to be usable, not just the band in use.
    const LevelBands cases[] = {
        {0, 40, 60, 40},  // no missile start
        {20, 20, 60, 40}, // drones start with the missiles
        {20, 40, 40, 40}, // fighters start with the drones
        {20, 40, 60, 0},  // no band length
        {},               // nothing sent yet
        {20, 40, 60, std::nan("")},
    };
    for (const LevelBands& b : cases)
        EXPECT_FALSE(progress_marker(50, b).has_value()) << b.m_strt;
}

TEST(ProgressMarker, TheBarPictureChangesAtOneHundredAndTwoHundredSixty) {
    const struct {
        double level;
        int frame;
    } cases[] = {{0, 0}, {99, 0}, {100, 1}, {259, 1}, {260, 2}, {900, 2}};
    for (const auto& k : cases)
        EXPECT_EQ(progress_bar_frame(k.level), k.frame) << k.level;
}

TEST(ProgressMarker, ViewsBelowFiveHundredSeventyFourWideGetTheNarrowBar) {
    const struct {
        double width;
        double scale;
    } cases[] = {{430, 0.75}, {522, 0.75}, {573, 0.75}, {574, 1}, {696, 1}, {928, 1}};
    for (const auto& k : cases)
        EXPECT_EQ(progress_scale(k.width), k.scale) << k.width;
}

TEST(HudLayout, ThePowerupCellsCutTheViewInFour) {
    const struct {
        double width;
        int kind;
        double left;
    } cases[] = {{430, 0, 0}, {430, 1, 107.5}, {522, 2, 261}, {696, 3, 522}};
    for (const auto& k : cases)
        EXPECT_EQ(powerup_cell_left(k.width, k.kind), k.left) << k.width;
}

TEST(HudLayout, LootFliesToTheDisplaysOrWhereTheLevelRoomMakesThem) {
    test::TestClient t;
    t.start();
    t.run_steps(2);
    rt::Context& c = t.c();
    c.world.destroy_all("obj_resource_display");
    c.world.destroy_all("obj_powerup_display");
    c.world.collect();
    const struct {
        LootKind kind;
        double x, y;
    } fallback[] = {{LootKind::Gold, 10, 2},      {LootKind::Stardust, 246, 2}, {LootKind::Arms, 88, 92},
                    {LootKind::Missile, 188, 92}, {LootKind::Drone, 288, 92},   {LootKind::Fighter, 388, 92}};
    for (const auto& k : fallback)
        EXPECT_EQ(loot_target(c, k.kind), std::make_pair(k.x, k.y)) << static_cast<int>(k.kind);

    // The displays stand away from the fallback origin to show that targets are offsets from them:
    // stardust is 30 + 236 = 266, the fighter cell 40 + 300 = 340.
    c.world.create("obj_resource_display", 30, 12);
    c.world.create("obj_powerup_display", 40, 50);
    EXPECT_EQ(loot_target(c, LootKind::Stardust), std::make_pair(266.0, 12.0));
    EXPECT_EQ(loot_target(c, LootKind::Fighter), std::make_pair(340.0, 50.0));
}

} // namespace
