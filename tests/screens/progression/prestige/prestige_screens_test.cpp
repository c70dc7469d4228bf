// Screenshots of the upgrade screens on the software renderer: the chooser, the prestige tree at three
// view widths (owned, picked in both currencies, available and locked nodes under the full currency
// display), the premium tree, a ship node's dialog with "Gold Ship" and both prices, a premium node's
// dialog and the confirmation with "Prestige to 1".
//
// Every run draws the screens and checks the frame; with TB_SCREENS_DIR set the frames are also written
// there as PNG files (the pictures in docs/screens come from such a run).
#include <gtest/gtest.h>

#include <string>

#include "core/state/globals.h"
#include "screens/loadout/bar/obj_menu_bar.h"
#include "screens/progression/prestige/obj_prestige_menu.h"
#include "screens/progression/prestige/obj_prestige_menu_dialog.h"
#include "screens/progression/prestige/obj_prestige_tree_item.h"
#include "screens/progression/social/social_alert_actions.h"
#include "support/pointer.h"
#include "support/sdl_test_client.h"
#include "support/starfield.h"
#include "ui/obj_kd_button.h"

namespace {

constexpr int kViewHeight = 928;
constexpr double kPanDown = 260; // so that rows 0 to 5 of the tree show

enum class Scene { Chooser, PrestigeTree, PremiumTree, PrestigeDialog, PremiumDialog, Confirmation };

struct Shot {
    Scene scene;
    const char* name;
    int width;
};

class PrestigeScreens : public ::testing::TestWithParam<Shot> {};

void steps(test::SdlTestClient& s, int n) {
    for (int i = 0; i < n; ++i)
        s.c().step();
}

// Delivers the live button with that action at once, as its press would 7 steps later.
void deliver(test::SdlTestClient& s, const std::string& action) {
    obj_kd_button* found = nullptr;
    s.c().world.for_each(obj_kd_button::kTypeName, [&](rt::Instance& i) {
        if (auto* b = dynamic_cast<obj_kd_button*>(&i); b && b->action == action) found = b;
    });
    ASSERT_NE(found, nullptr) << action;
    found->deliver(s.c());
    steps(s, 1);
}

obj_upgrade_tree_item* node(test::SdlTestClient& s, long long index, bool premium) {
    obj_upgrade_tree_item* out = nullptr;
    s.c().world.for_each(premium ? obj_premium_tree_item::kTypeName : obj_prestige_tree_item::kTypeName,
                         [&](rt::Instance& i) {
                             if (auto* n = dynamic_cast<obj_upgrade_tree_item*>(&i); n && n->icon == index)
                                 out = n;
                         });
    return out;
}

void pan_down(test::SdlTestClient& s) {
    const double px = 200, py = 400;
    test::pointer_down(s.c(), px, py);
    steps(s, 1);
    for (int i = 1; i <= 8; ++i) {
        test::pointer_move(s.c(), px, py + kPanDown * i / 8);
        steps(s, 1);
    }
    test::pointer_up(s.c(), px, py + kPanDown);
    steps(s, 2);
}

void open_node(test::SdlTestClient& s, long long index, bool premium) {
    obj_upgrade_tree_item* n = node(s, index, premium);
    ASSERT_NE(n, nullptr) << index;
    test::tap_at(s.c(), n->x + 32, n->y + 32);
    steps(s, 2);
}

TEST_P(PrestigeScreens, TheUpgradeScreensLookFinished) {
    const Shot& shot = GetParam();
    test::SdlTestClient s("screen=" + std::to_string(shot.width) + "x928", true);
    rt::Context& c = s.c();
    test::park_under_the_stars(s, kViewHeight);
    const test::SceneStat stats[] = {
        {"setup", "c_pr", "120"}, {"setup", "c_pm", "340"}, {"setup", "c_cry", "12"},
        {"setup", "c_crs", "3"},  {"setup", "scr_x", "1"},  {"setup", "p_l", "2"},
    };
    test::send_scene_stats(c, stats);
    c.g->start_received = 1;
    for (const long long owned : {0, 1, 2})
        c.g->prestige_menu_status.set(owned, 1);
    c.g->premium_menu_status.set(0, 1);
    ASSERT_NE(c.world.create<obj_menu_bar>(0, 0), nullptr);
    steps(s, 2);
    const bool premium = shot.scene == Scene::PremiumTree || shot.scene == Scene::PremiumDialog;
    scr_prestigeStart(c, {});
    steps(s, 12);
    if (shot.scene != Scene::Chooser) {
        deliver(s, premium ? "premium" : "prestige");
        steps(s, 12);
        pan_down(s);
    }
    switch (shot.scene) {
    case Scene::PrestigeTree:
        open_node(s, 6, false);
        deliver(s, "ok");
        open_node(s, 7, false);
        deliver(s, "ok_prem");
        break;
    case Scene::PrestigeDialog:
        open_node(s, 5, false);
        break;
    case Scene::PremiumDialog:
        open_node(s, 1, true);
        break;
    case Scene::Confirmation:
        open_node(s, 6, false);
        deliver(s, "ok");
        deliver(s, "confirm_prestige");
        steps(s, 2);
        break;
    default:
        break;
    }
    steps(s, 20); // the shakes and pulses settle
    s.run_until(c.step_number() + 1);
    const platform::Image frame = s.frame();
    ASSERT_EQ(frame.width, shot.width);
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen(shot.name));
}

INSTANTIATE_TEST_SUITE_P(Upgrades, PrestigeScreens,
                         ::testing::Values(Shot{Scene::Chooser, "upgrade_chooser_522", 522},
                                           Shot{Scene::PrestigeTree, "prestige_tree_430", 430},
                                           Shot{Scene::PrestigeTree, "prestige_tree_522", 522},
                                           Shot{Scene::PrestigeTree, "prestige_tree_696", 696},
                                           Shot{Scene::PremiumTree, "premium_tree_522", 522},
                                           Shot{Scene::PrestigeDialog, "prestige_node_dialog_430", 430},
                                           Shot{Scene::PrestigeDialog, "prestige_node_dialog_522", 522},
                                           Shot{Scene::PremiumDialog, "premium_node_dialog_522", 522},
                                           Shot{Scene::Confirmation, "confirm_prestige_522", 522}),
                         [](const auto& shot) { return std::string(shot.param.name); });

} // namespace
