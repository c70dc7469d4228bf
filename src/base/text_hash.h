// A fast hash of short texts: stat keys, script and command names.
//
// A byte-at-a-time hash waits on one multiplication per byte; these texts are a few bytes long, so their
// bytes are read as whole words instead (the loads overlap) and mixed by independent multiplications.
// Up to kWholeBytes long, the words and the length are the text itself, so a table can compare them in
// place of the bytes; a longer text's words are its two ends and its middle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace base {

struct TextWords {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    std::uint64_t m = 0;
    friend bool operator==(const TextWords&, const TextWords&) = default;
};

inline constexpr std::size_t kWholeBytes = 24;

namespace detail {
inline std::uint64_t load_bytes(const char* p, std::size_t bytes) noexcept {
    std::uint64_t v = 0;
    std::memcpy(&v, p, bytes);
    return v;
}
} // namespace detail

[[nodiscard]] inline TextWords text_words(std::string_view text) noexcept {
    const char* const p = text.data();
    const std::size_t n = text.size();
    TextWords w;
    if (n >= 8) {
        w.a = detail::load_bytes(p, 8);
        w.b = detail::load_bytes(p + n - 8, 8);
        // Within the text whenever it has eight bytes; kept only when the two ends leave a gap.
        const std::uint64_t middle = detail::load_bytes(p + n / 2 - 4, 8);
        w.m = n > 16 ? middle : 0;
    } else if (n >= 4) {
        w.a = detail::load_bytes(p, 4);
        w.b = detail::load_bytes(p + n - 4, 4);
    } else if (n > 0) {
        w.a = static_cast<unsigned char>(p[0]) |
              static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8 |
              static_cast<std::uint64_t>(static_cast<unsigned char>(p[n - 1])) << 16;
    }
    return w;
}

[[nodiscard]] inline std::uint64_t hash_words(const TextWords& w, std::size_t size) noexcept {
    // Three independent multiplications, so they overlap; the shifts bring the high bits down to a
    // table's index.
    const std::uint64_t h =
        (w.a ^ size) * 0x9E3779B97F4A7C15ull + w.b * 0xFF51AFD7ED558CCDull + w.m * 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 29) ^ (h >> 47);
}

[[nodiscard]] inline std::uint64_t text_hash(std::string_view text) noexcept {
    return hash_words(text_words(text), text.size());
}

} // namespace base
