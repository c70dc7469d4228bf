// Screenshots of the alert bar on the software renderer: five alerts in a level at three widths, the row
// over the menu bar and, where the row is full, the column at the left edge.
//
// Every run plays the scene and checks the frame; with TB_SCREENS_DIR set the frames are also written
// there as PNG files (docs/screens/alerts_<width>.png).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/level/hud/obj_alert.h"
#include "battle/level/hud/obj_alert_display.h"
#include "core/net/dispatch.h"
#include "core/state/globals.h"
#include "support/level_screens.h"

namespace {

// Pixels of a box that are bright enough to be an icon rather than the backdrop.
int bright_in_box(const platform::Image& frame, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t p = frame.at(x, y);
            n += ((p >> 16) & 0xFF) > 160 || ((p >> 8) & 0xFF) > 160 || (p & 0xFF) > 160 ? 1 : 0;
        }
    return n;
}

class AlertScreens : public ::testing::TestWithParam<int> {};

TEST_P(AlertScreens, FiveAlertsShowInTheRowAndTheColumn) {
    const int width = GetParam();
    test::SdlTestClient s("screen=" + std::to_string(width) + "x928", true);
    test::boot_level_screens(s, 4);
    rt::Context& c = s.c();
    s.g().playerClassID = "beta";
    test::start_level_screen(s, 35);
    for (const std::vector<std::string>& line : std::vector<std::vector<std::string>>{
             {"bhv_discord"}, {"bhv_createAdButton", "1", "0"}, {"bhv_sFJB", "3", "4", "0", "Ann"}})
        EXPECT_TRUE(run_script_command(c, line)) << line.front();
    s.run_until(c.step_number() + 2);

    auto* bar = c.world.first_as<obj_alert_display>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->alerts(c).size(), 5U);
    const platform::Image frame = s.frame();
    ASSERT_EQ(frame.width, width);
    for (const obj_alert* a : bar->alerts(c)) {
        ASSERT_TRUE(a->drawn) << a->type;
        const int x = static_cast<int>(a->tap_x), y = static_cast<int>(a->tap_y);
        EXPECT_GT(bright_in_box(frame, x, y, x + 56, y + 56), 200) << "the icon of " << a->type;
    }
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("alerts_" + std::to_string(width)));
}

INSTANTIATE_TEST_SUITE_P(Widths, AlertScreens, ::testing::Values(430, 522, 696),
                         [](const ::testing::TestParamInfo<int>& p) { return std::to_string(p.param); });

} // namespace
