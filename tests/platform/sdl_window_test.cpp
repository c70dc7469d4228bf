// The SDL window, its letterbox, and the pictures a windowed and a headless run show: headless, only the
// frames somebody watches get pixels.

#include <array>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sdl/letterbox.h"
#include "platform/sdl/sdl_platform.h"
#include "runtime/context.h"
#include "runtime/input.h"
#include "support/sdl_fixture.h"

namespace {

using sdltest::kBlack;
using sdltest::kBlue;
using sdltest::kRed;

TEST(SdlLetterbox, ScalesToFitAndCentres) {
    struct Case {
        double ww, wh, vw, vh;
        platform::Letterbox want;
    };
    for (const Case& c : {
             Case{100, 100, 50, 25, {0, 25, 100, 50}},      // bars above and below
             Case{1044, 928, 522, 928, {261, 0, 522, 928}}, // bars left and right, scale 1
             Case{768, 1024, 522, 928, {96, 0, 576, 1024}}, // the start window
             Case{0, 100, 50, 25, {0, 0, 0, 0}},            // a minimised window shows nothing
             Case{100, 100, 0, 25, {0, 0, 0, 0}},
         }) {
        const auto got = platform::letterbox(c.ww, c.wh, c.vw, c.vh);
        EXPECT_DOUBLE_EQ(got.x, c.want.x) << c.ww << "x" << c.wh;
        EXPECT_DOUBLE_EQ(got.y, c.want.y) << c.ww << "x" << c.wh;
        EXPECT_DOUBLE_EQ(got.width, c.want.width) << c.ww << "x" << c.wh;
        EXPECT_DOUBLE_EQ(got.height, c.want.height) << c.ww << "x" << c.wh;
    }
}

TEST(SdlKeys, PrintableKeysAreUpperCaseAsciiAndTheRestNamed) {
    constexpr int sdl_f1 = 0x4000003A, sdl_f12 = 0x40000045, sdl_left = 0x40000050, sdl_up = 0x40000052;
    using K = std::array<int, 2>;
    for (auto [sdl, game] :
         {K{'a', 'A'}, K{'z', 'Z'}, K{'7', '7'}, K{' ', rt::key::space}, K{8, rt::key::backspace},
          K{13, rt::key::enter}, K{27, rt::key::escape}, K{sdl_f1, rt::key::f(1)}, K{sdl_f12, rt::key::f(12)},
          K{sdl_left, rt::key::left}, K{sdl_up, rt::key::up}, K{0x400000E1, 0}}) // left shift: not a game key
        EXPECT_EQ(platform::game_key(sdl), game) << sdl;
}

TEST(SdlWindow, HeadlessStandsInAndRemembersSizes) {
    platform::SdlWindow w(true, 768, 1024, "test");
    EXPECT_TRUE(w.headless());
    EXPECT_EQ(w.width(), 768);
    EXPECT_EQ(w.display_height(), 1024);
    w.set_size(400, 700);
    w.center();
    EXPECT_EQ(w.width(), 400);
    EXPECT_EQ(w.height(), 700);
    ASSERT_EQ(w.sizes.size(), 1u);
    EXPECT_EQ(w.centred, 1);
}

platform::SdlOptions windowed(bool screenshots, int w, int h) {
    sdltest::use_dummy_drivers();
    platform::SdlOptions o;
    o.sound = false;
    o.screenshots = screenshots;
    o.window_width = w;
    o.window_height = h;
    return o;
}

TEST(SdlWindow, OpensPortraitAndResizes) {
    platform::SdlPlatform sdl(windowed(false, 768, 1024));
    ASSERT_TRUE(sdl.error().empty()) << sdl.error();
    ASSERT_FALSE(sdl.window.headless());
    EXPECT_EQ(sdl.window.width(), 768);
    EXPECT_EQ(sdl.window.height(), 1024);
    sdl.window.set_size(500, 600);
    sdl.window.center();
    EXPECT_EQ(sdl.window.width(), 500);
    EXPECT_EQ(sdl.window.height(), 600);
    EXPECT_GT(sdl.window.display_width(), 0);
}

// Draws the same small scene with a renderer.
void scene(platform::SdlRenderer& r) {
    r.begin_frame(50, 25, rt::make_color(255, 0, 0));
    r.set_view({0, 0, 50, 25});
    r.rect(5, 5, 20, 12, false, rt::make_color(0, 200, 30), 0.6);
    r.circle(35, 12, 7, false, rt::make_color(40, 40, 250), 1);
    r.line(0, 24, 49, 0, 3, rt::c_white, 0.8);
    r.end_frame();
}

TEST(SdlWindow, LetterboxesTheFrameAndMatchesAHeadlessRun) {
    platform::SdlPlatform headless([] {
        auto o = windowed(false, 100, 100);
        o.headless = true;
        return o;
    }());
    scene(headless.renderer());
    const platform::Image want = headless.renderer().frame_image();
    ASSERT_EQ(want.width, 50);

    for (bool screenshots : {true, false}) {
        platform::SdlPlatform sdl(windowed(screenshots, 100, 100));
        ASSERT_TRUE(sdl.error().empty()) << sdl.error();
        EXPECT_EQ(sdl.software(), screenshots);
        scene(sdl.renderer());
        EXPECT_EQ(sdl.renderer().frame_image().argb, want.argb) << "screenshots " << screenshots;

        const platform::Image shown = sdl.window_image();
        ASSERT_EQ(shown.width, 100);
        ASSERT_EQ(shown.height, 100);
        // A 50 x 25 view in a 100 x 100 window: scaled by 2, black bars of 25 above and below.
        EXPECT_EQ(shown.at(50, 10), kBlack);
        EXPECT_EQ(shown.at(50, 90), kBlack);
        EXPECT_EQ(shown.at(1, 30), kRed);
        EXPECT_EQ(shown.at(98, 70), kRed);
        sdl.present();
    }
}

// Three frames: the first draws into a render target it keeps and shows green; the second shows blue;
// the third shows the kept target over the scene. `watched` says which frames a screenshot is taken of.
std::vector<platform::Image> three_frames(platform::SdlPlatform& sdl, std::array<bool, 3> watched) {
    platform::SdlRenderer& r = sdl.renderer();
    std::vector<platform::Image> shots;
    const rt::SurfaceId kept = r.create_surface(10, 10);
    for (int n = 0; n < 3; ++n) {
        sdl.watch_next_frame(watched[static_cast<std::size_t>(n)]);
        if (n < 2) {
            r.begin_frame(50, 25, n == 0 ? rt::make_color(0, 255, 0) : rt::make_color(0, 0, 255));
            r.set_view({0, 0, 50, 25});
            if (n == 0) {
                r.push_target(kept);
                r.rect(2, 2, 7, 7, false, rt::c_white, 1);
                r.pop_target();
            }
            r.end_frame();
        } else {
            scene(r);
        }
        shots.push_back(r.frame_image());
        if (n == 2) {
            r.begin_frame(50, 25, rt::c_black);
            r.draw_surface(kept, 20, 5, 1, 1, 0, 0, 0, 0, rt::c_white, 1);
            r.end_frame();
            shots.push_back(r.frame_image());
        }
    }
    return shots;
}

platform::SdlOptions headless_options() {
    auto o = windowed(false, 100, 100);
    o.headless = true;
    return o;
}

TEST(SdlFrames, AHeadlessFrameNobodyWatchesHasNoPictureAndTheNextWatchedOneIsWhole) {
    platform::SdlPlatform every(headless_options());
    const auto want = three_frames(every, {true, true, true});
    ASSERT_EQ(want.size(), 4u);
    ASSERT_EQ(want[2].width, 50);

    platform::SdlPlatform last(headless_options());
    const auto got = three_frames(last, {false, false, true});
    // The unwatched frames have no pixels to show or save, rather than an older picture.
    EXPECT_EQ(got[0].width, 0);
    EXPECT_EQ(got[1].width, 0);
    EXPECT_EQ(got[2].argb, want[2].argb);
    // The render target drawn in an unwatched frame kept its pixels for the watched one.
    EXPECT_EQ(got[3].argb, want[3].argb);
    EXPECT_EQ(got[3].at(24, 9), sdltest::kWhite);
    last.watch_next_frame(false);
    scene(last.renderer());
    EXPECT_FALSE(last.save_png((std::filesystem::temp_directory_path() / "tb-unwatched.png").string()));
}

TEST(SdlFrames, AWindowedRunDrawsEveryFrameForItsWindow) {
    for (bool screenshots : {true, false}) {
        platform::SdlPlatform sdl(windowed(screenshots, 100, 100));
        ASSERT_TRUE(sdl.error().empty()) << sdl.error();
        const auto got = three_frames(sdl, {false, false, false});
        EXPECT_EQ(got[1].at(3, 3), kBlue) << "screenshots " << screenshots;
        EXPECT_EQ(got[2].at(1, 1), kRed) << "screenshots " << screenshots;
    }
}

TEST(SdlWindow, PointerInTheLetterboxReachesTheRoom) {
    platform::SdlPlatform sdl(windowed(false, 100, 100));
    sdltest::DataDir dir;
    rt::Context ctx(sdl.platform(), rt::Settings(), dir.files());
    ctx.set_surface_size(50, 25);
    // The centre of the window is the centre of the view; the top of the picture is 25 pixels down.
    const auto [cx, cy] = ctx.window_to_room(50, 50);
    EXPECT_DOUBLE_EQ(cx, 25);
    EXPECT_DOUBLE_EQ(cy, 12.5);
    const auto [tx, ty] = ctx.window_to_room(0, 25);
    EXPECT_DOUBLE_EQ(tx, 0);
    EXPECT_DOUBLE_EQ(ty, 0);
    EXPECT_TRUE(sdl.pump_events(ctx));
}

} // namespace
