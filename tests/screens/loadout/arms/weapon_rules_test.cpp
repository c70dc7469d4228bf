// The figures, prices and gem prices the ARMS and MISSILE screens show, over small fixture tables and
// the shipped ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/table.h"
#include "screens/loadout/arms/weapon_rules.h"

namespace {

using weapons::arms_figures;
using weapons::missile_figures;

// Cells are read by position, and some columns mean different things in the two tables. c7 holds
// Shot or Beam for arms but the firing interval for missiles; c2 is the arms' extra taps and c3
// the missiles' chance in percent.
const std::vector<std::string> kHeader{"name",     "damage", "c2",     "c3",     "mult",  "gold",
                                       "powerups", "c7",     "sprite", "next_a", "next_b"};

// A table whose row id + 1 is each given row.
base::Table table_of(std::vector<std::vector<std::string>> rows) {
    rows.insert(rows.begin(), kHeader);
    return base::Table(std::move(rows));
}

// Powerups add to a factor of 1, so 1200 damage with 3 of them gives 1200 x 4 = 4800, shown as
// 4.8K, and a fraction is printed with two decimals. Taps are the c2 cell plus 1, so 7 reads as 8.
// An id without a row counts as zeros and still gives 1 tap.
TEST(WeaponFigures, ArmsDamageIsCompactWithThePowerupsAndTheTotalOnASecondLine) {
    const base::Table arms = table_of({{"Blaster", "1200", "0", "2", "3", "5", "1", "Shot", "0", "0", "0"},
                                       {"Lance", "10", "7", "2", "0", "5", "1", "Beam", "0", "0", "0"},
                                       {"Odd", "1200", "0.5", "2", "2.5", "5", "1", "Shot", "0", "0", "0"}});
    struct Case {
        double id, powerups;
        const char* damage;
        double taps, multiplier;
    };
    for (const Case& k :
         {Case{0, 3, " 1.2K x 1+3 =\n Total:  4.8K", 1, 3}, Case{1, 0, "10 x 1+0 =\n Total: 10", 8, 0},
          Case{2, 0.5, " 1.2K x 1+0.50 =\n Total:  1.8K", 1.5, 2.5},
          Case{7, 2, "0 x 1+2 =\n Total: 0", 1, 0}}) { // no row: empty cells
        const weapons::ArmsFigures f = arms_figures(arms, k.id, k.powerups);
        EXPECT_EQ(f.damage, k.damage) << k.id;
        EXPECT_DOUBLE_EQ(f.taps, k.taps) << k.id;
        EXPECT_DOUBLE_EQ(f.multiplier, k.multiplier) << k.id;
    }
}

// The interval counts thirtieths of a second, so 45 is 1.5 seconds. Powerups raise the damage line
// but not the damage per second: the first Slow row gives 880 from the base 1200, not from the
// 3600 total.
TEST(WeaponFigures, MissileFiguresReadTheIntervalAndTheBarrage) {
    const base::Table missiles = table_of({{"No Missile", "0", "0", "0", "1", "0", "0", "90", "0", "2", "0"},
                                           {"Slow", "1200", "0", "10", "2", "5", "1", "45", "1", "0", "0"},
                                           {"Still", "100", "0", "0", "2", "5", "1", "0", "1", "0", "0"}});
    struct Case {
        double id, powerups, chance_bonus;
        const char* damage;
        double seconds, rof;
        const char* fire_rate;
        const char* dps;
    };
    // A bonus of 500 on a chance of 10 is cut to 100 percent, which doubles the damage at
    // multiplier 2. The Still row's chance of -50 takes nothing away, so its 100 damage stays 100.
    for (const Case& k :
         {Case{0, 0, 50, "0 x 1+0 = Total: 0", 3, 90, "3 seconds per shot.", "0"},
          // (1200 + 0.10 x 1 x 1200) x 30 / 45
          Case{1, 2, 0, " 1.2K x 1+2 = Total:  3.6K", 1.5, 45, "1.50 seconds per shot.", "880"},
          // the own chance adds to the row's and is held at 100: (1200 + 1200) x 30 / 45
          Case{1, 2, 500, " 1.2K x 1+2 = Total:  3.6K", 1.5, 45, "1.50 seconds per shot.", " 1.6K"},
          // an interval of 0 reads as one second
          Case{2, 0, -50, "100 x 1+0 = Total: 100", 0, 30, "1 seconds per shot.", "100"}}) {
        const weapons::MissileFigures f = missile_figures(missiles, k.id, k.powerups, k.chance_bonus);
        EXPECT_EQ(f.damage, k.damage) << k.id;
        EXPECT_DOUBLE_EQ(f.seconds, k.seconds) << k.id;
        EXPECT_DOUBLE_EQ(f.rof, k.rof) << k.id;
        EXPECT_EQ(f.fire_rate, k.fire_rate) << k.id;
        EXPECT_EQ(f.dps, k.dps) << k.id;
    }
}

TEST(WeaponFigures, TheShippedSwarmPodMakesAHundredAndFortyFiveMillionASecond) {
    const auto table = base::load_table_file(TB_DATA_DIR "/tables/kd_missile_data.csv", ',');
    ASSERT_TRUE(table.has_value());
    // Id 8 sits in row 9 because the header is row 0. Checking the name first makes a reordered
    // table fail here and not as a puzzling figure.
    ASSERT_EQ(table->at(9, 0), "Swarm Pod");
    EXPECT_EQ(missile_figures(*table, 8, 0, 0).dps, "145M");
}

TEST(WeaponPrices, AGemIsFourPowerupsRoundedUp) {
    struct Case {
        double powerups, gems;
    };
    for (const Case& k :
         {Case{0, 0}, Case{1, 1}, Case{4, 1}, Case{5, 2}, Case{12, 3}, Case{13, 4}, Case{14, 4}})
        EXPECT_DOUBLE_EQ(weapons::scr_getGemCost(k.powerups), k.gems) << k.powerups;
}

// The gold cells are compared as numbers, so A's 1000 matches C's 1000.0 and swapping one for the
// other costs neither powerups nor gems, in both directions. B at 2000 gold keeps its 6 powerups,
// or 6 / 4 rounded up to 2 gems.
TEST(WeaponPrices, AWeaponPricedInGoldLikeTheEquippedOneIsFree) {
    const base::Table arms = table_of({{"A", "1", "0", "2", "2", "1000", "5", "Shot", "0", "2", "3"},
                                       {"B", "1", "0", "2", "2", "2000", "6", "Shot", "0", "0", "0"},
                                       {"C", "1", "0", "2", "2", "1000.0", "7", "Beam", "0", "0", "0"}});
    struct Case {
        double id, equipped, powerups, gems;
    };
    for (const Case& k : {Case{1, 0, 6, 2}, Case{2, 0, 0, 0}, Case{0, 2, 0, 0}, Case{0, 1, 5, 2},
                          Case{1, 9, 6, 2}}) { // an equipped id with no row has no price to match
        EXPECT_DOUBLE_EQ(weapons::powerup_price(arms, k.id, k.equipped), k.powerups)
            << k.id << " " << k.equipped;
        EXPECT_DOUBLE_EQ(weapons::gem_price(arms, k.id, k.equipped), k.gems) << k.id << " " << k.equipped;
    }
}

} // namespace
