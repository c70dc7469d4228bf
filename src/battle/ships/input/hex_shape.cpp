/*
 * Scales six fixed unit directions by the radius and shifts them to the centre.
 */
#include "battle/ships/input/hex_shape.h"

#include <numbers>

namespace {

constexpr double kHalfRoot3 = std::numbers::sqrt3 / 2;

// Cosine and sine of 60, 120, ... 360 degrees.
constexpr std::array<double, 6> kCos = {0.5, -0.5, -1, -0.5, 0.5, 1};
// Must keep the same order as `kCos`, since both are read with one index.
constexpr std::array<double, 6> kSin = {kHalfRoot3, kHalfRoot3, 0, -kHalfRoot3, -kHalfRoot3, 0};

} // namespace

std::array<HexCorner, 6> hex_corners(double centre_x, double centre_y, double radius) {
    std::array<HexCorner, 6> corners{};
    for (std::size_t k = 0; k < corners.size(); ++k)
        corners[k] = {centre_x + radius * kCos[k], centre_y + radius * kSin[k]};
    return corners;
}
