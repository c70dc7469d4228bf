// Lanes by exact x, the snap at rest, the closest-lane rule and the glides between lanes and ranks.
#include <gtest/gtest.h>

#include "battle/ships/input/lane_rules.h"

namespace {

constexpr LaneXs kLanes{112, 240, 368};

// There is no tolerance: even 240.000001 is on no lane, which is answered with 0. Code that asks
// for the lane therefore depends on glides ending at the exact x.
TEST(LaneRules, AShipIsOnALaneOnlyAtItsExactX) {
    struct Case {
        double x;
        int lane;
    };
    const Case cases[] = {{112, 1}, {240, 2}, {368, 3}, {239, 0}, {240.000001, 0}, {176, 0}, {1200, 0}};
    for (const Case& k : cases)
        EXPECT_EQ(lane_at(k.x, kLanes), k.lane) << k.x;
    EXPECT_EQ(lane_x(1, kLanes), 112);
    EXPECT_EQ(lane_x(3, kLanes), 368);
    // Lane 0 means no lane, so it has no x either. The empty result must be tested before use.
    EXPECT_FALSE(lane_x(0, kLanes).has_value());
    EXPECT_FALSE(lane_x(4, kLanes).has_value());
}

TEST(LaneRules, AtRestTheCentreWinsWithinHalfALaneThenTheLeftElseTheRight) {
    struct Case {
        double x, snapped;
    };
    // Exactly half a lane from the centre is not "within": 304 goes right, and 176, midway between the
    // left lane and the centre, is half a lane from both and goes right as well.
    const Case cases[] = {{240, 240}, {303, 240}, {177, 240}, {304, 368}, {176, 368},
                          {175, 112}, {49, 112},  {48, 368},  {400, 368}, {1200, 368}};
    for (const Case& k : cases)
        EXPECT_EQ(snap_at_rest(k.x, kLanes), k.snapped) << k.x;
}

// Unlike the snap at rest, a tie leaves x alone, so 176 and 304 stay where they are. There is no
// limit to the distance, and 1200 still goes to 368.
TEST(LaneRules, TheClosestLaneMustBeStrictlyCloserThanBothOthers) {
    struct Case {
        double x, snapped;
    };
    const Case cases[] = {{240, 240}, {177, 240}, {175, 112}, {176, 176},
                          {304, 304}, {305, 368}, {0, 112},   {1200, 368}};
    for (const Case& k : cases)
        EXPECT_EQ(snap_to_closest_lane(k.x, kLanes), k.snapped) << k.x;
}

struct GlideRun {
    double x;
    int steps_to_end; // the step in which the glide ended, 0 for none
};

// lateral_glide keeps no state, so the loop feeds its x and remaining count back in. Running on
// after the end is intended, because the snap onto the lane comes one step later.
GlideRun glide(double x, double remaining, double speed, int steps) {
    GlideRun run{x, 0};
    for (int step = 1; step <= steps; ++step) {
        const LateralGlide g = lateral_glide(run.x, remaining, speed, kLanes, true);
        run.x = g.x;
        remaining = g.remaining;
        if (g.ended) run.steps_to_end = step;
    }
    return run;
}

// The length is the count divided by the speed: 128 takes 8 steps for a ship and 128 / 32 = 4 for
// a gun. Each case runs one step longer to include the snap. A ship already on the left lane keeps
// its x, but its count still takes the full 8 steps.
TEST(LaneRules, GlidesTakeEightStepsALaneForAShipAndFourForAGun) {
    struct Case {
        const char* what;
        double x, remaining, speed;
        int steps;
        GlideRun run;
    };
    const Case cases[] = {
        {"ship, centre to left", 240, -128, kShipGlideSpeed, 9, {112, 8}},
        {"ship, centre to right", 240, 128, kShipGlideSpeed, 9, {368, 8}},
        {"ship, right to left in one glide", 368, -256, kShipGlideSpeed, 17, {112, 16}},
        {"ship, left lane told left only banks", 112, -128, kShipGlideSpeed, 9, {112, 8}},
        {"ship, off the grid stops past the lane and snaps back", 120, -128, kShipGlideSpeed, 9, {112, 8}},
        {"gun, centre to left", 240, -128, 32, 5, {112, 4}},
        {"gun, left to right", 112, 256, 32, 9, {368, 8}},
    };
    for (const Case& k : cases) {
        const GlideRun run = glide(k.x, k.remaining, k.speed, k.steps);
        EXPECT_EQ(run.x, k.run.x) << k.what;
        EXPECT_EQ(run.steps_to_end, k.run.steps_to_end) << k.what;
    }
}

TEST(LaneRules, TheStepAGlideEndsDoesNotSnapTheNextOneDoes) {
    // From 120 the ship goes 104 and stays there while the count runs out, 8 past the left lane.
    double x = 120, remaining = -128;
    for (int step = 0; step < 8; ++step) {
        const LateralGlide g = lateral_glide(x, remaining, kShipGlideSpeed, kLanes, true);
        x = g.x;
        remaining = g.remaining;
    }
    EXPECT_EQ(x, 104);
    EXPECT_EQ(remaining, 0);
    // The first call with a count of 0 does the snap: 104 is 8 from the left lane, which is within
    // half a lane.
    EXPECT_EQ(lateral_glide(x, remaining, kShipGlideSpeed, kLanes, true).x, 112);
    // A destroyed ship is not snapped.
    EXPECT_EQ(lateral_glide(1200, 0, kShipGlideSpeed, kLanes, false).x, 1200);
}

// A step larger than what is left must stop at 0. Going from -8 to +8 would send the ship back the
// other way, and the glide might not end. In the same way 20 leaves 4 and then 0.
TEST(LaneRules, ACountThatIsNotAWholeNumberOfStepsStillEnds) {
    const LateralGlide left = lateral_glide(240, -8, kShipGlideSpeed, kLanes, true);
    EXPECT_EQ(left.remaining, 0);
    EXPECT_TRUE(left.ended);
    const LateralGlide right = lateral_glide(240, 20, kShipGlideSpeed, kLanes, true);
    EXPECT_EQ(right.remaining, 4);
    EXPECT_EQ(lateral_glide(right.x, right.remaining, kShipGlideSpeed, kLanes, true).remaining, 0);
}

// A negative count moves down, from 660 to 760, and a positive one up. The 100 units are covered
// in ten steps and y is then held at the rank while the count runs out. A ship already at 760 that
// is sent down stays put, yet its count takes twelve steps too.
TEST(LaneRules, ARankChangeMovesTenAStepForTenStepsWhileItsCountRunsTwelve) {
    struct Case {
        double y, remaining, end_y;
    };
    const Case cases[] = {{660, -kRankGlide, 760}, {760, kRankGlide, 660}, {760, -kRankGlide, 760}};
    for (const Case& k : cases) {
        double y = k.y, remaining = k.remaining;
        for (int step = 1; step <= 12; ++step) {
            const RankGlide g = rank_glide(y, remaining, 660, 760);
            y = g.y;
            remaining = g.remaining;
            if (step == 10) {
                EXPECT_EQ(y, k.end_y) << k.y;
            }
            // Compared in every step, so a count that reaches 0 too early fails as surely as one
            // that is still running after step 12.
            EXPECT_EQ(remaining == 0, step == 12) << k.y << " step " << step;
        }
        EXPECT_EQ(y, k.end_y);
    }
}

} // namespace
