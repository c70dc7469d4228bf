#include "platform/sdl/blend_loops.h"

namespace platform {

namespace {

// v / 255, truncated, for every v up to 255 * 255 (the largest product of two channels).
constexpr std::uint32_t div255(std::uint32_t v) {
    return (v + 1 + (v >> 8)) >> 8;
}

} // namespace

void blend_modulated(const std::uint32_t* src, std::ptrdiff_t src_pitch, std::uint32_t* dst,
                     std::ptrdiff_t dst_pitch, int w, int h, std::uint32_t modulation) {
    const std::uint32_t ma = modulation >> 24, mr = (modulation >> 16) & 0xFF, mg = (modulation >> 8) & 0xFF,
                        mb = modulation & 0xFF;
    for (int y = 0; y < h; ++y, src += src_pitch, dst += dst_pitch) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t s = src[x];
            // A multiplier of 255 leaves its channel as it is, so every step can run unconditionally.
            const std::uint32_t sa = div255((s >> 24) * ma);
            // A clear pixel leaves the destination exactly as it was.
            if (sa == 0) continue;
            std::uint32_t sr = div255(((s >> 16) & 0xFF) * mr);
            std::uint32_t sg = div255(((s >> 8) & 0xFF) * mg);
            std::uint32_t sb = div255((s & 0xFF) * mb);
            // SDL weighs the colour by its alpha before blending, rounding down once more.
            if (sa < 255) {
                sr = div255(sr * sa);
                sg = div255(sg * sa);
                sb = div255(sb * sa);
            }
            const std::uint32_t d = dst[x], keep = 255 - sa;
            dst[x] = (sa + div255(keep * (d >> 24))) << 24 | (sr + div255(keep * ((d >> 16) & 0xFF))) << 16 |
                     (sg + div255(keep * ((d >> 8) & 0xFF))) << 8 | (sb + div255(keep * (d & 0xFF)));
        }
    }
}

} // namespace platform
