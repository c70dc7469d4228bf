// Distances and directions between points and boxes, and the parts of a length along a direction.
#include <limits>

#include <gtest/gtest.h>

#include "runtime/geometry.h"

namespace {

TEST(RuntimeGeometry, DirectionsAreCounterClockwiseWithYDown) {
    EXPECT_DOUBLE_EQ(rt::point_direction(0, 0, 10, 0), 0);
    EXPECT_DOUBLE_EQ(rt::point_direction(0, 0, 0, -10), 90);
    EXPECT_DOUBLE_EQ(rt::point_direction(0, 0, -10, 0), 180);
    EXPECT_DOUBLE_EQ(rt::point_direction(0, 0, 0, 10), 270);
    EXPECT_DOUBLE_EQ(rt::point_direction(5, 5, 5, 5), 0);
    EXPECT_DOUBLE_EQ(rt::point_distance(0, 0, 3, 4), 5);
}

// Along the axes both ways are exact: a direction of exactly 0, 90, 180 or 270, and components of
// exactly 0 and +-length, for every way of writing a multiple of 90 degrees.
TEST(RuntimeGeometry, TheAxesAreExact) {
    struct Case {
        double dx, dy, direction;
    };
    for (const Case& k : {Case{7.5, 0, 0}, Case{0, -7.5, 90}, Case{-7.5, 0, 180}, Case{0, 7.5, 270}}) {
        EXPECT_EQ(rt::point_direction(133.1, 220.7, 133.1 + k.dx, 220.7 + k.dy), k.direction);
        for (const double turns : {-3.0, -1.0, 0.0, 1.0, 2.0}) {
            const double d = k.direction + 360 * turns;
            EXPECT_EQ(rt::wrap_direction(d), k.direction) << d;
            EXPECT_EQ(rt::lengthdir_x(7.5, d), k.dx) << d;
            EXPECT_EQ(rt::lengthdir_y(7.5, d), k.dy) << d;
        }
    }
    // Elsewhere the parts are the cosine and sine, and odd directions still land in [0, 360).
    EXPECT_DOUBLE_EQ(rt::lengthdir_x(2, 60), 1);
    EXPECT_DOUBLE_EQ(rt::lengthdir_y(2, 30), -1);
    EXPECT_EQ(rt::wrap_direction(-1e-20), 0);
    EXPECT_EQ(rt::wrap_direction(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(rt::point_direction(0, 0, std::numeric_limits<double>::quiet_NaN(), 0), 0);
}

TEST(RuntimeGeometry, BoxDistances) {
    const rt::Area a{0, 0, 10, 10};
    struct Case {
        rt::Area b;
        double distance;
    };
    for (const Case& k : {Case{{5, 5, 15, 15}, 0},   // overlapping
                          Case{{10, 0, 20, 10}, 0},  // touching edges
                          Case{{13, 0, 20, 10}, 3},  // a gap to the right
                          Case{{0, -8, 10, -4}, 4},  // above
                          Case{{13, 14, 20, 20}, 5}, // diagonal: 3 across, 4 down
                          Case{{0, 0, 0, 0}, INFINITY}}) {
        EXPECT_DOUBLE_EQ(rt::area_distance(a, k.b), k.distance);
        EXPECT_DOUBLE_EQ(rt::area_distance(k.b, a), k.distance);
    }
    EXPECT_DOUBLE_EQ(rt::area_point_distance(a, 5, 5), 0);
    EXPECT_DOUBLE_EQ(rt::area_point_distance(a, 13, 14), 5);
}

} // namespace
