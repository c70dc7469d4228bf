// The developer ruler: the measure of a drag, on the screen and on the clipboard.
#include <gtest/gtest.h>

#include "support/ui_rig.h"
#include "ui/obj_ui_ruler.h"

namespace {

using uitest::Recorder;
using uitest::UiRig;

// The measure is the pointer's position minus the point of the press, with its sign: (130, 180)
// from (100, 200) reads 30x-20.
TEST(Ruler, ADragIsMeasuredAndPutOnTheClipboard) {
    UiRig r;
    auto* ruler = r.make<obj_ui_ruler>("obj_ui_ruler", 0, 0);
    EXPECT_EQ(ruler->depth, -1000);
    r.step();
    EXPECT_TRUE(r.platform().renderer.drew_text("0x0")); // a zero-length line at the origin
    r.down(100, 200);
    r.step();
    r.move(130, 180);
    r.step();
    EXPECT_EQ(ruler->upped, 1);
    EXPECT_TRUE(r.platform().renderer.drew_text("30x-20"));
    r.move(160, 150);
    r.step();
    r.up(160, 150);
    r.step();
    EXPECT_EQ(ruler->upped, 0);
    // The clipboard gets the final measure with two slashes in front, while the label on the
    // screen goes without them and stands at the point of the press.
    EXPECT_EQ(r.platform().clipboard.text(), "//60x-50");
    const auto* label = r.platform().renderer.find_text("60x-50");
    ASSERT_NE(label, nullptr);
    EXPECT_DOUBLE_EQ(label->x, 100);
    EXPECT_DOUBLE_EQ(label->y, 200);
}

// The ruler lies at depth -1000 over everything made here, yet the button and the tap must work as
// if it were absent.
TEST(Ruler, TakesNoPartInInput) {
    UiRig r;
    r.make<obj_ui_ruler>("obj_ui_ruler", 0, 0);
    auto* target = r.make<Recorder>("test_recorder", 0, 0);
    auto* b = r.make<obj_kd_button>("obj_kd_button", 10, 10);
    b->width = 100;
    b->height = 40;
    b->the_object = target->id();
    r.click(20, 20);
    // Extra steps, so that a late or repeated call from the button would be counted too.
    r.step(8);
    EXPECT_EQ(target->calls.size(), 1u);
    EXPECT_EQ(target->taps, 1);
}

} // namespace
