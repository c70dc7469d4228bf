// The DRONE screen over the loopback server with pointer presses: opening it, installing and uninstalling
// drones, buying drone computer levels and the server's acknowledgements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "screens/loadout/bar/bar_rules.h"
#include "screens/loadout/bar/obj_menu_bar.h"
#include "screens/loadout/drones/obj_computer_panel.h"
#include "screens/loadout/drones/obj_inventory_panel.h"
#include "screens/loadout/drones/obj_nudrone_menu.h"
#include "screens/loadout/drones/obj_nudrone_panel.h"
#include "support/drone_screen.h"
#include "ui/obj_kd_scrolling_button.h"

namespace {

using Stats = std::vector<std::pair<std::string, std::string>>;

// Computer level 2, slots 0 and 1 holding drones, slot 2 open and empty, slot 3 closed.
Stats two_filled_slots(const std::string& powerups) {
    // A slot is open when its d_dlvl value is above 0, and an open slot is empty when its d_type
    // value is 0. The powerups are a parameter because the uninstall cases turn on them, while an
    // install goes through with none.
    return {{"d_cmp", "2"},   {"d_lvl", powerups}, {"d_type0", "1"}, {"d_type1", "2"}, {"d_type2", "0"},
            {"d_type3", "0"}, {"d_dlvl0", "1"},    {"d_dlvl1", "1"}, {"d_dlvl2", "1"}, {"d_dlvl3", "0"}};
}

// Goes through the bar's own button instead of creating the menu, so the path from the press to
// the request is covered. Comparing the whole list of sm_ui messages makes a repeated request
// fail.
TEST(DroneScreen, TheBarsDroneButtonOpensItAndItAsksForTheDroneInventoryOnce) {
    test::DroneScreenRig r;
    r.w.stat("u_p", "4");
    auto* bar = r.c().world.create<obj_menu_bar>(0, 0);
    ASSERT_NE(bar, nullptr);
    r.step(3);
    obj_kd_button* drone = bar->button(r.c(), bar::kDrone);
    ASSERT_NE(drone, nullptr);
    ASSERT_TRUE(r.press(drone->id()));
    EXPECT_EQ(r.c().world.count(obj_nudrone_menu::kTypeName), 1);
    EXPECT_EQ(r.sent("sm_ui"), std::vector<std::string>{"sm_ui,d,beta#"});
    EXPECT_EQ(r.c().world.first_as<obj_nudrone_menu>()->nameplate_sprite, obj_nudrone_menu::kTitlePlate);
}

// Follows both ways into a slot's detail, a pick in the inventory or a press on the slot, and then
// presses its button. The slot's stat must change with the request, before any answer from the
// server.
TEST(DroneScreen, InstallAndUninstallSendTheirRequestsAndWriteTheSlotAtOnce) {
    struct Case {
        const char* name;
        const char* powerups;
        int entry;           // inventory entry pressed first, -1 none
        int slot_pressed;    // slot button pressed first, -1 none
        const char* message; // "" for none
        const char* slot_stat;
        double slot_value;
        bool inventory_shakes, icon_shakes;
    };
    // Slot 2 is the first open empty slot, so a pick lands there without a slot being chosen.
    // Uninstalling takes 8 powerups: with 8 the slot's type goes to 0, with 7 it keeps drone 1,
    // nothing is sent and the icon shakes.
    const Case cases[] = {
        {"install the picked drone", "0", 0, -1, "sm_buyUpgrade,P,0,Drone,2,beta#", "d_type2", 1, false,
         false},
        {"install with no candidate", "0", -1, 2, "", "d_type2", 0, true, false},
        {"uninstall with 8 powerups", "8", -1, 0, "sm_unst,0,beta#", "d_type0", 0, false, false},
        {"uninstall with 7 powerups", "7", -1, 0, "", "d_type0", 1, false, true},
    };
    for (const Case& k : cases) {
        test::DroneScreenRig r(two_filled_slots(k.powerups));
        ASSERT_NE(r.open(), nullptr) << k.name;
        // Ids come as a list joined with dashes, in no order and with repeats. The panel sorts and
        // groups them, so entry 0 is drone 1 with a quantity of 2, although the list begins with
        // 3.
        r.command({"bhv_opInvNew", "d", "3-1-1-12"});
        r.step();
        obj_nudrone_panel* slots = r.slots();
        ASSERT_NE(slots, nullptr) << k.name;
        if (k.entry >= 0) {
            EXPECT_EQ(r.inventory()->inventory_quantities[0], 2) << k.name;
            r.press_entry(k.entry);
            EXPECT_EQ(slots->active_slot, 2) << k.name;
            // The picked drone stands in the slot as a candidate already, before the button sends
            // anything.
            EXPECT_DOUBLE_EQ(slots->drone_type[2], 1) << k.name;
        } else {
            ASSERT_TRUE(r.press(slots->strip.buttons[static_cast<std::size_t>(k.slot_pressed)])) << k.name;
            EXPECT_EQ(slots->active_slot, k.slot_pressed) << k.name;
        }
        // Mode 1 is the slot's detail. The computer panel is hidden as long as it is open and must
        // come back once a request has gone out.
        ASSERT_EQ(slots->panel_mode, 1) << k.name;
        EXPECT_EQ(r.computer()->hide, 1) << k.name;
        ASSERT_TRUE(r.press(slots->ok_button)) << k.name;
        // Gathers both kinds of request in the order sent, so a purchase in place of an uninstall,
        // or one on top of it, also fails.
        std::vector<std::string> requests;
        for (const std::string& m : r.w.texts())
            if (m.rfind("sm_buyUpgrade", 0) == 0 || m.rfind("sm_unst", 0) == 0) requests.push_back(m);
        EXPECT_EQ(requests, std::string(k.message).empty() ? std::vector<std::string>{}
                                                           : std::vector<std::string>{k.message})
            << k.name;
        EXPECT_DOUBLE_EQ(getPlayerStat(r.c(), k.slot_stat, "self"), k.slot_value) << k.name;
        EXPECT_EQ(r.inventory()->zazz_time > 0, k.inventory_shakes) << k.name;
        EXPECT_EQ(slots->zazz_gold == 1, k.icon_shakes) << k.name;
        // After a request the panel must be back at the strip with its eight slot buttons.
        if (!std::string(k.message).empty()) {
            EXPECT_EQ(slots->panel_mode, 0) << k.name;
            EXPECT_EQ(r.slot_buttons(), 8) << k.name;
            EXPECT_EQ(r.computer()->hide, 0) << k.name;
        }
    }
}

// Covers a pick that has no slot to go to: no slot becomes active, nothing is sent and the strip's
// buttons shake.
TEST(DroneScreen, APickWithEveryOpenSlotFilledShakesTheSlotButtonsAndEndsWhereTheyStood) {
    Stats stats = two_filled_slots("0");
    // Appended after the value 1 that the helper gave the same stat. The test relies on the later
    // entry winning, which closes slot 2 and leaves no open empty slot.
    stats.emplace_back("d_dlvl2", "0");
    test::DroneScreenRig r(stats);
    r.open();
    r.command({"bhv_opInvNew", "d", "3"});
    r.step();
    obj_nudrone_panel* slots = r.slots();
    ASSERT_NE(slots, nullptr);
    // The resting place is read before the pick, since the press itself already sets the button
    // moving.
    const double before = r.c().world.find(slots->strip.buttons[0])->x;
    r.press_entry(0);
    EXPECT_EQ(slots->active_slot, -1);
    EXPECT_GT(slots->all_zazz_time, 0);
    EXPECT_NE(r.c().world.find(slots->strip.buttons[0])->x, before) << "it shakes";
    // Forty steps outlast the shake, which starts from 35. The button must then be exactly where
    // it was, so that repeated shakes can't make it drift.
    r.step(40);
    EXPECT_DOUBLE_EQ(r.c().world.find(slots->strip.buttons[0])->x, before);
    EXPECT_TRUE(r.sent("sm_buyUpgrade").empty());
}

// Without a computer there is no slot strip at all, so the pick answers by shaking the button that
// buys the first computer.
TEST(DroneScreen, APickWithoutAComputerShakesTheUpgradeButtonAndItEndsWhereItStood) {
    test::DroneScreenRig r(Stats{{"d_cmp", "-1"}});
    r.open();
    r.command({"bhv_opInvNew", "d", "3"});
    r.step();
    EXPECT_EQ(r.slots(), nullptr);
    obj_computer_panel* computer = r.computer();
    ASSERT_NE(computer, nullptr);
    // The same instance is read again after 40 steps, so the button has to live through the shake
    // and not be replaced by a new one.
    rt::Instance* upgrade = r.c().world.find(computer->ok_button);
    ASSERT_NE(upgrade, nullptr);
    const double before = upgrade->x;
    r.press_entry(0);
    EXPECT_NE(upgrade->x, before);
    r.step(40);
    EXPECT_DOUBLE_EQ(upgrade->x, before);
}

} // namespace
