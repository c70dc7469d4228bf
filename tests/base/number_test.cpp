/*
 * Pins the conversion between text and doubles in both directions. to_number takes what it can
 * from the front of a text, while is_number accepts a text only as a whole. format_number writes
 * whole values without decimals and others with two. The last test joins the two directions, with
 * values that two decimals can hold.
 */
#include "base/number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kLargest = std::numeric_limits<double>::max();

TEST(ToNumber, ReadsTheLongestNumericPrefix) {
    struct Case {
        const char* text;
        double expected;
    };
    // An exponent counts only when digits follow it, so "1e+" reads as 1 and "3e%2B5" as 3. The
    // range is judged on the finished value and not on the exponent alone: 0.0001e310 is 1e306,
    // which fits.
    const Case cases[] = {
        {"15", 15},
        {"-3", -3},
        {"+5", 5},
        {"2.5", 2.5},
        {".5", 0.5},
        {"5.", 5},
        {"-.5", -0.5},
        {"007", 7},
        {"1.50e+4", 15000},
        {"1.5E-2", 0.015},
        {"2e3", 2000},
        {"123456789012345678901234567890", 1.2345678901234568e29},
        // Leading blanks are skipped, anything after the number is ignored.
        {"  7", 7},
        {"\t\r\n7", 7},
        {"7 ", 7},
        {"12abc", 12},
        {"1,5", 1},
        {"1.2.3", 1.2},
        {"1e", 1},
        {"1e+", 1},
        {"3e%2B5", 3},
        {"0x1A", 0},
        // No number at the start.
        {"", 0},
        {" ", 0},
        {"x", 0},
        {"x12", 0},
        {"-", 0},
        {"+", 0},
        {".", 0},
        {"-.e5", 0},
        {"e5", 0},
        {"inf", 0},
        {"-inf", 0},
        {"infinity", 0},
        {"nan", 0},
        {"NaN", 0},
        // Beyond the double range.
        {"1e999", kLargest},
        {"-1e999", -kLargest},
        {"1e99999999999999999999999", kLargest},
        {"0.0001e310", 1e306},
        {"1e-999", 0},
        {"-1e-999", 0},
        {"1000e-1000", 0},
        {"0e999", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.text)));
        const double v = base::to_number(c.text);
        EXPECT_TRUE(std::isfinite(v));
        EXPECT_DOUBLE_EQ(v, c.expected);
    }
}

TEST(ToNumber, ZeroHasNoSign) {
    for (const char* text : {"-0", "-0.0", "-0e5", "-1e-999"}) {
        SCOPED_TRACE(text);
        // A comparison takes -0.0 and 0.0 as equal, so the sign bit has to be looked at by itself.
        EXPECT_FALSE(std::signbit(base::to_number(text)));
    }
}

TEST(IsNumber, WholeTextMustBeOneNumber) {
    // "1e999" passes by its form, although to_number has to clamp its value.
    for (const char* yes : {"0", "15", "-2.5", "+3", ".5", "5.", "1e5", "1.50E+4", "1e999"}) {
        EXPECT_TRUE(base::is_number(yes)) << yes;
    }
    for (const char* no :
         {"", " 1", "1 ", "1e", "1e+", "abc", ".", "+", "-", "1,5", "0x10", "inf", "nan", "1.2.3"}) {
        EXPECT_FALSE(base::is_number(no)) << no;
    }
}

TEST(FormatNumber, WholeWithoutDecimalsOthersWithTwo) {
    struct Case {
        double value;
        const char* expected;
    };
    // The form is chosen before rounding: 2.999 is not whole, so it gives "3.00" and not "3". A
    // value that rounds to zero loses its minus, as -0.001 does. The literal -9007199254740993 is
    // one past 2^53 in size, which no double holds, so it is already ...992 before it is
    // formatted.
    const Case cases[] = {
        {15, "15"},
        {-3, "-3"},
        {50, "50"},
        {0, "0"},
        {-0.0, "0"},
        {2.5, "2.50"},
        {0.5, "0.50"},
        {-2.5, "-2.50"},
        {1.0 / 3.0, "0.33"},
        {2.0 / 3.0, "0.67"},
        {2.999, "3.00"},
        {0.001, "0.00"},
        {-0.001, "0.00"},
        {1e20, "100000000000000000000"},
        {-9007199254740993.0, "-9007199254740992"},
        {std::nan(""), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
        {-std::numeric_limits<double>::infinity(), "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(base::format_number(c.value), c.expected);
    }
}

TEST(FormatNumber, LargestDoubleIsAllDigits) {
    const std::string text = base::format_number(kLargest);
    // The largest double is about 1.797e308, which makes 309 digits before the point.
    EXPECT_EQ(text.size(), 309u);
    EXPECT_EQ(text.substr(0, 6), "179769");
    EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(base::format_number(-kLargest), "-" + text);
}

TEST(FormatNumber, ReadsBackThroughToNumber) {
    // A value such as 1/3 would not come back, since it is written as "0.33".
    for (double v : {15.0, -3.0, 2.5, 1e20, 123.25}) {
        EXPECT_DOUBLE_EQ(base::to_number(base::format_number(v)), v);
    }
}

} // namespace
