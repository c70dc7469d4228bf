#include "platform/sdl/blend_loops.h"

namespace platform {

namespace {

// v / 255, truncated, for every v up to 255 * 255 (the largest product of two channels).
constexpr std::uint32_t div255(std::uint32_t v) {
    return (v + 1 + (v >> 8)) >> 8;
}

std::uint32_t premodulated(std::uint32_t s, std::uint32_t ma, std::uint32_t mr, std::uint32_t mg,
                           std::uint32_t mb) {
    // A multiplier of 255 leaves its channel as it is, so every step can run unconditionally; so can
    // the weighing by an alpha of 255.
    const std::uint32_t sa = div255((s >> 24) * ma);
    const std::uint32_t sr = div255(div255(((s >> 16) & 0xFF) * mr) * sa);
    const std::uint32_t sg = div255(div255(((s >> 8) & 0xFF) * mg) * sa);
    const std::uint32_t sb = div255(div255((s & 0xFF) * mb) * sa);
    return sa << 24 | sr << 16 | sg << 8 | sb;
}

// Two channels a word, in the low bytes of its halves: each product stays inside its half, and so does
// the division, so one multiply serves two channels.
std::uint32_t blend_one(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t keep = 255 - (s >> 24);
    const std::uint32_t rb = (d & 0x00FF00FF) * keep, ag = ((d >> 8) & 0x00FF00FF) * keep;
    const std::uint32_t rb_div = ((rb + 0x00010001 + ((rb >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    const std::uint32_t ag_div = ((ag + 0x00010001 + ((ag >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    // A premodulated channel is at most its alpha, so no sum reaches past 255 into its neighbour.
    return s + (rb_div | ag_div << 8);
}

} // namespace

void premodulate(std::uint32_t* pixels, std::ptrdiff_t pitch, int w, int h, std::uint32_t modulation) {
    const std::uint32_t ma = modulation >> 24, mr = (modulation >> 16) & 0xFF, mg = (modulation >> 8) & 0xFF,
                        mb = modulation & 0xFF;
    for (int y = 0; y < h; ++y, pixels += pitch)
        for (int x = 0; x < w; ++x)
            pixels[x] = premodulated(pixels[x], ma, mr, mg, mb);
}

void blend_premodulated(const std::uint32_t* src, std::ptrdiff_t src_pitch, std::uint32_t* dst,
                        std::ptrdiff_t dst_pitch, int w, int h) {
    for (int y = 0; y < h; ++y, src += src_pitch, dst += dst_pitch)
        for (int x = 0; x < w; ++x)
            dst[x] = blend_one(src[x], dst[x]);
}

void blend_modulated(const std::uint32_t* src, std::ptrdiff_t src_pitch, std::uint32_t* dst,
                     std::ptrdiff_t dst_pitch, int w, int h, std::uint32_t modulation) {
    const std::uint32_t ma = modulation >> 24, mr = (modulation >> 16) & 0xFF, mg = (modulation >> 8) & 0xFF,
                        mb = modulation & 0xFF;
    for (int y = 0; y < h; ++y, src += src_pitch, dst += dst_pitch)
        for (int x = 0; x < w; ++x)
            dst[x] = blend_one(premodulated(src[x], ma, mr, mg, mb), dst[x]);
}

} // namespace platform
