// The lane burst's hexagon as it reaches the renderer.
#include <gtest/gtest.h>

#include "battle/ships/input/gfx_draw_hex.h"
#include "battle/ships/input/hex_shape.h"
#include "support/frame_calls.h"
#include "support/test_client.h"

namespace {

TEST(DrawHex, SixLinesFourWideJoinTheCornersInTheCurrentColourAndAlpha) {
    test::TestClient t;
    auto& renderer = t.platform().renderer;
    renderer.begin_frame(696, 928, 0);
    // The hexagon takes its colour and alpha from the draw state, so both are set before the call,
    // and all of it happens inside an open frame so that the lines are recorded.
    t.c().draw.set_color(0xFBFFBD);
    t.c().draw.set_alpha(0.25);
    gfx_drawHex(t.c(), 300, 660, 50);
    renderer.end_frame();

    const test::Calls lines = test::calls_of_kind(renderer.frame(), platform::DrawCall::Kind::Line);
    ASSERT_EQ(lines.size(), 6u);
    const auto corners = hex_corners(300, 660, 50);
    for (std::size_t k = 0; k < 6; ++k) {
        const HexCorner& from = corners[k];
        // The remainder closes the ring: the line from corner 5 runs back to corner 0.
        const HexCorner& to = corners[(k + 1) % 6];
        EXPECT_EQ(lines[k]->x, from.x) << k;
        EXPECT_EQ(lines[k]->y, from.y) << k;
        EXPECT_EQ(lines[k]->x2, to.x) << k;
        EXPECT_EQ(lines[k]->y2, to.y) << k;
        // A line call carries its width in xscale.
        EXPECT_EQ(lines[k]->xscale, kHexLineWidth) << k;
        EXPECT_EQ(lines[k]->color, 0xFBFFBD) << k;
        EXPECT_EQ(lines[k]->alpha, 0.25) << k;
    }
    EXPECT_GT(corners[0].y, 660); // the first corner, at 60 degrees, lies below the centre
}

} // namespace
