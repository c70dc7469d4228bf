// Screenshots of the checkpoint screen on the software renderer: the rewards of level 19 at three
// widths, the crystal roll of level 139 and the grand prestige explanation of level 419.
//
// Every run plays the scene and checks the frame; with TB_SCREENS_DIR set the frames are also written
// there as PNG files (docs/screens/checkpoint_<level>_<width>.png).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/level/flow/obj_checkpoint_transition.h"
#include "core/net/dispatch.h"
#include "core/state/globals.h"
#include "support/level_screens.h"
#include "ui/button_fields.h"

namespace {

constexpr int kButtonsStep = 145; // after the opening step

struct ScreenCase {
    int level;
    int width;
    const char* award;  // won crystal, show gems, rolls
    const char* action; // delivered once the buttons are there ("" none)
    int steps_after;    // steps after that
};

void command(rt::Context& c, const std::vector<std::string>& fields) {
    EXPECT_TRUE(run_script_command(c, fields)) << fields.front();
}

// Pixels of a row bright enough to be text or art rather than the dark backdrop.
int bright_in_row(const platform::Image& frame, int y) {
    int n = 0;
    for (int x = 0; x < frame.width; ++x) {
        const std::uint32_t p = frame.at(x, y);
        n += ((p >> 16) & 0xFF) > 160 || ((p >> 8) & 0xFF) > 160 || (p & 0xFF) > 160 ? 1 : 0;
    }
    return n;
}

class CheckpointScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CheckpointScreens, TheScreenShowsItsPanelsAtEveryWidth) {
    const ScreenCase& k = GetParam();
    test::SdlTestClient s("screen=" + std::to_string(k.width) + "x928", true);
    test::boot_level_screens(s, 4);
    rt::Context& c = s.c();
    for (const auto& [key, value] : {std::pair{"pr_x", "3"},
                                     {"c_pr", "5200"},
                                     {"scr_x", "1.5"},
                                     {"crs_x", "3"},
                                     {"c_crs", "6"},
                                     {"c_cry", "16"},
                                     {"shp_cl", "0"},
                                     {"sh_lvl", "2"}})
        command(c, {"bhv_sps", key, value, "setup"});
    command(c, {"bhv_sbs", "rscr", "1"});
    s.g().playerClassID = "beta";
    test::start_level_screen(s, k.level);
    command(c, {"bhv_mStart", "1", "1", "0"});
    auto* screen = c.world.first_as<obj_checkpoint_transition>();
    ASSERT_NE(screen, nullptr);
    const long long opened = c.step_number() - 1;
    while (c.step_number() <= opened + kButtonsStep + 30)
        c.step();
    if (*k.action) {
        if (std::string(k.action) == "grand_prestige_start") { // the roll of 419 first
            screen->rolls = 0;
            auto* roll = ui::make_button(c, {.x = -500, .the_object = screen->id(), .action = "roll"});
            roll->deliver(c);
            for (int i = 0; i < 61; ++i)
                c.step();
        }
        auto* b = ui::make_button(c, {.x = -500, .the_object = screen->id(), .action = k.action});
        ASSERT_NE(b, nullptr);
        b->deliver(c);
    }
    for (int i = 0; i < k.steps_after; ++i)
        c.step();
    s.run_until(c.step_number() + 1);

    const platform::Image frame = s.frame();
    ASSERT_EQ(frame.width, k.width);
    EXPECT_GT(bright_in_row(frame, 928 / 2 - 290), 20) << "the title";
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("checkpoint_" + std::to_string(k.level) + "_" + std::to_string(k.width)));
}

INSTANTIATE_TEST_SUITE_P(Levels, CheckpointScreens,
                         ::testing::Values(ScreenCase{19, 430, "1,1,0", "", 0},
                                           ScreenCase{19, 522, "1,1,0", "", 0},
                                           ScreenCase{19, 696, "1,1,0", "", 0},
                                           ScreenCase{139, 522, "1,1,0", "roll", 13},
                                           ScreenCase{419, 522, "1,1,0", "grand_prestige_start", 2}),
                         [](const ::testing::TestParamInfo<ScreenCase>& p) {
                             return std::to_string(p.param.level) + "_" + std::to_string(p.param.width);
                         });

} // namespace
