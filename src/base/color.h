// Colour texts.
//
// Some tables give colours as text: "#" or "$" followed by six hexadecimal digits, red, green and blue
// ("#FF8000" is orange). Colours in the game are 24-bit integers with blue in the high byte
// (red | green << 8 | blue << 16), so 255 is red and 16777215 white.
#pragma once

#include <string_view>

namespace base {

struct ColorParse {
    int color = 0;
    bool ok = false;
};

[[nodiscard]] constexpr int make_color(int red, int green, int blue) {
    return (red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16;
}

// The value of one hexadecimal digit, either case; 0 for any other character.
[[nodiscard]] int hex_char_to_decimal(char c);

// Reads "#RRGGBB" or "$RRGGBB" (characters after the six digits are ignored). Any other text (no "#" or
// "$" first, fewer than six digits after it, a character among them that is not a hexadecimal digit)
// gives black with ok false; the caller reports it and goes on with black.
[[nodiscard]] ColorParse parse_color(std::string_view text);

} // namespace base
