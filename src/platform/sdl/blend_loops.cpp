#include "platform/sdl/blend_loops.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// One pixel of the unmodulated copy. Red and blue share a multiply: each product stays in its half of
// the word, so the shift and mask give both quotients exactly.
std::uint32_t blend_straight_one(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    const std::uint32_t keep = 255 - a;
    const std::uint32_t rb =
        (((s & 0x00FF00FF) * a >> 8) & 0x00FF00FF) + (((d & 0x00FF00FF) * keep >> 8) & 0x00FF00FF);
    const std::uint32_t g =
        (((s & 0x0000FF00) * a >> 8) & 0x0000FF00) + (((d & 0x0000FF00) * keep >> 8) & 0x0000FF00);
    const std::uint32_t alpha = (a * 255 >> 8) + ((d >> 24) * keep >> 8);
    return alpha << 24 | rb | g;
}

void blend_straight_row(const std::uint32_t* src, std::uint32_t* dst, int w) {
    int x = 0;
#if defined(__SSE2__)
    // Two pixels to a register once widened to 16-bit channels; the alpha channel's own multiplier is
    // 255 rather than the pixel's alpha. The products fit 16 bits, so the low half of each is exact.
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(255);
    const __m128i full = _mm_set1_epi16(255);
    const __m128i alpha_lanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const auto blend_two = [&](__m128i s, __m128i d, __m128i a) {
        const __m128i from_src = _mm_srli_epi16(_mm_mullo_epi16(s, _mm_or_si128(a, alpha_lanes)), 8);
        const __m128i from_dst = _mm_srli_epi16(_mm_mullo_epi16(d, _mm_xor_si128(a, full)), 8);
        return _mm_add_epi16(from_src, from_dst);
    };
    for (; x + 4 <= w; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        const __m128i a = _mm_srli_epi32(s, 24);
        const __m128i clear = _mm_cmpeq_epi32(a, zero);
        if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
        const __m128i solid = _mm_cmpeq_epi32(a, opaque);
        auto* out = reinterpret_cast<__m128i*>(dst + x);
        if (_mm_movemask_epi8(solid) == 0xFFFF) {
            _mm_storeu_si128(out, s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(out);
        const __m128i a16 = _mm_or_si128(a, _mm_slli_epi32(a, 16));
        const __m128i lo =
            blend_two(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(a16, a16));
        const __m128i hi =
            blend_two(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(a16, a16));
        __m128i blended = _mm_packus_epi16(lo, hi);
        blended = _mm_or_si128(_mm_andnot_si128(clear, blended), _mm_and_si128(clear, d));
        blended = _mm_or_si128(_mm_andnot_si128(solid, blended), _mm_and_si128(solid, s));
        _mm_storeu_si128(out, blended);
    }
#endif
    for (; x < w; ++x)
        dst[x] = blend_straight_one(src[x], dst[x]);
}

} // namespace

void find_spans(const std::uint32_t* pixels, std::ptrdiff_t pitch, int w, int h, RowSpan* out) {
    for (int y = 0; y < h; ++y, pixels += pitch) {
        int begin = 0, end = w;
        while (begin < w && (pixels[begin] >> 24) == 0)
            ++begin;
        while (end > begin && (pixels[end - 1] >> 24) == 0)
            --end;
        out[y] = begin < end ? RowSpan{static_cast<std::uint16_t>(begin), static_cast<std::uint16_t>(end)}
                             : RowSpan{};
    }
}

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

void blend_straight(const std::uint32_t* src, std::ptrdiff_t src_pitch, std::uint32_t* dst,
                    std::ptrdiff_t dst_pitch, int w, int h) {
    for (int y = 0; y < h; ++y, src += src_pitch, dst += dst_pitch)
        blend_straight_row(src, dst, w);
}

} // namespace platform
