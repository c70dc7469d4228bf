// Screenshots of the SPACE screen and the rating screens on the software renderer: the planet map of view
// "0" with player and fighter markers (both frames and badges, a wingmate, a climbing marker), the award
// markers and a wait notice at three widths, the game window, the rating menu with a choice made, the
// rating result with its chart and role, and the role help; at 522 also the fighter window, a rating
// received and the map of the highest band.
//
// Every run draws the screens and checks the frame; with TB_SCREENS_DIR set the frames are also written
// there as PNG files (the pictures in docs/screens come from such a run).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/globals.h"
#include "screens/loadout/bar/obj_menu_bar.h"
#include "screens/progression/social/map_overlays.h"
#include "screens/progression/social/map_windows.h"
#include "screens/progression/social/obj_map.h"
#include "screens/progression/social/obj_map_item.h"
#include "screens/progression/social/obj_rate_menu.h"
#include "screens/progression/social/obj_social_menu.h"
#include "screens/progression/social/rating_dialogs.h"
#include "screens/progression/social/rating_parts.h"
#include "support/sdl_test_client.h"
#include "support/starfield.h"
#include "ui/obj_kd_button.h"

namespace {

constexpr int kViewHeight = 928;

constexpr test::SceneStat kStats[] = {
    {"setup", "aw_p", "3"},
    {"setup", "c_g", "1200000"},
    {"alpha", "userName", "Rook"},
};

void steps(test::SdlTestClient& s, int n) {
    for (int i = 0; i < n; ++i)
        s.c().step();
}

void draw(test::SdlTestClient& s) {
    s.run_until(s.c().step_number() + 1);
}

// The client under the stars with the bar, at a level, the SPACE screen open and arrived.
obj_social_menu* open_space(test::SdlTestClient& s, int level) {
    rt::Context& c = s.c();
    test::park_under_the_stars(s, kViewHeight);
    test::send_scene_stats(c, kStats);
    c.g->start_received = 1;
    c.g->level = level;
    c.random.seed(3);
    EXPECT_NE(c.world.create<obj_menu_bar>(0, 0), nullptr);
    auto* screen = c.world.create<obj_social_menu>(0, 576);
    if (screen) screen->menu_title = "SPACE"; // as the bar titles it
    steps(s, 30);
    return screen;
}

// Player games open to join and the player's own, fighters, a wingmate and a game climbing.
void fill_map(test::SdlTestClient& s) {
    rt::Context& c = s.c();
    test::scene_command(c, {"bhv_map", "12.a1k.1.c.d-30.c3p.3.5-47.d4q.2.e-62.e5r.0.l.m-20.4zed.2.h-"
                                       "55.7ace.2.k-76.f6s.4.9-8.2jet.2.f-88.g7t.0.b"});
    steps(s, 2);
    test::scene_command(c, {"bhv_map", "12.a1k.1.c.d-30.c3p.3.5-47.d4q.2.e-92.e5r.0.l.m-20.4zed.2.h-"
                                       "55.7ace.2.k-76.f6s.4.9-8.2jet.2.f-88.g7t.0.b"});
    steps(s, 12); // the climbing game is on its way up
    show_map_notice(c, obj_space_wait_dialog::kRetrieving);
}

class SpaceScreens : public ::testing::TestWithParam<int> {
protected:
    std::string width() const { return std::to_string(GetParam()); }
};

TEST_P(SpaceScreens, TheMapWithItsMarkersFitsEveryWidth) {
    test::SdlTestClient s("screen=" + width() + "x928", true);
    ASSERT_NE(open_space(s, 50), nullptr);
    fill_map(s);
    rt::Context& c = s.c();
    EXPECT_EQ(c.world.count(obj_map_item::kTypeName), 9);
    EXPECT_EQ(c.world.count(obj_map_award::kTypeName), 4);
    draw(s);
    const platform::Image frame = s.frame();
    ASSERT_EQ(frame.width, GetParam());
    obj_map* map = c.world.first_as<obj_map>();
    ASSERT_NE(map, nullptr);
    EXPECT_LT(map->y + map_picture_height(c) + 110, 928) << "the map and its buttons end above the bar";
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("space_map_" + width()));

    // The game window over the map: two portraits and "Join Game".
    map->active_item = c.world.first_as<obj_map_item>()->id();
    test::scene_command(c, {"bhv_gmdata", "1@Nova@2@1@3@Rook@4@2@5", "a1k", "12"});
    steps(s, 1);
    draw(s);
    ASSERT_NE(c.world.first_as<obj_map_window>(), nullptr);
    EXPECT_TRUE(s.save_screen("game_window_" + width()));
}

TEST_P(SpaceScreens, TheRatingScreensFitEveryWidth) {
    test::SdlTestClient s("screen=" + width() + "x928", true);
    rt::Context& c = s.c();
    test::park_under_the_stars(s, kViewHeight);
    test::send_scene_stats(c, kStats);
    c.g->start_received = 1;
    c.g->wingmate_class = "alpha";
    ASSERT_NE(c.world.create<obj_menu_bar>(0, 0), nullptr);
    auto* menu = c.world.create<obj_rate_menu>(0, 108);
    ASSERT_NE(menu, nullptr);
    menu->menu_title = "Rating";
    steps(s, 2);
    obj_kd_button pick;
    pick.action = "confirm_rating1";
    menu->on_operation(c, rt::kActionOp, &pick);
    steps(s, 2);
    draw(s);
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("rating_menu_" + width()));

    close_every_menu(c);
    open_rating_result(c, "Getting Info");
    test::scene_command(c, {"bhv_ratingResult", "-1", "12-30-4-9", "90"});
    steps(s, 3);
    draw(s);
    EXPECT_TRUE(s.save_screen("rating_result_" + width()));

    obj_rating_help* help = open_rating_help(c);
    ASSERT_NE(help, nullptr);
    steps(s, 2);
    help->on_global_press(c, help->x + 38 + 84 * 2 + 10, help->y + 88 + 64 + 10);
    draw(s);
    EXPECT_EQ(help->role, 93);
    EXPECT_TRUE(s.save_screen("rating_help_" + width()));
}

INSTANTIATE_TEST_SUITE_P(Widths, SpaceScreens, ::testing::Values(430, 522, 696));

TEST(SpaceScreensAt522, TheFighterWindowARatingReceivedAndTheHighestBand) {
    {
        test::SdlTestClient s("screen=522x928", true);
        ASSERT_NE(open_space(s, 50), nullptr);
        fill_map(s);
        open_fighter_window(s.c(), 3, 4);
        steps(s, 1);
        draw(s);
        EXPECT_TRUE(s.save_screen("fighter_window_522"));
        close_every_menu(s.c());
        test::scene_command(s.c(), {"bhv_rateeResult", "1", "3-7-1-2", "91"});
        steps(s, 4);
        draw(s);
        EXPECT_TRUE(s.save_screen("ratee_result_522"));
    }
    test::SdlTestClient s("screen=522x928", true);
    ASSERT_NE(open_space(s, 500), nullptr);
    test::scene_command(s.c(), {"bhv_map", "433.a1k.1.c-470.b2m.3.a.e-512.5ace.2.j"});
    steps(s, 4);
    draw(s);
    EXPECT_EQ(s.c().world.count(obj_map_award::kTypeName), 0);
    EXPECT_TRUE(s.save_screen("space_map_view3_522"));
}

} // namespace
