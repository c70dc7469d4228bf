// The nine-slice window, window baking and outlined text, as the commands that reach the renderer.
#include <gtest/gtest.h>

#include "support/frame_calls.h"
#include "support/ui_rig.h"
#include "ui/drawing.h"

namespace {

using platform::DrawCall;
using uitest::UiRig;

// Pairs a running rig with short ways to its context and renderer. The rig has to stay the first
// member: members are initialised in the order they are declared, and both references are taken
// from it.
struct Drawn {
    UiRig r;
    rt::Context& c = r.c();
    platform::RecordingRenderer& rec = r.platform().renderer;
    // The drawing state carries over from the last handler that ran; these tests start from the default.
    Drawn() { c.draw.reset_state(); }
    // Runs `draw` as one frame of its own and returns its commands.
    template <class F> std::vector<DrawCall> frame(F&& draw) {
        // Each call starts a new frame, so the commands returned are those of this one drawing and
        // nothing left from an earlier one. That is what lets a test compare several drawings in a
        // row and expect an empty list.
        rec.begin_frame(696, 928, 0);
        draw();
        rec.end_frame();
        return rec.frame();
    }
};

// The area the sprite parts of a frame cover.
test::Cover cover_of(const std::vector<DrawCall>& calls) {
    // Other kinds of command are dropped first, so that text or triangles cannot widen the
    // measured area.
    return test::cover_of(test::calls_of_kind(calls, DrawCall::Kind::Sprite));
}

// Both corners count as part of the rectangle, so 10 to 137 is 128 pixels and so is 20 to 147, the
// size of the image. Each of the nine pieces must then land at the same offset it was cut from, at
// scale 1.
TEST(NineSlice, ARectangleTheSizeOfTheImageDrawsItUnscaled) {
    Drawn d;
    const rt::SpriteId window = d.c.assets.sprite("spr_dialog_window"); // 128 x 128, margin 38
    const auto calls =
        d.frame([&] { draw_sprite_rectangle(d.c, window, 0, 10, 20, 137, 147, 38, 38, 38, 38); });
    ASSERT_EQ(calls.size(), 9u);
    for (const auto& call : calls) {
        EXPECT_DOUBLE_EQ(call.xscale, 1);
        EXPECT_DOUBLE_EQ(call.yscale, 1);
        EXPECT_DOUBLE_EQ(call.x - 10, call.part_left);
        EXPECT_DOUBLE_EQ(call.y - 20, call.part_top);
        EXPECT_DOUBLE_EQ(call.alpha, 1);
        EXPECT_EQ(call.color, rt::c_white);
    }
}

TEST(NineSlice, AStretchedWindowKeepsItsCornersAndCoversBothEdges) {
    Drawn d;
    const rt::SpriteId window = d.c.assets.sprite("spr_button_window"); // 64 x 64
    d.c.draw.set_alpha(0.5); // a dimmed widget's frame stays opaque
    const auto calls =
        d.frame([&] { draw_sprite_rectangle(d.c, window, 3, 0, 0, 300, 200, 15, 15, 15, 15); });
    ASSERT_EQ(calls.size(), 9u);
    const test::Cover k = cover_of(calls);
    EXPECT_DOUBLE_EQ(k.left, 0);
    // With inclusive corners, 0 to 300 is 301 pixels wide and 0 to 200 is 201 high. Leaving out
    // the extra pixel would leave a gap along the right and bottom edges.
    EXPECT_DOUBLE_EQ(k.right, 301); // both corners inclusive
    EXPECT_DOUBLE_EQ(k.bottom, 201);
    // Pieces come row by row from the top left, so index 8 is the bottom right corner and index 4
    // the centre. The corner starts at 301 - 15 = 286 and 201 - 15 = 186, and is cut from the
    // image at 64 - 15 = 49.
    const DrawCall& far_corner = calls[8];
    EXPECT_DOUBLE_EQ(far_corner.x, 286);
    EXPECT_DOUBLE_EQ(far_corner.y, 186);
    EXPECT_DOUBLE_EQ(far_corner.xscale, 1);
    EXPECT_DOUBLE_EQ(far_corner.part_left, 49);
    const DrawCall& centre = calls[4];
    // The centre fills the space between the corners, 286 - 15 = 271 pixels, from the 64 - 2 * 15
    // = 34 pixels the image has there, a scale of about 7.97.
    EXPECT_DOUBLE_EQ(centre.xscale, (286.0 - 15) / 34);
    for (const auto& call : calls) {
        EXPECT_EQ(call.frame, 3);
        EXPECT_DOUBLE_EQ(call.alpha, 1);
    }
}

// From 100 to 119 there are 20 pixels, but the two margins ask for 30. Each side is cut down to
// 10, and the middle column, which would have a negative width and so appear mirrored, is left
// out. Two columns in three rows give the six calls.
TEST(NineSlice, ARectangleSmallerThanItsMarginsClipsTheCornersAndNeverMirrors) {
    Drawn d;
    const rt::SpriteId window = d.c.assets.sprite("spr_button_window");
    const auto calls =
        d.frame([&] { draw_sprite_rectangle(d.c, window, 0, 100, 100, 119, 200, 15, 15, 15, 15); });
    ASSERT_EQ(calls.size(), 6u); // two columns of corners and edges, no stretched middle column
    for (const auto& call : calls)
        EXPECT_GT(call.xscale, 0);
    const test::Cover k = cover_of(calls);
    EXPECT_DOUBLE_EQ(k.left, 100);
    EXPECT_DOUBLE_EQ(k.right, 120);
    EXPECT_DOUBLE_EQ(calls[0].part_width, 10);
    // The right corner loses its inner part and keeps its outer edge: its last 10 pixels start at
    // 64 - 10 = 54 in the image and are drawn from 110.
    EXPECT_DOUBLE_EQ(calls[1].part_left, 54);
    EXPECT_DOUBLE_EQ(calls[1].x, 110);
    // Nothing at all for an empty or inverted rectangle, nor for a missing image.
    EXPECT_TRUE(
        d.frame([&] { draw_sprite_rectangle(d.c, window, 0, 100, 100, 90, 200, 15, 15, 15, 15); }).empty());
    EXPECT_TRUE(
        d.frame([&] { draw_sprite_rectangle(d.c, rt::kNone, 0, 0, 0, 90, 90, 15, 15, 15, 15); }).empty());
}

// A window needs room for three margins in each direction. With a margin of 17 that is 51, so 58
// passes as it is, while 50 x 80 becomes 51 x 80: only the side that is too short is raised.
TEST(WindowBaking, MakesASpriteOfTheSizeAndRaisesTooSmallOnes) {
    Drawn d;
    const rt::SpriteId large = d.c.assets.sprite("spr_large_button_window"); // margin 17
    const rt::SpriteId baked = scr_createWindowSprite(d.c, large, 1, 58, 58);
    const rt::SpriteInfo* info = d.c.assets.sprite_info(baked);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->width, 58);
    EXPECT_EQ(info->height, 58);
    EXPECT_DOUBLE_EQ(info->origin_x, 0);
    // This has to be checked before the next bake, which does leave the message in the trace.
    EXPECT_FALSE(d.c.trace.contains("incorrect patch_size"));
    const rt::SpriteInfo* raised = d.c.assets.sprite_info(scr_createWindowSprite(d.c, large, 0, 50, 80));
    ASSERT_NE(raised, nullptr);
    EXPECT_EQ(raised->width, 51);
    EXPECT_EQ(raised->height, 80);
    EXPECT_TRUE(d.c.trace.contains("incorrect patch_size, see scr_createWindow: 50 x 80"));
    const rt::SpriteInfo* tag =
        d.c.assets.sprite_info(scr_createWindowSprite(d.c, d.c.assets.sprite("spr_tag_window"), 0, 10, 10));
    // The minimum depends on the window image: the tag window raises 10 to 30, not to 51.
    EXPECT_EQ(tag->width, 30);
}

TEST(OutlinedText, DrawsAShadowThenTheTextLeavesTheColourAndBreaksAtHashes) {
    Drawn d;
    d.c.draw.set_font(d.c.assets.font("fnt_text_small"));
    d.c.draw.set_color(rt::make_color(10, 200, 30));
    // Two lines, each drawn as shadow and as text, make four calls, with both shadow lines before
    // the first text line. The shadow is moved diagonally by a distance of 2, which is 2 * 0.7071
    // = 1.414 along each axis, hence 41.414 and 61.414.
    const auto calls = d.frame([&] { draw_text_outline(d.c, 40, 60, "first#second", 2, rt::c_black); });
    EXPECT_EQ(d.c.draw.color(), rt::make_color(10, 200, 30));
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].text, "first");
    EXPECT_EQ(calls[1].text, "second");
    EXPECT_EQ(calls[0].color, rt::c_black);
    EXPECT_NEAR(calls[0].x, 41.414, 1e-3);
    EXPECT_NEAR(calls[0].y, 61.414, 1e-3);
    EXPECT_GT(calls[1].y, calls[0].y);
    EXPECT_EQ(calls[2].text, "first");
    EXPECT_EQ(calls[2].color, rt::make_color(10, 200, 30));
    EXPECT_DOUBLE_EQ(calls[2].x, 40);
    EXPECT_DOUBLE_EQ(calls[2].y, 60);
}

TEST(OutlinedText, TheWrappedFormKeepsItsLineSeparation) {
    Drawn d;
    d.c.draw.set_font(d.c.assets.font("fnt_text_small"));
    const auto calls = d.frame([&] {
        draw_text_outline_ext(d.c, 0, 100, "one two three four five six seven", 4, rt::c_black, 24, 120);
    });
    ASSERT_GE(calls.size(), 4u);
    // The first half of the calls are shadows and the second half text, so calls[lines] is the
    // first text line. The check for at least four calls above keeps the index lines + 1 within
    // the list.
    const std::size_t lines = calls.size() / 2;
    EXPECT_GT(lines, 1u);
    // A distance of 4 along the diagonal is 4 * 0.7071 = 2.828 on each axis.
    EXPECT_NEAR(calls[0].x, 2.828, 1e-3);
    EXPECT_DOUBLE_EQ(calls[lines + 1].y - calls[lines].y, 24);
}

TEST(RotatedPanel, DrawsTheTextureOnAQuadAndLeavesTheColourWhite) {
    Drawn d;
    // Black is set first so that the white found at the end can only come from the panel drawing.
    // Callers that need their own colour afterwards have to set it again.
    d.c.draw.set_color(rt::c_black);
    const auto calls =
        d.frame([&] { drawRotatedPanel(d.c, d.c.assets.sprite("spr_dialog_window"), 300, 100, 40, 200); });
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, DrawCall::Kind::Triangles);
    EXPECT_DOUBLE_EQ(calls[0].x2, 6);
    EXPECT_EQ(d.c.draw.color(), rt::c_white);
}

} // namespace
