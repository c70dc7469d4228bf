// The corners of the lane burst's hexagon.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/ships/input/hex_shape.h"

namespace {

TEST(HexShape, CornersSitAtTheRadiusFrom60DegreesOnWithTheFirstTwoBelowTheCentre) {
    // Half the height at radius 10 is 10 * sin 60, about 8.66, and half the radius is 5. So the
    // upper and lower corners lie at x 95 and 105, and the side corners a full 10 from the centre.
    const double h = 10 * std::sqrt(3.0) / 2;
    const HexCorner expected[] = {{105, 50 + h}, {95, 50 + h},  {90, 50},
                                  {95, 50 - h},  {105, 50 - h}, {110, 50}};
    const auto corners = hex_corners(100, 50, 10);
    for (std::size_t k = 0; k < corners.size(); ++k) {
        EXPECT_DOUBLE_EQ(corners[k].x, expected[k].x) << k;
        EXPECT_DOUBLE_EQ(corners[k].y, expected[k].y) << k;
    }
    EXPECT_EQ(corners[2].y, 50); // the side corners are exact
    EXPECT_EQ(corners[5].x, 110);
}

} // namespace
