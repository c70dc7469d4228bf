// Screenshots of the bottom menu bar on the software renderer at three view widths: narrow pictures at
// their own size at 430 and 522, wide ones stretched at 696, with two locked buttons, an upgrade badge
// and the harvest badge.
//
// Every run draws the bar and checks the frame; with TB_SCREENS_DIR set the frames are also written
// there as PNG files (the pictures in docs/screens come from such a run).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/net/dispatch.h"
#include "core/state/globals.h"
#include "screens/loadout/bar/obj_menu_bar.h"
#include "support/sdl_test_client.h"

namespace {

constexpr int kViewHeight = 928;

// Pixels of a row that are not the room's plain background.
int drawn(const platform::Image& frame, int y, int left, int right) {
    int n = 0;
    const std::uint32_t background = frame.at(0, 10);
    for (int x = left; x < right; ++x)
        n += frame.at(x, y) != background ? 1 : 0;
    return n;
}

class MenuBarScreens : public ::testing::TestWithParam<int> {};

TEST_P(MenuBarScreens, TheBarFitsEveryWidth) {
    test::SdlTestClient s("screen=" + std::to_string(GetParam()) + "x928", true);
    rt::Context& c = s.c();
    s.start();
    s.run_until(7);
    c.goto_room("no_internet");
    c.step();
    EXPECT_TRUE(run_script_command(c, {"bhv_sps", "u_p", "3", "setup"}));
    c.g->start_received = 1;
    auto* bar = c.world.create<obj_menu_bar>(0, 0);
    ASSERT_NE(bar, nullptr);
    for (int i = 0; i < 3; ++i) // past the first refresh, which reads the badges from the stats
        c.step();
    bar->new_fighter = 1;
    bar->new_harvest = 1;
    for (int i = 0; i < 6; ++i)
        c.step();
    s.run_until(c.step_number() + 1);

    const platform::Image frame = s.frame();
    ASSERT_EQ(frame.width, GetParam());
    const int wide_part = static_cast<int>(6 * bar->button_width);
    EXPECT_GT(drawn(frame, kViewHeight - 23, 0, wide_part), wide_part / 2) << "the six buttons";
    EXPECT_EQ(bar->button(c, bar::kShop)->action, "unlock_alert");
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("bar_" + std::to_string(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Widths, MenuBarScreens, ::testing::Values(430, 522, 696));

} // namespace
