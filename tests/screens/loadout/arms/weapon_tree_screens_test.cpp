// Screenshots of the upgrade trees on the software renderer: a weapon in the middle of the tree, the
// weapons met below it and the dark silhouettes of those not yet met above, panned down a little so the
// top of the tree shows, and a revealed weapon's dialog open, over the battle's sky with the bar below.
// The ARMS tree at three view widths, the MISSILE tree at one.
//
// Every run draws the trees and checks the frame; with TB_SCREENS_DIR set the frames are also written
// there as PNG files (the pictures in docs/screens come from such a run).
#include <gtest/gtest.h>

#include <string>

#include "core/state/globals.h"
#include "screens/loadout/arms/obj_weapon_menu.h"
#include "screens/loadout/arms/obj_weapon_tree_dialog.h"
#include "screens/loadout/arms/obj_weapon_tree_item.h"
#include "screens/loadout/bar/obj_menu_bar.h"
#include "support/pointer.h"
#include "support/sdl_test_client.h"
#include "support/starfield.h"
#include "support/weapon_trees.h"
#include "ui/obj_tree_view.h"

namespace {

constexpr int kViewHeight = 928;
constexpr double kPanDown = 100;

struct TreeShot {
    const char* screen;
    const char* name;
    int width;
    const char* equipped_key;
    const char* equipped;
    int revealed; // the weapons met: ids 0 to revealed - 1
    double tapped;
};

class WeaponTreeScreens : public ::testing::TestWithParam<TreeShot> {};

void steps(test::SdlTestClient& s, int n) {
    for (int i = 0; i < n; ++i)
        s.c().step();
}

TEST_P(WeaponTreeScreens, TheTreeShowsMetAndUnmetWeaponsWithADialogOpen) {
    const TreeShot& shot = GetParam();
    test::SdlTestClient s("screen=" + std::to_string(shot.width) + "x928", true);
    rt::Context& c = s.c();
    test::park_under_the_stars(s, kViewHeight);
    const test::SceneStat stats[] = {
        {"setup", shot.equipped_key, shot.equipped},
        {"setup", "s_lvl", "5"},
        {"setup", "m_lvl", "3"},
        {"setup", "c_g", "1200000"},
        {"setup", "c_pm", "4"},
        {"setup", "shot", "1"},
    };
    test::send_scene_stats(c, stats);
    c.g->start_received = 1;
    const std::string met(static_cast<std::size_t>(shot.revealed), '1');
    c.g->unlocked_arms = met;
    c.g->unlocked_missiles = met;
    ASSERT_NE(c.world.create<obj_menu_bar>(0, 0), nullptr);
    auto* menu = c.world.create_as<obj_weapon_menu>(shot.screen, 0, 576);
    ASSERT_NE(menu, nullptr);
    menu->menu_title = menu->screen_title();
    steps(s, 40);
    const rt::Instance* see_all = c.world.find(menu->tree_button);
    ASSERT_NE(see_all, nullptr);
    test::tap_at(s.c(), see_all->x + 96, see_all->y + 27);
    steps(s, 8);
    auto* view = c.world.find_as<obj_tree_view>(menu->tree_view);
    ASSERT_NE(view, nullptr);

    // A pan down, so that the unmet weapons at the top of the tree come into the canvas.
    const double px = view->x + view->width / 2, py = view->y + 120;
    test::pointer_down(c, px, py);
    steps(s, 1);
    for (int i = 1; i <= 8; ++i) {
        test::pointer_move(c, px, py + kPanDown * i / 8);
        steps(s, 1);
    }
    test::pointer_up(c, px, py + kPanDown);
    steps(s, 2);
    const obj_weapon_tree_item* tapped = test::tree_node(c, shot.tapped);
    ASSERT_NE(tapped, nullptr);
    ASSERT_EQ(tapped->dark, 0);
    test::tap_at(s.c(), tapped->x + 28, tapped->y + 44);
    steps(s, 3);
    const auto* dialog = c.world.first_as<obj_weapon_tree_dialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_DOUBLE_EQ(dialog->current_arms, shot.tapped);
    s.run_until(c.step_number() + 1);

    const platform::Image frame = s.frame();
    ASSERT_EQ(frame.width, shot.width);
    const rt::Instance* help = c.world.find(dialog->help_button);
    ASSERT_NE(help, nullptr);
    EXPECT_GT(test::bright_pixels_round(frame, help->x + 10, help->y + 10), 20) << "the dialog's help";
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen(shot.name));
}

INSTANTIATE_TEST_SUITE_P(
    Trees, WeaponTreeScreens,
    ::testing::Values(TreeShot{"obj_arms_menu", "arms_tree_430", 430, "a_type", "20", 23, 19},
                      TreeShot{"obj_arms_menu", "arms_tree_522", 522, "a_type", "20", 23, 20},
                      TreeShot{"obj_arms_menu", "arms_tree_696", 696, "a_type", "20", 23, 22},
                      TreeShot{"obj_missile_menu", "missile_tree_522", 522, "m_type", "12", 15, 13}),
    [](const auto& shot) { return std::string(shot.param.name); });

} // namespace
