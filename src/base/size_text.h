// Screen sizes written as "WIDTHxHEIGHT" ("1080x1920"), as the --screen flag and the screen setting
// give them.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

namespace base {

// Both numbers whole, above 0 and at most 16384; nullopt for anything else.
[[nodiscard]] inline std::optional<std::pair<int, int>> parse_size(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    int w = 0, h = 0;
    const char* mid = text.data() + x;
    const char* end = text.data() + text.size();
    const auto a = std::from_chars(text.data(), mid, w);
    const auto b = std::from_chars(mid + 1, end, h);
    if (a.ec != std::errc{} || a.ptr != mid || b.ec != std::errc{} || b.ptr != end) return std::nullopt;
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return std::nullopt;
    return std::pair{w, h};
}

} // namespace base
