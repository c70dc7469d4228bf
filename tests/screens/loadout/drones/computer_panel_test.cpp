// The computer panel on the DRONE screen over the loopback server: the price tests of its purchase view,
// what goes out, one request per opening, the maximum level, and the fighter computer's prices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/globals.h"
#include "screens/loadout/drones/obj_computer_panel.h"
#include "screens/loadout/drones/obj_nudrone_panel.h"
#include "support/drone_screen.h"

namespace {

using Stats = std::vector<std::pair<std::string, std::string>>;

// Filters the sent traffic down to purchase messages, so other requests of the screen, such as its
// sm_ui one, can't upset the exact comparisons and counts below.
std::vector<std::string> requests(test::DroneScreenRig& r) {
    return r.sent("sm_buyUpgrade");
}

// Opens the computer's purchase view.
obj_computer_panel* open_purchase_view(test::DroneScreenRig& r) {
    // Null stands for either a missing panel or a press on its upgrade button that failed. Callers
    // assert on it before they use the panel, so a failed opening ends the test instead of
    // crashing it.
    r.open();
    obj_computer_panel* computer = r.computer();
    if (!computer || !r.press(computer->ok_button)) return nullptr;
    return computer;
}

// Presses one buy button per case and compares the message sent with the shake flags raised. A
// refusal shows up as an empty message list plus a 1 for whichever price was not met.
TEST(ComputerPanel, ThePurchaseViewTestsGoldAndPowerupsOrGemsBeforeItSends) {
    struct Case {
        const char* name;
        const char* d_cmp;
        const char* gold;
        const char* powerups; // d_lvl
        const char* gems;     // c_pm
        bool gems_button;
        const char* message; // "" for none
        int gold_shakes, price_shakes;
        const char* price = ""; // the next level's powerup price written into the table, "" as shipped
    };
    // At level 0 the price is 55000 gold and 2 powerups; with no computer (-1) it is 5000 gold and
    // 2 powerups. The gem cases fit one gem for four powerups, rounded up: 2 powerups ask 1 gem,
    // 12 ask 3, and 13 give 3.25 and so ask 4. The "no gems" case holds 9 powerups to show that
    // they don't help the gem button.
    const Case cases[] = {
        {"exactly the prices", "0", "55000", "2", "0", false, "sm_buyUpgrade,P,-2,Drone,-1,beta#", 0, 0},
        {"a unit short of both", "0", "54999", "1", "0", false, "", 1, 1},
        {"a gem pays for two powerups", "0", "55000", "0", "1", true, "sm_buyUpgrade,G,-2,Drone,-1,beta#", 0,
         0},
        {"no gems", "0", "55000", "9", "0", true, "", 0, 1},
        {"13 powerups ask 4 gems", "0", "55000", "0", "4", true, "sm_buyUpgrade,G,-2,Drone,-1,beta#", 0, 0,
         "13"},
        {"13 powerups refused with 3 gems", "0", "55000", "0", "3", true, "", 0, 1, "13"},
        {"12 powerups ask 3 gems", "0", "55000", "0", "3", true, "sm_buyUpgrade,G,-2,Drone,-1,beta#", 0, 0,
         "12"},
        {"no computer buys row 1", "-1", "5000", "2", "0", false, "sm_buyUpgrade,P,-2,Drone,-1,beta#", 0, 0},
        {"no computer short of gold", "-1", "4999", "2", "0", false, "", 1, 0},
    };
    for (const Case& k : cases) {
        // A fresh rig per case keeps shake flags and sent messages of one case out of the next.
        test::DroneScreenRig r(
            Stats{{"d_cmp", k.d_cmp}, {"c_g", k.gold}, {"d_lvl", k.powerups}, {"c_pm", k.gems}});
        // Row 2 holds the prices offered at level 0 and column 1 is the powerup price. It is
        // written before the screen opens, so the purchase view is built from the changed price.
        if (*k.price) r.c().g->drone_cost_data.set(2, 1, k.price);
        obj_computer_panel* computer = open_purchase_view(r);
        ASSERT_NE(computer, nullptr) << k.name;
        ASSERT_EQ(computer->panel_mode, obj_computer_panel::kPurchaseView) << k.name;
        r.step(10); // past a read of the level
        ASSERT_TRUE(r.press(k.gems_button ? computer->buy_gems_button : computer->buy_powerups_button))
            << k.name;
        // No message becomes an empty list, not a list with one empty string, so the comparison
        // also proves that nothing was sent.
        const std::vector<std::string> expected =
            std::string(k.message).empty() ? std::vector<std::string>{} : std::vector<std::string>{k.message};
        EXPECT_EQ(requests(r), expected) << k.name;
        // Gold and the second price are tested independently: the case short of both expects 1 and
        // 1, so a failed gold test must not hide the other failure.
        EXPECT_EQ(computer->zazz_gold, k.gold_shakes) << k.name;
        EXPECT_EQ(computer->zazz_powerups, k.price_shakes) << k.name;
        // The type follows the button pressed, 1 for gems and 0 for powerups, and is expected even
        // when neither price shakes.
        EXPECT_EQ(computer->zazz_type, k.gems_button ? 1 : 0) << k.name;
        EXPECT_EQ(computer->panel_mode, obj_computer_panel::kPurchaseView) << k.name << ": it stays open";
    }
}

// The stats would pay for several purchases in either currency, so the prices can't be what stops
// the second and third press. What is tested is the block that one sent request puts on both
// buttons.
TEST(ComputerPanel, ASecondPressBeforeTheAcknowledgementSendsNothing) {
    test::DroneScreenRig r(Stats{{"d_cmp", "0"}, {"c_g", "1e9"}, {"d_lvl", "50"}, {"c_pm", "50"}});
    obj_computer_panel* computer = open_purchase_view(r);
    ASSERT_NE(computer, nullptr);
    ASSERT_TRUE(r.press(computer->buy_powerups_button));
    ASSERT_TRUE(r.press(computer->buy_gems_button));
    ASSERT_TRUE(r.press(computer->buy_powerups_button));
    EXPECT_EQ(requests(r).size(), 1U);
    // The acknowledgement closes the purchase view, and opening it again lifts the block. The
    // count runs over the whole test, so 2 below means exactly one further request.
    r.command({"bhv_oam", "Drone", "-1"});
    EXPECT_EQ(computer->panel_mode, obj_computer_panel::kNormalView);
    ASSERT_TRUE(r.press(computer->ok_button));
    ASSERT_TRUE(r.press(computer->buy_powerups_button));
    EXPECT_EQ(requests(r).size(), 2U) << "a new opening sends again";
}

// Walks over the upper limit: level 17 can still buy 18, whose powerup price is 254, and at 18 the
// button and the next value are gone.
TEST(ComputerPanel, TheDroneComputerOffersLevel18AndThenShowsMaxWithoutUpgrade) {
    test::DroneScreenRig r(Stats{{"d_cmp", "17"}, {"c_g", "1e30"}, {"d_lvl", "1000"}});
    obj_computer_panel* computer = open_purchase_view(r);
    ASSERT_NE(computer, nullptr);
    EXPECT_EQ(computer->arms_powerups, "254");
    ASSERT_TRUE(r.press(computer->buy_powerups_button));
    EXPECT_EQ(requests(r).size(), 1U);
    // The test raises the level itself before it sends the acknowledgement, and the step after
    // that lets the panel show the new level.
    r.w.stat("d_cmp", "18");
    r.command({"bhv_oam", "Drone", "-1"});
    r.step();
    EXPECT_EQ(computer->current_damage_string, "MAX");
    // An id of -1 means that the panel has no upgrade button, so there is nothing left to press.
    EXPECT_EQ(computer->ok_button, -1) << "no upgrade at the maximum";
    EXPECT_EQ(computer->next_damage_string, "");
}

// A level of -1 is shown as 0, yet the prices come from row 1, in line with the rule level + 2: -1
// gives row 1, 0 gives row 2. The button must exist, as this is how the first computer is bought.
TEST(ComputerPanel, WithNoComputerTheCurrentValueReadsZeroAndThePricesAreRowOnes) {
    test::DroneScreenRig r(Stats{{"d_cmp", "-1"}});
    r.open();
    obj_computer_panel* computer = r.computer();
    ASSERT_NE(computer, nullptr);
    EXPECT_EQ(computer->current_damage_string, "0");
    EXPECT_EQ(computer->arms_cost_string, " 5.0K");
    EXPECT_EQ(computer->arms_powerups, "2");
    EXPECT_NE(computer->ok_button, -1);
}

// Builds the panel directly in the world, without the DRONE screen, and points it at the fighter's
// level. The same class must then take its limit, its price table and the kind in its message from
// that stat.
TEST(ComputerPanel, TheFighterComputerSendsItsKindWithTheNextRowsPricesAndStopsAt17) {
    test::DroneScreenRig r(Stats{{"f_cmp", "3"}, {"c_g", "1e30"}, {"f_lvl", "1000"}});
    auto* computer = r.c().world.create<obj_computer_panel>(58, 330);
    ASSERT_NE(computer, nullptr);
    // Set before the first step, so the two steps below already work with the fighter's level and
    // limit.
    computer->computer_stat = "f_cmp";
    computer->width = 406;
    computer->height = 126;
    r.step(2);
    EXPECT_EQ(computer->max_computer_level, 17);
    // Level 3 reads row 3 + 2 = 5 of the fighter table. The expected text is taken from the table,
    // so a change of prices doesn't break the test.
    EXPECT_EQ(computer->arms_powerups, r.c().g->fighter_cost_data.at(5, 1));
    ASSERT_TRUE(r.press(computer->ok_button));
    ASSERT_TRUE(r.press(computer->buy_powerups_button));
    EXPECT_EQ(requests(r), std::vector<std::string>{"sm_buyUpgrade,P,-2,Fighter,-1,beta#"});
    // At 17 the fighter computer is finished, while the drone computer at the same level still
    // offers one more.
    r.w.stat("f_cmp", "17");
    r.command({"bhv_oam", "Fighter", "-1"});
    r.step();
    EXPECT_EQ(computer->current_damage_string, "MAX");
    EXPECT_EQ(computer->ok_button, -1);
}

} // namespace
