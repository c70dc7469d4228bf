// The drone's rules as plain functions: the lane choice by mode, the gun places, the burst interval,
// the fire delay, the glide and the flicker.
#include <gtest/gtest.h>

#include "battle/ships/drones/drone_rules.h"

namespace {

using drone_rules::LaneView;
using drone_rules::Mode;

TEST(DroneRules, TheLaneChoiceMovesOneLaneTowardTheTargetOfItsMode) {
    struct Case {
        const char* what;
        LaneView view;
        int op; // 1 left, 2 right, 0 stay
    };
    // Each view lists the drone's lane, its mode, whether an enemy and a ship are on that lane,
    // then the empty lane, the owner's lane and the wingmate's lane. Lanes are 1 to 3; 0 is no
    // lane and 4 means none was found. In wingmate mode the 4 still counts as a target to the
    // right, so a drone on 2 or 3 gets op 2, while seek mode falls back to the owner.
    const Case cases[] = {
        {"seek: an enemy and no ship here holds the lane", {2, Mode::Seek, true, false, 1, 2, 4}, 0},
        {"seek: sharing a lane with a ship, toward the leftmost empty lane",
         {2, Mode::Seek, true, true, 1, 2, 4},
         1},
        {"seek: no enemy here, toward the empty lane on the right",
         {1, Mode::Seek, false, false, 3, 2, 4},
         2},
        {"seek: no empty lane, toward the owner", {3, Mode::Seek, false, false, 4, 1, 4}, 1},
        {"seek: no empty lane and no owner on a lane stays", {3, Mode::Seek, false, false, 4, 0, 4}, 0},
        {"owner: toward the owner", {1, Mode::Owner, true, false, 1, 3, 4}, 2},
        {"owner: beside the owner stays", {3, Mode::Owner, false, false, 1, 3, 4}, 0},
        {"wingmate: toward the wingmate", {3, Mode::Wingmate, false, false, 4, 3, 1}, 1},
        {"wingmate: none sends it right", {2, Mode::Wingmate, false, false, 4, 3, 4}, 2},
        {"wingmate: none, already right: the glide uses the move up",
         {3, Mode::Wingmate, false, false, 4, 3, 4},
         2},
        {"between lanes, toward the target", {0, Mode::Owner, false, false, 4, 1, 4}, 2},
    };
    for (const Case& k : cases)
        EXPECT_EQ(drone_rules::lane_choice(k.view), k.op) << k.what;
}

TEST(DroneRules, GunsSitCentredSixteenApartAndABurstTicksEveryThirtyStepsOverItsShots) {
    // One gun serves up to ten shots, rounded up: 10 shots give 1 gun and 11 give 2. Zero or
    // negative shots give none, and a huge count stops at kMostGuns.
    EXPECT_EQ(drone_rules::gun_count(0), 0u);
    EXPECT_EQ(drone_rules::gun_count(-3), 0u);
    EXPECT_EQ(drone_rules::gun_count(10), 1u);
    EXPECT_EQ(drone_rules::gun_count(11), 2u);
    EXPECT_EQ(drone_rules::gun_count(40), 4u);
    EXPECT_EQ(drone_rules::gun_count(1e300), drone_rules::kMostGuns);
    struct Place {
        std::size_t n, i;
        double offset;
    };
    // Up to four guns are centred at 16 * i - 8 * (n - 1), so gun 3 of 4 sits at 48 - 24 = 24.
    // Five guns start at -16 instead, which puts gun 4 at 64 - 16 = 48.
    const Place places[] = {{1, 0, 0},  {2, 0, -8},  {2, 1, 8},  {3, 0, -16}, {3, 1, 0},
                            {3, 2, 16}, {4, 0, -24}, {4, 3, 24}, {5, 0, -16}, {5, 4, 48}};
    for (const Place& p : places)
        EXPECT_EQ(drone_rules::gun_offset(p.n, p.i), p.offset) << p.n << " guns, gun " << p.i;
    struct Interval {
        double shots;
        int steps;
    };
    // The interval is 30 / shots rounded down, so 4 shots give 7 steps. From 31 shots on that
    // would be 0, and it is held at 1.
    const Interval intervals[] = {{1, 30}, {4, 7}, {5, 6}, {8, 3}, {15, 2}, {25, 1}, {31, 1}, {1e300, 1}};
    for (const Interval& k : intervals)
        EXPECT_EQ(drone_rules::shot_interval(k.shots), k.steps) << k.shots;
}

TEST(DroneRules, TheFireDelayIsAtLeastOneStepOrOff) {
    // The delay is the first value less the second times the third: 90 - 10 * 3 = 60. Any result
    // below 1 becomes 0, which means off.
    EXPECT_EQ(drone_rules::fire_delay(90, 10, 3), 60);
    EXPECT_EQ(drone_rules::fire_delay(150, 5, 0), 150);
    EXPECT_EQ(drone_rules::fire_delay(30, 10, 3), 0);
    EXPECT_EQ(drone_rules::fire_delay(30, 10, 2.95), 0) << "0.5 of a step is no step";
    EXPECT_EQ(drone_rules::fire_delay(30, 20, 3), 0);
}

TEST(DroneRules, AGlideTakesFourStepsALaneAndAMovePastAnOuterLaneUsesTheDistanceUp) {
    drone_rules::Glide g{200, -128};
    for (int s = 0; s < 4; ++s)
        g = drone_rules::glide_step(g.x, g.remaining, 72, 328);
    EXPECT_EQ(g.x, 72);
    EXPECT_EQ(g.remaining, 0);
    // Starting on the left bound, x cannot move, yet each step still takes 32 off the remaining
    // distance. Otherwise the drone would keep an unfinished glide.
    g = {72, -128};
    for (int s = 0; s < 4; ++s)
        g = drone_rules::glide_step(g.x, g.remaining, 72, 328);
    EXPECT_EQ(g.x, 72);
    EXPECT_EQ(g.remaining, 0);
    // Frames flicker in pairs, an even frame with the odd one above it.
    EXPECT_EQ(drone_rules::flicker_frame(6), 7);
    EXPECT_EQ(drone_rules::flicker_frame(7), 6);
}

} // namespace
