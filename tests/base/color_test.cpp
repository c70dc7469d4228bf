/*
 * Pins how a color is packed into one int, with red in the low byte, and how text becomes such a
 * color. The parser reports success beside the value, so that black from bad text can be told from
 * a real black; the two parsing tests check this from opposite sides.
 */
#include "base/color.h"

#include <gtest/gtest.h>

namespace {

TEST(Color, ComponentsSitRedLowBlueHigh) {
    EXPECT_EQ(base::make_color(255, 0, 0), 255);
    EXPECT_EQ(base::make_color(0, 0, 255), 255 << 16);
    EXPECT_EQ(base::make_color(255, 255, 255), 16777215);
}

TEST(Color, ParsesHashOrDollarAndSixDigits) {
    struct Case {
        const char* text;
        int color;
    };
    const Case cases[] = {
        {"#FF8000", base::make_color(255, 128, 0)},
        {"$000000", 0},
        {"#ffffff", 16777215},
        {"$0000FF", base::make_color(0, 0, 255)},
        {"#1a2B3c", base::make_color(0x1A, 0x2B, 0x3C)},
        {"#FF8000FF", base::make_color(255, 128, 0)}, // only the six digits after the mark count
        {"#FF8000 ", base::make_color(255, 128, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = base::parse_color(c.text);
        EXPECT_TRUE(parsed.ok);
        EXPECT_EQ(parsed.color, c.color);
    }
}

TEST(Color, MalformedTextIsBlackAndNotOk) {
    // Each text breaks a rule: no mark or a wrong one, too few digits, a character that is no hex
    // digit among the six, or a blank before the mark.
    for (const char* text :
         {"FF8000", "", "#", "$FF80", "#FF800", "#GG0000", "#FF 000", "&FF8000", " #FF8000", "#-F8000"}) {
        SCOPED_TRACE(text);
        const auto parsed = base::parse_color(text);
        EXPECT_FALSE(parsed.ok);
        EXPECT_EQ(parsed.color, 0);
    }
}

TEST(Color, HexDigitValues) {
    struct Case {
        char c;
        int value;
    };
    const Case cases[] = {{'0', 0}, {'9', 9}, {'a', 10}, {'f', 15}, {'A', 10}, {'F', 15},
                          {'g', 0}, {'G', 0}, {' ', 0},  {'#', 0},  {'\0', 0}};
    for (const auto& c : cases)
        EXPECT_EQ(base::hex_char_to_decimal(c.c), c.value) << int{c.c};
}

} // namespace
