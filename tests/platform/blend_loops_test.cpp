// The software frame's own blend loops against SDL's blitters on the same pixels: a source with every
// alpha, clear and opaque runs and mixed groups, blended over a destination of changing colour and
// alpha, whole and in parts of odd widths.

#include <cstdint>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/blend_loops.h"
#include "platform/sdl/sdl_handles.h"

namespace {

// 256 columns let the first kind of row use x itself as the alpha, from 0 to 255. 24 rows give
// each of the four kinds six rows with different colours.
constexpr int kW = 256, kH = 24;

// The result owns its surface and is null if SDL cannot create it, which the caller must check. In
// this format a pixel is one 32-bit value with alpha in the top byte, and the fill functions'
// shifts depend on that.
platform::SurfacePtr argb(int w, int h) {
    return platform::SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
}

// pitch counts bytes and may include padding, so the offset is added to a byte pointer before the
// cast to pixels.
std::uint32_t* row(SDL_Surface* s, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(s->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * s->pitch);
}

// Rows of four kinds: every alpha in turn; clear but for a few; opaque; runs of clear, opaque and soft
// pixels whose lengths do not line up with groups of four.
std::uint32_t source_alpha(int x, int y) {
    switch (y % 4) {
    case 0:
        return static_cast<std::uint32_t>(x);
    case 1:
        // Seven pixels of the row, x = 5, 42, 79 and so on to 227, stand alone among clear ones.
        return x % 37 == 5 ? 200u : 0u;
    case 2:
        return 255;
    default: {
        // Runs are five pixels long and shift with y. In row 3, x 0 to 4 is clear, 5 to 9 opaque
        // and 10 to 14 soft.
        const int run = (x / 5 + y) % 3;
        // The remainder plus one stays within 1 to 254, so a soft pixel is never clear or opaque:
        // x = 10, y = 3 gives 311 % 254 + 1 = 58.
        return run == 0 ? 0u : run == 1 ? 255u : static_cast<std::uint32_t>((x * 29 + y * 7) % 254 + 1);
    }
    }
}

void fill_source(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            // Cuts a value to one byte, without which it would spill into the channel above: 1785
            // becomes 249.
            const auto c = [&](int v) { return static_cast<std::uint32_t>(v & 0xFF); };
            row(s, y)[x] =
                source_alpha(x, y) << 24 | c(x * 7 + y * 31) << 16 | c(255 - x) << 8 | c(x * y + 3);
        }
}

void fill_destination(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const auto c = [&](int v) { return static_cast<std::uint32_t>(v & 0xFF); };
            // The destination's alpha varies too, so the blended alpha is compared along with the
            // colours.
            row(s, y)[x] = c(x * 3 + y * 50) << 24 | c(x + y * 9) << 16 | c(x * 13) << 8 | c(200 - y * 5 + x);
        }
}

TEST(BlendLoops, AnUnmodulatedCopyBlendsAsSdlsPerPixelAlphaBlitter) {
    struct Case {
        const char* name;
        int src_x, w;
    };
    const Case cases[] = {
        {"every alpha, the whole row", 0, kW},
        {"an odd width at an odd start", 3, 13},
        {"one pixel", 254, 1},
        {"three pixels", 0, 3},
        {"five pixels at the end", kW - 5, 5},
        {"a wide part", 1, 250},
    };
    for (const Case& k : cases) {
        const platform::SurfacePtr src = argb(kW, kH);
        const platform::SurfacePtr by_sdl = argb(kW, kH);
        const platform::SurfacePtr by_loop = argb(kW, kH);
        ASSERT_TRUE(src && by_sdl && by_loop);
        fill_source(src.get());
        fill_destination(by_sdl.get());
        fill_destination(by_loop.get());
        SDL_SetSurfaceBlendMode(src.get(), SDL_BLENDMODE_BLEND);
        SDL_Rect part{k.src_x, 0, k.w, kH};
        // A rectangle of its own, because SDL writes the clipped area back into the destination
        // rectangle.
        SDL_Rect at{k.src_x, 0, k.w, kH};
        ASSERT_EQ(SDL_BlitSurface(src.get(), &part, by_sdl.get(), &at), 0) << SDL_GetError();
        // blend_straight takes its strides in pixels, hence the pitches divided by four bytes.
        platform::blend_straight(row(src.get(), 0) + k.src_x, src->pitch / 4, row(by_loop.get(), 0) + k.src_x,
                                 by_loop->pitch / 4, k.w, kH);
        // Compares the full surface and not just the part, so a write outside the part fails as
        // well.
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                ASSERT_EQ(row(by_loop.get(), y)[x], row(by_sdl.get(), y)[x])
                    << k.name << " at " << x << "," << y << " source " << std::hex << row(src.get(), y)[x];
    }
}

TEST(BlendLoops, SpansHoldEveryPixelThatIsNotClear) {
    struct Case {
        const char* name;
        std::vector<std::uint32_t> row;
        platform::RowSpan span;
    };
    // A span runs from the first pixel with any alpha to one past the last: {1, 5} covers pixels 1
    // to 4, the clear middle included. Colour bits under zero alpha, as in 0x00FFFFFF, do not
    // count.
    const Case cases[] = {
        {"a clear row", {0, 0x00FFFFFF, 0, 0x00123456}, {0, 0}},
        {"an opaque row", {0xFF000000, 0xFF102030, 0xFFFFFFFF}, {0, 3}},
        {"one faint pixel inside", {0, 0x00FFFFFF, 0x01000000, 0, 0}, {2, 3}},
        {"soft ends with a clear middle", {0, 0x80FFFFFF, 0, 0, 0x20000000, 0}, {1, 5}},
        {"the last pixel only", {0, 0, 0, 0, 0, 0, 0xFF0000FF}, {6, 7}},
    };
    for (const Case& k : cases) {
        // Starts at a value no case expects, so a clear row must be written as {0, 0} and not
        // merely left alone.
        platform::RowSpan found{9, 9};
        platform::find_spans(k.row.data(), static_cast<std::ptrdiff_t>(k.row.size()),
                             static_cast<int>(k.row.size()), 1, &found);
        EXPECT_EQ(found.begin, k.span.begin) << k.name;
        EXPECT_EQ(found.end, k.span.end) << k.name;
    }
}

} // namespace
