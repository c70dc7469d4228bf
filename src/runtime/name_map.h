// Tables keyed by a name (object types, scripts), looked up by a view of the name.
//
// The game asks for types and scripts by name many times a step, often with text it only holds a view
// of (a field of a received command, a literal); building a string for every question would cost an
// allocation for every name longer than the short-string buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace rt {

struct NameHash {
    using is_transparent = void;
    // FNV-1a: names are short, and a hash this simple costs less than calling a general one.
    [[nodiscard]] std::size_t operator()(std::string_view name) const noexcept {
        std::uint64_t h = 14695981039346656037ull;
        for (const char ch : name)
            h = (h ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
        return h ^ (h >> 32); // folded for a 32-bit size_t
    }
};

template <class Value> using NameMap = std::unordered_map<std::string, Value, NameHash, std::equal_to<>>;

} // namespace rt
