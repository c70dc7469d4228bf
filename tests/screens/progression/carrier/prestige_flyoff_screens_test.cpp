// A screenshot of the prestige run's fly-off on the software renderer at 522 wide: a level with its
// formation, halfway through the fade to black, the local ship in its look from before the prestige.
//
// Every run plays the scene and checks the frame; with TB_SCREENS_DIR set the frame is also written there
// as a PNG file (docs/screens/prestige_flyoff_522.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/ships/ship_looks.h"
#include "core/net/dispatch.h"
#include "core/state/globals.h"
#include "screens/progression/carrier/obj_prestige_begin.h"
#include "support/level_screens.h"

namespace {

void command(rt::Context& c, const std::vector<std::string>& fields) {
    EXPECT_TRUE(run_script_command(c, fields)) << fields.front();
}

// The brightest colour channel anywhere in the frame.
int brightest(const platform::Image& frame) {
    int top = 0;
    for (const std::uint32_t p : frame.argb)
        top = std::max({top, static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                        static_cast<int>(p & 0xFF)});
    return top;
}

TEST(PrestigeFlyOffScreen, HalfwayTheBattleShowsThroughAHalfDarkCover) {
    test::SdlTestClient s("screen=522x928", true);
    test::boot_level_screens(s, 4);
    rt::Context& c = s.c();
    s.g().playerClassID = "beta";
    test::start_level_screen(s, 12);
    command(c, {"bhv_sEW", "12", "7", "0"});
    for (int i = 0; i < 40; ++i)
        c.step();
    s.g().prestige_ship_sprite = ship_look_of_class(c, 2);
    command(c, {"bhv_openMenu", obj_prestige_begin::kTypeName, "x"});
    ASSERT_EQ(c.world.count(obj_prestige_begin::kTypeName), 1);
    // Made between two steps: the next one is its step 0, and its tenth firing, at step 46, leaves it
    // half dark.
    s.run_until(c.step_number() + 47);
    const auto* fly_off = c.world.first_as<obj_prestige_begin>();
    ASSERT_NE(fly_off, nullptr);
    EXPECT_EQ(fly_off->countdown, 10);
    const platform::Image frame = s.frame();
    ASSERT_EQ(frame.width, 522);
    EXPECT_LE(brightest(frame), 130) << "nothing shows brighter than half";
    EXPECT_GT(test::colours_in_row(frame, 928 - 200), 10) << "the battle shows through";
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("prestige_flyoff_522"));
}

} // namespace
