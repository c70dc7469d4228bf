// The critical roll: whole hundreds first, then one try of the rest against a draw of 0 to 100.
#include <gtest/gtest.h>

#include "base/random.h"
#include "battle/ships/arms/critical_rules.h"

namespace {

TEST(CriticalRules, WholeHundredsAreCertainAndTheRestIsTriedOnceAgainstTheDraw) {
    struct Case {
        double chance;
        long long draw;
        int level;
    };
    // The rest must be greater than the draw, not equal to it: 150 gives one sure level, and its
    // rest of 50 beats a draw of 49 but not 50. A negative chance counts as 0, and a huge one
    // stops at kMaxCriticalLevel.
    const Case cases[] = {
        {0, 0, 0},
        {0, 100, 0},
        {-50, 0, 0},
        {99, 98, 1},
        {99, 99, 0},
        {100, 0, 1},
        {100, 100, 1},
        {150, 49, 2},
        {150, 50, 1},
        {199, 98, 2},
        {199, 99, 1},
        {200, 0, 2},
        {200, 100, 2},
        {250, 49, 3},
        {250, 50, 2},
        {299.5, 99, 3},
        {1e300, 0, kMaxCriticalLevel},
    };
    for (const Case& k : cases)
        EXPECT_EQ(critical_level(k.chance, k.draw), k.level) << k.chance << " draw " << k.draw;
}

TEST(CriticalRules, AChanceJustUnderAWholeHundredIsCertainForEveryDraw) {
    // The draw has 101 values, so 99.5 % beats every one of them.
    for (long long draw = 0; draw <= 100; ++draw) {
        EXPECT_EQ(critical_level(99.5, draw), 1) << draw;
        EXPECT_EQ(critical_level(199.5, draw), 2) << draw;
    }
}

TEST(CriticalRules, TheRollDrawsOnceFromTheGeneratorWhateverTheChance) {
    for (const double chance : {0.0, 99.0, 100.0, 150.0, 200.0, 250.0, 1e300}) {
        // Two generators with the same seed give the same draw, so the roll can be compared with
        // the plain rule.
        base::Random rolled(42);
        base::Random drawn(42);
        EXPECT_EQ(roll_critical(chance, rolled), critical_level(chance, drawn.irandom(100))) << chance;
        // One draw is taken even when the chance is 0 or a whole hundred, so the chance never
        // shifts the numbers that later callers get.
        EXPECT_EQ(rolled.draws(), 1u) << chance;
    }
}

TEST(CriticalRules, ALevelSentAsTextIsAWholeNumberAndNeverNegative) {
    struct Case {
        const char* text;
        int level;
    };
    // A fraction is cut off, not rounded, so 2.7 gives 2. Text that is no number gives 0, and 1e20
    // is held at the maximum.
    const Case cases[] = {{"0", 0},  {"1", 1}, {"2", 2}, {"2.7", 2},
                          {"-1", 0}, {"x", 0}, {"", 0},  {"1e20", kMaxCriticalLevel}};
    for (const Case& k : cases)
        EXPECT_EQ(critical_level_of_text(k.text), k.level) << '"' << k.text << '"';
}

} // namespace
