// Screenshots of the ARMS screen on the software renderer at three view widths: the equipped weapon's
// two next choices as cards, each with its picture, stat icons, figures, prices, buy and "?" buttons,
// the divider between them, "SEE ALL" and the help button, over the battle's sky with the bar below.
//
// Every run draws the screen and checks the frame; with TB_SCREENS_DIR set the frames are also written
// there as PNG files (the pictures in docs/screens come from such a run).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/globals.h"
#include "screens/loadout/arms/obj_weapon_card.h"
#include "screens/loadout/arms/obj_weapon_menu.h"
#include "screens/loadout/bar/obj_menu_bar.h"
#include "support/sdl_test_client.h"
#include "support/starfield.h"

namespace {

constexpr int kViewHeight = 928;

constexpr test::SceneStat kStats[] = {
    {"setup", "a_type", "3"}, {"setup", "s_lvl", "5"}, {"setup", "c_g", "1200000"},
    {"setup", "c_pm", "4"},   {"setup", "shot", "1"},
};

class ArmsScreens : public ::testing::TestWithParam<int> {};

TEST_P(ArmsScreens, TheChoiceCardsFitEveryWidth) {
    test::SdlTestClient s("screen=" + std::to_string(GetParam()) + "x928", true);
    rt::Context& c = s.c();
    test::park_under_the_stars(s, kViewHeight);
    test::send_scene_stats(c, kStats);
    c.g->start_received = 1;
    ASSERT_NE(c.world.create<obj_menu_bar>(0, 0), nullptr);
    auto* menu = c.world.create_as<obj_weapon_menu>("obj_arms_menu", 0, 576);
    ASSERT_NE(menu, nullptr);
    menu->menu_title = "ARMS"; // as the bar titles it
    for (int i = 0; i < 40; ++i)
        c.step();
    s.run_until(c.step_number() + 1);

    std::vector<const obj_weapon_card*> cards;
    c.world.for_each("obj_arms_upgrade_panel", [&](rt::Instance& i) {
        if (const auto* card = dynamic_cast<const obj_weapon_card*>(&i); card && card->alive())
            cards.push_back(card);
    });
    ASSERT_EQ(cards.size(), 2U);
    EXPECT_EQ(menu->draw_or, 1);
    const platform::Image frame = s.frame();
    ASSERT_EQ(frame.width, GetParam());
    ASSERT_EQ(frame.height, kViewHeight);
    for (const obj_weapon_card* card : cards) {
        const rt::Instance* buy = c.world.find(card->buy_button);
        const rt::Instance* help = c.world.find(card->help_button);
        ASSERT_TRUE(buy && help);
        EXPECT_GT(test::bright_pixels_round(frame, buy->x + 50, buy->y + 18), 20) << "the buy picture";
    }
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("arms_choice_" + std::to_string(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Widths, ArmsScreens, ::testing::Values(430, 522, 696));

} // namespace
