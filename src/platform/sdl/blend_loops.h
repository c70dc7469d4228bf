// The software frame's own loops for blending a colour- or alpha-modulated copy.
//
// SDL's software renderer blends a modulated copy through its generic blitter, which takes every pixel
// apart, multiplies and divides it channel by channel and puts it back together: several times slower
// than its unmodulated copy. The loops here do the same arithmetic, step for step and with the same
// truncating divisions, for the one pixel format the frame uses (ARGB8888 on both sides), so the pixels
// they leave are the ones SDL would have left. The work splits in two: the source pixel modulated and
// weighed by its alpha (which a kept copy can do once), then the blend over the destination.
//
// An unmodulated copy takes SDL's per-pixel-alpha fast path instead, whose arithmetic differs: each
// product is divided by 256 (a shift) rather than 255, a clear pixel leaves the destination alone and
// an opaque one replaces it. `blend_straight` does that, four pixels at a time where it can, and passes
// over clear runs without touching them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// The part of a row whose pixels are not all clear, [begin, end) from the row's start; empty when the
// row is clear. Blending a clear pixel leaves the destination as it was in every mode here, so a copy
// need touch only these.
struct RowSpan {
    std::uint16_t begin = 0, end = 0;
};

// The spans of `h` rows of `w` pixels (`w` at most 65535).
void find_spans(const std::uint32_t* pixels, std::ptrdiff_t pitch, int w, int h, RowSpan* out);

// Modulates `w` x `h` pixels in place (rows `pitch` pixels apart) by `modulation` (alpha, red, green,
// blue multipliers, 0xFFFFFFFF for none) and weighs their colour by the resulting alpha, as SDL's
// blitter prepares a source pixel for blending.
void premodulate(std::uint32_t* pixels, std::ptrdiff_t pitch, int w, int h, std::uint32_t modulation);

// Blends premodulated `src` over `dst`: each channel becomes src + (255 - src alpha) * dst / 255.
void blend_premodulated(const std::uint32_t* src, std::ptrdiff_t src_pitch, std::uint32_t* dst,
                        std::ptrdiff_t dst_pitch, int w, int h);

// Both steps at once, for a source that is not kept: what SDL draws for a texture with that colour and
// alpha modulation in its blend mode.
void blend_modulated(const std::uint32_t* src, std::ptrdiff_t src_pitch, std::uint32_t* dst,
                     std::ptrdiff_t dst_pitch, int w, int h, std::uint32_t modulation);

// Blends straight-alpha `src` over `dst` as SDL's per-pixel-alpha blitter does for an unmodulated
// copy: a clear pixel is skipped, an opaque one copied, and otherwise each colour channel becomes
// (src * a >> 8) + (dst * (255 - a) >> 8) and alpha (a * 255 >> 8) + (dst alpha * (255 - a) >> 8).
void blend_straight(const std::uint32_t* src, std::ptrdiff_t src_pitch, std::uint32_t* dst,
                    std::ptrdiff_t dst_pitch, int w, int h);

} // namespace platform
