// Real-to-whole conversions for timers, frames and indexes.
//
// Game values often arrive as reals (server text, eased positions, scaled counts). Every place that turns
// one into a count or an index goes through these, so NaN, infinities and huge values have one defined
// result instead of undefined behaviour.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace base {

// Truncates toward zero. NaN gives 0; values from +/-2^62 outward (infinities included) are clamped to
// +/-(2^62 - 1), which keeps the sum or difference of two converted values inside the 64-bit range.
[[nodiscard]] inline long long to_whole(double v) {
    constexpr double limit = 4611686018427387904.0;      // 2^62
    constexpr long long clamped = 4611686018427387903LL; // 2^62 - 1
    if (std::isnan(v)) return 0;
    if (v >= limit) return clamped;
    if (v <= -limit) return -clamped;
    return static_cast<long long>(std::trunc(v));
}

// As to_whole, clamped to the int range.
[[nodiscard]] inline int to_int(double v) {
    const long long w = to_whole(v);
    if (w > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (w < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(w);
}

// A frame number of a sprite with `count` frames: wraps past the end, and a negative frame reads as 0.
[[nodiscard]] inline long long wrap_frame(long long frame, long long count) {
    if (count <= 0 || frame <= 0) return 0;
    return frame % count;
}

} // namespace base
