// The enemies' pure rules: the stack decay and the steps of a hit flash drawn red.
#include <gtest/gtest.h>

#include "battle/level/enemies/enemy_rules.h"

namespace {

TEST(EnemyRules, AStackDecaysBySixFourTwoOrOneByHowHighItStands) {
    struct Case {
        int stack, decayed;
    };
    for (const Case& k : {Case{120, 114}, Case{101, 95}, Case{100, 96}, Case{61, 57}, Case{60, 58},
                          Case{31, 29}, Case{30, 29}, Case{1, 0}, Case{0, 0}})
        EXPECT_EQ(decayed_stack(k.stack), k.decayed) << k.stack;
}

TEST(EnemyRules, AFlashIsRedWithThreeAndOneStepsLeft) {
    for (int ticks = 0; ticks <= 4; ++ticks)
        EXPECT_EQ(flash_is_red(ticks), ticks == 3 || ticks == 1) << ticks;
}

} // namespace
