// The background effect controllers in their rooms: the ocean's wave layers fading into each other,
// the reactor's frames and its centred shaft, the core room's pulse and frames, where each draws, and
// the shadows the base rooms hide.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/level/effects/background_fx.h"
#include "core/state/globals.h"
#include "runtime/context.h"
#include "support/frame_calls.h"
#include "support/level_rig.h"
#include "support/test_client.h"

namespace {

// A client 522 wide in the level room of `level` (bands of 20: the ocean 145, the approach 165, the
// interior 205, the core 225).
class InRoom {
public:
    // Builds a parked client first, then starts a game at the wanted level. The bands have to be
    // set before the start command, because the level is read against them to pick the room.
    explicit InRoom(int level) : t("screen=1080x1920") {
        t.write_consent();
        t.start();
        t.run_until(7);
        t.c().goto_room("no_internet");
        t.run_steps(1);
        test::set_level_bands(t, 10, 30, 60, 20);
        t.command("bhv_sps", {"u_p", "4", "setup"});
        t.command("bhv_startGame", {std::to_string(level)});
        // This step lets the start command take effect, so each test begins inside the level's
        // room.
        t.run_steps(1);
    }
    // Gives the room's first instance of the wanted controller type; the tests check it for null
    // before reading its fields.
    template <class T> T* controller() { return t.c().world.first_as<T>(); }
    test::TestClient t;
};

// Follows the first layer's alpha over 170 steps and derives the length of a fade from the steps
// at which its direction changes.
TEST(BackgroundFx, TheSeasTwoWaveLayersFadeIntoEachOtherAndBack) {
    InRoom r(145);
    rt::Context& c = r.t.c();
    ASSERT_EQ(c.room_name(), "lvl_ocean_planet");
    ASSERT_NE(r.controller<obj_background_fx_control_water>(), nullptr);
    const rt::Layer* first = c.layer("bg1");
    const rt::Layer* second = c.layer("bg2");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    std::vector<double> alphas;
    // The fade is taken to start from 0, which makes alphas[n] the value after n steps and puts
    // the first step under the same 0.025 check as the rest.
    alphas.push_back(0);
    for (int n = 0; n < 170; ++n) {
        r.t.run_steps(1);
        alphas.push_back(first->alpha);
        EXPECT_NEAR(first->alpha + second->alpha, 1, 1e-9);
    }
    std::vector<int> turns;
    for (std::size_t n = 1; n < alphas.size(); ++n) {
        EXPECT_NEAR(std::fabs(alphas[n] - alphas[n - 1]), 0.025, 1e-9) << n;
        // A turn is the first step that moves the other way: 1.000, 1.025, 1.000 records the index
        // of the last value. Two differences are compared, so the test needs n above 1.
        if (n > 1 && (alphas[n] > alphas[n - 1]) != (alphas[n - 1] > alphas[n - 2]))
            turns.push_back(static_cast<int>(n));
        // The alpha may pass 0 or 1 by one step of 0.025 before it turns back.
        EXPECT_GE(alphas[n], -0.025 - 1e-9);
        EXPECT_LE(alphas[n], 1.025 + 1e-9);
    }
    // One fade takes 1 / 0.025 = 40 steps plus one of overshoot, so 170 steps hold at least three
    // turns, and the indexing below relies on that.
    ASSERT_GE(turns.size(), 3u);
    EXPECT_NEAR(turns[1] - turns[0], 41, 1) << "about 80 steps there and back";
    EXPECT_NEAR(turns[2] - turns[0], 82, 2);
}

// Samples the frame after every step. Any 100 steps in a row hold exactly twenty changes at one
// per five, so it does not matter where in a frame's five steps the sampling begins.
TEST(BackgroundFx, TheReactorTurnsOneFrameEveryFiveStepsThroughItsNine) {
    InRoom r(205);
    rt::Context& c = r.t.c();
    ASSERT_EQ(c.room_name(), "lvl_base_interior");
    auto* core = r.controller<obj_background_fx_control_core>();
    ASSERT_NE(core, nullptr);
    std::vector<int> frames = {core->core_frame};
    for (int n = 0; n < 100; ++n) {
        r.t.run_steps(1);
        frames.push_back(core->core_frame);
    }
    int changes = 0;
    for (std::size_t n = 1; n < frames.size(); ++n) {
        if (frames[n] == frames[n - 1]) continue;
        ++changes;
        // Frames run from 0 to 8, and 8 is followed by 0.
        EXPECT_EQ(frames[n], frames[n - 1] == 8 ? 0 : frames[n - 1] + 1);
    }
    EXPECT_EQ(changes, 20) << "one every five steps";
    // All eleven shaft layers must share one offset, (522 - 800) / 2 = -139; a layer left out
    // would shift against its neighbours.
    for (int n = 1; n <= 11; ++n) {
        const rt::Layer* band = c.layer("sd_" + std::to_string(n));
        ASSERT_NE(band, nullptr) << n;
        EXPECT_EQ(band->x, (522 - 800) / 2.0) << "the 800-wide shaft centred";
    }
}

TEST(BackgroundFx, TheReactorDrawsItsCoreBelowTheViewsMiddle) {
    InRoom r(205);
    rt::Context& c = r.t.c();
    r.t.run_steps(1);
    const auto calls = test::sprite_calls(r.t.platform().renderer.frame(), c.assets.sprite("spr_the_core"));
    ASSERT_EQ(calls.size(), 1u);
    // 261 is half of the 522-wide view. The height is 0.6 of 928, or 556.8, which lies 92.8 below
    // the middle at 464.
    EXPECT_DOUBLE_EQ(calls.front()->x, 261);
    EXPECT_NEAR(calls.front()->y, 928 * 0.6, 1e-9);
}

// Checks the stretch against the phase on each step, then measures the pulse as the distance
// between two resets of that phase.
TEST(BackgroundFx, TheCoreRoomCyclesTwentyFiveFramesAndPulsesEverySixtyTwoSteps) {
    InRoom r(225);
    rt::Context& c = r.t.c();
    ASSERT_EQ(c.room_name(), "lvl_base_core");
    auto* core = r.controller<obj_background_fx_control_TheCore>();
    ASSERT_NE(core, nullptr);
    std::vector<int> frames;
    std::vector<long long> pulse_starts;
    for (int n = 0; n < 130; ++n) {
        // The phase is read before the step because the stretch is computed from the value held
        // before it advances.
        const double cyclic = core->cyclic;
        r.t.run_steps(1);
        frames.push_back(core->frame);
        EXPECT_NEAR(core->x_stretch, 1 + std::sin(cyclic) / 15, 1e-12);
        EXPECT_NEAR(core->y_stretch, 1 + std::cos(cyclic) / 15, 1e-12);
        // The phase restarts at exactly 0, so an exact comparison finds the start of a pulse. With
        // 62 steps between restarts, 130 steps are sure to contain two.
        if (core->cyclic == 0) pulse_starts.push_back(n);
    }
    for (std::size_t n = 1; n < frames.size(); ++n)
        EXPECT_EQ(frames[n], frames[n - 1] == 24 ? 0 : frames[n - 1] + 1);
    ASSERT_GE(pulse_starts.size(), 2u);
    EXPECT_EQ(pulse_starts[1] - pulse_starts[0], 62);
}

// The stretch differs between the axes and changes at each step, so the drawn corner has to move
// with it to hold the centre still.
TEST(BackgroundFx, TheCoreRoomsPictureStaysCentredOnTheViewAsItPulses) {
    InRoom r(225);
    rt::Context& c = r.t.c();
    for (int n = 0; n < 20; ++n) {
        r.t.run_steps(1);
        const auto& frame = r.t.platform().renderer.frame();
        for (const char* sprite : {"spr_core_background", "spr_core_overlay"}) {
            const auto calls = test::sprite_calls(frame, c.assets.sprite(sprite));
            ASSERT_EQ(calls.size(), 1u) << sprite;
            // The call's position is the top left corner of a 416-unit square picture. At a scale
            // of 1, for example, x would be 261 - 208 = 53.
            const double w = 416 * calls.front()->xscale, h = 416 * calls.front()->yscale;
            EXPECT_NEAR(calls.front()->x + w / 2, 261, 1e-9);
            EXPECT_NEAR(calls.front()->y + h / 2, 464, 1e-9);
        }
    }
}

TEST(BackgroundFx, TheApproachShowsItsPlatingThroughTheHullsMaskScrollingDown) {
    InRoom r(165);
    rt::Context& c = r.t.c();
    ASSERT_EQ(c.room_name(), "lvl_base_approach");
    r.t.run_steps(10);
    const auto masks = test::calls_of_kind(r.t.platform().renderer.frame(), platform::DrawCall::Kind::Mask);
    ASSERT_EQ(masks.size(), 1u);
    auto* approach = r.controller<obj_background_fx_control_approach>();
    ASSERT_NE(approach, nullptr);
    // At one unit a step, ten steps give 10, so the scroll still stood at 0 when the constructor
    // finished.
    EXPECT_EQ(approach->scroll_y, 10);
    const auto overlay =
        test::sprite_calls(r.t.platform().renderer.frame(), c.assets.sprite("spr_base_shell_overlay"));
    ASSERT_EQ(overlay.size(), 1u);
    // -139 centres an 800-wide picture in the 522-wide view, the same offset as the reactor's
    // shaft.
    EXPECT_EQ(overlay.front()->x, -139);
    EXPECT_EQ(overlay.front()->y, 450);
}

TEST(BackgroundFx, TheBaseRoomsHideEveryShadowAndTheOthersDoNot) {
    struct Case {
        int level;
        bool hidden;
    };
    for (const Case k : {Case{165, true}, Case{205, true}, Case{145, false}}) {
        InRoom r(k.level);
        rt::Context& c = r.t.c();
        // The wave supplies the enemies whose shadows are counted along with the ship's.
        ASSERT_TRUE(r.t.command("bhv_sEW," + std::to_string(k.level) + ",123,1"));
        r.t.run_steps(30);
        int shadows = 0, shown = 0;
        for (const char* family :
             {"obj_ship_shadow", "obj_enemy_shadow", "obj_drone_shadow", "obj_boss_shadow"})
            c.world.for_each(family, [&](rt::Instance& s) {
                ++shadows;
                shown += s.visible ? 1 : 0;
            });
        // Without this check a room with no shadows at all would pass as one that hides them.
        EXPECT_GT(shadows, 3) << k.level;
        // It is all or nothing: a single visible shadow fails a base room, and a single hidden one
        // fails the ocean.
        EXPECT_EQ(shown, k.hidden ? 0 : shadows) << k.level;
    }
}

} // namespace
