// Screenshots of the grants and of the cross-attack overlay on the software renderer, in a level room in
// play at three view widths: a gold bounty and a gem grant circling into the centre, and six enemies
// whose stacks have reached the badge levels 1 to 5 (one none), most of them hurt, with their health
// bars in the three colours.
//
// Every run plays the scene and checks the frame; with TB_SCREENS_DIR set the frames are also written
// there as PNG files (docs/screens/grants_<width>.png and cross_attack_<width>.png).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "battle/level/effects/grant_givers.h"
#include "battle/level/effects/obj_cross_attack.h"
#include "battle/level/enemies/obj_enemies.h"
#include "battle/level/flow/formation_rules.h"
#include "core/net/dispatch.h"
#include "core/state/globals.h"
#include "support/level_screens.h"

namespace {

// Pixels of a box bright enough to be painted art rather than the ground.
int bright(const platform::Image& frame, double cx, double cy, double half) {
    int n = 0;
    for (int y = static_cast<int>(cy - half); y <= static_cast<int>(cy + half); ++y)
        for (int x = static_cast<int>(cx - half); x <= static_cast<int>(cx + half); ++x) {
            if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) continue;
            const std::uint32_t p = frame.at(x, y);
            n += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) > 420 ? 1 : 0;
        }
    return n;
}

void command(rt::Context& c, const std::vector<std::string>& fields) {
    EXPECT_TRUE(run_script_command(c, fields)) << fields.front();
}

class GrantScreens : public ::testing::TestWithParam<int> {};

TEST_P(GrantScreens, GoldAndGemsCircleIntoTheCentreOfTheView) {
    const int width = GetParam();
    test::SdlTestClient s("screen=" + std::to_string(width) + "x928", true);
    test::boot_level_screens(s, 4);
    test::start_level_screen(s, 25);
    rt::Context& c = s.c();
    command(c, {"bhv_goldBounty", "25000"});
    command(c, {"bhv_grantGems", "40"});
    for (int k = 0; k < 24; ++k)
        c.step();
    s.run_until(c.step_number() + 1);
    const auto* gold = c.world.first_as<obj_gold_giver>();
    const auto* gems = c.world.first_as<obj_gem_giver>();
    ASSERT_TRUE(gold && gems);
    const platform::Image frame = s.frame();
    ASSERT_EQ(frame.width, width);
    // Every coin over the open field shows (the others stand under the HUD or beyond a narrow view).
    int open = 0;
    for (int k = 0; k < obj_gold_giver::kCoins; ++k) {
        const rt::Components at = grants::icon_offset(gold->s, k, 10, gold->r);
        const double cx = gold->x + at.x, cy = gold->y + at.y;
        if (cx < 16 || cx > width - 16 || cy < 130 || cy > 928 - 180) continue;
        ++open;
        EXPECT_GT(bright(frame, cx, cy, 6), 10) << k;
    }
    EXPECT_GT(open, obj_gold_giver::kCoins / 2);
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("grants_" + std::to_string(width)));
}

INSTANTIATE_TEST_SUITE_P(Widths, GrantScreens, ::testing::Values(430, 522, 696));

// The six enemies: their cell, the stacks both players have built on them and their hit points left.
struct Marked {
    int column, row, stacks;
    double share;
};
constexpr std::array<Marked, 6> kMarked = {{
    {0, 1, 5, 0.9},
    {1, 1, 25, 0.55},
    {2, 1, 50, 1.0},
    {0, 3, 80, 0.4},
    {1, 3, 115, 0.15},
    {2, 3, 0, 0.75},
}};

class CrossAttackScreens : public ::testing::TestWithParam<int> {};

TEST_P(CrossAttackScreens, EnemiesWearTheirBadgesAndHealthBars) {
    const int width = GetParam();
    test::SdlTestClient s("screen=" + std::to_string(width) + "x928", true);
    test::boot_level_screens(s, 4);
    command(s.c(), {"bhv_sbs", "e_hp", "40000"});
    test::start_level_screen(s, 35);
    rt::Context& c = s.c();
    const Globals& g = *c.g;
    const std::array<double, kGridColumns> lanes = {g.left_lane, g.center_lane, g.right_lane};
    std::array<obj_enemy_base*, kMarked.size()> enemies{};
    for (std::size_t i = 0; i < kMarked.size(); ++i) {
        const Marked& m = kMarked[i];
        const double lane = lanes[static_cast<std::size_t>(m.column)];
        auto* e = c.world.create<obj_enemy_base>(lane, row_target_y(m.row));
        ASSERT_NE(e, nullptr);
        e->column = m.column;
        e->row = m.row;
        e->target_y = row_target_y(m.row);
        e->sprite_index = c.assets.sprite(std::string("spr_enemy_") + static_cast<char>('b' + 2 * i % 9));
        enemies[i] = e;
    }
    for (int k = 0; k < 4; ++k)
        c.step();
    for (std::size_t i = 0; i < kMarked.size(); ++i) {
        enemies[i]->emp_stax = enemies[i]->bleed_stax = kMarked[i].stacks;
        enemies[i]->_hp = enemies[i]->_hp_max * kMarked[i].share;
    }
    c.step();
    s.run_until(c.step_number() + 1);
    const platform::Image frame = s.frame();
    ASSERT_EQ(frame.width, width);
    const std::array<int, kMarked.size()> levels = {1, 2, 3, 4, 5, 0};
    for (std::size_t i = 0; i < kMarked.size(); ++i) {
        const auto* overlay = c.world.find_as<obj_cross_attack>(enemies[i]->my_cross_attack);
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->size, levels[i]) << i;
    }
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("cross_attack_" + std::to_string(width)));
}

INSTANTIATE_TEST_SUITE_P(Widths, CrossAttackScreens, ::testing::Values(430, 522, 696));

} // namespace
