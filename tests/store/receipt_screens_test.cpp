// A screenshot of the purchase receipt on the software renderer: the Ultimate Pack's thank-you box over a
// level at 522 wide, with its wide picture.
//
// Every run plays the scene and checks the frame; with TB_SCREENS_DIR set the frame is also written
// there as a PNG file (docs/screens/receipt_522.png).
#include <gtest/gtest.h>

#include <cstdint>

#include "core/net/dispatch.h"
#include "core/state/globals.h"
#include "support/level_screens.h"
#include "ui/obj_modal_dialog.h"

namespace {

TEST(ReceiptScreens, TheReceiptShowsItsTextsAndTheWidePicture) {
    test::SdlTestClient s("screen=522x928", true);
    test::boot_level_screens(s, 4);
    rt::Context& c = s.c();
    s.g().playerClassID = "beta";
    test::start_level_screen(s, 35);
    ASSERT_TRUE(run_script_command(c, {"bhv_purchReceipt", "1"}));
    s.run_until(c.step_number() + 3);
    auto* box = c.world.first_as<obj_modal_dialog>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->things_stretch, 128);
    const platform::Image frame = s.frame();
    // The picture box lies at the top right, 128 wide: most of its pixels are the picture's, not black.
    const int right = static_cast<int>(box->x + box->width) - 10, top = static_cast<int>(box->y) + 32;
    int lit = 0;
    for (int y = top; y < top + 64; ++y)
        for (int x = right - 128; x < right; ++x)
            lit += (frame.at(x, y) & 0xFFFFFF) != 0 ? 1 : 0;
    EXPECT_GT(lit, 128 * 64 / 2);
    EXPECT_TRUE(s.renderer().problems().empty());
    EXPECT_TRUE(s.save_screen("receipt_522"));
}

} // namespace
