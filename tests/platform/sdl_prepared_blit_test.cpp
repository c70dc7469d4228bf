// The software renderer's prepared copies (tinted, faded, scaled, cut from a strip) against SDL's own
// blitters: each case is drawn once through the prepared path and once with it turned off, on the same
// busy background, and the two frames are compared pixel by pixel.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/blit_cache.h"
#include "platform/sdl/sdl_platform.h"
#include "support/sdl_fixture.h"

namespace {

using platform::Image;

// Small sprites are made from a formula and drawn by one renderer whose prepared path is switched
// on and off between frames. The fixture's helpers set the switch, draw over stripes or over the
// bare clear, and return the finished frame for comparison. Other tests cover opaque backdrops,
// the release of copies together with their sprite, and the cache on its own under a byte budget.
// The renderer and its cache last for a whole test, so a later case in a loop may meet copies made
// by an earlier one.
constexpr int kW = 96, kH = 80;

class PreparedBlit : public ::testing::Test {
protected:
    PreparedBlit() : sdl(sdltest::headless_options()), r(sdl.renderer()) {
        r.attach(&assets, &dir.files());
        ship = dir.sprite(assets, "spr_ship", pattern(24, 20, 3, true), 3, 12, 10);
        // This sprite is opaque and exactly as large as the frame, so one copy at 0, 0 covers
        // everything.
        wall = dir.sprite(assets, "spr_wall", pattern(kW, kH, 1, false), 1);
        Image hard = pattern(10, 12, 3, true);
        // Alpha below 128 clears the pixel entirely, colour included; the rest keep their colour
        // and become fully opaque. That leaves no partly transparent pixel in this strip.
        for (std::uint32_t& p : hard.argb)
            p = p >> 24 < 128 ? 0 : p | 0xFF000000;
        shot = dir.sprite(assets, "spr_shot", hard, 3, 5, 6);
    }

    // Frames with a colour ramp; `holes` gives them a soft, partly transparent edge and clear corners.
    static Image pattern(int w, int h, int frames, bool holes) {
        // The frames lie side by side in one image, so frame f starts at column f * w.
        Image img(w * frames, h);
        for (int f = 0; f < frames; ++f)
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    int a = 255;
                    // Alpha falls by 40 for each step beyond half the width. For 24 by 20, the
                    // centre gives 255 + 480, clamped to 255; a distance sum of 14 gives 255 - 40
                    // * 2 = 175; the corner 0, 0 gives 44 - 12 = 32 steps and so 0.
                    if (holes)
                        a = std::clamp(255 - 40 * (std::abs(2 * x - w) + std::abs(2 * y - h) - w / 2), 0,
                                       255);
                    // Masking wraps values that leave the byte range, such as the blue term, which
                    // turns negative in wide images. The red term also depends on f, so drawing
                    // the wrong frame changes the colours.
                    const auto c = [&](int v) { return static_cast<std::uint8_t>(v & 0xFF); };
                    img.set(f * w + x, y,
                            platform::argb(c(a), c(x * 11 + f * 60), c(y * 13), c(255 - x * 7 - y * 3)));
                }
        return img;
    }

    // One frame: stripes under the drawing, so blending shows against changing colours. A prepared copy
    // is made the second time it is asked for, so the prepared path draws the frame twice.
    Image draw(const rt::SpriteCommand& c, bool prepared) {
        // The switch stays as set after the call, so code that draws without this helper has to
        // set it itself.
        r.set_prepared_blits(prepared);
        if (prepared) (void)draw_once(c);
        return draw_once(c);
    }
    Image draw_once(const rt::SpriteCommand& c) {
        return draw_over_stripes([&] { r.sprite(c); });
    }
    template <class Drawing> Image draw_over_stripes(Drawing drawing) {
        r.begin_frame(kW, kH, rt::make_color(20, 40, 60));
        r.set_view({0, 0, kW, kH});
        // The last stripe starts at y = 76, so y * 3 reaches at most 228 and both changing colour
        // channels stay within 0 to 255.
        for (int y = 0; y < kH; y += 4)
            r.rect(0, y, kW - 1, y + 1, false, rt::make_color(200, y * 3, 255 - y * 3), 0.7);
        drawing();
        r.end_frame();
        return r.frame_image();
    }

    // Without the stripes, the drawing lies directly on the frame's clear, which is what the tests
    // of a backdrop in pieces compare.
    template <class Drawing> Image draw_over_nothing(Drawing drawing) {
        r.begin_frame(kW, kH, rt::make_color(20, 40, 60));
        r.set_view({0, 0, kW, kH});
        drawing();
        r.end_frame();
        return r.frame_image();
    }

    // The largest difference of one colour channel between the two frames.
    static int largest_difference(const Image& a, const Image& b) {
        int most = 0;
        for (std::size_t i = 0; i < a.argb.size(); ++i)
            for (int shift = 0; shift < 32; shift += 8)
                most = std::max(most, std::abs(static_cast<int>((a.argb[i] >> shift) & 0xFF) -
                                               static_cast<int>((b.argb[i] >> shift) & 0xFF)));
        return most;
    }

    sdltest::DataDir dir;
    rt::Assets assets;
    platform::SdlPlatform sdl;
    // This refers to the renderer owned by sdl, so sdl must be declared before it to be
    // constructed first.
    platform::SdlRenderer& r;
    rt::SpriteId ship = rt::kNone, wall = rt::kNone, shot = rt::kNone;
};

struct Case {
    const char* name;
    bool hard; // the strip whose pixels are only opaque or clear
    int frame;
    double x, y, xscale, yscale, angle;
    int tint;
    double alpha;
};

TEST_F(PreparedBlit, PreparedCopiesDrawWhatSdlDraws) {
    const int pink = rt::make_color(255, 150, 200);
    // The ship is 24 by 20 with its origin at 12, 10. Position 3, 2 therefore puts its top left
    // corner at -9, -8, and position 91, 77 takes it to 103, 87, past the 96 by 80 frame, so
    // clipping is tried on all four sides. Fractional positions test that both paths round alike.
    const Case cases[] = {
        {"plain frame of a strip", false, 1, 40, 30, 1, 1, 0, rt::c_white, 1},
        {"plain past the left and top", false, 2, 3, 2, 1, 1, 0, rt::c_white, 1},
        {"plain past the right and bottom", false, 0, 91, 77, 1, 1, 0, rt::c_white, 1},
        {"plain hard-edged", true, 2, 41.4, 30.2, 1, 1, 0, rt::c_white, 1},
        {"scaled by a quarter", false, 2, 40, 30, 1.25, 1.25, 0, rt::c_white, 1},
        {"scaled up and down", false, 0, 40, 30, 2.5, 0.75, 0, rt::c_white, 1},
        {"scaled partly outside", false, 1, 4, 6, 1.5, 1.5, 0, rt::c_white, 1},
        {"turned frame of a strip", false, 1, 40, 30, 1, 1, 33, rt::c_white, 1},
        {"turned and scaled", false, 2, 40, 30, 1.5, 1.5, 100, rt::c_white, 1},
        {"turned, tinted and faded", false, 0, 40, 30, 1, 1, 250, pink, 0.6},
        {"tinted", false, 1, 40, 30, 1, 1, 0, pink, 1},
        {"faded", false, 1, 40.4, 30.6, 1, 1, 0, rt::c_white, 0.85},
        {"tinted, faded and scaled", false, 2, 40, 30, 1.5, 1.5, 0, pink, 0.5},
        {"tinted partly outside", false, 0, 90, 75, 1, 1, 0, pink, 0.85},
        {"hard-edged tinted", true, 1, 40, 30, 1, 1, 0, pink, 1},
        {"hard-edged tinted and scaled", true, 2, 40, 30, 2, 2, 0, pink, 1},
        {"hard-edged tinted and faded", true, 0, 40, 30, 1, 1, 0, pink, 0.85},
        {"hard-edged tinted partly outside", true, 0, -3, 75, 1, 1, 0, pink, 1},
    };
    for (const Case& k : cases) {
        rt::SpriteCommand c;
        c.sprite = k.hard ? shot : ship;
        c.frame = k.frame;
        c.x = k.x;
        c.y = k.y;
        c.xscale = k.xscale;
        c.yscale = k.yscale;
        c.angle = k.angle;
        c.tint = k.tint;
        c.alpha = k.alpha;
        const Image sdl_own = draw(c, false);
        const Image prepared = draw(c, true);
        ASSERT_EQ(prepared.argb.size(), sdl_own.argb.size());
        EXPECT_EQ(largest_difference(prepared, sdl_own), 0) << k.name;
        // Two frames that both lack the sprite would also be equal, so the result is compared with
        // a default command, which draws nothing and leaves only the stripes.
        EXPECT_NE(prepared.argb, draw({}, true).argb) << k.name << " drew nothing";
    }
}

TEST_F(PreparedBlit, PlainTintedAndFadedTextDrawsWhatSdlDraws) {
    if (!sdltest::add_any_font(dir, assets, sdl)) GTEST_SKIP() << "no font to draw with";
    struct TextCase {
        const char* name;
        double x, y;
        int color;
        double alpha;
    };
    const TextCase cases[] = {
        {"plain white", 6, 20, rt::c_white, 1},
        {"plain white partly outside", -12, 70, rt::c_white, 1},
        {"tinted", 6, 20, rt::make_color(255, 220, 0), 1},
        {"faded white", 6.4, 20.6, rt::c_white, 0.85},
        {"tinted and faded", 10, 30, rt::make_color(90, 255, 140), 0.5},
        {"tinted partly outside", -12, -8, rt::make_color(255, 100, 60), 1},
        {"faded partly outside", 60, 66, rt::make_color(40, 80, 255), 0.7},
    };
    for (const TextCase& k : cases) {
        rt::TextCommand t;
        // Font 0 is the one just added, the first in these assets.
        t.font = 0;
        t.text = "Score 1280";
        t.x = k.x;
        t.y = k.y;
        t.color = k.color;
        t.alpha = k.alpha;
        r.set_prepared_blits(false);
        const Image sdl_own = draw_over_stripes([&] { r.text(t); });
        r.set_prepared_blits(true);
        // There is no warm-up frame as in the sprite helper, so text has to match the first time
        // it is drawn with the switch on.
        const Image own_loop = draw_over_stripes([&] { r.text(t); });
        EXPECT_EQ(largest_difference(own_loop, sdl_own), 0) << k.name;
        EXPECT_NE(own_loop.argb, draw({}, true).argb) << k.name << " drew nothing";
    }
}

TEST_F(PreparedBlit, ACopyWhollyOutsideTheFrameDrawsNothing) {
    // These places lie just beyond the edges as well as far out. At x = kW + 12 the left edge is
    // 96 + 12 - 12 = 96, the first column past the frame; at x = -13 the right edge is -13 - 12 +
    // 24 = -1.
    const double places[][2] = {{kW + 20, kH + 20}, {kW + 12, 30}, {40, kH + 11}, {-30, -30}, {-13, 40}};
    const Image nothing = draw({}, true);
    for (const auto& at : places) {
        rt::SpriteCommand c;
        c.sprite = ship;
        c.x = at[0];
        c.y = at[1];
        EXPECT_EQ(draw(c, true).argb, nothing.argb) << "at " << at[0] << "," << at[1];
    }
}

TEST_F(PreparedBlit, AnOpaqueBackdropOverTheWholeFrameLooksAsOverTheClear) {
    rt::SpriteCommand c;
    c.sprite = wall;
    for (const double x : {0.0, 10.0}) {
        c.x = x;
        // Covering all of the frame the backdrop replaces the clear; shifted, the clear shows beside it.
        EXPECT_EQ(draw(c, true).argb, draw(c, false).argb) << "at " << x;
    }
}

TEST_F(PreparedBlit, AnOpaqueBackdropInPiecesLooksAsOverTheClear) {
    struct Backdrop {
        const char* name;
        std::vector<std::pair<double, double>> pieces;
    };
    // Each tile is 96 by 80. In the first case the columns run from -40 to 55 and on from 56, the
    // rows from -30 to 49 and on from 50, so the tiles meet without overlap. In the second,
    // columns 56 to 59 and rows 50 to 53 stay open, as does the lower right, and the clear must
    // show there.
    const Backdrop cases[] = {
        {"four tiles that cover the frame", {{-40, -30}, {56, -30}, {-40, 50}, {56, 50}}},
        {"tiles that leave a gap", {{-40, -30}, {60, -30}, {-40, 54}}},
        {"one tile in a corner", {{30, 40}}},
    };
    for (const Backdrop& k : cases) {
        // One closure draws the scene for both settings, so the frames can differ only through the
        // switch.
        const auto scene = [&] {
            rt::SpriteCommand c;
            c.sprite = wall;
            for (const auto& [x, y] : k.pieces) {
                c.x = x;
                c.y = y;
                r.sprite(c);
            }
            // Something blended over the backdrop and the gaps, once the clear has been done.
            rt::SpriteCommand over;
            over.sprite = ship;
            over.x = 50;
            over.y = 42;
            over.alpha = 0.6;
            r.sprite(over);
            r.rect(0, 0, kW - 1, 3, false, rt::make_color(90, 200, 30), 0.5);
        };
        r.set_prepared_blits(false);
        const Image sdl_own = draw_over_nothing(scene);
        r.set_prepared_blits(true);
        (void)draw_over_nothing(scene);
        EXPECT_EQ(draw_over_nothing(scene).argb, sdl_own.argb) << k.name;
    }
}

TEST_F(PreparedBlit, CopiesOfASpriteGoWithTheSprite) {
    rt::SpriteCommand c;
    c.sprite = shot;
    c.tint = rt::make_color(10, 200, 30);
    (void)draw(c, true);
    // The tint set above still applies, so the second copy is both tinted and scaled.
    c.sprite = ship;
    c.xscale = 2;
    (void)draw(c, true);
    // Each command was drawn in two frames yet leaves a single entry, because equal requests share
    // one copy.
    ASSERT_EQ(r.blit_cache().entries(), 2u);
    r.free_sprite(ship);
    EXPECT_EQ(r.blit_cache().entries(), 1u);
    r.free_sprite(shot);
    EXPECT_EQ(r.blit_cache().entries(), 0u);
    // The byte count must fall back to 0 along with the entries, or the budget would slowly fill
    // with copies that are gone.
    EXPECT_EQ(r.blit_cache().bytes(), 0u);
}

TEST(BlitCache, StaysInsideItsBudget) {
    // Sixteen distinct tints of a 20 x 20 copy (1,600 bytes each) in a budget of 8,000 bytes.
    platform::SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888));
    // The software renderer draws into the target surface, so the target is declared first and
    // thus destroyed after it.
    platform::RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_NE(renderer, nullptr);
    platform::SurfacePtr px(SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_NE(px, nullptr);
    SDL_FillRect(px.get(), nullptr, 0x80FF8040);
    platform::BlitCache cache(8000);
    for (std::uint32_t i = 0; i < 16; ++i) {
        // Only the last field changes with i, so every round asks for a copy not seen before.
        const platform::BlitCache::Key key{1, 0, 0, 20, 20, 20, 20, 0xFF000000 | i};
        EXPECT_EQ(cache.get(renderer.get(), key, px.get()), nullptr) << "made on the first request";
        EXPECT_NE(cache.get(renderer.get(), key, px.get()), nullptr);
        // Five copies fill the budget exactly, 5 * 1,600 = 8,000. The sixth would make 9,600, so
        // an older one has to go before the size is checked here.
        EXPECT_LE(cache.bytes(), 8000u);
    }
    EXPECT_EQ(cache.entries(), 5u);
    // A part outside the image, or no image, gives nothing to keep.
    for (int ask = 0; ask < 2; ++ask) {
        // The part starts at 10, 10 and is 20 wide and high, so it would reach 30 in a 20 by 20
        // image. Both requests are repeated because a first request returns null even for a valid
        // part; only the second shows the refusal.
        EXPECT_EQ(cache.get(renderer.get(), {1, 10, 10, 20, 20, 20, 20, 0xFFFFFFFF}, px.get()), nullptr);
        EXPECT_EQ(cache.get(renderer.get(), {2, 0, 0, 1, 1, 1, 1, 0xFFFFFFFF}, nullptr), nullptr);
    }
    // The refused requests neither added an entry nor pushed one out.
    EXPECT_EQ(cache.entries(), 5u);
}

} // namespace
