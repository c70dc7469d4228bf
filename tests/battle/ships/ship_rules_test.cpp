// The ship's own timer rules: the fly-in, the engine flicker and the fire timers by auto-fire mode.
#include <gtest/gtest.h>

#include "battle/ships/ship_rules.h"

namespace {

// Checks plain functions that map a counter, frame or mode number to an offset, a frame or a pair
// of timer flags, with no ship or world behind them. The fly-in offset depends on the ticks left:
// it starts at -kFlyInHeight, rises with each step and stays at 0 from the end on. Fire modes
// match exact values, so 3.5 arms nothing.
TEST(ShipRules, TheFlyInDropsThePictureFromAbout935AboveOntoTheShipIn45Steps) {
    double ticks = kFlyInSteps;
    std::vector<double> offsets;
    for (int step = 0; step < kFlyInSteps + 2; ++step) {
        // The count drops before it is read, so offsets[0] belongs to 44 ticks left and
        // offsets[44] to 0 ticks.
        ticks -= 1;
        offsets.push_back(flyin_offset(ticks));
    }
    EXPECT_NEAR(offsets[0], -934.8, 0.1);
    EXPECT_EQ(offsets[kFlyInSteps - 1], 0); // 45 steps after the start
    EXPECT_EQ(offsets[kFlyInSteps], 0);     // and it stays there once the count has run out
    for (std::size_t i = 1; i < kFlyInSteps; ++i)
        EXPECT_GT(offsets[i], offsets[i - 1]);
    EXPECT_EQ(flyin_offset(kFlyInSteps), -kFlyInHeight);
    EXPECT_EQ(flyin_offset(-1), 0);
}

// Frames trade places within 0/1, 2/3 and 4/5; 6 has no partner and -1 is no frame, so both come
// back unchanged.
TEST(ShipRules, TheEngineFlickerSwapsEachPairOfFrames) {
    const int expected[] = {1, 0, 3, 2, 5, 4, 6, -1};
    const int frames[] = {0, 1, 2, 3, 4, 5, 6, -1};
    for (std::size_t i = 0; i < std::size(frames); ++i)
        EXPECT_EQ(flicker_frame(frames[i]), expected[i]) << frames[i];
}

TEST(ShipRules, TheSetUpArmsAutoFireForModesOneThreeAndFourAndTheAutopilotForThree) {
    struct Case {
        double a_f;
        bool auto_fire, autopilot;
    };
    const Case cases[] = {{0, false, false}, {1, true, false},  {2, false, false},   {3, true, true},
                          {4, true, false},  {5, false, false}, {3.5, false, false}, {-1, false, false}};
    for (const Case& k : cases) {
        const FireTimers t = setup_fire_timers(k.a_f);
        EXPECT_EQ(t.auto_fire, k.auto_fire) << k.a_f;
        EXPECT_EQ(t.autopilot, k.autopilot) << k.a_f;
        EXPECT_EQ(auto_fire_mode(k.a_f), k.auto_fire) << k.a_f;
    }
}

// Mode 3 restarts the autopilot only together with a stopped auto-fire, so while auto-fire runs
// neither flag is set. Mode 4 sets the auto-fire flag in both states.
TEST(ShipRules, HousekeepingRestartsAStoppedAutoFireAndModeFourEvenARunningOne) {
    struct Case {
        double a_f;
        bool running;
        bool auto_fire, autopilot;
    };
    const Case cases[] = {
        {0, false, false, false}, {1, false, true, false}, {1, true, false, false},
        {2, false, false, false}, {3, false, true, true},  {3, true, false, false},
        {4, false, true, false},  {4, true, true, false},  {5, false, false, false},
    };
    for (const Case& k : cases) {
        const FireTimers t = housekeeping_fire_timers(k.a_f, k.running);
        EXPECT_EQ(t.auto_fire, k.auto_fire) << k.a_f << (k.running ? " running" : " stopped");
        EXPECT_EQ(t.autopilot, k.autopilot) << k.a_f << (k.running ? " running" : " stopped");
    }
}

TEST(ShipRules, GenerousModeFollowsOneAndZeroAndIgnoresAnythingElse) {
    EXPECT_EQ(generous_mode_after(0, 1), 1);
    EXPECT_EQ(generous_mode_after(1, 0), 0);
    // 2 is neither 1 nor 0, so the previous 1 is kept; 0.5 likewise leaves 0 in place.
    EXPECT_EQ(generous_mode_after(1, 2), 1);
    EXPECT_EQ(generous_mode_after(0, 0.5), 0);
}

} // namespace
