// Pixel checks of the toolkit's drawing routines on the software renderer.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/image_file.h"
#include "support/ui_sdl_rig.h"
#include "ui/drawing.h"

namespace {

using platform::Image;
using uitest::SdlUiRig;

// The image's pixel composited over opaque black, as the frame shows it.
std::uint32_t over_black(std::uint32_t p) {
    const int a = static_cast<int>(p >> 24);
    auto ch = [&](int shift) { return (static_cast<int>((p >> shift) & 0xFF) * a + 127) / 255; };
    return platform::argb(255, ch(16), ch(8), ch(0));
}

bool near(std::uint32_t a, std::uint32_t b, int tolerance = 3) {
    for (int shift : {0, 8, 16, 24})
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) >
            tolerance)
            return false;
    return true;
}

// Counts the pixels of `frame` in the block at (fx, fy) that differ from the image's block at (ix, iy).
int block_differences(const Image& frame, int fx, int fy, const Image& image, int ix, int iy, int w, int h) {
    int wrong = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!near(frame.at(fx + x, fy + y), over_black(image.at(ix + x, iy + y)))) ++wrong;
    return wrong;
}

Image sprite_image(const char* name, int frame_width, int frame) {
    auto strip =
        platform::load_png(std::filesystem::path(TB_DATA_DIR) / "sprites" / (std::string(name) + ".png"));
    EXPECT_TRUE(strip.has_value()) << name;
    Image out(frame_width, strip ? strip->height : 0);
    if (!strip) return out;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < frame_width; ++x)
            out.set(x, y, strip->at(frame * frame_width + x, y));
    return out;
}

TEST(UiPixels, ANineSliceTheSizeOfItsImageReproducesIt) {
    SdlUiRig r;
    const rt::SpriteId window = r.c().assets.sprite("spr_dialog_window");
    const Image shown = r.frame(160, 160, rt::c_black, [&] {
        draw_sprite_rectangle(r.c(), window, 0, 10, 20, 137, 147, 38, 38, 38, 38);
    });
    const Image image = sprite_image("spr_dialog_window", 128, 0);
    EXPECT_EQ(block_differences(shown, 10, 20, image, 0, 0, 128, 128), 0);
}

TEST(UiPixels, AStretchedNineSliceKeepsItsCornersAndIsWidthPlusOneWide) {
    SdlUiRig r;
    const rt::SpriteId window = r.c().assets.sprite("spr_button_window"); // 64 x 64, margin 15
    const Image shown = r.frame(260, 160, rt::c_black, [&] {
        draw_sprite_rectangle(r.c(), window, 2, 10, 10, 210, 110, 15, 15, 15, 15);
    });
    const Image image = sprite_image("spr_button_window", 64, 2);
    EXPECT_EQ(block_differences(shown, 10, 10, image, 0, 0, 15, 15), 0);    // top-left
    EXPECT_EQ(block_differences(shown, 196, 10, image, 49, 0, 15, 15), 0);  // top-right, ending at column 210
    EXPECT_EQ(block_differences(shown, 196, 96, image, 49, 49, 15, 15), 0); // bottom-right, ending at row 110
    EXPECT_EQ(block_differences(shown, 10, 96, image, 0, 49, 15, 15), 0);   // bottom-left
    // Nothing beyond the far edge.
    for (int y = 0; y < 160; ++y)
        EXPECT_EQ(shown.at(211, y), platform::argb(255, 0, 0, 0)) << y;
}

TEST(UiPixels, OutlinedTextBreaksAtHashesAndLeavesTheColour) {
    SdlUiRig r;
    rt::Context& c = r.c();
    const int red = rt::make_color(255, 0, 0);
    const Image shown = r.frame(200, 120, rt::make_color(0, 0, 128), [&] {
        c.draw.set_font(c.assets.font("fnt_title_small"));
        c.draw.set_color(red);
        draw_text_outline(c, 10, 10, "HH#HH", 2, rt::c_black);
        c.draw.rect(150, 10, 170, 30, false); // in whatever colour the call left
    });
    EXPECT_EQ(shown.at(160, 20), platform::argb(255, 255, 0, 0));
    // Red ink on two separate line bands, and black shadow beside it.
    const double line = c.platform.renderer->line_height(c.assets.font("fnt_title_small"));
    auto red_in_rows = [&](int top, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < 140; ++x)
                n += shown.at(x, y) == platform::argb(255, 255, 0, 0) ? 1 : 0;
        return n;
    };
    EXPECT_GT(red_in_rows(10, 10 + static_cast<int>(line)), 20);
    EXPECT_GT(red_in_rows(10 + static_cast<int>(line), 10 + static_cast<int>(2 * line)), 20);
    int shadow = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 140; ++x)
            shadow += shown.at(x, y) == platform::argb(255, 0, 0, 0) ? 1 : 0;
    EXPECT_GT(shadow, 10);
}

TEST(UiPixels, ABakedWindowShowsTheStretchedFrame) {
    SdlUiRig r;
    rt::Context& c = r.c();
    rt::SpriteId baked = rt::kNone;
    r.frame(10, 10, rt::c_black,
            [&] { baked = scr_createWindowSprite(c, c.assets.sprite("spr_button_window"), 0, 120, 64); });
    const Image direct = r.frame(200, 100, rt::c_black, [&] {
        draw_sprite_rectangle(c, c.assets.sprite("spr_button_window"), 0, 0, 0, 120, 64, 15, 15, 15, 15);
    });
    const Image via_sprite = r.frame(200, 100, rt::c_black, [&] { c.draw.sprite(baked, 0, 0, 0); });
    // Every pixel, the translucent glow and the rounded corners' soft edges too: baking must not darken
    // them by applying their alpha a second time.
    int wrong = 0, translucent = 0;
    const Image image = sprite_image("spr_button_window", 64, 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 120; ++x) {
            wrong += near(direct.at(x, y), via_sprite.at(x, y)) ? 0 : 1;
            if (x < 15 && y < 15) {
                const int a = static_cast<int>(image.at(x, y) >> 24);
                translucent += a > 0 && a < 200 ? 1 : 0;
            }
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(translucent, 10); // the corner compared above does have soft pixels
    EXPECT_EQ(via_sprite.at(121, 30), platform::argb(255, 0, 0, 0));
}

} // namespace
