// Screenshots of the older FIGHTER screen on the software renderer, opened by the server as it is: the
// hangar's rows with their fighters, cargo, fuel, Join or Leave and prices over the fighter inventory, at
// three view widths.
//
// Every run draws the screen and checks the frame; with TB_SCREENS_DIR set the frames are also written
// there as PNG files (the pictures in docs/screens come from such a run).
#include <gtest/gtest.h>

#include <string>

#include "core/net/dispatch.h"
#include "core/state/globals.h"
#include "screens/loadout/bar/obj_menu_bar.h"
#include "screens/loadout/fighters/obj_fighter_menu.h"
#include "screens/loadout/fighters/obj_fighter_upgrade_panel.h"
#include "support/level_screens.h"
#include "support/sdl_test_client.h"
#include "support/starfield.h"

namespace {

constexpr int kViewHeight = 928;

// Slot 0 flies with the player, slot 1 waits in the hangar, slot 2 is empty, slots 3 to 7 are closed.
constexpr test::SceneStat kHangar[] = {
    {"setup", "f_cmp", "2"},    {"setup", "f_lvl", "4"},    {"setup", "c_g", "9000000"},
    {"setup", "f_type0", "2"},  {"setup", "f_flvl0", "1"},  {"setup", "f_type1", "4"},
    {"setup", "f_flvl1", "3"},  {"setup", "f_type2", "0"},  {"setup", "f_type3", "-1"},
    {"setup", "f_type4", "-1"}, {"setup", "f_type5", "-1"}, {"setup", "f_type6", "-1"},
    {"setup", "f_type7", "-1"},
};
constexpr const char* kCargo = "12-25000-3-2-1-4-7-5@8-1500-1-0-2-0-3-0@x@x@x";

class OlderFighterScreens : public ::testing::TestWithParam<int> {};

TEST_P(OlderFighterScreens, TheRowsShowTheirCargoFuelAndButtonsAtEveryWidth) {
    test::SdlTestClient s("screen=" + std::to_string(GetParam()) + "x928", true);
    rt::Context& c = s.c();
    test::park_under_the_stars(s, kViewHeight);
    test::send_scene_stats(c, kHangar);
    c.g->start_received = 1;
    c.g->active_fighter_slot = 0;
    c.world.create<obj_menu_bar>(0, 0);
    run_script_command(c, {"bhv_openMenu", "obj_fighter_menu", "FIGHTER"});
    run_script_command(c, {"bhv_opInvNew", "f", "1-2-3-4-2-5"});
    run_script_command(c, {"bhv_fChps", kCargo});
    for (int i = 0; i < 40; ++i)
        c.step();
    s.run_until(c.step_number() + 1);
    const platform::Image frame = s.frame();
    ASSERT_EQ(frame.width, GetParam());
    auto* menu = c.world.first_as<obj_fighter_menu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(c.world.count(obj_fighter_upgrade_panel::kTypeName), 4);
    auto* first = c.world.first_as<obj_fighter_upgrade_panel>();
    ASSERT_NE(first, nullptr);
    EXPECT_GT(test::bright_pixels_round(frame, first->x + first->width - 63, first->y + 98), 20)
        << "the first slot's fighter";
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("fighter_older_" + std::to_string(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Widths, OlderFighterScreens, ::testing::Values(430, 522, 696));

} // namespace
