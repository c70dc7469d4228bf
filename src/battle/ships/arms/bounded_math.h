// Finite arithmetic for damage.
//
// Damage is stats multiplied together, and a stat can be as large as the server's text allows. These keep
// every step finite: a product or sum that would overflow stays at the largest value of its sign, and
// anything undefined (which finite inputs never give) counts as no damage. Within range they are plain
// multiplication and addition, so exact results stay exact.
#pragma once

#include <cmath>
#include <limits>

[[nodiscard]] inline double damage_bounded(double v) {
    if (std::isnan(v)) return 0;
    constexpr double kMax = std::numeric_limits<double>::max();
    if (v > kMax) return kMax;
    if (v < -kMax) return -kMax;
    return v;
}

[[nodiscard]] inline double damage_times(double a, double b) {
    return damage_bounded(damage_bounded(a) * damage_bounded(b));
}

[[nodiscard]] inline double damage_plus(double a, double b) {
    return damage_bounded(damage_bounded(a) + damage_bounded(b));
}
