/*
 * Splits text in one pass from left to right, sending each piece through a single lambda that
 * applies the drop_empty rule.
 */
#include "base/text.h"

namespace base {

std::vector<std::string> string_split(std::string_view delimiter, std::string_view text, bool drop_empty) {
    std::vector<std::string> pieces;
    auto keep = [&](std::string_view piece) {
        if (!piece.empty() || !drop_empty) pieces.emplace_back(piece);
    };
    // find matches an empty delimiter at start without moving on, so the loop below would never
    // end.
    if (delimiter.empty()) {
        keep(text);
        return pieces;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t found = text.find(delimiter, start);
        if (found == std::string_view::npos) break;
        keep(text.substr(start, found - start));
        start = found + delimiter.size();
    }
    keep(text.substr(start));
    return pieces;
}

} // namespace base
