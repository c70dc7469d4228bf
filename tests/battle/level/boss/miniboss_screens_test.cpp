// Screenshots of the mini boss of level 419 on the software renderer, at three view widths: the body at
// rest with a turret in every lane, the next turret to fire showing its firing flash in front of
// everything, cannon shots falling down the lanes, our shielded ship and a partner's.
//
// Every run plays the scene and checks the frame; with TB_SCREENS_DIR set the frames are also written
// there as PNG files (docs/screens/miniboss_*.png come from such a run).
#include <gtest/gtest.h>

#include <string>

#include "battle/level/boss/obj_boss_parts.h"
#include "battle/level/boss/obj_mini_boss.h"
#include "battle/level/boss/obj_miniboss_turret.h"
#include "battle/ships/obj_ship_base.h"
#include "core/state/ship_ops.h"
#include "support/fight_screens.h"
#include "support/sdl_test_client.h"

namespace {

constexpr int kViewHeight = 928;

// Our ship: shields of six, no auto-fire; the turrets take a turn every 5 steps.
constexpr test::StatLine kOwnStats[] = {{"shp_cl", "0"},  {"sh_sk", "0"}, {"sh_lvl", "2"},  {"shot", "1"},
                                        {"a_type", "42"}, {"a_x", "3"},   {"s_dmg", "10"},  {"ad_x", "1"},
                                        {"a_f", "0"},     {"c_ch", "0"},  {"shld_lv", "6"}, {"m_type", "1"},
                                        {"m_lvl", "0"},   {"b_si", "40"}, {"b_ss", "6"}};

// Pixels of a box that glow hot: bright red and green, little blue.
int glowing(const platform::Image& frame, double left, double top, double right, double bottom) {
    return test::count_pixels(frame, left, top, right, bottom,
                              [](int r, int g, int b) { return r > 220 && g > 120 && b < 160; });
}

class MiniBossScreens : public ::testing::TestWithParam<int> {};

TEST_P(MiniBossScreens, TheMiniBossWithATurretAboutToFireFitsEveryWidth) {
    test::SdlTestClient s("screen=" + std::to_string(GetParam()) + "x928", true);
    const test::FightShips ships = test::start_fight_scene(s, kViewHeight, 419, kOwnStats);
    rt::Context& c = s.c();
    obj_ship_base* own = ships.own;
    ASSERT_NE(own, nullptr);
    ASSERT_NE(ships.partner, nullptr);
    c.world.call(own->id(), ship_ops::kLaneLeft);

    test::run_line(c, {"bhv_spawn_miniboss", "7"});
    while (c.step_number() < 130)
        c.step();
    const obj_mini_boss* boss = c.world.first_as<obj_mini_boss>();
    ASSERT_NE(boss, nullptr);
    const auto flashing = [&]() -> const obj_miniboss_turret* {
        const auto* next = c.world.find_as<obj_miniboss_turret>(boss->next_turret());
        return next && next->pre_fire == 1 && next->pre_fire_blink % 4 == 0 ? next : nullptr;
    };
    for (int i = 0; i < 24 && !flashing(); ++i)
        c.step();
    const obj_miniboss_turret* next = flashing();
    ASSERT_NE(next, nullptr);

    EXPECT_EQ(c.world.count(obj_miniboss_turret::kTypeName), 3);
    EXPECT_GT(c.world.count(obj_boss_shot_new::kTypeName), 0);
    EXPECT_EQ(next->depth, obj_miniboss_turret::kWarningDepth);
    EXPECT_EQ(own->destroyed, 0);

    const platform::Image frame = s.frame();
    ASSERT_EQ(frame.width, GetParam());
    ASSERT_EQ(frame.height, kViewHeight);
    EXPECT_GT(glowing(frame, next->x - 40, next->y - 10, next->x + 40, next->y + 50), 60)
        << "the firing flash";
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("miniboss_" + std::to_string(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Widths, MiniBossScreens, ::testing::Values(430, 522, 696));

} // namespace
