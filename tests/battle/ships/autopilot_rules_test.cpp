// The autopilot's lane choice: dodge before seek, the safest lane, the move table and the messages.
#include <gtest/gtest.h>

#include "battle/ships/autopilot_rules.h"

namespace {

// A decision runs from a view of the three lanes to a choice, a target lane, a move and a message.
// A shot in the ship's own lane forces a dodge; otherwise, if that lane has no enemy, the ship
// seeks one elsewhere. The target and the current lane then pick the move, which goes one lane at
// a time and leaves a timer for the second step when two are needed. Separate checks cover who may
// decide and how soon the next decision comes.
constexpr LaneXs kLanes{112, 240, 368};

// Shots and enemies are listed from left to right, and a shot value of 0 means that the lane is
// free.
AutopilotView view(double x, std::array<double, 3> shots, std::array<bool, 3> enemies, bool ai = false) {
    return {kLanes, x, shots, enemies, ai};
}

TEST(AutopilotRules, DecisionsInOneTable) {
    struct Case {
        const char* what;
        AutopilotView view;
        AutopilotChoice choice;
        int lane;
        LaneMove move;
        const char* message;
    };
    // A dodge takes the lowest shot value, the leftmost on a tie, but keeps its own lane when no
    // other is lower. With 300, 0, 0 from the left lane, the centre and right tie at 0, so it goes
    // to the centre. Seeking takes the leftmost lane with an enemy and no shot.
    const Case cases[] = {
        {"shot on the right lane, left free: centre now, left 30 steps later",
         view(368, {0, 0, 500}, {}),
         AutopilotChoice::Dodge,
         1,
         {1, kSecondStepLeftTimer},
         "ap_sp,1"},
        {"same shots everywhere: stays and reports its own lane",
         view(368, {500, 500, 500}, {}),
         AutopilotChoice::Dodge,
         3,
         {},
         "ap_sp,3"},
        {"lowest shot value wins",
         view(368, {500, 300, 600}, {}),
         AutopilotChoice::Dodge,
         2,
         {1, 0},
         "ap_sp,2"},
        {"leftmost free lane wins", view(240, {0, 400, 0}, {}), AutopilotChoice::Dodge, 1, {1, 0}, "ap_sp,1"},
        {"dodge before seek",
         view(112, {300, 0, 0}, {true, false, true}),
         AutopilotChoice::Dodge,
         2,
         {2, 0},
         "ap_sp,2"},
        {"nothing anywhere", view(240, {}, {}), AutopilotChoice::None, 0, {}, ""},
        {"seek the first lane holding an enemy",
         view(112, {}, {false, true, true}),
         AutopilotChoice::Seek,
         2,
         {2, 0},
         "ap_sp,2"},
        {"seek skips a lane with a shot",
         view(112, {0, 500, 0}, {false, true, true}),
         AutopilotChoice::Seek,
         3,
         {2, kSecondStepRightTimer},
         "ap_sp,3"},
        {"an enemy in the own lane: stay",
         view(240, {}, {true, true, false}),
         AutopilotChoice::None,
         0,
         {},
         ""},
        {"between lanes never dodges", view(200, {500, 500, 500}, {}), AutopilotChoice::None, 0, {}, ""},
        {"between lanes seeks but cannot move",
         view(200, {}, {false, false, true}),
         AutopilotChoice::Seek,
         3,
         {},
         "ap_sp,3"},
        {"an AI ship reports and does not move",
         view(368, {0, 0, 500}, {}, true),
         AutopilotChoice::Dodge,
         1,
         {},
         "i_sp,1"},
        {"an AI ship seeks without moving",
         view(112, {}, {false, true, false}, true),
         AutopilotChoice::Seek,
         2,
         {},
         "i_sp,2"},
    };
    for (const Case& k : cases) {
        const AutopilotDecision d = autopilot_decide(k.view);
        EXPECT_EQ(d.choice, k.choice) << k.what;
        EXPECT_EQ(d.lane, k.lane) << k.what;
        // Operation 1 goes left, 2 goes right and 0 stays. An automatic ship gets 0 even with a
        // lane chosen, because its choice is only reported.
        EXPECT_EQ(d.move.operation, k.move.operation) << k.what;
        EXPECT_EQ(d.move.second_step, k.move.second_step) << k.what;
        // The message depends on the ship: "i_sp" for an automatic one, "ap_sp" otherwise, and
        // empty when nothing was chosen.
        EXPECT_EQ(autopilot_message(d, k.view.ai_ship), k.message) << k.what;
    }
}

TEST(AutopilotRules, TheMoveTableByTargetAndPosition) {
    struct Case {
        int target, position;
        LaneMove move;
    };
    // Rows read target, position, move. From 3 to 1 the ship first goes one lane left and timer 9
    // brings the second step; from 1 to 3 it goes right with timer 10. Position 0 is between lanes
    // and target 0 is no lane, so neither moves.
    const Case cases[] = {
        {1, 2, {1, 0}}, {1, 3, {1, 9}}, {2, 1, {2, 0}}, {2, 3, {1, 0}}, {3, 2, {2, 0}}, {3, 1, {2, 10}},
        {1, 1, {}},     {2, 2, {}},     {3, 3, {}},     {1, 0, {}},     {3, 0, {}},     {0, 2, {}},
    };
    for (const Case& k : cases) {
        const LaneMove m = autopilot_move(k.target, k.position);
        EXPECT_EQ(m.operation, k.move.operation) << k.target << " from " << k.position;
        EXPECT_EQ(m.second_step, k.move.second_step) << k.target << " from " << k.position;
    }
}

TEST(AutopilotRules, AnAiShipDecidesEvery30StepsTheLocalShipEvery10InModeThreeElseOnce) {
    struct Case {
        bool ai, local;
        double a_f;
        bool acts;
        int rearm;
    };
    // An automatic ship rearms at 30 whatever a_f holds. The local ship rearms at 10 only when a_f
    // is exactly 3; at 1 or 4 it acts but gets 0, so no further decision is timed.
    const Case cases[] = {{true, false, 0, true, 30}, {true, false, 3, true, 30},
                          {false, true, 3, true, 10}, {false, true, 1, true, 0},
                          {false, true, 4, true, 0},  {false, false, 3, false, 0}};
    for (const Case& k : cases) {
        EXPECT_EQ(autopilot_acts(k.ai, k.local), k.acts);
        EXPECT_EQ(autopilot_rearm(k.ai, k.local, k.a_f), k.rearm) << k.ai << k.local << " " << k.a_f;
    }
}

} // namespace
