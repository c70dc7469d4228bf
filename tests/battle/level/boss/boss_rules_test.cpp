// The boss's pure rules: the seeded wall, the deck by level, the drops by seed, the cannon cadence and
// the shot speed, and which relayed addresses act.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "battle/level/boss/boss_rules.h"

namespace {

// The wall as text, module 0 first: "." blank, "L" loot, "c<slot>" a cannon.
std::string wall_text(const WallPlan& plan) {
    // Modules come out in address order with one space before each but the first, so the tables
    // can compare whole strings. A stray leading or trailing space would fail every row.
    std::string out;
    for (const WallModule& m : plan.modules) {
        if (!out.empty()) out += ' ';
        if (m.kind == ModuleKind::loot) out += 'L';
        if (m.kind == ModuleKind::blank) out += '.';
        if (m.kind == ModuleKind::cannon) out += "c" + std::to_string(m.cannon_slot);
    }
    return out;
}

// Each client builds the wall for itself from the seed and level, so the exact layouts are pinned,
// not just the counts. A change in the order of the deal would put a cannon in a different place
// from the one expected here.
TEST(BossWall, TheSeedAndLevelGiveTheSameWallOnEveryClient) {
    struct Case {
        long long seed, level;
        const char* wall;
        bool zero_divisor;
    };
    const Case cases[] = {
        {1000, 19, "c1 c0 . . . . . . c2 . . . . . L", false},
        {123456, 99, ". . . c0 c2 c4 c1 L . . . c3 . . c5", false},
        {7, 299, "L c5 L c7 c0 . c1 c2 L c8 . c4 . c6 c3", false},
        // Seeds from -14 to 0 give one module a zero divisor: that module takes the deck's first entry.
        {0, 19, "L c0 c2 . . . . . c1 . . . . . .", true},
        {-7, 19, "c0 c1 . . c2 . L . . . . . . . .", true},
        {-14, 19, "c0 . . c1 . c2 . . . . . . . L .", true},
        {-15, 19, ". c0 . . c1 . c2 . . . . . . . L", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("seed " + std::to_string(k.seed));
        const WallPlan plan = plan_wall(k.seed, k.level);
        EXPECT_EQ(plan.any_zero_divisor, k.zero_divisor);
        EXPECT_EQ(wall_text(plan), k.wall);
        EXPECT_EQ(wall_text(plan), wall_text(plan_wall(k.seed, k.level))) << "the same every time";
        // The flag of the whole plan and the flags of its modules are set in different fields.
        // Counting the flagged modules shows that they agree and that no seed in the table flags
        // more than one.
        int flagged = 0;
        for (int i = 0; i < kWallModules; ++i)
            flagged += plan.modules[static_cast<std::size_t>(i)].zero_divisor ? 1 : 0;
        EXPECT_EQ(flagged, k.zero_divisor ? 1 : 0);
    }
}

// The rows sit on both sides of each change. Cannons go from 3 to 6 between levels 98 and 99, but
// loot goes from 1 to 2 a level later, between 99 and 100. Loot reaches 3 between 260 and 261, and
// cannons reach 9 between 298 and 299.
TEST(BossWall, TheDeckHoldsLootAndCannonsByLevel) {
    struct Case {
        long long level;
        int loot, cannons;
    };
    const Case cases[] = {{19, 1, 3},  {98, 1, 3},  {99, 1, 6},  {100, 2, 6}, {259, 2, 6},
                          {260, 2, 6}, {261, 3, 6}, {279, 3, 6}, {298, 3, 6}, {299, 3, 9}};
    for (const Case& k : cases) {
        SCOPED_TRACE("level " + std::to_string(k.level));
        EXPECT_EQ(wall_loot_count(k.level), k.loot);
        EXPECT_EQ(wall_cannon_count(k.level), k.cannons);
        // The same numbers are counted again in a finished plan, which catches a deck that no
        // longer follows the two count functions.
        int loot = 0, cannons = 0;
        for (const WallModule& m : plan_wall(4242, k.level).modules) {
            loot += m.kind == ModuleKind::loot ? 1 : 0;
            cannons += m.kind == ModuleKind::cannon ? 1 : 0;
        }
        EXPECT_EQ(loot, k.loot);
        EXPECT_EQ(cannons, k.cannons);
    }
}

// Fractions are cut towards zero, so "-12.9" gives -12 and not -13, and text that is no number
// gives 0. Huge values stop at 4611686018427387903, which is 2^62 - 1, about half the range of
// long long. That leaves room to add small offsets to a seed.
TEST(BossWall, SeedsAreReadAsWholeNumbersKeptFarFromOverflow) {
    struct Case {
        const char* text;
        long long seed;
    };
    const Case cases[] = {{"1000", 1000},
                          {"-7", -7},
                          {"12.9", 12},
                          {"-12.9", -12},
                          {"x", 0},
                          {"", 0},
                          {"1e300", 4611686018427387903LL},
                          {"-1e300", -4611686018427387903LL}};
    for (const Case& k : cases) {
        EXPECT_EQ(boss_seed_of(k.text), k.seed) << k.text;
        // Each parsed seed also goes through a full plan at the level with the fullest deck in
        // these tests, so the arithmetic is run at both limits and not just the parsing.
        const WallPlan plan = plan_wall(boss_seed_of(k.text), 299);
        EXPECT_EQ(plan.modules.size(), static_cast<std::size_t>(kWallModules)) << k.text;
    }
}

// The remainder keeps the sign of the seed, as % does in C++. 1014 leaves 6 and fails, 1019 leaves
// 3 and passes. The row for -1 is the telling one: its remainder is -1, below four, while a modulo
// that wraps to positive values would give 7 and no stardust.
TEST(BossWall, ALootModuleDropsStardustWhenItsSeedModEightIsBelowFour) {
    struct Case {
        long long boss_seed;
        bool stardust;
    };
    const Case cases[] = {{1014, false}, {1019, true}, {9, true},  {7, false},
                          {15, false},   {8, true},    {-5, true}, {-1, true}};
    for (const Case& k : cases)
        EXPECT_EQ(loot_drops_stardust(k.boss_seed), k.stardust) << k.boss_seed;
}

// The cycle is 3 * (b_si - level / 40) - reduce, raised to the number of cannons when it falls
// below that. The 3 is fixed and isn't the cannon count, as the row with six cannons shows. The
// timer is the cycle divided by the cannons with the fraction cut, so 99.525 becomes 99, and the
// lower bound on the cycle keeps it at 1 or more.
TEST(BossCannons, TheCycleIsAtLeastOneStepACannonAndShotsAtLeastSpeedTen) {
    struct Case {
        double b_si;
        long long level;
        double reduce;
        int cannons;
        double cycle;
        long long timer;
    };
    const Case cases[] = {
        {100, 19, 0, 3, 3 * (100 - 19.0 / 40), 99},       // 298.575 / 3
        {100, 19, 30, 3, 3 * (100 - 19.0 / 40) - 30, 89}, // a second of pressure: 30 steps shorter
        {0, 19, 0, 3, 3, 1},                              // before b_si arrives: every step
        {2, 299, 0, 9, 9, 1},                             // never below C
        {10, 99, 0, 6, 3 * (10 - 99.0 / 40), 3},          // 22.575 / 6
        {1, 19, 500, 3, 3, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("b_si " + std::to_string(k.b_si) + " reduce " + std::to_string(k.reduce));
        EXPECT_DOUBLE_EQ(cannon_cycle_length(k.b_si, k.level, k.reduce, k.cannons), k.cycle);
        EXPECT_EQ(cannon_timer_steps(k.b_si, k.level, k.reduce, k.cannons), k.timer);
    }
    // These rows fit b_ss + level / 50 + accel / 10 with a floor of 10. The second is 12 + 6 + 0.5
    // = 18.5, and the fourth is 0 + 0.38 + 3 = 3.38, raised to 10.
    struct Speed {
        double b_ss;
        long long level;
        double accel;
        double v;
    };
    const Speed speeds[] = {
        {12, 0, 0, 12}, {12, 300, 5, 18.5}, {5, 19, 0, 10}, {0, 19, 30, 10}, {6, 0, 60, 12}};
    for (const Speed& k : speeds)
        EXPECT_DOUBLE_EQ(boss_shot_speed(k.b_ss, k.level, k.accel), k.v) << k.b_ss << " " << k.accel;
}

// The whole text must be the number: a leading space, a trailing letter or a fraction rejects it.
// 15 is one past the last module, and -1 is the answer for every refusal, so callers need a single
// test before they index the wall.
TEST(BossWall, OnlyAPlainAddressFromZeroToFourteenIsRelayed) {
    struct Case {
        const char* text;
        int address;
    };
    const Case cases[] = {{"0", 0},  {"7", 7}, {"14", 14},  {"15", -1}, {"-1", -1},
                          {"x", -1}, {"", -1}, {"7.5", -1}, {" 7", -1}, {"7x", -1}};
    for (const Case& k : cases)
        EXPECT_EQ(relayed_address(k.text), k.address) << "\"" << k.text << "\"";
}

// 601 / 6 is a little over 100 and becomes 101. Rounding up also means that a small award such as
// 5 still drops 1 instead of nothing.
TEST(BossWall, TheStardustDropIsASixthOfTheAwardRoundedUp) {
    EXPECT_EQ(stardust_drop_value(600), 100);
    EXPECT_EQ(stardust_drop_value(601), 101);
    EXPECT_EQ(stardust_drop_value(5), 1);
}

TEST(MiniBossRules, EveryDealtOrderHoldsFiveTurnsOfEachTurretAndSeedsDealDifferently) {
    std::set<std::vector<int>> orders;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        base::Random random(seed);
        const FiringOrder order = deal_firing_order(random);
        // The range is asserted before the turret is used as an index, since a bad value would
        // write outside this array.
        std::array<int, kMiniBossTurrets> count{};
        for (int turret : order) {
            ASSERT_GE(turret, 0);
            ASSERT_LT(turret, kMiniBossTurrets);
            ++count[static_cast<std::size_t>(turret)];
        }
        EXPECT_EQ(count, (std::array<int, kMiniBossTurrets>{5, 5, 5})) << seed;
        orders.insert(std::vector<int>(order.begin(), order.end()));
    }
    // There are 15! / (5! * 5! * 5!) = 756756 different orders, so twenty seeds should hardly ever
    // repeat one. The bound still leaves room for a few repeats.
    EXPECT_GT(orders.size(), 15u);
}

// For b_si 1000 the turn is 3 * (1000 - 419 / 40) / 15 = 197.905, cut to 197. At 15 the result is
// 0.905 and at -50 it is negative, and both become 1. Comparisons with NaN are false, so the lower
// bound has to be written in a way that lands NaN on one step too.
TEST(MiniBossRules, ATurnIsAFifteenthOfTheCycleAndNeverUnderOneStep) {
    struct Case {
        double b_si;
        long long level;
        long long steps;
    };
    const Case cases[] = {{1000, 419, 197}, {100, 419, 17}, {20, 419, 1},          {15, 419, 1},
                          {10, 419, 1},     {-50, 419, 1},  {std::nan(""), 419, 1}};
    for (const Case& k : cases)
        EXPECT_EQ(miniboss_turn_steps(k.b_si, k.level), k.steps) << k.b_si;
}
} // namespace
