#include "core/rules/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(NumberFormat, UnitsByDecimalExponent) {
    struct Case {
        long long p;
        const char* units;
    };
    const Case cases[] = {
        {-1, ""},   {0, ""},    {2, ""},     {3, "K"},    {5, "K"},    {6, "M"},    {9, "B"},
        {12, "T"},  {15, "Q"},  {17, "Q"},   {18, "AA"},  {20, "AA"},  {21, "AB"},  {93, "AZ"},
        {95, "AZ"}, {96, "BA"}, {174, "CA"}, {308, "DS"}, {875, "KZ"}, {876, "!A"}, {100000, "!V"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getUnits(c.p), c.units) << "p=" << c.p;
}

TEST(NumberFormat, CompactNumberText) {
    struct Case {
        double x;
        const char* text;
    };
    const Case cases[] = {
        // Up to 999: the whole number, rounded down.
        {0, "0"},
        {999, "999"},
        {12.7, "12"},
        {0.4, "0"},
        {-2.5, "-3"},
        {-1500, "-1500"},
        // A mantissa below 10 takes two places, its first a blank.
        {1000, " 1.0K"},
        {1500, " 1.5K"},
        {9940, " 9.9K"},
        {9960, "10.0K"},
        {4.2e12, " 4.2T"},
        // Cut to two decimals, then one decimal below 100, none from 100 on.
        {12345, "12.3K"},
        {99940, "99.9K"},
        {99949, "99.9K"},
        {99950, "100K"},
        {99960, "100K"},
        {100000, "100K"},
        {123456, "123K"},
        {999499, "999K"},
        // Mantissas that would read 1000 of a unit (999.9 has no unit but is above 999).
        {999.9, "999"},
        {999999, "999K"},
        {999999999, "999M"},
        {999.999e12, "999T"},
        {1e6, " 1.0M"},
        {25.6e6, "25.6M"},
        {1e15, " 1.0Q"},
        {999999999999999.9, "999T"},
        {3.3e19, "33.0AA"},
        {1e18, " 1.0AA"},
        {2.5e21, " 2.5AB"},
        // 1.797...e308 cuts to 179.76 and rounds to 180.
        {std::numeric_limits<double>::max(), "180DS"},
        {std::nan(""), "0"},
        {kInf, "0"},
        {-kInf, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getNumberString(c.x), c.text) << "x=" << c.x;
}

TEST(NumberFormat, WholeMantissaVariant) {
    struct Case {
        double x;
        const char* text;
    };
    const Case cases[] = {
        {500, "500"},     {999.9, "1000"},   {-20, "-20"},      {1000, "  1K"},      {12345, " 12K"},
        {123456, "123K"}, {999999, "1000K"}, {2.5e21, "  3AB"}, {std::nan(""), "0"}, {kInf, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getNumberStringNoMantissa(c.x), c.text) << "x=" << c.x;
}

} // namespace
