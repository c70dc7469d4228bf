// The readouts outside the HUD family: the prestige screens' currency display, which refreshes once on
// the prestige screen and keeps refreshing only under a premium screen, and the developer's debug lines.
#include <gtest/gtest.h>

#include <string>

#include "battle/level/hud/obj_debug_display.h"
#include "battle/level/hud/obj_prestige_resource_display.h"
#include "support/frame_calls.h"
#include "support/ship_rig.h"

namespace {

using test::ShipRig;

// Feeds currency values into a ship rig, steps past the display's refresh and compares the strings
// it has cached, then checks the debug lines through the draw calls. The display's strings change
// only at a refresh, so the tests change a stat or a flag and then run enough steps for one to
// fall due. The two cases here differ only in whether a premium screen exists.
TEST(PrestigeCurrencyDisplay, ItRefreshesOnceAndAgainOnlyWhileAPremiumScreenExists) {
    const struct {
        bool premium_screen;
        const char* later_gems;
    } cases[] = {{false, " 1.2K"}, {true, "2000.0K"}};
    for (const auto& k : cases) {
        ShipRig r;
        r.stat("c_pr", "420");
        r.stat("c_pm", "1200");
        if (k.premium_screen) r.c().world.create("obj_premium_menu", 0, 576);
        auto* display = r.c().world.create<obj_prestige_resource_display>(8, 8);
        ASSERT_NE(display, nullptr);
        r.step(11); // the first refresh: 10 steps after the step it was made in
        EXPECT_EQ(display->prestige_cur_string, "420");
        EXPECT_EQ(display->premium_cur_string, " 1.2K");
        EXPECT_EQ(display->text_size, 1);
        r.stat("c_pm", "2000000");
        // Twelve steps leave room for another refresh ten steps on. Without the premium screen
        // none comes, so the old 1.2K stays although the stat is now 2000000.
        r.step(12);
        EXPECT_EQ(display->premium_cur_string, k.later_gems) << k.premium_screen;
    }
}

TEST(PrestigeCurrencyDisplay, ThePremiumFormShowsOnlyTheGems) {
    ShipRig r;
    r.stat("c_pr", "5000");
    r.stat("c_pm", "50");
    auto* display = r.c().world.create<obj_prestige_resource_display>(8, 8);
    ASSERT_NE(display, nullptr);
    // Set before the first refresh, which reads it. The 5000 stardust is there so that an empty
    // string can only come from this form, not from an empty balance.
    display->premium_menu = 1;
    r.step(11);
    EXPECT_EQ(display->prestige_cur_string, "");
    EXPECT_EQ(display->premium_cur_string, "50");
    EXPECT_EQ(display->text_size, 0);
    const auto& frame = r.t.platform().renderer.frame();
    EXPECT_TRUE(test::sprite_calls(frame, r.c().assets.sprite("spr_hud_stardust")).empty());
    EXPECT_EQ(test::sprite_calls(frame, r.c().assets.sprite("spr_hud_gems")).size(), 1u);
}

TEST(DebugDisplay, ItsLinesStandTwentyApart) {
    ShipRig r;
    auto* display = r.c().world.create<obj_debug_display>(12, 40);
    ASSERT_NE(display, nullptr);
    display->debug_strings = {"seed 105", "wave 5"};
    r.step(1);
    const test::Calls first = test::text_calls(r.t.platform().renderer.frame(), "seed 105");
    const test::Calls second = test::text_calls(r.t.platform().renderer.frame(), "wave 5");
    // One call per line: the debug text is drawn once, unlike the notices' doubled text.
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second.front()->y - first.front()->y, 20);
    EXPECT_EQ(first.front()->x, 12);
}

} // namespace
