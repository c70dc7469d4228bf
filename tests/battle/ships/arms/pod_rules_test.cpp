// The premium pods' rules: their damage and their bob.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle/ships/arms/pod_rules.h"

namespace {

// Pod damage and pod motion are checked as pure functions. Damage is s_dmg times (s_lvl + 1) times
// (pt_al + 1), times ad_x for bullets only, and must stay finite. The bob is stepped by feeding
// each returned phase into the next call.
TEST(PodRules, AMunitionDealsTheGunsDamageTimesTheLevelPlusOneAndOnlyBulletsTakeTheBonus) {
    constexpr double kHuge = std::numeric_limits<double>::max();
    struct Case {
        double s_lvl, s_dmg, pt_al, ad_x;
        bool bullet;
        double damage;
    };
    const Case cases[] = {
        {1, 10, 2, 1.5, true, 90},  {1, 10, 2, 1.5, false, 60},    {0, 5, 0.5, 2, true, 15},
        {4, 1, 7, 1, true, 40},     {1, kHuge, 3, 2, true, kHuge}, {1, 10, -3, 1, true, -40},
        {1, 10, NAN, 1, false, 20},
    };
    // The first row is 10 times 2 times 3 times 1.5, or 90, and 60 without the bullet bonus.
    // Overflow stops at the largest double, and a NaN pt_al counts as 0.
    for (const Case& k : cases) {
        const double d = pod_damage(k.s_lvl, k.s_dmg, k.pt_al, k.ad_x, k.bullet);
        EXPECT_EQ(d, k.damage) << k.s_lvl << " " << k.s_dmg << " " << k.pt_al << " " << k.bullet;
        EXPECT_TRUE(std::isfinite(d));
    }
}

TEST(PodRules, TheBobTurnsOnceInSixtyStepsAndItsOverlayPulseWithIt) {
    // Starting near pi makes the first step of 2 pi / 60 wrap round to about -3.08.
    double phase = 3.1;
    double y = 0, low = 0, high = 0;
    for (int step = 0; step < 60; ++step) {
        const PodBob bob = pod_bob(phase);
        phase = bob.phase;
        EXPECT_GE(phase, -3.1416);
        EXPECT_LE(phase, 3.1416);
        y += bob.dy;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    EXPECT_NEAR(phase, 3.1, 1e-9);
    EXPECT_NEAR(y, 0, 1e-9);
    EXPECT_NEAR(high - low, 1 / std::sin(3.14159265358979 / 60), 0.05);
    EXPECT_EQ(pod_bob(NAN).phase, pod_bob(0).phase);
    EXPECT_EQ(pod_glow_frame(-3.14159265358979, 8), 0);
    EXPECT_EQ(pod_glow_frame(0, 8), 4);
    // The top of the range stays on the last of the eight frames, never index 8.
    EXPECT_EQ(pod_glow_frame(3.14159265358979, 8), 7);
    EXPECT_EQ(pod_glow_frame(NAN, 8), 0);
}

} // namespace
