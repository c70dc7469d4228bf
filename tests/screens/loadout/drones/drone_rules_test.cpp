// The DRONE screen's pure rules: the detail's figure lines, the inventory grid's tap geometry and
// quantity texts, and the fighter fuel text of a slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/table.h"
#include "screens/loadout/drones/drone_rules.h"

namespace {

// The header is row 0, so a drone's type is also its row number. The rarity X of row 3 is a letter
// with no text, which lets a case check that the rarity line is then left out.
base::Table drone_table() {
    return base::Table({{"name", "delay", "cut", "shots", "gain", "rarity"},
                        {"Gnat", "150", "5", "3", "1", "C"},
                        {"Midge", "120", "4", "4", "1", "U"},
                        {"Odd", "90", "3", "2", "1", "X"},
                        {"Phantom", "90", "4", "4", "2", "R"}});
}

// Expected lines are complete lists, so a missing, extra or reordered line fails as well as a
// wrong number.
TEST(DroneRules, TheDetailWritesWholeNumbersWholeAndOthersWithTwoDecimals) {
    struct Case {
        double type, computer;
        std::vector<std::string> lines;
    };
    // Delays are divided by 30 to give seconds. For type 1 at computer 2: 150 / 30 = 5, then (150
    // - 2 * 5) / 30 = 4.67 in the brackets, a cut of 5 / 30 = 0.17, and 3 + 2 * 1 = 5 shots. Types
    // without a drone row give an empty list.
    const Case cases[] = {
        {1,
         2,
         {"Shot Delay: 5sec(4.67)sec", "Delay Reduce Per Lvl: -0.17sec", "Shots: 5", "Shot Gain Per Lvl: +1",
          "Rarity: Common"}},
        {4,
         0,
         {"Shot Delay: 3sec(3)sec", "Delay Reduce Per Lvl: -0.13sec", "Shots: 4", "Shot Gain Per Lvl: +2",
          "Rarity: Rare"}},
        {2,
         1,
         {"Shot Delay: 4sec(3.87)sec", "Delay Reduce Per Lvl: -0.13sec", "Shots: 5", "Shot Gain Per Lvl: +1",
          "Rarity: Uncommon"}},
        {3,
         0,
         {"Shot Delay: 3sec(3)sec", "Delay Reduce Per Lvl: -0.10sec", "Shots: 2", "Shot Gain Per Lvl: +1"}},
        {9, 0, {}},   // no such row
        {1.5, 0, {}}, // not a whole number
        {0, 0, {}},   // the header
    };
    const base::Table table = drone_table();
    for (const Case& k : cases)
        EXPECT_EQ(drones::detail_lines(table, k.type, k.computer), k.lines) << k.type;
}

// Cells are 50 by 50, six in a row, starting at x 12 and y 43. A cell owns its left and top edge
// but not its right and bottom one: 61.9 is still entry 0 and 62 is entry 1. The point 212, 93
// lies in column 4 of row 1, so 6 + 4 = 10. The third row is cut off at the panel's height of 160.
TEST(DroneRules, TheGridTakesTapsOnlyInsideThePanelWithItsEdges) {
    struct Case {
        double x, y;
        int entry;
    };
    // A 160-high panel, 406 wide, with 20 entries.
    const Case cases[] = {
        {12, 43, 0},   {11.9, 43, -1}, {61.9, 92.9, 0}, {62, 43, 1},   {311.9, 43, 5},
        {312, 43, -1}, {12, 93, 6},    {12, 142.9, 6},  {12, 143, 12}, {12, 159, 12},
        {12, 160, -1}, {30, 42.9, -1}, {-5, 100, -1},   {212, 93, 10},
    };
    for (const Case& k : cases)
        EXPECT_EQ(drones::inventory_entry_at(k.x, k.y, 406, 160, 20), k.entry) << k.x << "," << k.y;
    EXPECT_EQ(drones::inventory_entry_at(12, 43, 406, 160, 0), -1) << "an empty inventory";
    // The point falls in column 5 of row 2, which is index 17, while 17 entries end at index 16.
    EXPECT_EQ(drones::inventory_entry_at(262, 143, 406, 160, 17), -1) << "past the last entry";
}

// The x is dropped from 10 on, so the text stays at two characters for these values.
TEST(DroneRules, QuantitiesAboveNineAreBareNumbers) {
    EXPECT_EQ(drones::quantity_text(1), "x1");
    EXPECT_EQ(drones::quantity_text(9), "x9");
    EXPECT_EQ(drones::quantity_text(10), "10");
}

// Slot 6 adds the levels, 10 + 1 + 2 + 0 = 13, while slot 4 keeps the plain 10. A fraction is
// written with two decimals.
TEST(DroneRules, TheMegaSlotsFuelAddsTheirThreeLevels) {
    EXPECT_EQ(drones::fighter_fuel_text(10, 6, 1, 2, 0), "13");
    EXPECT_EQ(drones::fighter_fuel_text(10, 4, 1, 2, 0), "10");
    EXPECT_EQ(drones::fighter_fuel_text(10.5, 5, 0, 0, 0), "10.50");
}

// The offset stays within -604 and 0. A positive drag moves it towards -604 and a negative one
// towards 0, so at either end just the drag that leads back inside is applied.
TEST(DroneRules, TheStripHoldsBetweenItsLimits) {
    EXPECT_DOUBLE_EQ(drones::clamp_scroll(12), 0);
    EXPECT_DOUBLE_EQ(drones::clamp_scroll(-700), -604);
    EXPECT_FALSE(drones::drag_step(0, -5).applied);
    EXPECT_TRUE(drones::drag_step(0, 5).applied);
    EXPECT_FALSE(drones::drag_step(-604, 5).applied);
    EXPECT_TRUE(drones::drag_step(-604, -5).applied);
}

} // namespace
