// Pixel checks of the SDL renderer through the software renderer.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/sdl/sdl_platform.h"
#include "runtime/context.h"
#include "runtime/draw.h"
#include "support/sdl_fixture.h"

namespace {

using platform::Image;
using sdltest::kBlack;
using sdltest::kBlue;
using sdltest::kGreen;
using sdltest::kRed;
using sdltest::kWhite;

// The draw calls take colours in this form. Pixels read back from an Image are compared with kRed,
// kGreen and kBlue instead, so the two sets must not be mixed.
constexpr int kRedC = rt::make_color(255, 0, 0);
constexpr int kGreenC = rt::make_color(0, 255, 0);
constexpr int kBlueC = rt::make_color(0, 0, 255);

// GoogleTest builds a new fixture for each test, so surfaces, sprites and reported problems never
// carry over from one test to another.
class SdlRender : public ::testing::Test {
protected:
    // The renderer is handed the addresses of the assets and the files, so both have to outlive
    // it. Sprites added to `assets` later in a test are found through that pointer.
    SdlRender() : sdl(sdltest::headless_options()), r(sdl.renderer()) { r.attach(&assets, &dir.files()); }

    // Draws one frame of w x h on black and returns it.
    template <class F> Image frame(int w, int h, F&& draw) {
        // The frame starts out black, which is why the tests take kBlack to mean "nothing was
        // drawn here".
        r.begin_frame(w, h, rt::c_black);
        // A view as large as the frame makes one room unit one pixel, so coordinates in the tests
        // are pixel positions. A test that needs another camera calls set_view again inside
        // `draw`.
        r.set_view({0, 0, static_cast<double>(w), static_cast<double>(h)});
        draw();
        r.end_frame();
        return r.frame_image();
    }

    // Every pixel of the frame inside [l, r] x [t, b] is `in`, every other is `out`.
    static void expect_box(const Image& img, int l, int t, int right, int b, std::uint32_t in,
                           std::uint32_t out) {
        // Counts every mismatch but prints only the first five, so a wholly wrong frame does not
        // flood the log.
        int wrong = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                // Both edges are inclusive. Passing -1 for `right` and `b` makes the box empty,
                // and then the whole frame must equal `out`.
                const bool inside = x >= l && x <= right && y >= t && y <= b;
                if (img.at(x, y) != (inside ? in : out) && ++wrong <= 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << img.at(x, y);
            }
        EXPECT_EQ(wrong, 0);
    }

    // A strip of solid frames with one marker pixel at each frame's top-left corner.
    static Image strip(int w, int h, std::initializer_list<std::uint32_t> fills, std::uint32_t marker) {
        // The frames lie side by side: two fills of 8 x 6 give an image of 16 x 6, with frame 1
        // starting at x = 8.
        Image img(w * static_cast<int>(fills.size()), h);
        int f = 0;
        for (std::uint32_t c : fills) {
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    img.set(f * w + x, y, c);
            // Set after the fill, which would otherwise paint over it. A marker equal to the fill
            // colour gives a plain frame.
            img.set(f * w, 0, marker);
            ++f;
        }
        return img;
    }

    // The order of these members matters: `r` is bound to a renderer inside `sdl`, so `sdl` must
    // be built first. Destruction runs backwards, so `sdl` goes while `assets` and `dir` still
    // exist.
    sdltest::DataDir dir;
    rt::Assets assets;
    platform::SdlPlatform sdl;
    platform::SdlRenderer& r;
};

TEST_F(SdlRender, FilledRectangleCoversItsInclusiveCorners) {
    // 0..10 is eleven pixels; corners given in either order are the same rectangle.
    for (auto [x1, y1, x2, y2] : {std::array{2, 3, 12, 8}, std::array{12, 8, 2, 3}}) {
        const Image img = frame(40, 30, [&] { r.rect(x1, y1, x2, y2, false, kRedC, 1); });
        // The size is asserted first because expect_box walks the image's own width and height,
        // and an empty image would give it no mismatch to find.
        ASSERT_EQ(img.width, 40);
        ASSERT_EQ(img.height, 30);
        expect_box(img, 2, 3, 12, 8, kRed, kBlack);
    }
}

// Samples two corners and two edge middles, then the pixels just inside and just outside, which
// pins the border to a thickness of one pixel.
TEST_F(SdlRender, OutlinedRectangleIsOnlyItsBorder) {
    const Image img = frame(40, 30, [&] { r.rect(20, 10, 30, 20, true, kGreenC, 1); });
    EXPECT_EQ(img.at(20, 10), kGreen);
    EXPECT_EQ(img.at(30, 20), kGreen);
    EXPECT_EQ(img.at(25, 10), kGreen);
    EXPECT_EQ(img.at(20, 15), kGreen);
    EXPECT_EQ(img.at(21, 11), kBlack);
    EXPECT_EQ(img.at(25, 15), kBlack);
    EXPECT_EQ(img.at(31, 21), kBlack);
    EXPECT_EQ(img.at(19, 10), kBlack);
}

TEST_F(SdlRender, SpriteFrameLandsByItsOrigin) {
    // Frame 0 is blue and frame 1 green, so drawing the wrong frame shows up as a wrong colour as
    // well as a wrong place.
    const rt::SpriteId s = dir.sprite(assets, "spr_probe", strip(8, 6, {kBlue, kGreen}, kRed), 2, 4, 3);
    rt::SpriteCommand c;
    c.sprite = s;
    c.frame = 1;
    c.x = 20;
    c.y = 10;
    Image img = frame(40, 30, [&] { r.sprite(c); });
    // Origin (4, 3) at (20, 10): the frame covers 16..23 x 7..12, its marker at the top-left corner.
    EXPECT_EQ(img.at(16, 7), kRed);
    // With the marker checked, it is painted over in the fill colour so that the rest can be
    // compared as one uniform box.
    img.set(16, 7, kGreen);
    expect_box(img, 16, 7, 23, 12, kGreen, kBlack);

    // A negative x scale mirrors about the origin: the marker moves to the right edge.
    c.xscale = -1;
    // The origin is at x = 4 of an 8 pixel wide frame, its exact middle, so the mirrored frame
    // covers the same 16..23. Only the marker, moving from 16 to 23, tells the two apart.
    img = frame(40, 30, [&] { r.sprite(c); });
    EXPECT_EQ(img.at(23, 7), kRed);
    img.set(23, 7, kGreen);
    expect_box(img, 16, 7, 23, 12, kGreen, kBlack);
}

TEST_F(SdlRender, SpriteScaleAndQuarterTurn) {
    const rt::SpriteId s = dir.sprite(assets, "spr_bar", strip(4, 2, {kWhite}, kWhite), 1, 0, 0);
    rt::SpriteCommand c;
    c.sprite = s;
    c.x = 10;
    c.y = 10;
    c.xscale = 2;
    c.yscale = 3;
    // The 4 x 2 bar becomes 4 * 2 = 8 wide and 2 * 3 = 6 high, so it covers 10..17 x 10..15.
    expect_box(frame(40, 30, [&] { r.sprite(c); }), 10, 10, 17, 15, kWhite, kBlack);
    // 90 degrees counter-clockwise about (10, 10), y down: the bar now points up from there.
    c.xscale = c.yscale = 1;
    c.angle = 90;
    // The turned bar is 2 wide and 4 high and covers 10..11 x 6..9. The pixel (13, 11) was the far
    // corner of the unturned bar, so it must now be black.
    const Image img = frame(40, 30, [&] { r.sprite(c); });
    EXPECT_EQ(img.at(10, 7), kWhite);
    EXPECT_EQ(img.at(11, 7), kWhite);
    EXPECT_EQ(img.at(13, 11), kBlack);
    EXPECT_EQ(img.at(10, 12), kBlack);
}

TEST_F(SdlRender, TintTakesRedFromTheLowByteAndAlphaBlends) {
    // The sprite is white so that multiplying by the tint leaves exactly the tint's own colour.
    const rt::SpriteId s = dir.sprite(assets, "spr_white", strip(4, 4, {kWhite}, kWhite), 1);
    struct Case {
        int tint;
        double alpha;
        int r, g, b;
    };
    // Over black, alpha only scales the colour: 255 * 0.5 is about 128 and 255 * 0.25 about 64.
    // The mixed tint (255, 128, 0) has a different value in each channel, so a swap of any two
    // would show.
    for (const Case& k : {Case{kRedC, 1, 255, 0, 0}, Case{kGreenC, 1, 0, 255, 0}, Case{kBlueC, 1, 0, 0, 255},
                          Case{rt::make_color(255, 128, 0), 1, 255, 128, 0},
                          Case{rt::c_white, 0.5, 128, 128, 128}, Case{kRedC, 0.25, 64, 0, 0}}) {
        rt::SpriteCommand c;
        c.sprite = s;
        c.x = 2;
        c.y = 2;
        c.tint = k.tint;
        c.alpha = k.alpha;
        // The sprite covers 2..5 both ways, so (3, 3) lies inside it and away from its edges.
        const auto p = frame(10, 10, [&] { r.sprite(c); }).at(3, 3);
        EXPECT_NEAR(sdltest::red_of(p), k.r, 1) << std::hex << k.tint << " " << k.alpha;
        EXPECT_NEAR(sdltest::green_of(p), k.g, 1) << std::hex << k.tint << " " << k.alpha;
        EXPECT_NEAR(sdltest::blue_of(p), k.b, 1) << std::hex << k.tint << " " << k.alpha;
    }
}

TEST_F(SdlRender, RenderTargetDrawsBackWholeInPartAndScaled) {
    const rt::SurfaceId t = r.create_surface(10, 10);
    ASSERT_TRUE(r.surface_exists(t));
    Image img = frame(40, 40, [&] {
        // Until the matching pop, drawing goes to the target in the target's own coordinates: the
        // red square fills its pixels 0..4 and green keeps the rest.
        r.push_target(t);
        r.clear(kGreenC, 1);
        r.rect(0, 0, 4, 4, false, kRedC, 1);
        r.pop_target();
        // The four zeros select no part, which draws the whole 10 x 10 target, here onto 5..14 of
        // the frame.
        r.draw_surface(t, 5, 5, 1, 1, 0, 0, 0, 0, rt::c_white, 1);
    });
    EXPECT_EQ(img.at(5, 5), kRed);
    EXPECT_EQ(img.at(9, 9), kRed);
    EXPECT_EQ(img.at(10, 10), kGreen);
    EXPECT_EQ(img.at(14, 14), kGreen);
    EXPECT_EQ(img.at(15, 15), kBlack);
    EXPECT_EQ(img.at(4, 4), kBlack);

    // The target keeps its pixels across frames; a part (the red corner) scaled by 2.
    img = frame(40, 40, [&] { r.draw_surface(t, 20, 20, 2, 2, 0, 0, 5, 5, rt::c_white, 1); });
    // The 5 x 5 part doubled is 10 x 10, hence 20..29. A single green pixel would mean that the
    // part reached past the red corner.
    expect_box(img, 20, 20, 29, 29, kRed, kBlack);

    // Baked into a sprite, the rectangle (3, 3)-(6, 6) shows red and green where the sprite is drawn.
    rt::SpriteInfo info;
    info.width = info.height = 4;
    // This sprite names no file. Its picture comes from bake_sprite below, with the same 4 x 4
    // size as declared here.
    const rt::SpriteId baked = assets.add_sprite(info);
    // Target columns and rows 3 and 4 are red, 5 and 6 green. Drawn at (1, 1), the diagonal is
    // therefore red at 1 and 2 and green at 3 and 4.
    r.bake_sprite(t, 3, 3, 4, 4, baked);
    rt::SpriteCommand c;
    c.sprite = baked;
    c.x = 1;
    c.y = 1;
    img = frame(10, 10, [&] { r.sprite(c); });
    EXPECT_EQ(img.at(1, 1), kRed);
    EXPECT_EQ(img.at(2, 2), kRed);
    EXPECT_EQ(img.at(3, 3), kGreen);
    EXPECT_EQ(img.at(4, 4), kGreen);
    EXPECT_EQ(img.at(5, 5), kBlack);

    // A freed target is gone; drawing it or into it draws nothing.
    r.free_surface(t);
    EXPECT_FALSE(r.surface_exists(t));
    img = frame(10, 10, [&] {
        r.draw_surface(t, 0, 0, 1, 1, 0, 0, 0, 0, rt::c_white, 1);
        // The rectangle that follows must vanish with the missing target and not fall through onto
        // the frame. The pop still pairs with this push.
        r.push_target(t);
        r.rect(0, 0, 9, 9, false, kRedC, 1);
        r.pop_target();
    });
    expect_box(img, 0, 0, -1, -1, kBlack, kBlack);
}

TEST_F(SdlRender, ABakedSpriteKeepsTheStraightColourOfTranslucentDrawing) {
    // A cleared target with, side by side: 50% white, 25% red, opaque blue and nothing.
    const rt::SurfaceId t = r.create_surface(16, 4);
    // The returned picture is not used; the frame is only there to draw into the target.
    frame(4, 4, [&] {
        r.push_target(t);
        // Alpha 0 leaves the target fully transparent, so the strip at x = 12..15 that no
        // rectangle touches stays see-through.
        r.clear(rt::c_black, 0);
        r.rect(0, 0, 3, 3, false, rt::c_white, 0.5);
        r.rect(4, 0, 7, 3, false, kRedC, 0.25);
        r.rect(8, 0, 11, 3, false, kBlueC, 1);
        r.pop_target();
    });
    rt::SpriteInfo info;
    info.width = 16;
    info.height = 4;
    const rt::SpriteId baked = assets.add_sprite(info);
    // If the baked pixels kept colours already multiplied by their alpha, drawing would multiply
    // them again, and 50% white over black would come out near 64 and not 128.
    r.bake_sprite(t, 0, 0, 16, 4, baked);
    rt::SpriteCommand c;
    c.sprite = baked;
    // Drawn with ordinary blending it must look as the rectangles would drawn straight onto the scene:
    // over black and over green.
    struct Case {
        int background;
        int x;
        int r, g, b;
    };
    // The x values 1, 5, 9 and 13 fall one in each strip. Over green, 25% red gives 255 * 0.25 =
    // 64 red and 255 * 0.75 = 191 green.
    for (const Case k :
         {Case{rt::c_black, 1, 128, 128, 128}, Case{rt::c_black, 5, 64, 0, 0},
          Case{rt::c_black, 9, 0, 0, 255}, Case{rt::c_black, 13, 0, 0, 0}, Case{kGreenC, 1, 128, 255, 128},
          Case{kGreenC, 5, 64, 191, 0}, Case{kGreenC, 13, 0, 255, 0}}) {
        const Image img = frame(16, 4, [&] {
            r.rect(0, 0, 15, 3, false, k.background, 1);
            r.sprite(c);
        });
        const auto p = img.at(k.x, 1);
        // The tolerance is 2 because the colour is rounded more than once on its way through the
        // target, the bake and the final blend.
        EXPECT_NEAR(sdltest::red_of(p), k.r, 2) << k.x << " over " << std::hex << k.background;
        EXPECT_NEAR(sdltest::green_of(p), k.g, 2) << k.x << " over " << std::hex << k.background;
        EXPECT_NEAR(sdltest::blue_of(p), k.b, 2) << k.x << " over " << std::hex << k.background;
    }

    // Freed, the sprite draws nothing, and its id stays without an image.
    r.free_sprite(baked);
    assets.remove_sprite(baked);
    // The command still holds the old id, as game code might after deleting a sprite.
    expect_box(frame(16, 4, [&] { r.sprite(c); }), 0, 0, -1, -1, kBlack, kBlack);
    // Freeing a sprite a second time, or an id that was not added here, has to pass quietly.
    r.free_sprite(baked);
    r.free_sprite(12345);
}

TEST_F(SdlRender, NestedTargetsReturnToTheirParent) {
    const rt::SurfaceId outer = r.create_surface(8, 8);
    const rt::SurfaceId inner = r.create_surface(4, 4);
    const Image img = frame(20, 20, [&] {
        r.push_target(outer);
        r.clear(kBlueC, 1);
        r.push_target(inner);
        r.clear(kRedC, 1);
        r.pop_target();
        // After the pop, `outer` is the target again, so the red square lands in its lower right
        // quarter, 4..7, and not on the frame.
        r.draw_surface(inner, 4, 4, 1, 1, 0, 0, 0, 0, rt::c_white, 1);
        r.pop_target();
        r.pop_target(); // one too many: ignored
        // This draw reaches the frame only if the surplus pop left the frame as the current
        // target.
        r.draw_surface(outer, 0, 0, 1, 1, 0, 0, 0, 0, rt::c_white, 1);
    });
    EXPECT_EQ(img.at(0, 0), kBlue);
    EXPECT_EQ(img.at(4, 4), kRed);
    EXPECT_EQ(img.at(7, 7), kRed);
    EXPECT_EQ(img.at(8, 8), kBlack);
}

TEST_F(SdlRender, TiledThroughMaskColoursOnlyOpaqueMaskPixels) {
    // Mask 8 x 8: the left half opaque, one half-transparent column, the rest clear.
    Image mask(8, 8);
    // Placed at (10, 10), the mask is opaque over x = 10..13, half transparent at 14 and clear
    // over 15..17.
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 4; ++x)
            mask.set(x, y, kWhite);
        mask.set(4, y, platform::argb(128, 255, 255, 255));
    }
    const rt::SpriteId m = dir.sprite(assets, "spr_mask", mask, 1);
    // Tile 3 x 3: green with a red corner, so the lattice's offset shows.
    const rt::SpriteId tile = dir.sprite(assets, "spr_tile", strip(3, 3, {kGreen}, kRed), 1);
    // The tile lattice starts at (11, 10) and the mask at (10, 10). The one pixel shift shows that
    // the two positions are applied independently.
    const Image img =
        frame(30, 30, [&] { r.tiled_through_mask(tile, 0, 11, 10, m, 0, 10, 10, rt::c_white, 1); });
    // Tiles start at x = 11 + 3k and y = 10 + 3k.
    EXPECT_EQ(img.at(11, 10), kRed);
    EXPECT_EQ(img.at(11, 13), kRed);
    EXPECT_EQ(img.at(10, 10), kGreen); // the tile left of x = 11, wrapped
    EXPECT_EQ(img.at(12, 10), kGreen);
    EXPECT_EQ(img.at(13, 17), kGreen);
    // x = 14 is the first column of a tile, but y = 12 is its third row, so the sample is green
    // and not the red corner.
    EXPECT_NEAR(sdltest::green_of(img.at(14, 12)), 128, 2); // the half-transparent column
    // Columns 15..17 are still inside the mask's box, so this also checks that its clear pixels
    // let no tile through.
    for (int y = 0; y < 30; ++y) {
        for (int x = 15; x < 30; ++x)
            ASSERT_EQ(img.at(x, y), kBlack) << x << "," << y;
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(img.at(x, y), kBlack) << x << "," << y;
    }
    EXPECT_EQ(img.at(12, 9), kBlack);
    EXPECT_EQ(img.at(12, 18), kBlack);

    // Tinted and faded like any sprite.
    const auto p = frame(30, 30, [&] {
                       // Green times this tint stays green, and the alpha of 0.5 halves it to
                       // about 128 over black.
                       r.tiled_through_mask(tile, 0, 11, 10, m, 0, 10, 10, rt::make_color(0, 255, 255), 0.5);
                   }).at(12, 11);
    EXPECT_NEAR(sdltest::red_of(p), 0, 1);
    EXPECT_NEAR(sdltest::green_of(p), 128, 2);
    EXPECT_NEAR(sdltest::blue_of(p), 0, 1);
}

TEST_F(SdlRender, CameraMapsTheRoomOntoTheFrame) {
    const Image img = frame(40, 30, [&] {
        // Replaces the view that frame() has set. Showing 20 x 15 units on 40 x 30 pixels makes
        // each unit two pixels wide and high.
        r.set_view({100, 100, 20, 15}); // twice the size
        // Two units each way, since the corners are inclusive, so it fills pixels 0..3. The single
        // unit at 110 starts at (110 - 100) * 2 = 20 and fills 20..21.
        r.rect(100, 100, 101, 101, false, kRedC, 1);
        r.rect(110, 110, 110, 110, false, kGreenC, 1);
    });
    EXPECT_EQ(img.at(0, 0), kRed);
    EXPECT_EQ(img.at(3, 3), kRed);
    EXPECT_EQ(img.at(4, 4), kBlack);
    EXPECT_EQ(img.at(20, 20), kGreen);
    EXPECT_EQ(img.at(21, 21), kGreen);
    EXPECT_EQ(img.at(22, 22), kBlack);
}

TEST_F(SdlRender, ShapesStayInsideTheirBounds) {
    // With radius 8, (20, 14) is 6 from the centre and inside, while (13, 13) is about 9.9 away
    // and outside, though within the bounding box.
    Image img = frame(40, 40, [&] { r.circle(20, 20, 8, false, kRedC, 1); });
    EXPECT_EQ(img.at(20, 20), kRed);
    EXPECT_EQ(img.at(20, 14), kRed);
    EXPECT_EQ(img.at(20, 30), kBlack);
    EXPECT_EQ(img.at(13, 13), kBlack); // the corner of the box around it

    // A width of 4 centred on y = 10 reaches about two pixels each way. Rows 8 and 11 must be
    // painted, 6 and 13 not; the rows between are left open to rounding.
    img = frame(40, 40, [&] { r.line(5, 10, 35, 10, 4, kGreenC, 1); });
    EXPECT_EQ(img.at(20, 8), kGreen);
    EXPECT_EQ(img.at(20, 11), kGreen);
    EXPECT_EQ(img.at(20, 13), kBlack);
    EXPECT_EQ(img.at(20, 6), kBlack);

    std::vector<rt::Vertex> tri(3);
    tri[0] = {0, 0, 0, 0, kBlueC, 1};
    tri[1] = {20, 0, 0, 0, kBlueC, 1};
    tri[2] = {0, 20, 0, 0, kBlueC, 1};
    // The long side runs along x + y = 20, so (2, 2) is inside and (15, 15), though within the
    // bounding box, is beyond it.
    img = frame(40, 40, [&] { r.triangles(rt::kNone, 0, tri); });
    EXPECT_EQ(img.at(2, 2), kBlue);
    EXPECT_EQ(img.at(15, 15), kBlack);
}

TEST_F(SdlRender, BadInputDrawsNothing) {
    const Image img = frame(20, 20, [&] {
        r.rect(std::nan(""), 0, 5, 5, false, kRedC, 1);
        r.rect(0, 0, 5, 5, false, kRedC, 0);
        // This line would cross the frame diagonally, yet it is expected to be dropped whole and
        // not clipped.
        r.line(0, 0, 1e30, 1e30, 3, kRedC, 1);
        rt::SpriteCommand c;
        c.sprite = 12345;
        r.sprite(c);
        r.draw_surface(999, 0, 0, 1, 1, 0, 0, 0, 0, rt::c_white, 1);
        // Two vertices are one short of a triangle.
        r.triangles(rt::kNone, 0, std::vector<rt::Vertex>(2));
    });
    expect_box(img, 0, 0, -1, -1, kBlack, kBlack);
    // A sprite whose file is missing is reported once and draws nothing.
    rt::SpriteInfo info;
    info.name = "spr_missing";
    info.file = "spr_missing.png";
    info.width = info.height = 4;
    rt::SpriteCommand c;
    c.sprite = assets.add_sprite(info);
    (void)frame(8, 8, [&] {
        // Drawn twice so that a second report of the same missing file would raise the count
        // below.
        r.sprite(c);
        r.sprite(c);
    });
    // The renderer is the one used above, so a count of one also shows that the earlier bad calls
    // reported nothing.
    ASSERT_EQ(r.problems().size(), 1u);
    EXPECT_NE(r.problems()[0].find("spr_missing.png"), std::string::npos);
}

TEST_F(SdlRender, TextIsDrawnInsideItsMeasuredBoxAndCached) {
    // Without a font there is nothing to measure or draw, so the test is skipped and not failed.
    if (!sdltest::add_any_font(dir, assets, sdl)) GTEST_SKIP() << "no font to draw with";

    const rt::TextSize size = r.measure(0, "HIH");
    ASSERT_GT(size.width, 10);
    rt::TextCommand t;
    t.font = 0;
    t.text = "HIH";
    t.x = 5;
    t.y = 5;
    t.color = kRedC;
    const Image img = frame(80, 40, [&] { r.text(t); });
    int inside = 0, outside = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            if (img.at(x, y) == kBlack) continue;
            // Smoothed glyph edges over black may be a darker red, but red text must never bring
            // in green.
            EXPECT_EQ(sdltest::green_of(img.at(x, y)), 0);
            const bool in = x >= 5 && x < 5 + size.width && y >= 5 && y < 5 + size.height;
            ++(in ? inside : outside);
        }
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);

    (void)frame(80, 40, [&] {
        // Each number is a new line of text, so one frame asks for 500 different entries and the
        // cache has to hold its limit.
        for (int i = 0; i < 500; ++i) {
            const std::string s = std::to_string(i);
            t.text = s;
            r.text(t);
        }
    });
    EXPECT_LE(r.cached_text_lines(), platform::SdlRenderer::kTextCacheLines);
}

TEST_F(SdlRender, ScreenshotOfAStepIsTheViewAtItsOwnSize) {
    rt::Context ctx(sdl.platform(), rt::Settings(), dir.files());
    // A returned value means failure. This moves the renderer from the fixture's assets to those
    // of the context, which draws from here on.
    ASSERT_FALSE(sdl.attach(ctx.assets, ctx.files).has_value());
    ctx.set_surface_size(522, 928);
    rt::RoomDef& room = ctx.rooms.declare("rm_shot");
    room.width = 522;
    room.height = 928;
    room.background_color = rt::make_color(0, 0, 255);
    const auto path = dir.root() / "shot.png";
    // The hook runs inside ctx.step(), so the picture is saved while the step's drawing is still
    // current.
    ctx.after_draw = [&](rt::Context&) { EXPECT_TRUE(sdl.save_png(path.string())); };
    ctx.start("rm_shot");
    ctx.step();
    const auto shot = platform::load_png(path);
    // Also catches a hook that never ran, since then there would be no file to load.
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->width, 522);
    EXPECT_EQ(shot->height, 928);
    EXPECT_EQ(shot->at(0, 0), kBlue);
    // The last pixel of a 522 x 928 picture; blue here means the background reaches the far
    // corner.
    EXPECT_EQ(shot->at(521, 927), kBlue);
}

} // namespace
