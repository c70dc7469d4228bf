/*
 * Checks the conversion of doubles to whole numbers, which has a defined result even where a plain
 * cast has none: NaN becomes 0 and values out of range are clamped. The last test covers
 * wrap_frame, which turns a running frame number into an index below a count.
 */
#include "base/whole.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// This is 2^62 - 1, about half the range of long long, which leaves room to add or subtract two
// clamped values.
constexpr long long kLimit = (1LL << 62) - 1;

TEST(Whole, TruncatesTowardZeroAndClampsTheRest) {
    struct Case {
        double value;
        long long expected;
    };
    // 9.3e18 lies just above the long long range, which ends near 9.22e18.
    const Case cases[] = {
        {2.9, 2},          {-2.9, -2},     {0.0, 0},         {-0.5, 0},       {1e15, 1000000000000000LL},
        {std::nan(""), 0}, {kInf, kLimit}, {-kInf, -kLimit}, {1e300, kLimit}, {-1e300, -kLimit},
        {9.3e18, kLimit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(base::to_whole(c.value), c.expected);
    }
    // Two clamped values still add and subtract without overflow.
    EXPECT_GT(base::to_whole(kInf) + base::to_whole(kInf), 0);
    EXPECT_LT(base::to_whole(-kInf) - base::to_whole(kInf), 0);
    // The largest double below the clamp is still converted exactly.
    EXPECT_EQ(base::to_whole(std::nextafter(4611686018427387904.0, 0.0)), (1LL << 62) - 512);
}

TEST(Whole, IntConversionClampsToIntRange) {
    EXPECT_EQ(base::to_int(1e10), std::numeric_limits<int>::max());
    EXPECT_EQ(base::to_int(-1e10), std::numeric_limits<int>::min());
    EXPECT_EQ(base::to_int(kInf), std::numeric_limits<int>::max());
    EXPECT_EQ(base::to_int(std::nan("")), 0);
    EXPECT_EQ(base::to_int(-7.99), -7);
}

TEST(Whole, FramesWrapAndNegativeFramesReadAsZero) {
    struct Case {
        long long frame;
        long long count;
        long long expected;
    };
    // A negative frame gives 0 and not the remainder -9 % 4 = -1, and a count of 0 or less gives 0
    // without a division.
    const Case cases[] = {
        {0, 4, 0}, {3, 4, 3}, {4, 4, 0}, {9, 4, 1}, {-1, 4, 0}, {-9, 4, 0}, {7, 1, 0}, {7, 0, 0}, {7, -3, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base::wrap_frame(c.frame, c.count), c.expected) << c.frame << " of " << c.count;
    }
}

} // namespace
