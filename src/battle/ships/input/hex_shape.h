// The corners of the lane burst's hexagon.
//
// The hexagon has its corners at the radius from the centre, at 60, 120, 180, 240, 300 and 360 degrees
// measured with y growing downward, so the corners at 60 and 120 degrees lie below the centre and the
// flat sides are at the top and the bottom. It is drawn as six 4-wide lines from corner to corner.
#pragma once

#include <array>

inline constexpr double kHexLineWidth = 4;

struct HexCorner {
    double x = 0;
    double y = 0;
};

// The six corners in drawing order, the corner at 60 degrees first. The values at whole multiples of
// 60 degrees are exact, so the outline is the same on every backend.
[[nodiscard]] std::array<HexCorner, 6> hex_corners(double centre_x, double centre_y, double radius);
