// The game's colours split into SDL's channels.
//
// The runtime gives a colour as 0xBBGGRR (red in the low byte); SDL takes red, green and blue apart, and
// our own blend loops take a tint and alpha together as the multipliers of an ARGB pixel.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace platform::color_parts {

inline Uint8 red(int c) {
    return static_cast<Uint8>(c & 0xFF);
}
inline Uint8 green(int c) {
    return static_cast<Uint8>((c >> 8) & 0xFF);
}
inline Uint8 blue(int c) {
    return static_cast<Uint8>((c >> 16) & 0xFF);
}
// A tint and alpha as the multipliers of an ARGB pixel.
inline std::uint32_t modulation_of(int tint, Uint8 alpha) {
    return std::uint32_t{alpha} << 24 | std::uint32_t{red(tint)} << 16 | std::uint32_t{green(tint)} << 8 |
           blue(tint);
}

} // namespace platform::color_parts
