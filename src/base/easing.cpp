/*
 * Six polynomial curves, squared or cubed, that scale the time to a unitless u, shape it, then
 * stretch it by c and shift it by b.
 */
#include "base/easing.h"

namespace base {

double quad_ease_in(double t, double b, double c, double d) {
    if (d == 0.0) return b + c;
    const double u = t / d;
    return c * u * u + b;
}

double quad_ease_out(double t, double b, double c, double d) {
    if (d == 0.0) return b + c;
    const double u = t / d;
    return -c * u * (u - 2.0) + b;
}

double quad_ease_in_out(double t, double b, double c, double d) {
    if (d == 0.0) return b + c;
    // u runs from 0 to 2; the halves meet at u = 1, where both formulas give b + c / 2.
    const double u = t / (d / 2.0);
    if (u < 1.0) return c / 2.0 * u * u + b;
    const double v = u - 1.0;
    return -c / 2.0 * (v * (v - 2.0) - 1.0) + b;
}

double cube_ease_in(double t, double b, double c, double d) {
    if (d == 0.0) return b + c;
    const double u = t / d;
    return c * u * u * u + b;
}

double cube_ease_out(double t, double b, double c, double d) {
    if (d == 0.0) return b + c;
    const double u = t / d - 1.0;
    return c * (u * u * u + 1.0) + b;
}

double cube_ease_in_out(double t, double b, double c, double d) {
    if (d == 0.0) return b + c;
    const double u = t / (d / 2.0);
    if (u < 1.0) return c / 2.0 * u * u * u + b;
    // v runs from -1 to 0 here, giving c / 2 at the midpoint and c at the end.
    const double v = u - 2.0;
    return c / 2.0 * (v * v * v + 2.0) + b;
}

} // namespace base
