// The older DRONE screen: its description text, its rows, its row actions and purchases over the loopback
// server, the after-purchase timeline and where its rows and inventory stand at either height.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/table.h"
#include "core/state/globals.h"
#include "screens/loadout/arms/obj_upgrade_confirm_panel.h"
#include "screens/loadout/drones/obj_drone_menu.h"
#include "screens/loadout/drones/obj_drone_upgrade_panel.h"
#include "screens/loadout/drones/obj_inventory_panel.h"
#include "screens/loadout/renderers/drone_renderers.h"
#include "support/drone_screen.h"

namespace {

using Stats = std::vector<std::pair<std::string, std::string>>;

// Returns the living rows in list order, which the tests index by position: 0 is the computer and
// slot n stands at n + 1. Rows already destroyed are left out, so the vector is empty between a
// purchase and the return of the list.
std::vector<obj_drone_upgrade_panel*> rows(test::DroneScreenRig& r) {
    std::vector<obj_drone_upgrade_panel*> out;
    r.c().world.for_each(obj_drone_upgrade_panel::kTypeName, [&](rt::Instance& i) {
        if (auto* row = dynamic_cast<obj_drone_upgrade_panel*>(&i); row && row->alive()) out.push_back(row);
    });
    return out;
}

// Several confirmation panels stand at once and share one type, so the kind in menu_choice tells
// them apart. Null means that no living panel is of that kind.
obj_upgrade_confirm_panel* panel_of_kind(test::DroneScreenRig& r, int kind) {
    obj_upgrade_confirm_panel* found = nullptr;
    r.c().world.for_each(obj_upgrade_confirm_panel::kTypeName, [&](rt::Instance& i) {
        auto* p = dynamic_cast<obj_upgrade_confirm_panel*>(&i);
        if (p && p->alive() && p->menu_choice == kind) found = p;
    });
    return found;
}

// Opens the screen as the server does and lets it arrive.
obj_drone_menu* open_older(test::DroneScreenRig& r) {
    // Twelve steps are enough for the menu to come to rest at y 256, from which a later test
    // measures its rows and inventory.
    r.command({"bhv_openMenu", "obj_drone_menu", "DRONE"});
    r.step(12);
    return r.c().world.first_as<obj_drone_menu>();
}

void press_row(test::DroneScreenRig& r, obj_drone_upgrade_panel& row) {
    // The button's position is relative to its row, so the row's own place is added. The small
    // offset puts the press inside the button and not on its edge.
    r.press_at(row.x + row.button_left + 20, row.y + row.button_top + 10);
}

// Checks the text against small tables made here, so the numbers don't depend on the shipped ones.
TEST(OlderDroneScreen, TheDescriptionAddsTheDroneDamageToTheArmsAndRatesTheShots) {
    const base::Table drones({{"name", "delay", "cut", "shots", "gain"},
                              {"Gnat", "150", "5", "3", "1"},
                              {"Midge", "120", "4", "4", "1"},
                              {"Stall", "0", "4", "4", "1"}});
    const base::Table cost({{"gold", "powerups", "label", "damage"},
                            {"5000", "2", "Mk I", "100"},
                            {"55000", "2", "Mk II", "1100"},
                            {"1", "1", "Mk III", "100"},
                            {"1", "1", "Mk IV", "100"},
                            {"1", "1", "Mk V", "100"},
                            {"1", "1", "Mk VI", "100"}});
    // Drone 2 at level 0 fires 4 shots in 120 / 30 = 4 seconds, which is 1 per second. The total
    // is (100 + 200) * 2 = 600, and so is the damage per second.
    EXPECT_EQ(drone_description(drones, cost, 2, 0, 100, 2, 1),
              "Arms Damage: 100 +\nBonus Damage:200 x2\n= Total: 600\nShots per Second: 1\nDPS: 600");
    // At level 5 the delay is 120 - 5 * 4 = 100 and the shots are 4 + 5 = 9, so 9 / (100 / 30) =
    // 2.70.
    EXPECT_NE(drone_description(drones, cost, 2, 5, 100, 2, 1).find("Shots per Second: 2.70\n"),
              std::string::npos);
    // A delay of 0 would make the rate a division by zero. The text must then give 0 for both the
    // rate and the damage per second.
    const std::string stalled = drone_description(drones, cost, 3, 0, 100, 2, 1);
    EXPECT_NE(stalled.find("Shots per Second: 0\nDPS: 0"), std::string::npos) << stalled;
}

// The title names the present level, while the hint and the question name the next one: level 2
// reads Mk II in the title and Mk III in the hint. Levels -1 and 0 both count as having no
// computer and ask to install one.
TEST(OlderDroneScreen, TheComputerTextsFollowTheLevel) {
    test::DroneScreenRig r; // the table lives as long as its client
    const base::Table& cost = r.c().g->drone_cost_data;
    EXPECT_EQ(drone_computer_title(cost, 0), "No Drone Computer");
    EXPECT_EQ(drone_computer_title(cost, 2), "Drone Computer Mk II");
    EXPECT_EQ(drone_computer_hint(cost, 2), "Upgrade to raise max Drone Level to level Mk III");
    EXPECT_EQ(drone_computer_hint(cost, 10), "Max Drone Level reached");
    EXPECT_EQ(drone_computer_question(cost, -1), "Install Drone Computer?");
    EXPECT_EQ(drone_computer_question(cost, 0), "Install Drone Computer?");
    EXPECT_EQ(drone_computer_question(cost, 3), "Upgrade to Drone\nComputer Mk IV?");
}

// A slot type of -1 marks a locked slot, and the list shows one such row and then stops. With
// slots 2 and 3 both locked this makes four rows: the computer and slots 0, 1 and 2.
TEST(OlderDroneScreen, ListsTheComputerAndTheSlotsUpToTheFirstLockedOne) {
    struct Case {
        const char* d_cmp;
        const char* level0;
        int rows;
        std::string computer_price, slot_price;
    };
    // The slot's price follows the drone's own level, so it stays 73.2M at level 3 whether the
    // computer is at 2 or missing, and reads max at 18. The computer's price text depends on d_cmp
    // alone.
    const Case cases[] = {
        {"2", "3", 4, "", "73.2M"},
        {"9", "18", 4, "?", "max"},
        {"-1", "3", 4, "", "73.2M"},
    };
    for (const Case& k : cases) {
        test::DroneScreenRig r(Stats{{"d_cmp", k.d_cmp},
                                     {"d_type0", "1"},
                                     {"d_type1", "0"},
                                     {"d_type2", "-1"},
                                     {"d_type3", "-1"},
                                     {"d_dlvl0", k.level0}});
        ASSERT_NE(open_older(r), nullptr);
        EXPECT_EQ(r.sent("sm_ui"), std::vector<std::string>{"sm_ui,d,beta#"});
        const std::vector<obj_drone_upgrade_panel*> list = rows(r);
        ASSERT_EQ(static_cast<int>(list.size()), k.rows) << k.d_cmp;
        EXPECT_EQ(list[0]->powerup_text, k.computer_price) << k.d_cmp;
        EXPECT_EQ(list[1]->cost_string, k.slot_price) << k.d_cmp;
        EXPECT_DOUBLE_EQ(list[3]->item_type, -1);
        // The expected value is clamped in the same way as the row's: -1 becomes 0, and 2 and 9
        // stay as they are.
        EXPECT_DOUBLE_EQ(list[0]->item_type, std::max(0.0, std::stod(k.d_cmp))) << "no computer reads as 0";
    }
}

// Calls the action of one row per case and checks that it has one outcome: a confirmation, a shake
// of the row that stands in the way, a shake of the inventory, or nothing.
TEST(OlderDroneScreen, TheRowActionsShakeOrOpenTheConfirmation) {
    struct Case {
        const char* name;
        int row;
        Stats stats;
        bool opens;
        int row_shakes; // the row shaking: -1 none, else its index
        bool inventory_shakes;
    };
    // At level 2 the computer asks 3 powerups or 3 gems, and either one is enough. The drone at
    // level 2 asks 6660000 gold, and one unit less shakes its own row. With enough gold but a
    // computer at level 2, row 0 shakes instead, pointing at what has to be upgraded first. An
    // empty slot sends the player to the inventory.
    const Case cases[] = {
        {"computer", 0, {{"d_lvl", "3"}}, true, -1, false},
        {"computer short of both", 0, {{"d_lvl", "2"}, {"c_pm", "2"}}, false, 0, false},
        {"computer paid in gems", 0, {{"d_lvl", "0"}, {"c_pm", "3"}}, true, -1, false},
        {"empty slot", 2, {}, false, -1, true},
        {"locked slot", 3, {}, false, 3, false},
        {"drone upgrade", 1, {{"c_g", "6660000"}, {"d_cmp", "4"}}, true, -1, false},
        {"computer too low", 1, {{"c_g", "6660000"}}, false, 0, false},
        {"short of gold", 1, {{"c_g", "6659999"}, {"d_cmp", "4"}}, false, 1, false},
        {"level 9 does nothing", 1, {{"c_g", "1e30"}, {"d_dlvl0", "9"}}, false, -1, false},
    };
    for (const Case& k : cases) {
        Stats stats{{"d_cmp", "2"},   {"d_type0", "1"},  {"d_dlvl0", "2"},
                    {"d_type1", "0"}, {"d_type2", "-1"}, {"d_type3", "-1"}};
        // The case's stats go behind the common ones, so a stat named twice, such as d_cmp 4 after
        // d_cmp 2, takes the later value.
        stats.insert(stats.end(), k.stats.begin(), k.stats.end());
        test::DroneScreenRig r(stats);
        obj_drone_menu* menu = open_older(r);
        ASSERT_NE(menu, nullptr) << k.name;
        std::vector<obj_drone_upgrade_panel*> list = rows(r);
        ASSERT_EQ(list.size(), 4U) << k.name;
        // Rows below the inventory's top edge take no press there: the action itself is what is tested.
        menu->row_action(r.c(), *list[static_cast<std::size_t>(k.row)]);
        // Mode 2 is the confirmation. The cancel panel is looked for as well, so a change of mode
        // without its panels fails.
        EXPECT_EQ(menu->menu_mode == 2, k.opens) << k.name;
        EXPECT_EQ(panel_of_kind(r, obj_upgrade_confirm_panel::kCancel) != nullptr, k.opens) << k.name;
        if (!k.opens) {
            for (std::size_t i = 0; i < list.size(); ++i) {
                // Compares every row and not just the expected one, so a second shaking row is
                // caught. With -1 no index matches and the whole list has to be still.
                EXPECT_EQ(list[i]->zazz_time > 0, static_cast<int>(i) == k.row_shakes)
                    << k.name << " row " << i;
            }
        }
        auto* inventory = r.c().world.first_as<obj_inventory_panel>();
        // The inventory may be gone while a confirmation is open, and a missing panel counts as
        // not shaking.
        EXPECT_EQ(inventory && inventory->zazz_time > 0, k.inventory_shakes) << k.name;
    }
}

// Follows a purchase from the row through the matching confirmation panel to the message, and then
// steps through the return of the screen.
TEST(OlderDroneScreen, PurchasesSendThroughTheConfirmationPanels) {
    struct Case {
        const char* name;
        int row, kind;
        const char* message;
        double gem_price;
    };
    // In the messages the computer is bought as -2 with slot -1, while a drone upgrade sends -1
    // and its slot number. Gems differ from the newer purchase view: here the computer asks as
    // many gems as powerups, 4 at level 3.
    const Case cases[] = {
        {"computer with powerups", 0, obj_upgrade_confirm_panel::kPowerups,
         "sm_buyUpgrade,P,-2,Drone,-1,beta#", 0},
        {"computer with gems", 0, obj_upgrade_confirm_panel::kGems, "sm_buyUpgrade,G,-2,Drone,-1,beta#", 4},
        {"slot 1's drone", 2, obj_upgrade_confirm_panel::kUntested, "sm_buyUpgrade,P,-1,Drone,1,beta#", 0},
    };
    for (const Case& k : cases) {
        // Both currencies and the gold cover every case, so the kind of panel pressed is what
        // decides the message.
        test::DroneScreenRig r(Stats{{"d_cmp", "3"},
                                     {"d_lvl", "10"},
                                     {"c_pm", "10"},
                                     {"c_g", "1e30"},
                                     {"d_type0", "0"},
                                     {"d_type1", "4"},
                                     {"d_dlvl1", "1"}});
        obj_drone_menu* menu = open_older(r);
        ASSERT_NE(menu, nullptr);
        // Row 2 is slot 1, as the computer takes row 0. Slot 0 is empty here, so the drone to
        // upgrade sits in slot 1.
        obj_drone_upgrade_panel* row = rows(r)[static_cast<std::size_t>(k.row)];
        if (k.row == 0)
            press_row(r, *row);
        else
            menu->row_action(r.c(), *row); // below the inventory's top edge
        r.step(2);
        obj_upgrade_confirm_panel* panel = panel_of_kind(r, k.kind);
        ASSERT_NE(panel, nullptr) << k.name;
        if (k.gem_price > 0) {
            EXPECT_DOUBLE_EQ(panel->arms_powerups, k.gem_price) << "the full powerup price";
        }
        ASSERT_TRUE(r.press(panel->buy_button)) << k.name;
        EXPECT_EQ(r.sent("sm_buyUpgrade"), std::vector<std::string>{k.message}) << k.name;
        // The purchase takes down the whole set of confirmation panels, including the cancel panel
        // and the one for the other currency.
        EXPECT_EQ(r.c().world.count(obj_upgrade_confirm_panel::kTypeName), 0) << k.name;
        // The rows come back 15 steps after the purchase, the inventory 30 steps after it.
        // The buy button delivered 7 steps after its press, one step before the press helper returned.
        r.step(13);
        // Counted from the purchase, the press helper returned at step 1, so this is step 14 and
        // the rows must still be missing. The next step is the 15th and brings them back.
        EXPECT_TRUE(rows(r).empty()) << k.name;
        r.step();
        EXPECT_FALSE(rows(r).empty()) << k.name;
        r.step(14);
        // This is step 29, the last one without the inventory, which returns at step 30. Testing
        // both sides of each boundary catches a timer that is one step off.
        EXPECT_EQ(r.c().world.count(obj_inventory_panel::kTypeName), 0) << k.name;
        r.step();
        EXPECT_EQ(r.c().world.count(obj_inventory_panel::kTypeName), 1) << k.name;
        EXPECT_GT(menu->fade_remaining, 0) << k.name;
        r.step(10);
        // Ten more steps make 40. The small tolerance allows for rounding in a fade that is
        // counted down in fractions.
        EXPECT_LE(menu->fade_remaining, 1e-9) << k.name << ": the fade lasts 40 steps";
    }
}

// The screen comes to rest at y 256 when the server opens it, but at 128 when the cancel panel
// does. Rows and inventory have to keep their distances of 48 and 550 below the menu at both
// heights.
TEST(OlderDroneScreen, ItsCancelPanelReopensItAtItsHeightWithTheRowsAndInventoryInPlace) {
    test::DroneScreenRig r(Stats{{"d_cmp", "2"}, {"d_lvl", "10"}});
    obj_drone_menu* menu = open_older(r);
    ASSERT_NE(menu, nullptr);
    EXPECT_DOUBLE_EQ(menu->y, 256);
    EXPECT_DOUBLE_EQ(r.c().world.first_as<obj_inventory_panel>()->y, 256 + 550);
    press_row(r, *rows(r)[0]);
    obj_upgrade_confirm_panel* cancel = panel_of_kind(r, obj_upgrade_confirm_panel::kCancel);
    ASSERT_NE(cancel, nullptr);
    r.press_at(cancel->x + 20, cancel->y + 20);
    // Looked up again, because cancelling opens a menu anew and the earlier pointer must not be
    // used after it. The second sm_ui request below confirms that it was a real opening.
    auto* again = r.c().world.first_as<obj_drone_menu>();
    ASSERT_NE(again, nullptr);
    EXPECT_DOUBLE_EQ(again->y, 128);
    EXPECT_EQ(r.sent("sm_ui").size(), 2U);
    // The rows and the inventory are placed in the steps after the opening, so their heights can't
    // be read right away.
    r.step(2);
    EXPECT_DOUBLE_EQ(rows(r)[0]->y, 128 + 48);
    EXPECT_DOUBLE_EQ(r.c().world.first_as<obj_inventory_panel>()->y, 128 + 550);
}

// Moves the whole list 100 down, as a drag would, and lets the menu pull it back. The first row
// then starts at 148 below the menu, from its usual 48.
TEST(OlderDroneScreen, ThePullBackIsMeasuredFromTheScreensTop) {
    test::DroneScreenRig r(Stats{{"d_cmp", "2"}});
    obj_drone_menu* menu = open_older(r);
    ASSERT_NE(menu, nullptr);
    std::vector<obj_drone_upgrade_panel*> list = rows(r);
    ASSERT_FALSE(list.empty());
    for (obj_drone_upgrade_panel* row : list)
        row->y += 100;
    // Starts the pull by hand on the next step. Thirty steps are enough for it to finish.
    menu->set_timer(obj_drone_menu::kPullUpTimer, 1);
    r.step(30);
    EXPECT_LE(list.front()->y, menu->y + 64);
    // The first row has to stop more than 48 and at most 64 below the menu. Both limits are taken
    // from the menu's own y, so a pull aimed at a fixed screen height would fail.
    EXPECT_GT(list.front()->y, menu->y + 64 - 16);
}

} // namespace
