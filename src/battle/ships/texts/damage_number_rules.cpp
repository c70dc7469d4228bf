/*
 * Computes the look of a damage number from its remaining steps, critical level and direction,
 * keeping no state, so the same input gives the same pose.
 */
#include "battle/ships/texts/damage_number_rules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

struct Direction {
    double cos = 1;
    double sin = 0;
};

// Right, up, left and down come out exact, so a number sent straight up stays on its column.
Direction direction_of(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360.0;
    if (d == 0) return {1, 0};
    if (d == 90) return {0, 1};
    if (d == 180) return {-1, 0};
    if (d == 270) return {0, -1};
    const double r = d * std::numbers::pi / 180.0;
    return {std::cos(r), std::sin(r)};
}

} // namespace

double damage_number_flight(int crit) {
    return crit > 0 ? kCriticalNumberFlight : kDamageNumberFlight;
}

// With 24 steps left and no critical, left is 0.96 and the distance 128 x (1 - 0.9216), about 10;
// at 0 it is the full 128. The sine is negated because y grows downward, and a direction that is
// not finite counts as 0, to the right.
NumberOffset damage_number_offset(int ttl, int crit, double direction) {
    const double left = static_cast<double>(ttl) / kDamageNumberTtl;
    const double distance = damage_number_flight(crit) * (1 - left * left);
    const Direction dir = std::isfinite(direction) ? direction_of(direction) : Direction{};
    return {distance * dir.cos, -distance * dir.sin};
}

double damage_number_alpha(int ttl) {
    return std::clamp(static_cast<double>(ttl) / kDamageNumberFadeSteps, 0.0, 1.0);
}

bool damage_number_ends(int ttl) {
    return ttl < 0;
}

NumberFont damage_number_font(int crit) {
    if (crit <= 0) return NumberFont::Small;
    return crit == 1 ? NumberFont::Large : NumberFont::Larger;
}
