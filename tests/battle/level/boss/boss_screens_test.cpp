// Screenshots of a boss fight on the software renderer, at three view widths: the wall at rest with its
// next cannon blinking blue, three loot wrecks showing their drops and a blank one, cannon shots down
// the lanes, our ship shielded with its orbiting bits, missiles climbing from its premium pods, and a
// rescue pod on its way from the partner's lost ship to the prison.
//
// Every run plays the scene and checks the frame; with TB_SCREENS_DIR set the frames are also written
// there as PNG files (docs/screens/boss_*.png come from such a run).
#include <gtest/gtest.h>

#include <string>

#include "battle/level/boss/obj_boss_module.h"
#include "battle/level/boss/obj_boss_parts.h"
#include "battle/level/boss/obj_kd_boss.h"
#include "battle/ships/obj_ship_base.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "support/boss_rig.h"
#include "support/fight_screens.h"
#include "support/sdl_test_client.h"

namespace {

using test::run_line;

constexpr int kViewHeight = 928;

// Our ship: shields of six, no auto-fire, missiles every 20 steps from two premium pods.
constexpr test::StatLine kOwnStats[] = {
    {"shp_cl", "0"}, {"sh_sk", "0"},  {"sh_lvl", "2"}, {"shot", "1"},    {"a_type", "42"}, {"a_x", "3"},
    {"s_dmg", "10"}, {"ad_x", "1"},   {"a_f", "0"},    {"c_ch", "0"},    {"shld_lv", "6"}, {"m_type", "1"},
    {"m_lvl", "2"},  {"m_dmg", "10"}, {"md_x", "2"},   {"m_ch", "-100"}, {"m_x", "2"},     {"pt_ml", "2"},
    {"mi_r", "100"}, {"b_si", "40"},  {"b_ss", "9"}};

// Pixels of a box that are clearly blue (blue well above red and green).
int bluish(const platform::Image& frame, double left, double top, double right, double bottom) {
    return test::count_pixels(frame, left, top, right, bottom,
                              [](int r, int g, int b) { return b > 60 && b > r + 30 && b > g + 30; });
}

class BossScreens : public ::testing::TestWithParam<int> {};

TEST_P(BossScreens, AFightWithTheWallFitsEveryWidth) {
    test::SdlTestClient s("screen=" + std::to_string(GetParam()) + "x928", true);
    const test::FightShips ships = test::start_fight_scene(s, kViewHeight, 299, kOwnStats);
    rt::Context& c = s.c();
    Globals& g = *c.g;
    obj_ship_base* own = ships.own;
    obj_ship_base* partner = ships.partner;
    ASSERT_NE(own, nullptr);
    ASSERT_NE(partner, nullptr);

    run_line(c, {"bhv_spawn_boss", "7"}); // loot in modules 0, 2 and 8
    for (int i = 0; i < 20; ++i)
        c.step();
    for (const int address : {0, 2, 8, 5})
        c.world.destroy(test::modules_of(c)[static_cast<std::size_t>(address)]);
    while (c.step_number() < 120)
        c.step();
    // The partner's ship is lost and its pod sets off for the prison.
    c.world.call(partner->id(), ship_ops::kDestroyed);
    c.world.create<obj_rescue_module>(g.right_lane, g.rear_rank);
    for (int i = 0; i < 6; ++i)
        c.step();
    // The frame is taken on a step the next cannon shows blue.
    const obj_kd_boss* boss = test::boss_of(c);
    ASSERT_NE(boss, nullptr);
    const auto blinking = [&] {
        const auto* next =
            c.world.find_as<obj_boss_module>(boss->cannons[static_cast<std::size_t>(boss->current_cannon)]);
        return next && next->pre_fire == 1 && next->pre_fire_blink % 4 == 0 ? next : nullptr;
    };
    for (int i = 0; i < 24 && !blinking(); ++i)
        c.step();
    const obj_boss_module* next = blinking();
    ASSERT_NE(next, nullptr);

    EXPECT_EQ(c.world.count(obj_dead_boss_module::kTypeName), 4);
    EXPECT_GT(c.world.count(obj_boss_shot_new::kTypeName), 0);
    EXPECT_EQ(c.world.count(obj_rescue_module::kTypeName), 1);
    EXPECT_GT(c.world.count("obj_missile"), 0);
    EXPECT_GT(own->current_shields, 0);
    EXPECT_EQ(own->destroyed, 0);

    const platform::Image frame = s.frame();
    ASSERT_EQ(frame.width, GetParam());
    ASSERT_EQ(frame.height, kViewHeight);
    const double nx = next->x + next->x_drift, ny = next->y + next->y_drift;
    EXPECT_GT(bluish(frame, nx - 50, ny - 25, nx + 50, ny + 25), 500) << "the blinking cannon";
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("boss_" + std::to_string(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Widths, BossScreens, ::testing::Values(430, 522, 696));

} // namespace
