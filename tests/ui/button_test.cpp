// The button family: what a press counts for, when the action arrives and what the button shows.
#include <gtest/gtest.h>

#include "support/frame_calls.h"
#include "support/ui_rig.h"
#include "ui/obj_kd_button_toggle.h"
#include "ui/obj_modal_dialog.h"

namespace {

using uitest::CountingPanel;
using uitest::Recorder;
using uitest::UiRig;

// Puts a recording target and one button on a fresh rig. The button covers x from 100 and y from
// 200, 120 wide and 50 high, and sends "buy" to the target, so a test can press at 110, 210 and
// read what arrived and when.
struct Fixture {
    // The members must stay in this order, because they are initialised as declared: the target is
    // made through the rig, and make_button reads the target's id.
    UiRig r;
    Recorder* target = r.make<Recorder>("test_recorder", 0, 0);
    obj_kd_button* button = make_button(100, 200);

    // The type name decides which member of the family is created, while the pointer returned is
    // always the base button. A test that needs the derived fields has to cast.
    obj_kd_button* make_button(double x, double y, const char* type = "obj_kd_button") {
        auto* b = r.make<obj_kd_button>(type, x, y);
        b->width = 120;
        b->height = 50;
        b->label = "Buy";
        b->action = "buy";
        b->the_object = target->id();
        return b;
    }
    // The frames of the button window drawn in the last frame.
    std::vector<int> drawn_frames() {
        std::vector<int> frames;
        // Calls are picked by the button's sprite alone, so another button drawn with the same
        // window picture would be counted too.
        for (const auto* call : test::sprite_calls(r.platform().renderer.frame(), button->draw_spr))
            frames.push_back(call->frame);
        return frames;
    }
};

// Follows one press through its whole course. The look and the click count change in the step of
// the press, the action arrives seven steps later, and the normal look returns ten steps after
// that.
TEST(Button, DeliversSevenStepsAfterThePressAndShowsItsFramesOnTime) {
    Fixture f;
    f.r.down(110, 210);
    // Read before the step runs, so it is the number of the step in which the press is handled.
    const long long pressed = f.r.now();
    f.r.step();
    f.r.up(110, 210);
    EXPECT_EQ(f.button->draw_style, 1);
    EXPECT_EQ(f.button->draw_index, 1);
    ASSERT_FALSE(f.drawn_frames().empty());
    for (int frame : f.drawn_frames())
        EXPECT_EQ(frame, 1);
    EXPECT_EQ(f.r.clicks(), 1);

    // With the step above, this makes seven steps, pressed to pressed + 6. The action is due in
    // the next one, at pressed + 7.
    f.r.step(6);
    EXPECT_TRUE(f.target->calls.empty());
    f.r.step();
    ASSERT_EQ(f.target->calls.size(), 1u);
    EXPECT_EQ(f.target->calls[0], "op5 buy");
    EXPECT_EQ(f.target->callers[0], f.button->id());
    EXPECT_EQ(f.target->steps[0], pressed + 7);

    // The released look returns 10 steps after the delivery.
    f.r.step(9);
    EXPECT_EQ(f.button->draw_style, 1);
    f.r.step();
    EXPECT_EQ(f.button->draw_style, 0);
    EXPECT_EQ(f.button->draw_index, 0);
    for (int frame : f.drawn_frames())
        EXPECT_EQ(frame, 0);
    // Runs well past the release to show that the action is not delivered a second time.
    f.r.step(30);
    EXPECT_EQ(f.target->calls.size(), 1u);
}

TEST(Button, PressRectangleIsHalfOpen) {
    struct Case {
        double x, y;
        bool counts;
    };
    // The left and top edges belong to the button, the right and bottom ones do not. From 100 and
    // a width of 120, x = 219 is the last column inside and 220 is out; from 200 and a height of
    // 50, y = 249 is in and 250 is out.
    for (const Case k : {Case{100, 200, true}, Case{219, 249, true}, Case{220, 210, false},
                         Case{150, 250, false}, Case{99, 210, false}, Case{150, 199, false}}) {
        Fixture f;
        f.r.click(k.x, k.y);
        EXPECT_EQ(f.button->draw_style, k.counts ? 1 : 0) << k.x << "," << k.y;
        // A click takes two steps, so these eight end two steps after the action was due.
        f.r.step(8);
        EXPECT_EQ(f.target->calls.size(), k.counts ? 1u : 0u) << k.x << "," << k.y;
    }
}

TEST(Button, BeforeTheGameStartsOnlyPrenetAndStartupButtonsWork) {
    struct Case {
        int prenet, startup;
        bool works;
    };
    // Either flag alone is enough. With neither, the press leaves no trace at all: no click, no
    // pressed look and no delivery.
    for (const Case k : {Case{0, 0, false}, Case{1, 0, true}, Case{0, 1, true}}) {
        Fixture f;
        f.r.g().start_received = 0;
        f.button->prenet = k.prenet;
        f.button->startup_button = k.startup;
        f.r.click(110, 210);
        EXPECT_EQ(f.r.clicks(), k.works ? 1 : 0);
        EXPECT_EQ(f.button->draw_style, k.works ? 1 : 0);
        f.r.step(8);
        EXPECT_EQ(f.target->calls.size(), k.works ? 1u : 0u);
    }
}

TEST(Button, InvisibleOrDisabledButtonsIgnorePresses) {
    for (int which = 0; which < 2; ++which) {
        Fixture f;
        if (which == 0)
            f.button->visible = false;
        else
            f.button->enabled = 0;
        f.r.click(110, 210);
        f.r.step(8);
        EXPECT_EQ(f.r.clicks(), 0);
        EXPECT_EQ(f.button->draw_style, 0);
        EXPECT_TRUE(f.target->calls.empty());
    }
}

// A new press replaces the delivery still waiting from the one before, so the seven steps are
// counted again from the last press.
TEST(Button, ABurstOfPressesDeliversOnceAfterTheLast) {
    Fixture f;
    f.r.click(110, 210); // pressed in the first of these two steps
    f.r.step(2);
    f.r.down(110, 210);
    // The click took two steps and two more followed, so this press comes four steps after the
    // first. The first action would have been due at second + 3, yet nothing has arrived by second
    // + 6.
    const long long second = f.r.now();
    f.r.step();
    f.r.up(110, 210);
    f.r.step(6);
    EXPECT_TRUE(f.target->calls.empty());
    f.r.step();
    ASSERT_EQ(f.target->calls.size(), 1u);
    EXPECT_EQ(f.target->steps[0], second + 7);
    EXPECT_EQ(f.r.clicks(), 2);
    EXPECT_EQ(f.button->draw_style, 1); // the second press found the pressed look and left it
    f.r.step(20);
    EXPECT_EQ(f.target->calls.size(), 1u);
}

// The point 160, 230 lies in both buttons, in the panel and in the dialog. None of them uses up
// the press: the panel counts its tap and both buttons deliver, the earlier made one first.
TEST(Button, OnePressReachesEveryWidgetUnderIt) {
    Fixture f;
    obj_kd_button* other = f.make_button(150, 220);
    other->action = "other";
    auto* panel = f.r.make<CountingPanel>("test_panel", 0, 150);
    panel->width = 400;
    panel->height = 200;
    auto* dialog = f.r.make<obj_modal_dialog>("obj_modal_dialog", 50, 100);
    dialog->width = 400;
    dialog->height = 400;
    f.r.click(160, 230);
    EXPECT_EQ(panel->taps, 1);
    f.r.step(8);
    ASSERT_EQ(f.target->calls.size(), 2u);
    EXPECT_EQ(f.target->calls[0], "op5 buy");
    EXPECT_EQ(f.target->calls[1], "op5 other");
}

TEST(Button, ATypeTargetReachesEveryInstanceOfIt) {
    Fixture f;
    auto* second = f.r.make<Recorder>("test_recorder", 0, 0);
    // the_object accepts a type as well as an instance id. With a type, one press calls each of
    // the two recorders once.
    f.button->the_object = f.r.c().types.find("test_recorder");
    f.r.click(110, 210);
    f.r.step(8);
    EXPECT_EQ(f.target->calls.size(), 1u);
    EXPECT_EQ(second->calls.size(), 1u);
}

TEST(Button, ADestroyedButtonDropsItsPendingDelivery) {
    Fixture f;
    f.r.click(110, 210);
    f.r.step(2);
    // Four steps have passed since the press, three short of the delivery. The click was already
    // counted and stays counted.
    f.r.c().world.destroy(f.button);
    f.r.step(10);
    EXPECT_TRUE(f.target->calls.empty());
    EXPECT_EQ(f.r.clicks(), 1);
}

TEST(Button, DisabledAtReleaseKeepsThePressedLookUntilEnabled) {
    Fixture f;
    f.r.click(110, 210);
    f.r.step(6); // delivered in the last of these
    ASSERT_EQ(f.target->calls.size(), 1u);
    f.button->enabled = 0;
    // The normal look would be due ten steps after the delivery, well within these 25. A disabled
    // button misses that moment, and catches up within two steps once it is enabled.
    f.r.step(25);
    EXPECT_EQ(f.button->draw_style, 1);
    f.button->enabled = 1;
    f.r.step(2);
    EXPECT_EQ(f.button->draw_style, 0);
}

TEST(Button, WidensToItsLabel) {
    Fixture f;
    f.button->width = 20;
    f.button->label = "A label far wider than twenty units";
    // The timer is set from inside a step and widens the button in the step that follows.
    f.r.in_step([&] { f.button->set_timer(obj_kd_button::kWidenTimer, 1); });
    f.r.step();
    rt::Context& c = f.r.c();
    // The width of a text depends on the current font, so the button's own font has to be chosen
    // before measuring.
    c.draw.set_font(f.button->draw_font);
    EXPECT_DOUBLE_EQ(f.button->width, c.draw.text_width(f.button->label) + 4);
    EXPECT_GT(f.button->width, 100);
    const double wide = f.button->width;
    // Widening again must not add another 4 units: the width is worked out from the label and not
    // from the present width.
    f.r.in_step([&] { f.button->set_timer(obj_kd_button::kWidenTimer, 1); });
    f.r.step();
    EXPECT_DOUBLE_EQ(f.button->width, wide);
}

TEST(Button, ToggleShowsItsStateWhateverIsPressed) {
    Fixture f;
    // make_button returns the base type, and button_state belongs to the toggle.
    auto* toggle = dynamic_cast<obj_kd_button_toggle*>(f.make_button(300, 400, "obj_kd_button_toggle"));
    ASSERT_NE(toggle, nullptr);
    toggle->button_state = 1;
    f.r.step();
    EXPECT_EQ(toggle->draw_style, 1);
    toggle->button_state = 0;
    // A press gives a plain button style 1. The toggle stays at 0 because its look follows
    // button_state, but the press still delivers its action.
    f.r.click(310, 410);
    EXPECT_EQ(toggle->draw_style, 0);
    EXPECT_EQ(toggle->draw_index, 0);
    f.r.step(8);
    EXPECT_EQ(f.target->calls.size(), 1u);
}

TEST(Button, EmptyLabelDrawsTheImageAtItsOwnSizeAndABlankStretchesIt) {
    Fixture f;
    f.button->label = "";
    f.r.step();
    auto parts = f.drawn_frames();
    EXPECT_EQ(parts.size(), 1u);
    // A blank is not an empty label: with it the window is stretched over the button's size in
    // nine pieces, where the empty label draws one.
    f.button->label = " ";
    f.r.step();
    EXPECT_EQ(f.drawn_frames().size(), 9u);
}

TEST(Button, DisabledButtonDimsItsLabelButNotItsFrame) {
    Fixture f;
    f.button->enabled = 0;
    f.r.step();
    const auto* text = f.r.platform().renderer.find_text("Buy");
    ASSERT_NE(text, nullptr);
    EXPECT_DOUBLE_EQ(text->alpha, 0.5);
    // Goes through all sprites of the frame, so the half alpha of the label must not spill over to
    // any of them.
    for (const auto& call : f.r.platform().renderer.frame())
        if (call.kind == platform::DrawCall::Kind::Sprite) {
            EXPECT_DOUBLE_EQ(call.alpha, 1);
        }
}

// Callers are asked for fields by name, so a misspelt or absent name does not fail: text comes
// back empty and a target as 0. Values added with set_extra_text are found in the same way as the
// button's own fields.
TEST(CallerFields, AFieldTheCallerLacksReadsEmpty) {
    Fixture f;
    f.button->uiTextValue = "ARMS";
    f.button->menu_to_open = 42;
    f.button->set_extra_text("product_id", "kd.bx.gems.2");
    EXPECT_EQ(caller_text(f.button, "action"), "buy");
    EXPECT_EQ(caller_text(f.button, "uiTextValue"), "ARMS");
    EXPECT_EQ(caller_text(f.button, "product_id"), "kd.bx.gems.2");
    EXPECT_EQ(caller_text(f.button, "unlockName"), "");
    EXPECT_EQ(caller_text(f.button, "no_such_field"), "");
    EXPECT_EQ(caller_target(f.button, "menu_to_open"), 42);
    EXPECT_EQ(caller_target(f.button, "no_such_field"), 0);
    // A caller that carries no fields at all, and no caller.
    EXPECT_EQ(caller_text(f.target, "action"), "");
    EXPECT_EQ(caller_text(nullptr, "action"), "");
    // A number has no natural empty value, so the caller of caller_number supplies the one to
    // return, here -1.
    EXPECT_EQ(caller_number(nullptr, "enabled", -1), -1);
}

} // namespace
