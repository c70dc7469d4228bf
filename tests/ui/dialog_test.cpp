// Modal and help dialogs: one at a time, their buttons, where OK goes, and the help flags on disk.
#include <gtest/gtest.h>

#include "base/table.h"
#include "support/frame_calls.h"
#include "support/ui_rig.h"
#include "ui/obj_help_dialog.h"
#include "ui/obj_modal_dialog.h"

namespace {

using uitest::Recorder;
using uitest::UiRig;

// Made as an opener makes it: during a step, its fields set in the same step.
obj_modal_dialog* make_dialog(UiRig& r, const char* type = "obj_modal_dialog") {
    // Later expectations are written out from these numbers: the right edge is 16 + 664 = 680 and
    // the bottom edge 228 + 456 = 684. Changing the position or size here means changing them
    // there too.
    auto* d = r.make<obj_modal_dialog>(type, 16, 228);
    d->width = 664;
    d->height = 456;
    d->depth = -100;
    d->title_string = "Generous Mode";
    // The hash is a line break when drawn, so "Everyone gains." becomes the second line, which the
    // drawing test looks up by itself.
    d->body_string = "Share your loot.#Everyone gains.";
    return d;
}

// F needs its default type because a default argument takes no part in template deduction; the
// captureless lambda then converts to that function pointer. The callback runs after the common
// fields are set and still within the opening step. The returned pointer is of use only if the
// callback leaves the dialog alive.
template <class F = void (*)(obj_modal_dialog&)>
obj_modal_dialog* open_dialog(
    UiRig& r, const char* type = "obj_modal_dialog", F&& set = [](obj_modal_dialog&) {}) {
    obj_modal_dialog* d = nullptr;
    r.in_step([&] {
        d = make_dialog(r, type);
        set(*d);
    });
    return d;
}

// Turns an id kept in a dialog field into a button, or null when there is none, which is why most
// callers assert on the result before reading it.
obj_kd_button* button(UiRig& r, rt::InstanceId id) {
    return r.c().world.find_as<obj_kd_button>(id);
}

// The label comes out as "Prestige" although ok_text is set after the opening step, because the
// buttons are built only in the next one. ok_button holds the id of the close button and
// cancel_button that of the OK button; the tests below rely on this swap.
TEST(ModalDialog, BuildsItsButtonsOneStepLaterWithTheirFieldsSwapped) {
    UiRig r;
    obj_modal_dialog* d = open_dialog(r);
    d->ok_text = "Prestige";
    EXPECT_EQ(r.c().world.count("obj_kd_button"), 0);
    r.step();
    obj_kd_button* close = button(r, d->ok_button);
    obj_kd_button* ok = button(r, d->cancel_button);
    ASSERT_NE(close, nullptr);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(close->action, "close");
    EXPECT_DOUBLE_EQ(close->x, 16 + 664 - 32);
    EXPECT_DOUBLE_EQ(close->y, 226);
    EXPECT_DOUBLE_EQ(close->width, 48);
    EXPECT_EQ(close->draw_style, 6);
    EXPECT_EQ(close->depth, -380);
    EXPECT_EQ(ok->action, "ok");
    EXPECT_EQ(ok->label, "Prestige");
    // The OK button starts at 516 and is 148 wide, so it ends at 664, 16 short of the dialog's
    // right edge at 680. Vertically it runs from 604 to 668, again 16 short of the bottom at 684.
    EXPECT_DOUBLE_EQ(ok->x, 16 + 664 - 164);
    EXPECT_DOUBLE_EQ(ok->y, 228 + 456 - 80);
    EXPECT_DOUBLE_EQ(ok->width, 148);
    EXPECT_DOUBLE_EQ(ok->height, 64);
    // Both buttons name the dialog as their object, so a press reaches the dialog first and it is
    // the dialog that passes OK on to its target.
    EXPECT_EQ(close->the_object, d->id());
    EXPECT_EQ(ok->the_object, d->id());
}

TEST(ModalDialog, UncancelableAndNokayLeaveOutTheirButtons) {
    struct Case {
        int uncancelable, nokay;
        bool close, ok;
    };
    // Each case gets a fresh rig, so buttons from the case before cannot enter the count. An id of
    // 0 in the dialog's field means that the button was not made.
    for (const Case k : {Case{1, 0, false, true}, Case{0, 1, true, false}, Case{1, 1, false, false}}) {
        UiRig r;
        obj_modal_dialog* d = open_dialog(r);
        d->uncancelable = k.uncancelable;
        d->nokay = k.nokay;
        r.step();
        EXPECT_EQ(d->ok_button != 0, k.close);
        EXPECT_EQ(d->cancel_button != 0, k.ok);
        EXPECT_EQ(r.c().world.count("obj_kd_button"), (k.close ? 1 : 0) + (k.ok ? 1 : 0));
    }
}

TEST(ModalDialog, OpeningADialogClosesTheOpenOneWithItsButtons) {
    UiRig r;
    const rt::InstanceId first = open_dialog(r)->id();
    r.step();
    EXPECT_EQ(r.c().world.count("obj_kd_button"), 2);
    // A help dialog is used as the second one to show that the rule holds across the child type,
    // which is also counted under obj_modal_dialog below.
    obj_modal_dialog* second = open_dialog(r, "obj_help_dialog");
    EXPECT_FALSE(r.exists(first));
    // Zero, not two: the first dialog took its buttons with it and the second has not yet reached
    // the step in which it builds its own.
    EXPECT_EQ(r.c().world.count("obj_kd_button"), 0);
    EXPECT_EQ(r.c().world.count("obj_modal_dialog"), 1);
    r.step();
    EXPECT_TRUE(second->alive());
    EXPECT_EQ(r.c().world.count("obj_kd_button"), 2);
}

TEST(ModalDialog, ADialogClosedInItsFirstStepNeverBuildsButtons) {
    UiRig r;
    // The dialog is destroyed by the callback, inside its own opening step, so the returned
    // pointer is left unused. The three steps that follow would give a build still pending the
    // time to run.
    open_dialog(r, "obj_modal_dialog", [&](obj_modal_dialog& d) { r.c().world.destroy(&d); });
    r.step(3);
    EXPECT_EQ(r.c().world.count("obj_kd_button"), 0);
}

// Follows OK all the way: the click lands on the button, the button calls the dialog, and the
// dialog runs operation 5 on action_object with its own action text. The target gets the dialog as
// caller, not the button, so it can read fields such as uiTextValue from it.
TEST(ModalDialog, OkRunsTheTargetsHandlerWithTheDialogAsCaller) {
    UiRig r;
    auto* target = r.make<Recorder>("test_recorder", 0, 0);
    obj_modal_dialog* d = open_dialog(r);
    d->action_object = target->id();
    d->action = "enter_grind";
    d->uiTextValue = "Rating";
    r.step();
    obj_kd_button* ok = button(r, d->cancel_button);
    ASSERT_NE(ok, nullptr);
    r.click(ok->x + 10, ok->y + 10);
    r.step(7);
    // Exactly one call, even though seven steps pass after the click: one press must not repeat
    // the action.
    ASSERT_EQ(target->calls.size(), 1u);
    EXPECT_EQ(target->calls[0], "op5 enter_grind");
    EXPECT_EQ(target->callers[0], d->id());
    EXPECT_EQ(caller_text(d, "uiTextValue"), "Rating");
    EXPECT_TRUE(d->alive()); // the target decides whether it closes
}

TEST(ModalDialog, OkWithoutALiveTargetDoesNothingAndTheDialogCanStillClose) {
    UiRig r;
    obj_modal_dialog* d = open_dialog(r);
    d->action_object = r.c().types.find("test_recorder"); // a type without instances
    d->action = "whatever";
    r.step();
    obj_kd_button* ok = button(r, d->cancel_button);
    r.click(ok->x + 1, ok->y + 1);
    r.step(8);
    EXPECT_TRUE(d->alive());
    obj_kd_button* close = button(r, d->ok_button);
    // The id is taken before the click, because the dialog is expected to be gone afterwards and
    // only the id can still be asked about.
    const rt::InstanceId id = d->id();
    r.click(close->x + 24, close->y + 24);
    r.step(8);
    EXPECT_FALSE(r.exists(id));
    EXPECT_EQ(r.c().world.count("obj_kd_button"), 0);
}

// With action_object left at its default, OK sends "close" back to the dialog itself. uncancelable
// removes the close button, so OK is the one button left to end the dialog.
TEST(ModalDialog, AnInformationBoxClosesOnOk) {
    UiRig r;
    obj_modal_dialog* d = open_dialog(r); // its own target by default
    d->action = "close";
    d->uncancelable = 1;
    r.step();
    obj_kd_button* ok = button(r, d->cancel_button);
    const rt::InstanceId id = d->id();
    r.click(ok->x + 1, ok->y + 1);
    r.step(8);
    EXPECT_FALSE(r.exists(id));
}

TEST(ModalDialog, ADialogForwardingOkToItselfDoesNotLoop) {
    UiRig r;
    obj_modal_dialog* d = open_dialog(r);
    d->action = "ok";
    // Calls the operation behind OK directly, with the dialog as its own caller and "ok" as the
    // action to forward. Without a stop, the forward would start the same operation again with no
    // end, so returning at all is the main thing checked here.
    d->on_operation(r.c(), 5, d);
    EXPECT_TRUE(d->alive());
}

TEST(ModalDialog, DrawsItsTitleAndItsBodyBrokenAtHashes) {
    UiRig r;
    open_dialog(r);
    r.step();
    const auto& rec = r.platform().renderer;
    ASSERT_NE(rec.find_text("Generous Mode"), nullptr);
    EXPECT_DOUBLE_EQ(rec.find_text("Generous Mode")->y, 228 + 35);
    // The lookup is for the second line only, so a body drawn as one unbroken string would not
    // give these calls.
    const test::Calls lines = test::text_calls(rec.frame(), "Everyone gains.");
    ASSERT_EQ(lines.size(), 2u); // shadow and text
    EXPECT_EQ(lines[0]->color, rt::c_black);
    EXPECT_EQ(lines[1]->color, rt::c_white);
    EXPECT_DOUBLE_EQ(lines[1]->x, 32);
    // The body's first line is at 228 + 160 = 388 and each break moves down by 24, which puts the
    // second line at 412.
    EXPECT_DOUBLE_EQ(lines[1]->y, 228 + 160 + 24);
}

TEST(ModalDialog, AWiderPictureBoxGrowsToTheLeft) {
    UiRig r;
    obj_modal_dialog* d = open_dialog(r);
    d->things_stretch = 128;
    d->things_sprite = r.c().assets.sprite("spr_tree_icon");
    r.step();
    const rt::SpriteId frame = r.c().assets.sprite("spr_picture_frame");
    const test::Cover box = test::cover_of(test::sprite_calls(r.platform().renderer.frame(), frame));
    // The box covers 542 to 671: the 128 of things_stretch plus one pixel for the inclusive end.
    // The right side stays 10 short of the dialog's edge at 680, so extra width moves only the
    // left side.
    EXPECT_DOUBLE_EQ(box.left, 16 + 664 - 74 - 64);
    EXPECT_DOUBLE_EQ(box.right, 16 + 664 - 10 + 1);
}

// --- help dialog -------------------------------------------------------------------------------------

obj_help_dialog* open_help(UiRig& r, int index) {
    auto* d = dynamic_cast<obj_help_dialog*>(open_dialog(r, "obj_help_dialog"));
    // These fields are set after the opening step and before the next one, in time for the build
    // of the buttons.
    d->help_index = index;
    d->action = "";
    d->draw_things = 0;
    r.step();
    return d;
}

// An assertion that fails in here leaves only this helper, and the calling test carries on. The
// eight steps cover the delay between a press and its action as well as the closing of the dialog.
void press_button(UiRig& r, rt::InstanceId id) {
    obj_kd_button* b = button(r, id);
    ASSERT_NE(b, nullptr);
    r.click(b->x + 5, b->y + 5);
    r.step(8);
}

// The help dialog fills the two fields the other way round from its parent: ok_button really is
// the Ok button and carries "close", while cancel_button is "Don't Show Again" and carries "ok".
// Saving the flag therefore hangs on the "ok" action and not on the Ok button.
TEST(HelpDialog, BuildsOkAndDontShowAgain) {
    UiRig r;
    obj_help_dialog* d = open_help(r, 0);
    obj_kd_button* ok = button(r, d->ok_button);
    obj_kd_button* never = button(r, d->cancel_button);
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(never, nullptr);
    EXPECT_EQ(ok->label, "Ok!");
    EXPECT_EQ(ok->action, "close");
    EXPECT_DOUBLE_EQ(ok->y, 228 + 456 - 144);
    EXPECT_EQ(never->label, "Don't Show Again");
    EXPECT_EQ(never->action, "ok");
    EXPECT_DOUBLE_EQ(never->width, 256);
    EXPECT_EQ(never->draw_style, 6);
    EXPECT_EQ(never->depth, -180);
}

TEST(HelpDialog, OkLeavesTheFlagsAlone) {
    UiRig r;
    obj_help_dialog* d = open_help(r, 0);
    const rt::InstanceId id = d->id();
    press_button(r, d->ok_button);
    EXPECT_FALSE(r.exists(id));
    // Neither the list in memory nor the disk may change: plain closing does not even create the
    // file.
    EXPECT_FALSE(r.c().files.work_exists("help.csv"));
    EXPECT_EQ(r.g().help_prefs_array, std::vector<int>({0}));
}

TEST(HelpDialog, DontShowAgainIsSavedAtOnceAndReadBackOnTheNextStart) {
    std::string saved;
    {
        // The inner scope ends the first client before the second one starts, so the saved text is
        // all that passes between them.
        UiRig r;
        ASSERT_EQ(r.g().help_prefs_array, std::vector<int>({0}));
        obj_help_dialog* d = open_help(r, r.g().help_pref_generous);
        const rt::InstanceId id = d->id();
        press_button(r, d->cancel_button);
        EXPECT_FALSE(r.exists(id));
        EXPECT_EQ(r.c().world.count("obj_modal_dialog"), 0);
        auto text = r.c().files.read_work("help.csv");
        ASSERT_TRUE(text.has_value());
        // One flag and a line end. The list has a single entry, so help_pref_generous is index 0
        // here, and its flag went from 0 to 1.
        EXPECT_EQ(*text, "1\n");
        saved = *text;
    }
    test::TestClient next;
    next.write_work_file("help.csv", saved);
    next.start();
    next.run_until(7);
    EXPECT_EQ(next.g().help_prefs_array, std::vector<int>({1}));
}

TEST(HelpDialog, AnIndexPastTheEndPadsAndANegativeOneWritesNothing) {
    {
        UiRig r;
        // The list starts as {0}, so index 3 is past its end. Entries 1 and 2 are padded with 0
        // before entry 3 is set, which gives 0,0,0,1 both in memory and on disk.
        obj_help_dialog* d = open_help(r, 3);
        press_button(r, d->cancel_button);
        EXPECT_EQ(r.g().help_prefs_array, std::vector<int>({0, 0, 0, 1}));
        EXPECT_EQ(r.c().files.read_work("help.csv").value_or(""), "0,0,0,1\n");
    }
    {
        UiRig r;
        // A negative index fits no entry, so nothing is stored or written, but the press must
        // still close the dialog.
        obj_help_dialog* d = open_help(r, -1);
        const rt::InstanceId id = d->id();
        press_button(r, d->cancel_button);
        EXPECT_FALSE(r.exists(id));
        EXPECT_FALSE(r.c().files.work_exists("help.csv"));
        EXPECT_EQ(r.g().help_prefs_array, std::vector<int>({0}));
    }
}

} // namespace
