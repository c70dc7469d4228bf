// The title screen: when it connects, the developer keys, the loading bar, the rejection texts, the logo,
// the monetization controller, and screenshots on the software renderer at three view widths.
//
// With TB_SCREENS_DIR set, the screenshot test also writes title_<width>.png there (the pictures in
// docs/screens come from such a run).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "core/net/obj_network_controller.h"
#include "core/screens/obj_title_controller.h"
#include "core/state/room_resets.h"
#include "platform/sdl/sdl_platform.h"
#include "support/frame_calls.h"
#include "support/sdl_test_client.h"
#include "support/test_client.h"
#include "ui/obj_kd_button.h"

namespace {

// A start with consent given: the title room is entered at step 6.
struct Title {
    explicit Title(const std::string& settings = {}, int window_w = 768, int window_h = 1024)
        : t(settings, window_w, window_h) {
        t.write_consent();
    }
    void start() {
        t.start();
        t.run_until(7);
    }
    rt::Context& c() { return t.c(); }
    Globals& g() { return t.g(); }
    obj_title_controller* title() { return c().world.first_as<obj_title_controller>(); }
    obj_kd_button* connect_button() { return c().world.find_as<obj_kd_button>(title()->connect_button); }
    // A press and release in the middle of the connect button, taken at the next step.
    void press_connect() {
        obj_kd_button* b = connect_button();
        ASSERT_NE(b, nullptr);
        c().input_queue.pointer(rt::PointerEdge::Down, b->x + b->width / 2, b->y + b->height / 2);
        c().input_queue.pointer(rt::PointerEdge::Up, b->x + b->width / 2, b->y + b->height / 2);
    }
    int controllers() { return c().world.count(obj_network_controller::kTypeName); }
    const std::vector<platform::DrawCall>& frame() { return t.platform().renderer.frame(); }
    test::Calls sprites(const char* name) { return test::sprite_calls(frame(), c().assets.sprite(name)); }
    test::TestClient t;
};

TEST(Title, WaitsWithItsConnectButtonThenConnectsByItself300StepsAfterItShows) {
    Title s;
    s.start();
    obj_kd_button* b = s.connect_button();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->x, 696 / 2 - 113);
    EXPECT_DOUBLE_EQ(b->y, 68 + 0.7 * 928);
    EXPECT_EQ(b->width, 226);
    EXPECT_EQ(b->height, 86);
    EXPECT_EQ(b->label, "");
    EXPECT_EQ(b->draw_spr, s.c().assets.sprite("spr_connect_button"));
    EXPECT_EQ(b->startup_button, 1);
    EXPECT_EQ(b->depth, -180);
    EXPECT_EQ(s.title()->button_pressed, 0);

    s.t.run_until(306); // the title was made at step 6
    EXPECT_EQ(s.controllers(), 0);
    s.t.run_until(307);
    EXPECT_EQ(s.controllers(), 1);
    EXPECT_EQ(s.title()->starting, 1);
    EXPECT_EQ(s.title()->button_pressed, 1);
    EXPECT_EQ(s.connect_button(), nullptr);
}

TEST(Title, APressConnectsSevenStepsLaterAndTheTimerMakesNoSecondConnection) {
    Title s;
    s.start();
    s.t.run_until(100);
    s.press_connect();
    s.t.run_until(107); // the press is taken at step 100
    EXPECT_EQ(s.controllers(), 0);
    s.t.run_until(108);
    ASSERT_EQ(s.controllers(), 1);
    EXPECT_EQ(s.connect_button(), nullptr);
    const rt::InstanceId first = network_controller(s.c())->id();
    s.t.run_until(320);
    EXPECT_EQ(s.controllers(), 1);
    EXPECT_EQ(network_controller(s.c())->id(), first);
}

TEST(Title, ADeveloperKeySignsInWithItsTestIdentityWithoutTheUserFile) {
    Title s;
    s.t.write_work_file("user_info.dat", "players0own0identity0abc");
    s.start();
    s.t.run_until(20);
    s.c().input_queue.key_down('C');
    s.t.run_steps(1);
    ASSERT_EQ(s.controllers(), 1);
    EXPECT_EQ(s.g().ident, "bluejay_ruck_c");
    EXPECT_FALSE(s.c().trace.contains("User file exists"));
    EXPECT_EQ(*s.c().files.read_work("user_info.dat"), "players0own0identity0abc");
    // The button stays until the timer, which then makes no second connection.
    EXPECT_NE(s.connect_button(), nullptr);
    EXPECT_EQ(s.title()->button_pressed, 1);

    // A later key only changes the identity the tunnel sends.
    s.c().input_queue.key_down('G');
    s.t.run_until(310);
    EXPECT_EQ(s.g().ident, "bluejay_ruck_g");
    EXPECT_EQ(s.controllers(), 1);
    EXPECT_EQ(s.connect_button(), nullptr);
}

TEST(Title, EveryDeveloperKeyHasItsOwnSettingAndOtherKeysDoNothing) {
    const std::string keys = "ABCDEFG";
    for (std::size_t k = 0; k < keys.size(); ++k) {
        Title s(std::string("test_identity_") + static_cast<char>('a' + k) + "=tester" + std::to_string(k));
        s.t.write_work_file("user_info.dat", "mine");
        s.start();
        s.c().input_queue.key_down('H');
        s.c().input_queue.key_down('1');
        s.t.run_steps(1);
        EXPECT_EQ(s.controllers(), 0);
        s.c().input_queue.key_down(keys[k]);
        s.t.run_steps(1);
        EXPECT_EQ(s.g().ident, "tester" + std::to_string(k)) << keys[k];
    }
    EXPECT_EQ(test_identity_key('A'), "test_identity_a");
    EXPECT_EQ(test_identity_key('H'), "");
    EXPECT_EQ(test_identity_key('a'), "");
}

TEST(Title, TheLoadingBarFollowsTheChunks) {
    Title s;
    s.start();
    s.t.run_steps(1);
    EXPECT_TRUE(s.sprites("spr_new_progress_bar").empty()); // nothing asked for yet
    s.c().input_queue.key_down('A');
    s.t.run_steps(1);
    const double left = 696 / 2.0 - 164, top = 0.6 * 928;
    ASSERT_EQ(s.sprites("spr_new_progress_bar").size(), 1u);
    EXPECT_EQ(s.sprites("spr_new_progress_bar")[0]->x, left);
    EXPECT_DOUBLE_EQ(s.sprites("spr_new_progress_bar")[0]->y, top);
    EXPECT_EQ(s.sprites("spr_loading_caption").size(), 1u);
    EXPECT_TRUE(s.sprites("spr_loading_fill").empty()); // no chunk yet

    struct Case {
        const char* chunk;
        double reach; // right edge of the fill from the bar's left edge; 0: no fill
    };
    for (const Case& k :
         {Case{"1", 0}, Case{"2", 60.2}, Case{"3", 90.3}, Case{"5", 150.5}, Case{"10", 301}, Case{"25", 301},
          Case{"0", 0}, Case{"-4", 0}, Case{"", 0}, Case{"abc", 0}, Case{"7x", 0}}) {
        s.t.command("bhv_getStatChunk", {k.chunk});
        s.t.run_steps(1);
        const auto parts = s.sprites("spr_loading_fill");
        if (k.reach == 0) {
            EXPECT_TRUE(parts.empty()) << k.chunk;
            continue;
        }
        ASSERT_FALSE(parts.empty()) << k.chunk;
        const test::Cover fill = test::cover_of(parts);
        // The fill's corners are inclusive, so it ends one unit past its right edge.
        EXPECT_NEAR(fill.left, left + 26, 1e-9) << k.chunk;
        EXPECT_NEAR(fill.right - 1, left + k.reach, 1e-9) << k.chunk;
        EXPECT_NEAR(fill.top, top + 4, 1e-9) << k.chunk;
        EXPECT_NEAR(fill.bottom - 1, top + 38, 1e-9) << k.chunk;
    }
}

TEST(Title, ANewTitleScreenHidesTheFillUntilTheNextChunk) {
    Title s;
    s.start();
    s.g().loading_number = "6";
    s.c().goto_room("room_start");
    s.t.run_steps(1);
    EXPECT_EQ(s.g().loading_number, "");
}

TEST(Title, TheRejectionTextTakesTheLogosPlaceOnEveryLaterTitle) {
    struct Case {
        std::vector<std::string> args;
        const char* text;
    };
    for (const Case& k :
         {Case{{"duplicate"},
               "Duplicate sign in. This usually happens after your internet connection is interrupted."},
          Case{{"versionmismatch", "1.14.0"}, "Version too low. Required version is 1.14.0 or later."},
          Case{{"banned"},
               "This account is banned. This is usually because an unrecognized IAP was credited to your "
               "account or your name was judged unacceptable by the company. Email support to appeal."}}) {
        Title s("screen=1080x1920"); // 522 wide: the longer texts wrap
        s.start();
        s.t.run_steps(1);
        EXPECT_EQ(s.sprites("spr_logotype").size(), 1u);
        EXPECT_EQ(s.sprites("spr_logotype_shadow").size(), 1u);
        s.c().input_queue.key_down('A');
        s.t.run_steps(1);
        s.t.command("bhv_SignInRejected", k.args);
        s.t.run_steps(2);
        EXPECT_EQ(s.c().room_name(), "room_start");
        EXPECT_EQ(s.controllers(), 0);
        EXPECT_TRUE(s.sprites("spr_logotype").empty()) << k.text;
        EXPECT_TRUE(s.sprites("spr_logotype_shadow").empty()) << k.text;
        // The lines at (16, 256), 24 apart, make up the text.
        std::string shown;
        double y = 256;
        for (const auto& call : s.frame()) {
            if (call.kind != platform::DrawCall::Kind::Text || call.x != 16) continue;
            EXPECT_NEAR(call.y, y, 1e-9);
            EXPECT_EQ(call.font, s.c().assets.font("fnt_text_small"));
            s.c().draw.set_font(call.font);
            EXPECT_LE(s.c().draw.text_width(call.text), 522 - 32);
            shown += (shown.empty() ? "" : " ") + call.text;
            y += 24;
        }
        EXPECT_EQ(shown, k.text);
        // Another title screen later in the run shows it too.
        s.c().goto_room("room_start");
        s.t.run_steps(2);
        EXPECT_TRUE(s.sprites("spr_logotype").empty());
    }
}

TEST(Title, TheLogoBobsAndIsScaledDownOnNarrowViews) {
    struct Case {
        const char* screen;
        double width;
    };
    for (const Case& k :
         {Case{"440x928", 440}, Case{"500x928", 500}, Case{"502x928", 502}, Case{"768x1024", 696}}) {
        Title s(std::string("screen=") + k.screen);
        s.start();
        s.t.run_steps(5);
        const auto logo = s.sprites("spr_logotype");
        const auto shadow = s.sprites("spr_logotype_shadow");
        ASSERT_EQ(logo.size(), 1u);
        ASSERT_EQ(shadow.size(), 1u);
        const double scale = k.width < 501 ? k.width / 501 : 1;
        EXPECT_DOUBLE_EQ(logo[0]->xscale, scale) << k.screen;
        EXPECT_DOUBLE_EQ(logo[0]->yscale, scale) << k.screen;
        EXPECT_DOUBLE_EQ(shadow[0]->xscale, scale) << k.screen;
        EXPECT_DOUBLE_EQ(logo[0]->x, k.width / 2);
        EXPECT_DOUBLE_EQ(shadow[0]->y, 0.621 * 928 - 155);
        EXPECT_DOUBLE_EQ(logo[0]->y, 0.621 * 928 - 185 + 16 * std::sin(s.g().title_sequence));
    }
    // The phase runs to pi and starts again: the logo sinks and rises once every 32 steps, and the
    // phase carries over to the next title screen.
    Title s;
    s.start();
    double highest = 0;
    for (int i = 0; i < 64; ++i) {
        s.t.run_steps(1);
        EXPECT_LE(s.g().title_sequence, std::numbers::pi);
        EXPECT_GE(s.title()->bob_y, 0);
        highest = std::max(highest, s.title()->bob_y);
    }
    EXPECT_GT(highest, 15.9);
    const double phase = s.g().title_sequence;
    s.c().goto_room("room_start");
    s.t.run_steps(1);
    EXPECT_NEAR(s.g().title_sequence, phase + 0.1 > std::numbers::pi ? 0 : phase + 0.1, 1e-9);
}

TEST(Title, ShowsTheVersionOpenBetaAndTheConnectionMode) {
    Title s;
    s.start();
    s.t.run_steps(1);
    auto& r = s.t.platform().renderer;
    for (const auto& [text, y] :
         {std::pair{"Version:", 8.0}, std::pair{"1.13.6", 32.0}, std::pair{"Open Beta", 64.0}}) {
        const platform::DrawCall* call = r.find_text(text);
        ASSERT_NE(call, nullptr) << text;
        EXPECT_EQ(call->y, y) << text;
        // Right-aligned to the view's right edge.
        s.c().draw.set_font(call->font);
        EXPECT_NEAR(call->x + s.c().draw.text_width(text), 696, 1e-6) << text;
    }
    EXPECT_EQ(r.find_text("Version:")->font, s.c().assets.font("fnt_text_small"));
    EXPECT_EQ(r.find_text("1.13.6")->font, s.c().assets.font("fnt_number_small"));
    EXPECT_FALSE(r.drew_text("Sockets Mode"));
    s.c().input_queue.key_down('A');
    s.t.run_steps(1);
    EXPECT_TRUE(r.drew_text("Sockets Mode"));
    EXPECT_EQ(r.find_text("Sockets Mode")->y, 92);
    // Nothing ever arrives on the stand-in socket: after 90 steps the controller takes the tunnel.
    s.t.run_steps(91);
    EXPECT_TRUE(r.drew_text("HTTP Mode"));
    EXPECT_FALSE(r.drew_text("Sockets Mode"));
}

TEST(Title, TheMonetizationControllerIsMadeOncePerRun) {
    Title s;
    s.start();
    const rt::InstanceId made = s.g().iap_handler;
    ASSERT_NE(s.c().world.find(made), nullptr);
    for (int i = 0; i < 3; ++i) {
        s.c().goto_room("room_start");
        s.t.run_steps(2);
        EXPECT_EQ(s.c().world.count("obj_monetization_controller"), 1);
        EXPECT_EQ(s.g().iap_handler, made);
    }
    // Once it is gone the next title makes a new one.
    s.c().world.destroy(s.c().world.find(made));
    s.c().goto_room("room_start");
    s.t.run_steps(2);
    EXPECT_EQ(s.c().world.count("obj_monetization_controller"), 1);
    EXPECT_NE(s.g().iap_handler, made);
    EXPECT_NE(s.c().world.find(s.g().iap_handler), nullptr);
}

TEST(Title, HideReconnectButtonRemovesOnlyALiveButton) {
    Title s;
    s.start();
    scr_hideReconnectButton(s.c()); // nothing stored: nothing happens
    EXPECT_NE(s.connect_button(), nullptr);
    rt::Instance* extra = s.c().world.create(obj_kd_button::kTypeName, 0, 0);
    s.g().reconnect_button = extra->id();
    scr_hideReconnectButton(s.c());
    EXPECT_EQ(s.c().world.find(s.g().reconnect_button), nullptr);
    scr_hideReconnectButton(s.c()); // already gone
    EXPECT_NE(s.connect_button(), nullptr);
}

// --- screenshots ------------------------------------------------------------------------------------------

class TitleScreens : public ::testing::TestWithParam<int> {};

// The title while connecting with a developer key (the connect button still in place), six chunks in.
TEST_P(TitleScreens, TheScreenFitsEveryWidth) {
    const int width = GetParam();
    test::SdlTestClient s("screen=" + std::to_string(width) + "x928", true);
    rt::Context& c = s.c();
    s.start();
    s.run_until(10);
    ASSERT_EQ(c.room_name(), "room_start");
    c.input_queue.key_down('A');
    c.step();
    s.g().loading_number = "6";
    // The logo at the top of its bob, 30 units above its shadow.
    s.g().title_sequence = std::numbers::pi;
    c.step();

    const platform::Image frame = s.frame();
    ASSERT_EQ(frame.width, width);
    ASSERT_EQ(frame.height, 928);
    // The logo is drawn in the middle of the view, the connect button below the bar.
    const std::uint32_t background = frame.at(2, 2);
    int logo = 0, button = 0;
    for (int x = 0; x < width; ++x) {
        logo += frame.at(x, 380) != background ? 1 : 0;
        button += frame.at(x, static_cast<int>(68 + 0.7 * 928 + 43)) != background ? 1 : 0;
    }
    EXPECT_GT(logo, width / 3);
    EXPECT_GT(button, 150);
    EXPECT_TRUE(s.save_screen("title_" + std::to_string(width)));
}

INSTANTIATE_TEST_SUITE_P(Widths, TitleScreens, ::testing::Values(430, 522, 696));

} // namespace
