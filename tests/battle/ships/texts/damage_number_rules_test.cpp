// The damage number's flight, fade, end and font.
#include <gtest/gtest.h>

#include "battle/ships/texts/damage_number_rules.h"

namespace {

// The end point is the offset at ttl 0. Any critical level above 0 halves the reach, so levels 1
// and 2 both end 64 units out.
TEST(DamageNumberRules, ANumberEnds128UnitsFromTheHitAndACritical64) {
    struct Case {
        int crit;
        double direction;
        NumberOffset end;
    };
    // Screen y grows downward, so 90 degrees ends at y -128. The ends are compared exactly: a
    // cosine that left a tiny remainder at 90 degrees would fail here.
    const Case cases[] = {{0, 0, {128, 0}},   {0, 90, {0, -128}}, {0, 180, {-128, 0}}, {0, 270, {0, 128}},
                          {0, 360, {128, 0}}, {1, 90, {0, -64}},  {2, 0, {64, 0}},     {0, -90, {0, 128}}};
    for (const Case& k : cases) {
        const NumberOffset o = damage_number_offset(0, k.crit, k.direction);
        EXPECT_EQ(o.x, k.end.x) << k.crit << " at " << k.direction;
        EXPECT_EQ(o.y, k.end.y) << k.crit << " at " << k.direction;
    }
    const NumberOffset diagonal = damage_number_offset(0, 0, 45);
    EXPECT_NEAR(diagonal.x, 90.51, 0.01);
    EXPECT_NEAR(diagonal.y, -90.51, 0.01);
}

TEST(DamageNumberRules, ANumberFliesOutFastAndSlowsToAStop) {
    // The huge first gain lets the first step pass. With 128 * (1 - (ttl / 25)^2) the gains shrink
    // from about 10.04 to 0.20.
    double last_distance = 0, last_gain = 1e9;
    for (int ttl = kDamageNumberTtl - 1; ttl >= 0; --ttl) {
        const double distance = damage_number_offset(ttl, 0, 0).x;
        const double gain = distance - last_distance;
        EXPECT_GT(gain, 0) << ttl;
        EXPECT_LT(gain, last_gain) << ttl;
        last_distance = distance;
        last_gain = gain;
    }
    EXPECT_EQ(damage_number_offset(kDamageNumberTtl, 0, 0).x, 0);
}

TEST(DamageNumberRules, ANumberFadesOverItsLastFiveStepsAndEndsInItsTwentySixthStep) {
    struct Case {
        int ttl;
        double alpha;
    };
    // Below 5 the alpha is ttl * 0.2, and it is held at 0 for a negative ttl.
    const Case cases[] = {{25, 1}, {6, 1}, {5, 1}, {4, 0.8}, {3, 0.6}, {1, 0.2}, {0, 0}, {-1, 0}};
    for (const Case& k : cases)
        EXPECT_DOUBLE_EQ(damage_number_alpha(k.ttl), k.alpha) << k.ttl;

    int ttl = kDamageNumberTtl, steps = 0;
    // The ttl drops before the end is asked for, so ttl 0 is still a live step and the count ends
    // at -1.
    do {
        --ttl;
        ++steps;
    } while (!damage_number_ends(ttl));
    EXPECT_EQ(steps, 26);
}

TEST(DamageNumberRules, TheFontGrowsWithTheCriticalLevel) {
    EXPECT_EQ(damage_number_font(0), NumberFont::Small);
    EXPECT_EQ(damage_number_font(1), NumberFont::Large);
    EXPECT_EQ(damage_number_font(2), NumberFont::Larger);
    EXPECT_EQ(damage_number_font(9), NumberFont::Larger);
}

} // namespace
