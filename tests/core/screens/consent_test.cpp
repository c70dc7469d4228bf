// The consent screen: what a first start shows, the agreement box and "Play", the two documents,
// "Disagree" on each platform, and screenshots on the software renderer at three view widths.
//
// With TB_SCREENS_DIR set, the screenshot test also writes consent_<width>.png there (the pictures in
// docs/screens come from such a run).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/screens/obj_compliance_controller.h"
#include "core/state/work_files.h"
#include "platform/sdl/sdl_platform.h"
#include "support/sdl_test_client.h"
#include "support/test_client.h"
#include "ui/obj_kd_button.h"
#include "ui/obj_kd_button_toggle.h"
#include "ui/obj_kd_label.h"

namespace {

// The consent screen's button with that action, or null.
obj_kd_button* button(rt::Context& c, const std::string& action) {
    obj_kd_button* found = nullptr;
    // The walk also reaches types derived from obj_kd_button, which is how the "play" toggle is
    // found by the same search.
    c.world.for_each(obj_kd_button::kTypeName, [&](rt::Instance& i) {
        auto* b = dynamic_cast<obj_kd_button*>(&i);
        // The walk cannot stop early, so `!found` keeps the first match when several buttons share
        // an action.
        if (b && b->action == action && !found) found = b;
    });
    return found;
}

// Null when the button is missing and also when it is not a toggle, since dynamic_cast passes a
// null pointer through.
obj_kd_button_toggle* play_toggle(rt::Context& c) {
    return dynamic_cast<obj_kd_button_toggle*>(button(c, "play"));
}

// A first start, on the consent screen from step 6 on.
struct Consent {
    // The settings are key=value lines that reach the client before it starts, because things like
    // the platform must be known by then.
    explicit Consent(const std::string& settings = {}) : t(settings) {
        t.start();
        t.run_until(7);
    }
    rt::Context& c() { return t.c(); }
    // Presses the button in its middle and runs until its action has been delivered (7 steps after the
    // press) and the step has ended. While the camera is at 0, 0, window pixels are room units.
    void press(const std::string& action) {
        // A failed ASSERT leaves only this helper. The calling test is marked as failed but goes
        // on with its next line.
        obj_kd_button* b = button(c(), action);
        ASSERT_NE(b, nullptr) << action;
        // Both edges are queued at the same point before any step runs, so the press and the
        // release fall on the same button.
        c().input_queue.pointer(rt::PointerEdge::Down, b->x + b->width / 2, b->y + b->height / 2);
        c().input_queue.pointer(rt::PointerEdge::Up, b->x + b->width / 2, b->y + b->height / 2);
        t.run_steps(8);
    }
    // The marker file is what lets a later start skip this screen, so its absence means consent
    // has not been stored.
    bool marker() { return c().files.work_exists(kConsentFile); }
    test::TestClient t;
};

// Covers the untouched screen: room, view size, texts, buttons and what the renderer really drew.
TEST(Consent, AFirstStartShowsTheScreenWithEveryButtonWorkingBeforeTheGame) {
    Consent s;
    rt::Context& c = s.c();
    EXPECT_EQ(c.room_name(), "gdpr_room");
    EXPECT_EQ(c.world.count(obj_compliance_controller::kTypeName), 1);
    EXPECT_EQ(c.view(0).cam_w, 696);
    EXPECT_EQ(c.view(0).cam_h, 928);
    EXPECT_EQ(s.t.g().start_received, 0);

    // The texts are compared as a list, so a changed order of the labels fails as well as a
    // changed wording.
    std::vector<std::string> texts;
    c.world.for_each(obj_kd_label::kTypeName,
                     [&](rt::Instance& i) { texts.push_back(dynamic_cast<obj_kd_label&>(i).text); });
    EXPECT_EQ(texts, (std::vector<std::string>{obj_compliance_controller::kTitle,
                                               obj_compliance_controller::kExplanation,
                                               obj_compliance_controller::kConfirmation}));

    // Each button must point at this one controller, which is where its action is delivered.
    const rt::InstanceId controller = c.world.first(obj_compliance_controller::kTypeName)->id();
    struct Expected {
        const char* action;
        const char* label;
    };
    for (const Expected& e : {Expected{"viewlicense", "View our End User License Agreement"},
                              Expected{"viewprivacy", "View our Privacy Policy"},
                              Expected{"agree", "I agree to all terms and policies"},
                              Expected{"play", "Play"}, Expected{"disagree", "Disagree"}}) {
        obj_kd_button* b = button(c, e.action);
        ASSERT_NE(b, nullptr) << e.action;
        EXPECT_EQ(b->label, e.label);
        EXPECT_EQ(b->the_object, controller) << e.action;
        EXPECT_EQ(b->prenet, 1) << e.action;
        // Everything fits on the view.
        EXPECT_GE(b->x, 0) << e.action;
        EXPECT_LE(b->x + b->width, 696) << e.action;
        EXPECT_LE(b->y + b->height, 928) << e.action;
    }
    EXPECT_EQ(button(c, "agree")->draw_icon, c.assets.sprite("spr_check_box_empty"));
    EXPECT_EQ(button(c, "disagree")->width, 128);
    EXPECT_EQ(button(c, "viewlicense")->height, 42);
    // The left margin is taken off twice, so the button is centred whatever its exact x is.
    EXPECT_EQ(button(c, "viewlicense")->width, 696 - 2 * button(c, "viewlicense")->x);

    // "Play" starts unticked: the pressed look with its white label.
    const obj_kd_button_toggle* play = play_toggle(c);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->button_state, 1);
    EXPECT_EQ(play->width, 142);
    EXPECT_EQ(play->height, 64);
    // Looks at the drawn text, not at a field of the button, so a label that is set but never
    // drawn would fail here.
    const platform::DrawCall* label = s.t.platform().renderer.find_text("Play");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->color, rt::c_white);
    EXPECT_TRUE(s.t.platform().renderer.drew_text("Agreement"));
    bool portrait = false;
    // The frame is a list of draw calls in which the portrait may stand anywhere; one match is
    // enough.
    for (const auto& call : s.t.platform().renderer.frame())
        portrait = portrait || call.sprite == c.assets.sprite("spr_ace_pilot_normal");
    EXPECT_TRUE(portrait);
}

// Goes through unticked, ticked and unticked again, to show that the second tick really takes the
// permission back.
TEST(Consent, PlayWaitsForTheBoxAndTickingTwiceUnticks) {
    Consent s;
    rt::Context& c = s.c();
    s.press("play");
    EXPECT_TRUE(c.trace.contains("check the box"));
    EXPECT_EQ(c.room_name(), "gdpr_room");
    EXPECT_FALSE(s.marker());

    s.press("agree");
    // The box drives the "Play" toggle: ticked sets its state to 0, unticked returns it to 1.
    EXPECT_EQ(play_toggle(c)->button_state, 0);
    EXPECT_EQ(button(c, "agree")->draw_icon, c.assets.sprite("spr_check_box_ticked"));
    s.t.run_steps(10); // released again: the label of "Play" turns black
    EXPECT_EQ(s.t.platform().renderer.find_text("Play")->color, rt::c_black);

    s.press("agree");
    EXPECT_EQ(play_toggle(c)->button_state, 1);
    EXPECT_EQ(button(c, "agree")->draw_icon, c.assets.sprite("spr_check_box_empty"));
    // The first press of "Play" left the same message in the trace. Without clearing it, the check
    // below would pass even if this press did nothing.
    c.trace.clear();
    s.press("play");
    EXPECT_TRUE(c.trace.contains("check the box"));
    EXPECT_EQ(c.room_name(), "gdpr_room");
    EXPECT_FALSE(s.marker());
}

// Runs two clients one after the other and carries only the marker's content between them.
TEST(Consent, PlayWithTheBoxTickedWritesTheMarkerAndTheNextStartSkipsTheScreen) {
    // Declared outside the block so that it outlives the first client, which is gone before the
    // second one starts.
    std::string marker;
    {
        Consent s;
        s.press("agree");
        s.press("play");
        EXPECT_EQ(s.c().room_name(), "room_start");
        EXPECT_TRUE(s.c().world.any("obj_title_controller"));
        EXPECT_FALSE(s.c().world.any(obj_compliance_controller::kTypeName));
        // Must be an ASSERT: the next line dereferences the result of reading the file, so the
        // test has to stop when there is none.
        ASSERT_TRUE(s.marker());
        marker = *s.c().files.read_work(kConsentFile);
        EXPECT_EQ(marker, "ok");
        EXPECT_TRUE(s.t.platform().ads.calls.empty()); // no advertising service on the desktop
    }
    test::TestClient second;
    // Written before start(), because the start-up steps choose the first room by this file.
    second.write_work_file(kConsentFile, marker);
    second.start();
    second.run_until(7);
    EXPECT_EQ(second.c().room_name(), "room_start");
    // The title room comes at step 6, the step at which a first start shows the consent screen, so
    // skipping it costs no extra step.
    EXPECT_TRUE(second.c().trace.contains("room room_start entered at step 6"));
    EXPECT_FALSE(second.c().trace.contains("gdpr_room"));
}

// Each phone platform has its own id. Ticking the box alone must not start the service, so the
// call list is checked before and after "Play".
TEST(Consent, PhonesStartTheAdvertisingServiceOnPlay) {
    for (const auto& [platform, id] : {std::pair{"android", "3000001"}, std::pair{"ios", "3000002"}}) {
        Consent s(std::string("platform=") + platform);
        s.press("agree");
        EXPECT_TRUE(s.t.platform().ads.calls.empty()) << platform;
        s.press("play");
        // Comparing the whole list also proves that the service was started only once.
        EXPECT_EQ(s.t.platform().ads.calls, std::vector<std::string>{std::string("init:") + id}) << platform;
        EXPECT_TRUE(s.marker());
    }
}

TEST(Consent, TheLinksOpenTheDocumentsInTheBrowser) {
    // The two addresses come from the settings, one per line.
    Consent s("license_url=https://docs.example/eula\nprivacy_url=https://docs.example/privacy");
    s.press("viewlicense");
    s.press("viewprivacy");
    // Each press opens one document, in the order pressed, and the consent screen stays where it
    // was.
    EXPECT_EQ(s.t.platform().browser.opened,
              (std::vector<std::string>{"https://docs.example/eula", "https://docs.example/privacy"}));
    EXPECT_EQ(s.c().room_name(), "gdpr_room");
}

// On iOS the button leaves the program running on the consent screen. On no platform does it write
// the marker, so the next start asks again.
TEST(Consent, DisagreeEndsTheProgramExceptOnIos) {
    for (const auto& [platform, ends] :
         {std::pair{"desktop", true}, std::pair{"android", true}, std::pair{"ios", false}}) {
        Consent s(std::string("platform=") + platform);
        s.press("disagree");
        EXPECT_EQ(s.c().end_requested(), ends) << platform;
        // Zero in both cases: refusing is a normal end, not an error.
        EXPECT_EQ(s.c().exit_code(), 0) << platform;
        EXPECT_EQ(s.c().room_name(), "gdpr_room") << platform;
        EXPECT_FALSE(s.marker()) << platform;
    }
}

// --- screenshots ------------------------------------------------------------------------------------------

class ConsentScreens : public ::testing::TestWithParam<int> {};

// Uses the software renderer, so there is a real picture to measure and save, and runs once for
// each width of the suite below.
TEST_P(ConsentScreens, TheScreenFitsEveryWidth) {
    const int width = GetParam();
    // A 928-high screen of the view's own width gives that view width.
    test::SdlTestClient s("screen=" + std::to_string(width) + "x928");
    rt::Context& c = s.c();
    s.start();
    s.run_until(12);
    // Stops here if another room is showing, since the measurements below would then say nothing
    // about this screen.
    ASSERT_EQ(c.room_name(), "gdpr_room");

    // Every element lies inside the view, and none overlaps the next one down.
    double bottom = 0;
    // `bottom` is the lower edge of the button visited before, so this relies on the walk going
    // from top to bottom. Creating the buttons in another order would fail here even if none
    // overlapped.
    c.world.for_each(obj_kd_button::kTypeName, [&](rt::Instance& i) {
        const auto& b = dynamic_cast<obj_kd_button&>(i);
        EXPECT_GE(b.x, 0) << b.action;
        EXPECT_LE(b.x + b.width, width) << b.action;
        EXPECT_GE(b.y, bottom) << b.action;
        bottom = b.y + b.height;
    });
    // After the walk `bottom` belongs to the last button visited, which has to end within the
    // height of the view.
    EXPECT_LE(bottom, 928);

    const platform::Image frame = s.frame();
    // One picture pixel per room unit, so the positions checked above hold for the saved picture
    // too.
    ASSERT_EQ(frame.width, width);
    ASSERT_EQ(frame.height, 928);
    // The width in the name keeps the three runs from overwriting one another's picture.
    EXPECT_TRUE(s.save_screen("consent_" + std::to_string(width)));
}

// 696 is the width the default test client shows; the other two check the layout on narrower
// views.
INSTANTIATE_TEST_SUITE_P(Widths, ConsentScreens, ::testing::Values(430, 522, 696));

} // namespace
