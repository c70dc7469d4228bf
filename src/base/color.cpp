#include "base/color.h"

namespace base {

namespace {

bool is_hex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

int hex_char_to_decimal(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

ColorParse parse_color(std::string_view text) {
    // Only the six digits after the mark are read; whatever follows them is ignored.
    if (text.size() < 7 || (text[0] != '#' && text[0] != '$')) return {};
    for (std::size_t i = 1; i < 7; ++i) {
        if (!is_hex(text[i])) return {};
    }
    auto byte = [&](std::size_t at) {
        return 16 * hex_char_to_decimal(text[at]) + hex_char_to_decimal(text[at + 1]);
    };
    return {make_color(byte(1), byte(3), byte(5)), true};
}

} // namespace base
