// The software frame's own loop for blending a colour- or alpha-modulated copy.
//
// SDL's software renderer blends a modulated copy through its generic blitter, which takes every pixel
// apart, multiplies and divides it channel by channel and puts it back together: several times slower
// than its unmodulated copy. The loop here does the same arithmetic, step for step and with the same
// truncating divisions, for the one pixel format the frame uses (ARGB8888 on both sides), so the pixels
// it leaves are the ones SDL would have left.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Blends `w` x `h` pixels of `src` over `dst` (rows `src_pitch` and `dst_pitch` pixels apart), each
// source pixel first multiplied by `modulation` (alpha, red, green, blue multipliers, 0xFFFFFFFF for
// none), as SDL blends a texture with that colour and alpha modulation in its blend mode.
void blend_modulated(const std::uint32_t* src, std::ptrdiff_t src_pitch, std::uint32_t* dst,
                     std::ptrdiff_t dst_pitch, int w, int h, std::uint32_t modulation);

} // namespace platform
