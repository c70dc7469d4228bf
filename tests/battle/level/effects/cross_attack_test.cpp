// The cross-attack overlay every enemy carries: the badge level its two stacks earn (and how that
// differs from the damage multiple), where the badge sits and shakes, and the health bar that shows only
// while the enemy is hurt, in its three colours, with the hit points under it.
#include <gtest/gtest.h>

#include <string>

#include "battle/level/effects/cross_attack_rules.h"
#include "battle/level/effects/obj_cross_attack.h"
#include "battle/level/enemies/obj_enemies.h"
#include "battle/ships/arms/damage_rules.h"
#include "platform/headless/recording_renderer.h"
#include "runtime/context.h"
#include "support/frame_calls.h"
#include "support/ship_rig.h"

namespace {

using platform::DrawCall;
using test::ShipRig;

// An enemy at rest in the middle of the view, past the first decay of its stacks, with its overlay.
struct Scene {
    ShipRig r;
    // Both pointers refer to instances that live in the rig's world, so they are valid only while
    // the enemy and its overlay exist there.
    obj_enemy_base* enemy = nullptr;
    obj_cross_attack* overlay = nullptr;

    // The hit point stat goes in before the enemy is created. Its target row equals its starting
    // row, so it has no descent to make while the tests measure positions.
    Scene() {
        r.g().balanceStats_ds.add_text_if_absent("e_hp", "100");
        enemy = r.c().world.create<obj_enemy_a>(200, 300);
        enemy->column = 1;
        enemy->target_y = 300;
        r.step(2);
        overlay = r.c().world.find_as<obj_cross_attack>(enemy->my_cross_attack);
    }
    // Sets both stacks and the hit points, then lets the overlay copy them.
    void show(int emp, int bleed, double hp_share) {
        enemy->emp_stax = emp;
        enemy->bleed_stax = bleed;
        // Working from a share of the maximum keeps the cases independent of the hit points the
        // enemy was given.
        enemy->_hp = enemy->_hp_max * hp_share;
        // The step also draws the frame that the helpers below read; before it they would still
        // see the previous case.
        r.step();
    }
    [[nodiscard]] const std::vector<DrawCall>& frame() { return r.t.platform().renderer.frame(); }
    [[nodiscard]] test::Calls badges() {
        return test::sprite_calls(frame(), r.c().assets.sprite("spr_cross_attack_icon"));
    }
    // Collects every rectangle of the frame, not just the overlay's, so the tests count on nothing
    // else in this scene drawing one.
    [[nodiscard]] test::Calls rects() { return test::calls_of_kind(frame(), DrawCall::Kind::Rect); }
};

// The lower stack decides the level: 120/11 earns 2 and 5/120 earns 1. The cases place the level
// marks above 0, 10, 40, 60 and 100, while the multiplier already reaches 3 at 35, so 35/35 shows
// level 2 but multiplies by 3.
TEST(CrossAttackOverlay, TheBadgeLevelNeedsBothStacksAboveEachMarkAndLagsTheDamageAtThirtyFive) {
    const struct {
        int emp, bleed, level, multiplier;
    } cases[] = {
        {0, 0, 0, 1},     {1, 1, 1, 1},   {10, 10, 1, 1},  {11, 11, 2, 2}, {35, 35, 2, 3},
        {40, 40, 2, 3},   {41, 41, 3, 3}, {60, 60, 3, 3},  {61, 61, 4, 4}, {100, 100, 4, 4},
        {101, 101, 5, 5}, {120, 0, 0, 1}, {120, 11, 2, 2}, {5, 120, 1, 1},
    };
    Scene s;
    ASSERT_NE(s.overlay, nullptr);
    for (const auto& k : cases) {
        s.show(k.emp, k.bleed, 1);
        EXPECT_EQ(s.overlay->size, k.level) << k.emp << "/" << k.bleed;
        // The multiplier is computed straight from the case's numbers, so it does not depend on
        // what the overlay copied.
        EXPECT_EQ(cross_attack_multiplier({k.emp, k.bleed}), k.multiplier) << k.emp << "/" << k.bleed;
        const test::Calls badges = s.badges();
        if (k.level == 0) {
            EXPECT_TRUE(badges.empty()) << k.emp << "/" << k.bleed;
        } else {
            ASSERT_EQ(badges.size(), 1u) << k.emp << "/" << k.bleed;
            // The five levels use frames 0 to 4; level 0 has no frame and draws nothing.
            EXPECT_EQ(badges.front()->frame, k.level - 1) << k.emp << "/" << k.bleed;
        }
    }
}

// Uses one stack count from each level's band, 5, 25, 50, 80 and 115, and the largest shake equals
// the level.
TEST(CrossAttackOverlay, TheBadgeSitsRightOfAndBelowTheEnemyShakingByWholeUnitsUpToItsLevel) {
    const struct {
        int stacks;
        double dx, dy;
        int shake;
    } cases[] = {{5, 25, 60, 1}, {25, 30, 50, 2}, {50, 35, 40, 3}, {80, 40, 45, 4}, {115, 45, 50, 5}};
    Scene s;
    for (const auto& k : cases) {
        s.show(k.stacks, k.stacks, 1);
        // A single frame may happen to have no offset, so movement is only required once somewhere
        // in the 24 frames.
        bool moved = false;
        for (int frame = 0; frame < 24; ++frame) {
            const test::Calls badges = s.badges();
            ASSERT_EQ(badges.size(), 1u);
            // Taking away the badge's resting place leaves only the shake, which runs from 0
            // upwards and never to the left or up.
            const double sx = badges.front()->x - (s.enemy->x + k.dx);
            const double sy = badges.front()->y - (s.enemy->draw_y() + k.dy);
            EXPECT_GE(sx, 0) << k.stacks;
            EXPECT_LE(sx, k.shake) << k.stacks;
            EXPECT_GE(sy, 0) << k.stacks;
            EXPECT_LE(sy, k.shake) << k.stacks;
            EXPECT_EQ(sx, static_cast<int>(sx)) << k.stacks;
            moved = moved || sx != 0 || sy != 0;
            s.enemy->emp_stax = s.enemy->bleed_stax = k.stacks; // a decay never leaves the band
            s.r.step();
        }
        EXPECT_TRUE(moved) << k.stacks;
    }
}

TEST(CrossAttackOverlay, TheHealthBarShowsOnlyWhileHurtInGreenYellowOrRedWithTheHitPointsBelow) {
    constexpr int kWhite = rt::c_white, kBlack = rt::c_black;
    const struct {
        double share;
        bool bar;
        int fill;
    } cases[] = {
        {1.0, false, 0},
        {0.9, true, rt::make_color(0x00, 0x80, 0x00)},
        {0.67, true, rt::make_color(0x00, 0x80, 0x00)},
        {0.66, true, rt::make_color(0xFF, 0xFF, 0x00)},
        {0.34, true, rt::make_color(0xFF, 0xFF, 0x00)},
        {0.33, true, rt::make_color(0xFF, 0x00, 0x00)},
        {0.05, true, rt::make_color(0xFF, 0x00, 0x00)},
    };
    Scene s;
    for (const auto& k : cases) {
        s.show(0, 0, k.share);
        const test::Calls rects = s.rects();
        if (!k.bar) {
            EXPECT_TRUE(rects.empty()) << k.share;
            EXPECT_TRUE(test::text_calls(s.frame(), s.overlay->_hp_string).empty()) << k.share;
            continue;
        }
        // The order of the calls is the order of painting: white border, black trough, then the
        // coloured fill on top.
        ASSERT_EQ(rects.size(), 3u) << k.share;
        EXPECT_EQ(rects[0]->color, kWhite);
        EXPECT_EQ(rects[1]->color, kBlack);
        EXPECT_EQ(rects[2]->color, k.fill) << k.share;
        const double trough = rects[1]->x2 - rects[1]->x;
        // The fill is measured against the trough and not the border; a trough 60 wide at 0.9
        // would have a fill of 54.
        EXPECT_NEAR(rects[2]->x2 - rects[2]->x, trough * k.share, 1e-9) << k.share;
        // The tolerance leaves room for half a unit of rounding when the bar is centred.
        EXPECT_NEAR((rects[0]->x + rects[0]->x2) / 2, s.enemy->x + s.enemy->x_drift, 0.51);
        EXPECT_GT(rects[0]->y, s.enemy->draw_y() + s.enemy->y_drift);
        const test::Calls texts = test::text_calls(s.frame(), s.overlay->_hp_string);
        // The same string is drawn twice, and the white copy comes last so that it lies over its
        // outline.
        ASSERT_EQ(texts.size(), 2u) << "the hit points and their outline";
        EXPECT_EQ(texts.back()->font, s.r.c().assets.font("fnt_number_smallest"));
        EXPECT_EQ(texts.back()->color, kWhite);
        EXPECT_GT(texts.back()->y, rects[0]->y2);
    }
}

// Badge and bar are decided separately: stacks of 50 earn a level 3 badge, while full hit points
// keep the bar away.
TEST(CrossAttackOverlay, AnUndamagedEnemyShowsItsBadgeWithoutABar) {
    Scene s;
    s.show(50, 50, 1);
    EXPECT_EQ(s.badges().size(), 1u);
    EXPECT_TRUE(s.rects().empty());
}

// The share is held between 0 and 1: -5 of 10 gives 0 instead of -0.5, and 15 of 10 gives 1
// instead of 1.5. A maximum of 0 gives 0 rather than a division by zero.
TEST(CrossAttackRules, AnEnemyWithoutMaximumHitPointsFillsNothing) {
    EXPECT_EQ(cross_attack::health_share(5, 0), 0);
    EXPECT_EQ(cross_attack::health_share(-5, 10), 0);
    EXPECT_EQ(cross_attack::health_share(15, 10), 1);
}

} // namespace
