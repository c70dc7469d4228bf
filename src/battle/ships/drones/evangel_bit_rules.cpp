/*
 * Pure arithmetic on a phase or a countdown, with no state kept between calls.
 */
#include "battle/ships/drones/evangel_bit_rules.h"

#include <cmath>

namespace evangel_bit_rules {

double bob_of(double y_cycle) {
    return kBobHeight * std::sin(y_cycle);
}

double x_drift_of(double x_cycle) {
    return kDriftCentre - kDriftReach * std::sin(x_cycle);
}

bool shows_disc(double appear_anim) {
    return appear_anim >= 1 && appear_anim <= kAppearEnd;
}

double disc_radius(double appear_anim) {
    const double k = appear_anim / kAppearEnd;
    return kDiscSmallest + kDiscGrowth * k * k;
}

double line_length(double appear_anim, double view_width) {
    // The negated test also turns a NaN count into 0. At 45 the length is the full view width, at
    // 40 two thirds.
    if (!(appear_anim > kLineEnd)) return 0;
    return view_width * (appear_anim - kLineEnd) / kLineSteps;
}

} // namespace evangel_bit_rules
