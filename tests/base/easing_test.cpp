/*
 * Checks the quadratic and cubic easing curves, whose arguments are time, start, change and
 * duration. The first test holds both ends of the move for the whole table of curves, and the
 * second pins points between and beyond them. The last one runs the scr_ functions through the
 * same kind of points, so they must agree with the base curves.
 */
#include "base/easing.h"
#include "core/common/easing.h"

#include <gtest/gtest.h>

namespace {

using Curve = double (*)(double, double, double, double);

struct Named {
    const char* name;
    Curve curve;
};

const Named kCurves[] = {
    {"quad_ease_in", base::quad_ease_in},         {"quad_ease_out", base::quad_ease_out},
    {"quad_ease_in_out", base::quad_ease_in_out}, {"cube_ease_in", base::cube_ease_in},
    {"cube_ease_out", base::cube_ease_out},       {"cube_ease_in_out", base::cube_ease_in_out},
};

TEST(Easing, EveryCurveRunsFromStartToStartPlusChange) {
    for (const auto& [name, curve] : kCurves) {
        for (double d : {1.0, 7.0, 30.0, 0.25}) {
            SCOPED_TRACE(std::string(name) + " d=" + std::to_string(d));
            EXPECT_DOUBLE_EQ(curve(0, 3, 10, d), 3);
            // The third argument is a change and not an end value: 3 + 10 = 13 here, and -4 - 6 =
            // -10 below.
            EXPECT_DOUBLE_EQ(curve(d, 3, 10, d), 13);
            EXPECT_DOUBLE_EQ(curve(d, -4, -6, d), -10);
        }
        // A move of no duration is over at once, whatever the time.
        EXPECT_DOUBLE_EQ(curve(0, 3, 10, 0), 13) << name;
        // Dividing by this duration would give infinity here and NaN for time 0, so the end value
        // needs a case of its own.
        EXPECT_DOUBLE_EQ(curve(5, 3, 10, 0), 13) << name;
    }
}

TEST(Easing, ValuesAlongTheWay) {
    struct Case {
        Curve curve;
        double t;
        double expected;
    };
    // Over 10 steps from 0 by 10.
    const Case cases[] = {
        {base::quad_ease_in, 5, 2.5},
        {base::quad_ease_out, 5, 7.5},
        {base::quad_ease_in_out, 2.5, 1.25},
        {base::quad_ease_in_out, 5, 5},
        {base::quad_ease_in_out, 7.5, 8.75},
        {base::cube_ease_in, 5, 1.25},
        {base::cube_ease_out, 5, 8.75},
        {base::cube_ease_in_out, 2.5, 0.625},
        {base::cube_ease_in_out, 5, 5},
        {base::cube_ease_in_out, 7.5, 9.375},
        // Not clamped outside the duration.
        {base::quad_ease_in, 20, 40},
        {base::quad_ease_out, 20, 0},
        {base::cube_ease_in, -10, -10},
    };
    // Halfway, the quadratic ease-in gives 10 x 0.5 x 0.5 = 2.5 and the cubic 10 x 0.125 = 1.25.
    // Past the end at time 20 the quadratic ease-in goes on to 10 x 2 x 2 = 40.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_DOUBLE_EQ(c.curve(c.t, 0, 10, 10), c.expected);
    }
}

TEST(Easing, GameNamedScriptsGiveTheSameCurves) {
    for (double d : {8.0, 30.0}) {
        EXPECT_DOUBLE_EQ(scr_QuadEaseInOut(d / 2, 0, 10, d), 5);
        EXPECT_DOUBLE_EQ(scr_CubeEaseOut(d, 0, 10, d), 10);
        EXPECT_DOUBLE_EQ(scr_CubeEaseIn(0, 3, 10, d), 3);
        EXPECT_DOUBLE_EQ(scr_QuadEaseIn(d / 2, 0, 10, d), 2.5);
        EXPECT_DOUBLE_EQ(scr_QuadEaseOut(d / 2, 0, 10, d), 7.5);
        EXPECT_DOUBLE_EQ(scr_CubeEaseInOut(d / 4, 0, 10, d), 0.625);
    }
}

} // namespace
