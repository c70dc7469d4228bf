// Screenshots of the FIGHTER screen on the software renderer: the strip with a filled slot, a busy
// harvest with its icon, amount and countdown, a fighter in the level, a closed and a mega slot over the
// computer and the inventory at three view widths; a slot's detail with its figures and the no-fuel sign;
// the harvest choice with gold chosen; the Fighter Academy; and a harvest's result.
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
#include "screens/loadout/fighters/loot_flight.h"
#include "screens/loadout/fighters/obj_nufighter_menu.h"
#include "screens/loadout/fighters/obj_nufighter_panel.h"
#include "support/level_screens.h"
#include "support/sdl_test_client.h"
#include "support/starfield.h"

namespace {

constexpr int kViewHeight = 928;

constexpr test::SceneStat kHangar[] = {
    {"setup", "f_cmp", "4"},   {"setup", "f_lvl", "9"},   {"setup", "c_g", "90000000"},
    {"setup", "f_flvl0", "1"}, {"setup", "f_flvl1", "1"}, {"setup", "f_flvl2", "1"},
    {"setup", "f_flvl3", "0"}, {"setup", "f_flvl4", "1"}, {"setup", "f_flvl5", "1"},
    {"setup", "f_flvl6", "0"}, {"setup", "f_flvl7", "0"}, {"setup", "f_type0", "2"},
    {"setup", "f_type1", "4"}, {"setup", "f_type2", "1"}, {"setup", "f_type5", "3"},
    {"setup", "f_type4", "0"},
};

// Slot 0 idle with fuel, slot 1 on a gold harvest, slot 2 flying with the player, slot 5 out of fuel.
constexpr const char* kHangarData = "3?0?0?0@2?6?4925000?25000@1?7?0?0@x@x@0?0?0?0@x@x";

obj_nufighter_menu* open_screen(test::SdlTestClient& s) {
    rt::Context& c = s.c();
    test::park_under_the_stars(s, kViewHeight);
    test::send_scene_stats(c, kHangar);
    c.g->start_received = 1;
    c.world.create<obj_menu_bar>(0, 0);
    auto* menu = c.world.create<obj_nufighter_menu>(0, obj_menu::kOpeningY);
    if (!menu) return nullptr;
    menu->menu_title = "FIGHTER";
    run_script_command(c, {"bhv_sbs", "fg_pu", "5400000"});
    run_script_command(c, {"bhv_opInvNew", "f", "1-2-3-4-2-5"});
    run_script_command(c, {"bhv_fData", kHangarData});
    for (int i = 0; i < 40; ++i)
        c.step();
    return menu;
}

class FighterMenuScreens : public ::testing::TestWithParam<int> {};

TEST_P(FighterMenuScreens, TheStripComputerAndInventoryFitEveryWidth) {
    test::SdlTestClient s("screen=" + std::to_string(GetParam()) + "x928", true);
    rt::Context& c = s.c();
    ASSERT_NE(open_screen(s), nullptr);
    s.run_until(c.step_number() + 1);
    const platform::Image frame = s.frame();
    ASSERT_EQ(frame.width, GetParam());
    auto* slots = c.world.first_as<obj_nufighter_panel>();
    ASSERT_NE(slots, nullptr);
    EXPECT_EQ(slots->mission_icons[1], 5);
    EXPECT_EQ(slots->mission_icons[2], obj_nufighter_panel::kInLevel);
    EXPECT_GT(test::bright_pixels_round(frame, slots->x + 50, slots->y + 112), 20)
        << "the first slot's fighter";
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("fighter_strip_" + std::to_string(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Widths, FighterMenuScreens, ::testing::Values(430, 522, 696));

TEST(FighterMenuViews, TheDetailTheHarvestChoiceTheAcademyAndAResult) {
    {
        test::SdlTestClient s("screen=522x928", true);
        ASSERT_NE(open_screen(s), nullptr);
        auto* slots = s.c().world.first_as<obj_nufighter_panel>();
        ASSERT_NE(slots, nullptr);
        slots->active_slot = 5;
        slots->open_detail(s.c());
        s.run_until(s.c().step_number() + 2);
        EXPECT_TRUE(s.renderer().problems().empty());
        EXPECT_TRUE(s.save_screen("fighter_detail_522"));
    }
    {
        test::SdlTestClient s("screen=522x928", true);
        ASSERT_NE(open_screen(s), nullptr);
        auto* slots = s.c().world.first_as<obj_nufighter_panel>();
        ASSERT_NE(slots, nullptr);
        slots->active_slot = 0;
        slots->open_detail(s.c());
        auto* harvest = s.c().world.find_as<obj_kd_button>(slots->harvest_button);
        ASSERT_NE(harvest, nullptr);
        harvest->deliver(s.c());
        auto* gold = s.c().world.find_as<obj_kd_button>(slots->resource_button[5]);
        ASSERT_NE(gold, nullptr);
        gold->deliver(s.c());
        s.run_until(s.c().step_number() + 2);
        EXPECT_EQ(slots->harvest_resource, 5);
        EXPECT_TRUE(s.renderer().problems().empty());
        EXPECT_TRUE(s.save_screen("fighter_harvest_522"));
    }
    {
        test::SdlTestClient s("screen=522x928", true);
        auto* menu = open_screen(s);
        ASSERT_NE(menu, nullptr);
        auto* help = s.c().world.find_as<obj_kd_button>(menu->help_button);
        ASSERT_NE(help, nullptr);
        help->deliver(s.c());
        s.run_until(s.c().step_number() + 3);
        EXPECT_TRUE(s.c().world.any("obj_fighter_help"));
        EXPECT_TRUE(s.renderer().problems().empty());
        EXPECT_TRUE(s.save_screen("fighter_academy_522"));
    }
    {
        test::SdlTestClient s("screen=522x928", true);
        ASSERT_NE(open_screen(s), nullptr);
        run_script_command(s.c(), {"bhv_fDataOne", "1", "2", "6", "-1", "250"});
        run_script_command(s.c(), {"bhv_fRes", "1", "6", "250"});
        s.run_until(s.c().step_number() + 3);
        EXPECT_TRUE(s.renderer().problems().empty());
        EXPECT_TRUE(s.save_screen("harvest_complete_522"));
    }
}

// A fighter's cargo over a level: gold, powerups and stardust flying from the bottom of the view to the
// HUD, caught mid-flight.
TEST(FighterLootFlight, TheCargoFliesToTheHudOverALevel) {
    test::SdlTestClient s("screen=522x928", true);
    test::boot_level_screens(s, 4);
    test::start_level_screen(s, 35);
    rt::Context& c = s.c();
    run_script_command(c, {"bhv_fl", "2000-3-2-2-3-4", "-1", "0"});
    for (int i = 0; i < 22; ++i)
        c.step();
    s.run_until(c.step_number() + 1);
    EXPECT_GT(c.world.count(obj_mass_loot::kTypeName), 10);
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("loot_flight_522"));
}

} // namespace
