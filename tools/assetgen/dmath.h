// Math that gives the same bits on every machine and build.
//
// The generator's output is committed and checked byte for byte, so nothing it computes may depend on
// which libm the machine has or on whether the compiler folded a call at build time (a folded sin is
// correctly rounded, the library's may differ in the last bit). These functions use only +, -, *, /,
// sqrt, floor and ldexp, which IEEE 754 pins down exactly. Accuracy is far beyond what 8-bit pixels
// and 16-bit samples need.
#pragma once

#include <cmath>

namespace assetgen::dm {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 6.28318530717958647692;
inline constexpr double kLn2 = 0.69314718055994530942;

[[nodiscard]] inline double clamp(double v, double lo, double hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
[[nodiscard]] inline double clamp01(double v) {
    return clamp(v, 0.0, 1.0);
}
[[nodiscard]] inline double mix(double a, double b, double t) {
    return a + (b - a) * t;
}
[[nodiscard]] inline double smoothstep(double e0, double e1, double x) {
    const double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0 - 2.0 * t);
}

// e^x for the range the generator uses; underflows to 0 below -700.
[[nodiscard]] inline double exp(double x) {
    if (x < -700.0) return 0.0;
    if (x > 700.0) x = 700.0;
    const double k = std::floor(x / kLn2 + 0.5);
    const double r = x - k * kLn2; // |r| <= ln2 / 2
    double term = 1.0;
    double sum = 1.0;
    for (int n = 1; n <= 16; ++n) {
        term *= r / n;
        sum += term;
    }
    return std::ldexp(sum, static_cast<int>(k));
}

// Natural logarithm; 0 and below give a large negative number instead of -inf or NaN.
[[nodiscard]] inline double log(double x) {
    if (!(x > 0.0)) return -745.0;
    int e = 0;
    const double m = std::frexp(x, &e); // x = m * 2^e, m in [0.5, 1)
    const double s = (m - 1.0) / (m + 1.0);
    const double s2 = s * s;
    double term = s;
    double sum = 0.0;
    for (int n = 1; n <= 41; n += 2) {
        sum += term / n;
        term *= s2;
    }
    return 2.0 * sum + e * kLn2;
}

[[nodiscard]] inline double pow(double base, double ex) {
    return base <= 0.0 ? 0.0 : exp(ex * log(base));
}

namespace detail {
// Taylor series on [-pi/4, pi/4].
[[nodiscard]] inline double sin_core(double x) {
    const double x2 = x * x;
    double term = x;
    double sum = x;
    for (int n = 1; n <= 9; ++n) {
        term *= -x2 / ((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}
[[nodiscard]] inline double cos_core(double x) {
    const double x2 = x * x;
    double term = 1.0;
    double sum = 1.0;
    for (int n = 1; n <= 9; ++n) {
        term *= -x2 / ((2 * n - 1) * (2 * n));
        sum += term;
    }
    return sum;
}
} // namespace detail

[[nodiscard]] inline double sin(double x) {
    const double q = std::floor(x / (kPi / 2.0) + 0.5);
    const double r = x - q * (kPi / 2.0);
    const long quadrant = static_cast<long>(q - 4.0 * std::floor(q / 4.0));
    switch (quadrant) {
    case 0:
        return detail::sin_core(r);
    case 1:
        return detail::cos_core(r);
    case 2:
        return -detail::sin_core(r);
    default:
        return -detail::cos_core(r);
    }
}

[[nodiscard]] inline double cos(double x) {
    return sin(x + kPi / 2.0);
}

// Angle of (x, y) in radians, -pi to pi.
[[nodiscard]] inline double atan2(double y, double x) {
    if (x == 0.0 && y == 0.0) return 0.0;
    const double ax = std::fabs(x);
    const double ay = std::fabs(y);
    const double t = ax > ay ? ay / ax : ax / ay; // 0..1
    // atan(t) = 2 atan(t / (1 + sqrt(1 + t^2))) brings t below tan(pi/8), where the series is quick.
    const double u = t / (1.0 + std::sqrt(1.0 + t * t));
    const double u2 = u * u;
    double term = u;
    double sum = 0.0;
    for (int n = 1; n <= 31; n += 2) {
        sum += term / n;
        term *= -u2;
    }
    double a = 2.0 * sum;
    if (ay > ax) a = kPi / 2.0 - a;
    if (x < 0.0) a = kPi - a;
    return y < 0.0 ? -a : a;
}

} // namespace assetgen::dm
