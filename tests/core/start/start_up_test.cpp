// Start-up: view sizing of every room, the height of the screen rooms, the first room, the local-build
// marker.
#include <cmath>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/start/obj_resolution_controller.h"
#include "support/test_client.h"

namespace {

// A window size as the "screen" setting takes it, and the view width expected from it at the fixed
// view height of 928.
struct ScreenCase {
    const char* screen;
    int width;
};

class StartUpScreens : public ::testing::TestWithParam<ScreenCase> {};

// The views are sized for the whole set of rooms up front, not as each room is entered, so a room
// the player has not reached yet must already have its port. room_boot is left out of the check,
// and lvl_carrier keeps a fixed port width.
TEST_P(StartUpScreens, ViewWidthFollowsTheWindowAndEveryRoomIsSized) {
    test::TestClient t(std::string("screen=") + GetParam().screen);
    t.start();
    t.run_until(3); // steps 0, 1 and 2 ran: the views are sized
    rt::Context& c = t.c();
    EXPECT_TRUE(c.trace.contains("view sized to " + std::to_string(GetParam().width) + " x 928"));
    for (rt::RoomDef* room : c.rooms.all()) {
        if (room->name == "room_boot") continue;
        const rt::View& v = room->views[0];
        EXPECT_TRUE(room->views_enabled) << room->name;
        EXPECT_TRUE(v.visible) << room->name;
        EXPECT_EQ(v.port_x, 0);
        EXPECT_EQ(v.port_y, 0);
        if (room->name == "lvl_carrier") {
            EXPECT_EQ(v.port_w, 672);
        } else {
            EXPECT_EQ(v.port_w, GetParam().width) << room->name;
            EXPECT_EQ(v.port_h, 928) << room->name;
        }
    }
    EXPECT_EQ(c.rooms.find("room_start")->width, GetParam().width);
    // The window follows the view, then is centred at step 3 when the globals start.
    ASSERT_FALSE(t.platform().window.sizes.empty());
    // The fake window records each size it is given, so back() is the latest one.
    EXPECT_EQ(t.platform().window.sizes.back(), std::make_pair(GetParam().width, 928));
    EXPECT_EQ(t.platform().window.centred, 0);
    t.run_until(4);
    EXPECT_EQ(t.platform().window.centred, 1);
    EXPECT_EQ(t.g().view_width, GetParam().width);
}

// The width is 928 x window width / window height, brought up to an even number: 1170x2532 gives
// 428.8 and so 430, while 1080x1920 gives exactly 522. A square window gives a square view.
INSTANTIATE_TEST_SUITE_P(Screens, StartUpScreens,
                         ::testing::Values(ScreenCase{"1080x1920", 522}, ScreenCase{"1170x2532", 430},
                                           ScreenCase{"768x1024", 696}, ScreenCase{"1000x1000", 928}),
                         [](const ::testing::TestParamInfo<ScreenCase>& p) {
                             // GoogleTest allows just letters, digits and underscores in these
                             // names, which "1080x1920" satisfies; a size written with another
                             // separator would not.
                             return "Screen" + std::string(p.param.screen);
                         });

// The first size is set by start() itself, before any step. The view sizing then shrinks the
// window to 928 high, and 928 x 768 / 1024 = 696 wide.
TEST(StartUp, DesktopWindowOpensAt768By1024AndSizesTo696) {
    test::TestClient t;
    t.start();
    EXPECT_EQ(t.platform().window.sizes.front(), std::make_pair(768, 1024));
    t.run_until(3);
    EXPECT_EQ(t.platform().window.sizes.back(), std::make_pair(696, 928));
}

// A window of 768 by 1024 would have given 696, so 430 can come just from the display size set
// here. It must be set before the start, since the sizing runs within the first three steps.
TEST(StartUp, PhonesSizeByTheDisplayNotTheWindow) {
    test::TestClient t("platform=android");
    t.platform().window.set_display(1170, 2532);
    t.start();
    t.run_until(3);
    EXPECT_TRUE(t.c().trace.contains("view sized to 430 x 928"));
}

// The factor 0.5625 is the window's 1080 / 1920, so the port's height changes with the window
// while its width stays 672.
TEST(StartUp, CarrierPortFollowsTheAspectRatio) {
    test::TestClient t("screen=1080x1920");
    t.start();
    t.run_until(3);
    const rt::View& v = t.c().rooms.find("lvl_carrier")->views[0];
    EXPECT_EQ(v.port_w, 672);
    EXPECT_EQ(v.port_h, 378); // 672 x 0.5625
}

// After run_until(6), steps 0 to 5 have run and the boot room is still current; the change of room
// happens within step 6.
TEST(StartUp, FirstRoomAtStepSixDependsOnTheConsentMarker) {
    for (const bool agreed : {false, true}) {
        test::TestClient t("screen=1080x1920");
        if (agreed) t.write_consent();
        t.start();
        t.run_until(6);
        EXPECT_EQ(t.c().room_name(), "room_boot");
        t.run_until(7);
        const std::string expected = agreed ? "room_start" : "gdpr_room";
        EXPECT_EQ(t.c().room_name(), expected);
        EXPECT_TRUE(t.c().trace.contains("room " + expected + " entered at step 6"));
        // The controller stays for the rest of the run and sized the new room's camera.
        EXPECT_TRUE(t.c().world.any("obj_resolution_controller"));
        EXPECT_EQ(t.c().view(0).cam_w, 522);
        EXPECT_EQ(t.c().view(0).cam_h, 928);
    }
}

// The client is already in room_start, and going to the same room still starts it again. The
// change takes effect in the next step, hence the single step before the checks.
TEST(StartUp, RoomStartClearsOnlyTheWingmate) {
    test::TestClient t;
    t.write_consent();
    t.start();
    t.run_until(7);
    t.g().wingmate_class = "beta";
    t.g().play_sounds = 0;
    t.c().goto_room("room_start");
    t.run_steps(1);
    EXPECT_EQ(t.g().wingmate_class, "");
    EXPECT_EQ(t.g().play_sounds, 0);
    EXPECT_TRUE(t.c().world.any("obj_title_controller"));
}

TEST(StartUp, LocalBuildMarkerOnlyOnTheLocalTestBuild) {
    // The second name is a prefix of the first, so the marker must depend on the full name. No
    // consent is written, so the frame examined is from the consent room.
    for (const char* name : {"Tap Brevix Test Local", "Tap Brevix Test", "Tap Brevix"}) {
        test::TestClient t(std::string("display_name=") + name);
        t.start();
        t.run_until(8);
        bool marker = false;
        for (const auto& call : t.platform().renderer.frame()) {
            if (call.kind == platform::DrawCall::Kind::Rect && call.outline && call.x == 83 && call.y == 0 &&
                call.x2 == 292 && call.y2 == 30 && call.color == 0xFFFFFF)
                marker = true;
        }
        EXPECT_EQ(marker, std::string(name) == "Tap Brevix Test Local") << name;
    }
}

// The rooms that show the consent screen or the title are as high as the view, so the title's logo,
// placed by the room's height, lands in the same place of the view in each.
TEST(StartUp, TheScreenRoomsAreAsHighAsTheViewAndTheLogoSitsInIt) {
    for (const char* room : {"gdpr_room", "room_start", "room_connect"}) {
        SCOPED_TRACE(room);
        test::TestClient t("screen=1080x1920");
        t.write_work_file("gdpr_agreed_test.dat", "ok");
        t.start();
        t.run_until(7);
        t.c().goto_room(room);
        t.run_steps(2);
        ASSERT_EQ(t.c().room_name(), room);
        EXPECT_EQ(t.c().room().height, obj_resolution_controller::kViewHeight);
        // The consent room is checked for its height alone; the logo is looked for in the two
        // title rooms.
        if (std::string_view(room) == "gdpr_room") continue;
        const rt::SpriteId logo = t.c().assets.sprite("spr_logotype");
        // Points into the renderer's list of calls for the current frame, so no step may run
        // before the checks below. A further step would also change title_sequence, from which the
        // expected height is worked out.
        const platform::DrawCall* drawn = nullptr;
        for (const auto& call : t.platform().renderer.frame())
            if (call.kind == platform::DrawCall::Kind::Sprite && call.sprite == logo) drawn = &call;
        ASSERT_NE(drawn, nullptr);
        // Without the bob the logo sits at 0.621 x 928 - 185 = 391.3, and the sine moves it by at
        // most 16.
        EXPECT_DOUBLE_EQ(drawn->y, 0.621 * 928 - 185 + 16 * std::sin(t.g().title_sequence));
        EXPECT_GT(drawn->y, 0);
    }
}

// 928 x 1170 / 2532 is 428.8, whose next whole number, 429, is odd, so the result is 430. A size
// of 0 by 0 gives 0 instead of a division by zero.
TEST(StartUp, ViewWidthIsEven) {
    EXPECT_EQ(view_width_for(1170, 2532), 430);
    EXPECT_EQ(view_width_for(1080, 1920), 522);
    EXPECT_EQ(view_width_for(0, 0), 0);
}

} // namespace
