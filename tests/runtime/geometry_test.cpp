// Distances and directions between points and boxes.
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
