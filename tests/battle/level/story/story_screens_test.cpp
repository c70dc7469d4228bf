// Screenshots of the tutorial's story on the software renderer, at three view widths: the story panel
// in phase 0 over the first wave, the battle station charging its gamma blast, and the system map of
// phase 8 in the desert room after the crash.
//
// Every run plays the opening and checks the frames; with TB_SCREENS_DIR set the frames are also written
// there as PNG files (docs/screens/story_<width>.png, station_<width>.png, system_map_<width>.png).
#include <gtest/gtest.h>

#include <string>

#include "battle/level/story/obj_battle_station.h"
#include "battle/level/story/obj_story_player.h"
#include "core/net/dispatch.h"
#include "core/state/globals.h"
#include "support/level_screens.h"

namespace {

constexpr int kViewHeight = 928;

void wave(rt::Context& c) {
    EXPECT_TRUE(run_script_command(c, {"bhv_sEW", "0", "105", "1"}));
}

void steps(rt::Context& c, int n) {
    for (int i = 0; i < n; ++i)
        c.step();
}

class StoryScreens : public ::testing::TestWithParam<int> {};

TEST_P(StoryScreens, TheOpeningShowsThePanelTheChargingStationAndTheSystemMap) {
    const int width = GetParam();
    test::SdlTestClient s("screen=" + std::to_string(width) + "x928", true);
    rt::Context& c = s.c();
    test::boot_level_screens(s, 0);
    EXPECT_TRUE(run_script_command(c, {"bhv_sps", "t_prg", "0", "setup"})); // a new player
    EXPECT_TRUE(run_script_command(c, {"bhv_sbs", "t_fs", "3"}));
    test::start_level_screen(s, 0);
    ASSERT_EQ(c.room_name(), "lvl_space");

    wave(c);
    steps(c, 120); // the whole first line typed
    s.run_until(c.step_number() + 1);
    const auto* story = c.world.first_as<obj_story_player>();
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->final_text, story->phase_text());
    platform::Image frame = s.frame();
    ASSERT_EQ(frame.height, kViewHeight);
    EXPECT_GT(test::colours_in_row(frame, 760, 8, 136), 20) << "the portrait";
    EXPECT_GT(test::colours_in_row(frame, 718, 200, width - 20), 3) << "the typed line";
    EXPECT_TRUE(s.save_screen("story_" + std::to_string(width)));

    for (int phase = 1; phase <= 5; ++phase)
        wave(c);
    steps(c, 80); // the station at rest, charging
    s.run_until(c.step_number() + 1);
    const auto* station = c.world.first_as<obj_battle_station>();
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->active, 1);
    EXPECT_GT(c.world.count("obj_ds_charge_particle"), 40);
    frame = s.frame();
    EXPECT_GT(test::colours_in_row(frame, 400, width - 290, width - 110), 30) << "the station";
    EXPECT_TRUE(s.save_screen("station_" + std::to_string(width)));

    wave(c); // the blast and the crash
    steps(c, 32);
    ASSERT_EQ(c.room_name(), "lvl_desert_planet");
    wave(c);
    wave(c);
    steps(c, 160); // the map is up from step 120 of the phase to 270
    s.run_until(c.step_number() + 1);
    story = c.world.first_as<obj_story_player>();
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->phase, 8);
    EXPECT_EQ(story->show_progress_bar_animation, 1);
    frame = s.frame();
    EXPECT_GT(test::colours_in_row(frame, kViewHeight / 2 - 32, 0, width), 30) << "the map band";
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("system_map_" + std::to_string(width)));
}

INSTANTIATE_TEST_SUITE_P(Widths, StoryScreens, ::testing::Values(430, 522, 696));

} // namespace
