// The AI fighter's numbers: its row of the fighter table, the damage row, the "delta" stats and the
// looks, over tables of cases.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "base/table.h"
#include "battle/ships/fighter_rules.h"

namespace {

// The tests call the fighter rules as plain functions, with no world or rig, and compare the
// results with hand-worked cases. This small table feeds the row lookup: its first row holds the
// column names and every cell is text. Brute's cells lie above the volley and drone limits and
// Husk's below zero, so both ends of the clamping are covered.
base::Table fighters() {
    return base::Table({{"name", "body_frame", "harvest_factor", "vulcan_level", "missile_level", "drones",
                         "fuel", "scrap", "card", "shield_level"},
                        {"Kestrel", "0", "1", "1", "1", "1", "5", "20", "ftr_01", "1"},
                        {"Brute", "1", "1", "9", "6", "12", "5", "20", "ftr_02", "3"},
                        {"Husk", "2", "1", "0", "-2", "-1", "5", "20", "ftr_03", "0"}});
}

TEST(FighterRules, ATypeReadsItsRowWithItsVolleysHeldToFour) {
    struct Case {
        double type;
        bool found;
        const char* name;
        int vulcan, missiles, drones;
        double shield;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Types count from 1, so 1 is Kestrel and 4 is past the end. Brute's 9, 6 and 12 come back as
    // 4, 4 and 8: drones have a higher limit than the volleys. A fraction, NaN or huge type finds
    // no row and leaves the other fields empty or zero.
    const Case cases[] = {
        {1, true, "Kestrel", 1, 1, 1, 1}, {2, true, "Brute", 4, 4, 8, 3}, {3, true, "Husk", 0, 0, 0, 0},
        {0, false, "", 0, 0, 0, 0},       {4, false, "", 0, 0, 0, 0},     {1.5, false, "", 0, 0, 0, 0},
        {-1, false, "", 0, 0, 0, 0},      {nan, false, "", 0, 0, 0, 0},   {1e300, false, "", 0, 0, 0, 0},
    };
    const base::Table table = fighters();
    for (const Case& k : cases) {
        SCOPED_TRACE("type " + std::to_string(k.type));
        const FighterRow row = fighter_row(table, k.type);
        EXPECT_EQ(row.found, k.found);
        EXPECT_EQ(row.name, k.name);
        EXPECT_EQ(row.vulcan, k.vulcan);
        EXPECT_EQ(row.missiles, k.missiles);
        EXPECT_EQ(row.drones, k.drones);
        EXPECT_EQ(row.shield, k.shield);
    }
}

TEST(FighterRules, TheDamageRowIsTheComputerLevelsExceptInTheTutorial) {
    struct Case {
        int level;
        double f_cmp;
        long long row;
    };
    // Level 0 gives row 1 whatever f_cmp says. Other levels use the whole part plus one, so 17.9
    // gives 18, and -3 gives -2 because nothing holds the row above zero.
    const Case cases[] = {{0, 4, 1}, {0, 0, 1}, {1, 0, 1}, {12, 4, 5}, {500, 17.9, 18}, {7, -3, -2}};
    for (const Case& k : cases)
        EXPECT_EQ(fighter_damage_row(k.level, k.f_cmp), k.row) << k.level << " " << k.f_cmp;
}

TEST(FighterRules, TheStatsAreTheCellThePowerupsTimesTheMultiplierAndTwelveTimesForMissiles) {
    const FighterStats stats = fighter_stats(2200, 10, 2);
    EXPECT_EQ(stats.s_dmg, 2200);
    EXPECT_EQ(stats.powerups, 20);
    // The factor 24 is 12 times the multiplier 2; the 10 powerups play no part in it.
    EXPECT_EQ(stats.m_dmg, 2200 * 24);
}

TEST(FighterRules, OnlyTheWholeLooksZeroToFiveAreKnown) {
    for (const double look : {0.0, 1.0, 5.0})
        EXPECT_TRUE(fighter_look_known(look)) << look;
    for (const double look : {-1.0, 6.0, 2.5, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(fighter_look_known(look)) << look;
}

TEST(FighterRules, AVolleyCellCountsItsWholePartWithinZeroToFour) {
    // 3.9 is cut to 3, not rounded. The 1e300 case needs the limit applied before the conversion,
    // since turning a double that large into an int is undefined.
    const std::pair<double, int> cases[] = {{0, 0}, {1, 1}, {3.9, 3}, {4, 4}, {7, 4}, {-2, 0}, {1e300, 4}};
    for (const auto& [cell, volley] : cases)
        EXPECT_EQ(fighter_volley(cell), volley) << cell;
}

} // namespace
