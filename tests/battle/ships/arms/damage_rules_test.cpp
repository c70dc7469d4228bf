// The damage of a hit: the critical, the cross-attack stacks and their multiplier, hit points and the
// base damage of guns and drones.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle/ships/arms/damage_rules.h"

namespace {

// The largest finite double is the limit at which overflowing damage and hit points are held.
constexpr double kMax = std::numeric_limits<double>::max();

TEST(DamageRules, ACriticalMultipliesByTheCriticalMultipleTimesTheLevel) {
    struct Case {
        int critical;
        double c_mp;
        double damage;
    };
    // Base damage 10; a critical hit deals nothing while the critical multiple is still 0.
    const Case cases[] = {{0, 3, 10}, {1, 3, 30}, {2, 3, 60}, {3, 2.5, 75}, {1, 0, 0}, {-1, 3, 10}};
    // A level of 0 or below leaves the base damage alone. Level 2 with a multiple of 3 gives 10 *
    // 3 * 2 = 60.
    for (const Case& k : cases) {
        // The empty stacks keep the cross-attack multiplier at 1, so only the critical shows in
        // the result.
        const HitDamage hit = hit_damage({10, k.critical, k.c_mp, false, false}, {});
        EXPECT_EQ(hit.damage, k.damage) << "level " << k.critical << " multiple " << k.c_mp;
    }
}

TEST(DamageRules, BothStacksMustBeAboveAThresholdForItsMultiplier) {
    struct Case {
        int emp, bleed, multiplier;
    };
    // The lower stack decides: 120 and 5 give 1, while 101 and 61 give 4. The thresholds are 10,
    // 30, 60 and 100, and a stack that equals one has not passed it.
    const Case cases[] = {{0, 0, 1},   {10, 10, 1}, {11, 11, 2},   {30, 30, 2},   {31, 31, 3},
                          {60, 60, 3}, {61, 61, 4}, {100, 100, 4}, {101, 101, 5}, {120, 120, 5},
                          {120, 5, 1}, {5, 120, 1}, {101, 61, 4},  {31, 120, 3}};
    for (const Case& k : cases) {
        EXPECT_EQ(cross_attack_multiplier({k.emp, k.bleed}), k.multiplier) << k.emp << "/" << k.bleed;
        // A munition that raises no stack is multiplied all the same.
        const HitDamage hit = hit_damage({7, 0, 0, false, false}, {k.emp, k.bleed});
        EXPECT_EQ(hit.damage, 7.0 * k.multiplier) << k.emp << "/" << k.bleed;
        // The hit is not a player's shot, so both stacks must come back unchanged.
        EXPECT_EQ(hit.stacks.emp_stax, k.emp);
        EXPECT_EQ(hit.stacks.bleed_stax, k.bleed);
    }
}

TEST(DamageRules, OwnAndPartnerShotsRaiseTheirOwnStackUpTo120) {
    struct Case {
        bool player_shot, own_shot;
        CrossStacks before, after;
    };
    // An own shot adds one to emp_stax and a partner's adds one to bleed_stax. A stack at 120
    // stays there, and without player_shot the own_shot flag has no effect.
    const Case cases[] = {
        {true, true, {0, 0}, {1, 0}},       {true, false, {0, 0}, {0, 1}},
        {true, true, {119, 3}, {120, 3}},   {true, true, {120, 3}, {120, 3}},
        {true, false, {3, 120}, {3, 120}},  {false, true, {50, 50}, {50, 50}},
        {false, false, {50, 50}, {50, 50}},
    };
    for (const Case& k : cases) {
        const HitDamage hit = hit_damage({1, 0, 0, k.player_shot, k.own_shot}, k.before);
        EXPECT_EQ(hit.stacks.emp_stax, k.after.emp_stax);
        EXPECT_EQ(hit.stacks.bleed_stax, k.after.bleed_stax);
    }
}

TEST(DamageRules, TheHitThatLiftsAStackOverAThresholdAlreadyProfits) {
    // The stack is raised before the multiplier is read. With the old stack of 10 the damage would
    // stay at 5.
    EXPECT_EQ(hit_damage({5, 0, 0, true, true}, {10, 11}).damage, 10);    // own stack 10 -> 11: x2
    EXPECT_EQ(hit_damage({5, 0, 0, true, false}, {31, 30}).damage, 15);   // other stack 30 -> 31: x3
    EXPECT_EQ(hit_damage({5, 2, 3, true, true}, {100, 101}).damage, 150); // x6 critical, then x5
}

TEST(DamageRules, AHitToExactlyNothingKillsAndAFlashStartsOnlyWhenNoneRuns) {
    struct Case {
        double hp;
        int flash;
        double damage;
        EnemyAfterHit after;
    };
    // Hit points are not held at zero: 10 - 25 leaves -15. A running flash keeps its remaining
    // ticks instead of starting again at 3, and a hit of 0 damage also starts one.
    const Case cases[] = {
        {10, 0, 10, {0, 3, true}},   {10, 0, 9.5, {0.5, 3, false}}, {10, 2, 4, {6, 2, false}},
        {10, 1, 25, {-15, 1, true}}, {10, 0, 0, {10, 3, false}},
    };
    for (const Case& k : cases) {
        const EnemyAfterHit after = enemy_after_hit(k.hp, k.flash, k.damage, 3);
        EXPECT_EQ(after.hp, k.after.hp);
        EXPECT_EQ(after.flash_ticks, k.after.flash_ticks);
        EXPECT_EQ(after.killed, k.after.killed) << k.hp << " - " << k.damage;
    }
}

TEST(DamageRules, DamageNumbersStopAt25LiveTexts) {
    EXPECT_TRUE(damage_number_allowed(0));
    // The argument counts the texts already alive, so 24 still admits the 25th.
    EXPECT_TRUE(damage_number_allowed(24));
    EXPECT_FALSE(damage_number_allowed(25));
    EXPECT_FALSE(damage_number_allowed(40));
}

TEST(DamageRules, AGunShotDealsArmsLevelPlusOneTimesShotDamageTimesTheArmsMultiplier) {
    struct Case {
        double s_lvl, s_dmg, ad_x, damage;
    };
    // Level 2, damage 10 and multiplier 1.5 give (2 + 1) * 10 * 1.5 = 45, and level -1 gives 0. An
    // overflowing product is held at kMax with its sign. With a multiplier of 0 the result must
    // still be 0, although infinity times 0 would be NaN.
    const Case cases[] = {
        {0, 10, 1, 10}, {2, 10, 1.5, 45},        {4, 0.5, 2, 5},       {-1, 10, 1, 0},
        {0, 0, 1, 0},   {1e308, 1e308, 1, kMax}, {1e308, 1e308, 0, 0}, {1e308, -1e308, 1, -kMax},
    };
    for (const Case& k : cases) {
        const double damage = shot_damage(k.s_lvl, k.s_dmg, k.ad_x);
        EXPECT_FALSE(std::isnan(damage));
        EXPECT_EQ(damage, k.damage) << k.s_lvl << " " << k.s_dmg << " " << k.ad_x;
    }
}

TEST(DamageRules, ADroneInSlotsFiveToSevenMultipliesByItsSlotUpgrades) {
    struct Case {
        int slot;
        double damage;
    };
    // Computer damage 10, slot upgrades 1, 2 and 3, drone level 1, drone multiplier 2.
    const Case cases[] = {{0, 40}, {4, 40}, {5, 280}, {6, 280}, {7, 280}};
    // Outside slots 5 to 7 the damage is 10 * (1 + 1) * 2 = 40. Inside them it is seven times
    // that, the same for all three slots, so it does not depend on which of them the drone sits
    // in.
    for (const Case& k : cases) {
        const DroneGunStats stats{10, k.slot, 1, 2, 3, 1, 2};
        EXPECT_EQ(drone_shot_damage(stats), k.damage) << "slot " << k.slot;
    }
}

TEST(DamageRules, JunkStatsNeverMakeAnUndefinedHit) {
    // Both the critical and the stack multiplier push this product past the largest double, and it
    // must end at kMax, not at infinity.
    const HitDamage hit = hit_damage({kMax, 2, kMax, true, true}, {101, 101});
    EXPECT_EQ(hit.damage, kMax);
    // A critical multiple of 0 still gives plain 0 at the largest base damage.
    EXPECT_EQ(hit_damage({kMax, 1, 0, false, false}, {}).damage, 0);
    EXPECT_TRUE(enemy_after_hit(-kMax, 0, kMax, 3).killed);
    // Subtracting kMax from -kMax would give negative infinity, so the hit points are held at
    // -kMax.
    EXPECT_EQ(enemy_after_hit(-kMax, 0, kMax, 3).hp, -kMax);
}

} // namespace
