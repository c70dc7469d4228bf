// Screenshots of the DRONE screen on the software renderer: the strip with filled, empty, closed and mega
// slots over the computer and a full inventory at three view widths, a slot's detail, the computer's
// purchase view, and a new player's screen with no computer and no drones.
//
// Every run draws the screen and checks the frame; with TB_SCREENS_DIR set the frames are also written
// there as PNG files (the pictures in docs/screens come from such a run).
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "core/net/dispatch.h"
#include "core/state/globals.h"
#include "screens/loadout/bar/obj_menu_bar.h"
#include "screens/loadout/drones/obj_computer_panel.h"
#include "screens/loadout/drones/obj_nudrone_menu.h"
#include "screens/loadout/drones/obj_nudrone_panel.h"
#include "support/sdl_test_client.h"
#include "support/starfield.h"

namespace {

// Must agree with the height in the screen= strings below, because the scene is parked for this
// height.
constexpr int kViewHeight = 928;

// Gives the strip one picture of each slot state: 0, 1 and 2 hold drones, 3 is open and empty, 4
// and 6 are closed, and 5 holds drone 12.
constexpr test::SceneStat kVeteran[] = {
    {"setup", "d_cmp", "5"},    {"setup", "d_lvl", "24"},  {"setup", "c_g", "90000000"},
    {"setup", "c_pm", "6"},     {"setup", "d_dlvl0", "1"}, {"setup", "d_dlvl1", "1"},
    {"setup", "d_dlvl2", "1"},  {"setup", "d_dlvl3", "1"}, {"setup", "d_dlvl4", "0"},
    {"setup", "d_dlvl5", "1"},  {"setup", "d_dlvl6", "0"}, {"setup", "d_type0", "1"},
    {"setup", "d_type1", "4"},  {"setup", "d_type2", "9"}, {"setup", "d_type3", "0"},
    {"setup", "d_type5", "12"},
};

// No computer, and 3000 gold is less than the 5000 that the first one costs.
constexpr test::SceneStat kNewPlayer[] = {{"setup", "d_cmp", "-1"}, {"setup", "c_g", "3000"}};

// The screen opened as the bar opens it, arrived and laid out, with the inventory sent.
obj_nudrone_menu* open_screen(test::SdlTestClient& s, std::span<const test::SceneStat> stats,
                              const std::vector<std::string>& inventory) {
    // The order follows a real session: background and stats first, then the bar, the menu and at
    // last the inventory, which needs the opened screen to show it.
    rt::Context& c = s.c();
    test::park_under_the_stars(s, kViewHeight);
    test::send_scene_stats(c, stats);
    // Set by hand, as the stats here are sent by the test itself.
    c.g->start_received = 1;
    c.world.create<obj_menu_bar>(0, 0);
    // Starts at the opening height, so the menu still has to travel. The 40 steps below give it
    // time to arrive and lay out its panels before a picture is taken.
    auto* menu = c.world.create<obj_nudrone_menu>(0, obj_menu::kOpeningY);
    if (!menu) return nullptr;
    menu->menu_title = "DRONE";
    run_script_command(c, inventory);
    for (int i = 0; i < 40; ++i)
        c.step();
    return menu;
}

// The parameter is the view's width in pixels, which also goes into the name of the saved picture.
class DroneMenuScreens : public ::testing::TestWithParam<int> {};

TEST_P(DroneMenuScreens, TheStripComputerAndInventoryFitEveryWidth) {
    test::SdlTestClient s("screen=" + std::to_string(GetParam()) + "x928", true);
    rt::Context& c = s.c();
    // Fifteen ids make twelve entries, as drone 3 comes three times and drone 7 twice, so the grid
    // shows single and grouped drones together.
    ASSERT_NE(open_screen(s, kVeteran, {"bhv_opInvNew", "d", "1-2-3-4-5-6-7-8-9-10-11-12-3-3-7"}), nullptr);
    // The steps so far advanced the world alone. One more step through the client gives a frame
    // with the finished layout.
    s.run_until(c.step_number() + 1);
    const platform::Image frame = s.frame();
    ASSERT_EQ(frame.width, GetParam());
    auto* slots = c.world.first_as<obj_nudrone_panel>();
    ASSERT_NE(slots, nullptr);
    // A frame can have the right size and still lack its sprites. More than 20 bright pixels at
    // this point in the first slot show that drone 1 was really drawn.
    EXPECT_GT(test::bright_pixels_round(frame, slots->x + 60, slots->y + 120), 20)
        << "the first slot's drone";
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("drone_" + std::to_string(GetParam())));
}

// The same scene runs at a narrow, a middle and a wide view, each as a test of its own.
INSTANTIATE_TEST_SUITE_P(Widths, DroneMenuScreens, ::testing::Values(430, 522, 696));

// Each block has its own client, so an open detail or purchase view can't leak into the next
// picture.
TEST(DroneMenuViews, TheDetailThePurchaseViewAndANewPlayersScreen) {
    {
        test::SdlTestClient s("screen=522x928", true);
        ASSERT_NE(open_screen(s, kVeteran, {"bhv_opInvNew", "d", "1-2-3-4-9-9"}), nullptr);
        auto* slots = s.c().world.first_as<obj_nudrone_panel>();
        ASSERT_NE(slots, nullptr);
        // The detail takes its slot from this field and not from an argument, so it has to be set
        // first. Slot 2 holds drone 9, of which the inventory has two more.
        slots->active_slot = 2;
        slots->open_detail(s.c());
        s.run_until(s.c().step_number() + 2);
        EXPECT_TRUE(s.renderer().problems().empty());
        EXPECT_TRUE(s.save_screen("drone_detail_522"));
    }
    {
        test::SdlTestClient s("screen=522x928", true);
        ASSERT_NE(open_screen(s, kVeteran, {"bhv_opInvNew", "d", "1-2-3"}), nullptr);
        auto* computer = s.c().world.first_as<obj_computer_panel>();
        ASSERT_NE(computer, nullptr);
        auto* upgrade = s.c().world.find_as<obj_kd_button>(computer->ok_button);
        ASSERT_NE(upgrade, nullptr);
        // Triggers the button directly, with no pointer press and no wait for one. The mode is
        // checked afterwards, so that a button that did nothing can't pass with a picture of the
        // normal view.
        upgrade->deliver(s.c());
        s.run_until(s.c().step_number() + 2);
        EXPECT_EQ(computer->panel_mode, obj_computer_panel::kPurchaseView);
        EXPECT_TRUE(s.renderer().problems().empty());
        EXPECT_TRUE(s.save_screen("drone_computer_522"));
    }
    {
        test::SdlTestClient s("screen=522x928", true);
        // The x stands for an inventory that has arrived but is empty, which shows the empty text
        // in place of the waiting one.
        ASSERT_NE(open_screen(s, kNewPlayer, {"bhv_opInvNew", "d", "x"}), nullptr);
        s.run_until(s.c().step_number() + 1);
        // With a computer level of -1 no slot strip may be created.
        EXPECT_EQ(s.c().world.count(obj_nudrone_panel::kTypeName), 0);
        EXPECT_TRUE(s.renderer().problems().empty());
        EXPECT_TRUE(s.save_screen("drone_new_player_522"));
    }
}

// Opens the older screen by the server's command, not by creating the menu, so the lookup of the
// menu by its name is covered too.
TEST(DroneMenuViews, TheOlderDroneScreenListsTheComputerAndTheSlots) {
    test::SdlTestClient s("screen=522x928", true);
    rt::Context& c = s.c();
    test::park_under_the_stars(s, kViewHeight);
    constexpr test::SceneStat kOlder[] = {
        {"setup", "d_cmp", "3"},    {"setup", "d_lvl", "12"},  {"setup", "c_g", "90000000"},
        {"setup", "s_dmg", "1200"}, {"setup", "dd_x", "2"},    {"setup", "d_type0", "4"},
        {"setup", "d_dlvl0", "2"},  {"setup", "d_type1", "0"}, {"setup", "d_type2", "-1"},
        {"setup", "d_type3", "-1"},
    };
    test::send_scene_stats(c, kOlder);
    c.g->start_received = 1;
    c.world.create<obj_menu_bar>(0, 0);
    run_script_command(c, {"bhv_openMenu", "obj_drone_menu", "DRONE"});
    run_script_command(c, {"bhv_opInvNew", "d", "1-2-3"});
    for (int i = 0; i < 40; ++i)
        c.step();
    s.run_until(c.step_number() + 1);
    // The four rows are the computer, slot 0 with a drone, the empty slot 1 and the locked slot 2.
    // Slot 3 is locked as well, but the list ends at the first locked one.
    EXPECT_EQ(c.world.count("obj_drone_upgrade_panel"), 4);
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("older_drone_522"));
}

} // namespace
