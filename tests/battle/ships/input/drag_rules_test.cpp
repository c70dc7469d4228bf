// The drag of the local ship and of the second form, the debug lane keys and the lane burst.
#include <gtest/gtest.h>

#include "battle/ships/input/drag_rules.h"

namespace {

// The lanes lie 128 apart, which puts the midpoints at 176 and 304. The cases below use these
// numbers for ties and for places between lanes.
constexpr LaneXs kLanes{112, 240, 368};

// The distance is measured as a circle, not a box: 39 and 52 give 1521 + 2704 = 4225, exactly 65
// squared, and still reach. With 46 and 46 the sum is 4232, just outside, though each part alone
// is well under 65.
TEST(DragRules, ADragStartsWithin65UnitsOfTheShipCircleIncluded) {
    struct Case {
        double dx, dy;
        bool reaches;
    };
    const Case cases[] = {{0, 0, true},    {65, 0, true},    {0, -65, true},
                          {39, 52, true},  {-39, -52, true}, {65.01, 0, false},
                          {46, 46, false}, {45, 46, true},   {0, 66, false}};
    for (const Case& k : cases)
        EXPECT_EQ(drag_reaches(240 + k.dx, 660 + k.dy, 240, 660), k.reaches) << k.dx << "," << k.dy;
}

TEST(DragRules, ThePointerIsOverTheNearestLaneAndTiesGoLeft) {
    struct Case {
        double x;
        int lane;
    };
    const Case cases[] = {{112, 1}, {176, 1}, {177, 2},  {240, 2},  {304, 2},
                          {305, 3}, {0, 1},   {1000, 3}, {-1000, 1}};
    for (const Case& k : cases)
        EXPECT_EQ(pointer_lane(k.x, kLanes), k.lane) << k.x;
}

// Operation 1 is a step left, 2 a step right and 0 none. From 112 with the pointer over lane 3 the
// step still reports lane 2, since a drag moves one lane at a time. At 200 or 176 the ship is
// between lanes and no new step starts.
TEST(DragRules, EachDragStepMovesOneLaneTowardThePointerAndReportsItsTarget) {
    struct Case {
        double x;
        int pointer;
        LaneStep step;
    };
    const Case cases[] = {
        {112, 3, {2, 2}}, {112, 2, {2, 2}}, {240, 3, {2, 3}}, {240, 1, {1, 1}}, {368, 1, {1, 2}},
        {368, 2, {1, 2}}, {368, 3, {0, 0}}, {112, 1, {0, 0}}, {200, 3, {0, 0}}, {176, 1, {0, 0}},
    };
    for (const Case& k : cases) {
        const LaneStep s = drag_step(k.x, kLanes, k.pointer);
        EXPECT_EQ(s.operation, k.step.operation) << k.x << " to " << k.pointer;
        EXPECT_EQ(s.lane, k.step.lane) << k.x << " to " << k.pointer;
    }
}

TEST(DragRules, ADragFromTheLeftLaneToTheRightReportsTwoAndThenThree) {
    double x = 112, remaining = 0;
    std::vector<int> reported;
    for (int step = 0; step < 40; ++step) {
        // Asked in every step, also during the glide, where x is on no lane and the answer is
        // empty. That is why lane 2 is reported once on leaving 112 and lane 3 once on reaching
        // 240.
        const LaneStep s = drag_step(x, kLanes, pointer_lane(400, kLanes));
        if (s.lane != 0) reported.push_back(s.lane);
        // The test does the caller's part here: a step right starts a glide of one lane, 128
        // units.
        if (s.operation == 2) remaining = 128;
        const LateralGlide g = lateral_glide(x, remaining, kShipGlideSpeed, kLanes, true);
        x = g.x;
        remaining = g.remaining;
    }
    EXPECT_EQ(reported, (std::vector<int>{2, 3}));
    EXPECT_EQ(x, 368);
}

// The lane is looked up at x plus the remaining glide: 304 + 64 = 368 is lane 3, even with 2 given
// as the fallback. Only when that sum is on no lane, as at 200, does the last argument come back
// unchanged.
TEST(DragRules, ADragStartsOnTheLaneTheShipIsHeadingFor) {
    EXPECT_EQ(heading_lane(240, 0, kLanes, -1), 2);
    EXPECT_EQ(heading_lane(176, -64, kLanes, -1), 1);
    EXPECT_EQ(heading_lane(304, 64, kLanes, 2), 3);
    EXPECT_EQ(heading_lane(200, 0, kLanes, 2), 2);
    EXPECT_EQ(heading_lane(200, 0, kLanes, -1), -1);
}

// Here the end of the glide need not hit a lane: 150 + 100 = 250 is nearest to 240, so lane 2, and
// 112 - 128 = -16 still gives lane 1. The tie at 176 goes left.
TEST(DragRules, AFormsDragStartsOnTheLaneNearestWhereItsGlideEndsEvenPastAnOuterLane) {
    struct Case {
        double x, remaining;
        int lane;
    };
    const Case cases[] = {
        {240, 0, 2}, {176, -64, 1}, {304, 64, 3},  {112, -128, 1}, {368, 128, 3},
        {200, 0, 2}, {176, 0, 1},   {150, 100, 2}, {368, -40, 3},
    };
    for (const Case& k : cases)
        EXPECT_EQ(form_start_lane(k.x, k.remaining, kLanes), k.lane) << k.x << " " << k.remaining;
}

// The direction comes from comparing the start lane with the drawn lane. The place x decides only
// whether a target is reported.
TEST(DragRules, LettingGoOfAFormMovesOneLaneAndReportsItsTargetFromALane) {
    struct Case {
        double x;
        int start, draw;
        FormRelease want;
    };
    const Case cases[] = {
        {112, 1, 3, {2, 2, 10}}, // two lanes right: a second step follows
        {368, 3, 1, {1, 2, 9}},  // two lanes left
        {240, 2, 1, {1, 1, 0}},  {240, 2, 3, {2, 3, 0}}, {368, 3, 2, {1, 2, 0}},
        {112, 1, 2, {2, 2, 0}},  {240, 2, 2, {0, 0, 0}}, // back on its start lane: nothing
        {200, 2, 3, {2, 0, 0}},                          // between lanes: it moves and reports nothing
    };
    for (const Case& k : cases) {
        const FormRelease r = form_release(k.x, kLanes, k.start, k.draw);
        EXPECT_EQ(r.operation, k.want.operation) << k.x << " " << k.start << " " << k.draw;
        EXPECT_EQ(r.lane, k.want.lane) << k.x << " " << k.start << " " << k.draw;
        EXPECT_EQ(r.second_timer, k.want.second_timer) << k.x << " " << k.start << " " << k.draw;
    }
}

// Unlike a drag step, an arrow key gives its operation even where no lane can be reported, so 112
// with left yields operation 1 and lane 0.
TEST(DragRules, TheArrowKeysReportTheTargetLaneAndNothingFromTheOuterLaneOnThatSide) {
    struct Case {
        double x;
        int direction;
        LaneStep step;
    };
    const Case cases[] = {
        {240, -1, {1, 1}}, {368, -1, {1, 2}}, {112, -1, {1, 0}}, {200, -1, {1, 0}},
        {240, 1, {2, 3}},  {112, 1, {2, 2}},  {368, 1, {2, 0}},  {200, 1, {2, 0}},
    };
    for (const Case& k : cases) {
        const LaneStep s = arrow_step(k.x, kLanes, k.direction);
        EXPECT_EQ(s.operation, k.step.operation) << k.x << " " << k.direction;
        EXPECT_EQ(s.lane, k.step.lane) << k.x << " " << k.direction;
    }
}

TEST(DragRules, TheLaneBurstShrinksFromAbout91ToUnderOneInSixSteps) {
    double progress = kBurstStart;
    EXPECT_EQ(lane_burst_radius(progress), 92);
    std::vector<double> radii;
    // The starting radius of 92 is left out of the list. Collecting ends once progress is no
    // longer above 0, which leaves six radii.
    for (progress = lane_burst_after_step(progress); progress > 0; progress = lane_burst_after_step(progress))
        radii.push_back(lane_burst_radius(progress));
    ASSERT_EQ(radii.size(), 6u);
    EXPECT_NEAR(radii.front(), 90.758, 0.001);
    EXPECT_LT(radii.back(), 1);
    for (std::size_t i = 1; i < radii.size(); ++i)
        EXPECT_LT(radii[i], radii[i - 1]);
    EXPECT_DOUBLE_EQ(lane_burst_alpha(85), radii.front() / 100);
    // A burst that has run out keeps its progress, so further steps do not count it down for ever.
    EXPECT_EQ(lane_burst_after_step(-5), -5);
}

TEST(DragRules, TheLaneGlowIsPaleCyan) {
    EXPECT_EQ(kLaneGlowColor, 0xFBFFBD); // blue in the high byte
}

} // namespace
