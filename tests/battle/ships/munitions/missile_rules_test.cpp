// The missiles' arithmetic: every fan of the barrage, its rounds, the pods' counts and offsets.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "battle/ships/munitions/missile_rules.h"

namespace {

using namespace missile_rules;

TEST(MissileRules, EveryBarrageCountHasItsFan) {
    struct Case {
        double rounds;
        std::vector<double> fan;
    };
    const Case cases[] = {
        {1, {-45}},
        {2, {-45, -135}},
        {3, {-45, -90, -135}},
        {4, {-25, -115, -64, -155}},
        {5, {-25, -115, -90, -155, -64}},
        {6, {-25, -115, -45, -155, -64, -135}},
        {7, {-25, -115, -45, -155, -64, -135, -55}},
        {8, {-25, -115, -45, -155, -64, -135, -55, -35}},
        {9, {-25, -115, -45, -155, -64, -135, -55, -35, -145}},
        {10, {-25, -115, -45, -155, -64, -135, -55, -35, -145, -125}},
        {25, {-25, -115, -45, -155, -64, -135, -55, -35, -145, -125, -25, -115}},
    };
    for (const Case& k : cases) {
        std::vector<double> fan;
        for (long long i = 0; i < static_cast<long long>(k.fan.size()); ++i)
            fan.push_back(barrage_angle(k.rounds, i));
        EXPECT_EQ(fan, k.fan) << k.rounds;
    }
}

TEST(MissileRules, ABarrageFiresItsCountRoundedUpAndNothingForNoCount) {
    struct Case {
        double n, rounds;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Case k : {Case{4, 4}, Case{2.5, 3}, Case{0, 0}, Case{-3, 0}, Case{nan, 0}, Case{1e300, 1e300}})
        EXPECT_EQ(barrage_rounds(k.n), k.rounds) << k.n;
    EXPECT_EQ(barrage_climb_steps(0), 10);
    EXPECT_EQ(barrage_climb_steps(9), 100);
    EXPECT_EQ(barrage_climb_steps(10), 10);
}

TEST(MissileRules, PodsCountUpToThreeAndLaunchBesideTheShip) {
    struct Case {
        double draw_missiles;
        int pods;
        std::vector<double> dx;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {0, 0, {}},        {-2, 0, {}},         {nan, 0, {}},           {1, 1, {0}},
        {2, 2, {18, -18}}, {2.7, 2, {18, -18}}, {3, 3, {32, -32, -32}}, {40, 3, {32, -32, -32}}};
    for (const Case& k : cases) {
        EXPECT_EQ(pod_count(k.draw_missiles), k.pods) << k.draw_missiles;
        std::vector<double> dx;
        for (int i = 0; i < k.pods; ++i)
            dx.push_back(pod_launch_dx(k.pods, i));
        EXPECT_EQ(dx, k.dx) << k.draw_missiles;
    }
}

} // namespace
