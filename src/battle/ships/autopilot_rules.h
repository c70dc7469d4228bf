// The autopilot of the local ship and the lane choice of an AI ship.
//
// Every 10 steps (the local ship, while its owner's auto-fire mode is 3) or 30 steps (an AI ship) the
// ship looks at the three lanes: the y of the oldest boss shot in each (0 for none) and whether an enemy
// stands exactly on it. It dodges first: with a shot in its own lane it picks the safest lane, the first
// of lanes 1 to 3 whose shot value is strictly lower than the best so far, so the leftmost free lane wins
// and with the same shots everywhere it stays (and still reports its own lane). A ship between lanes
// never dodges. Otherwise it seeks: when no enemy stands in its own lane, the first lane that holds an
// enemy and no shot. The local ship reports its choice with "ap_sp" and moves by the move table; an AI
// ship only reports "i_sp" and waits for the server's lane command.
#pragma once

#include <array>
#include <string>

#include "battle/ships/input/lane_rules.h"

inline constexpr int kAutopilotLocalSteps = 10;
inline constexpr int kAutopilotAiSteps = 30;
inline constexpr int kSecondStepDelay = 30; // the second lane of a two-lane move follows 30 steps later
inline constexpr int kSecondStepLeftTimer = 9;
inline constexpr int kSecondStepRightTimer = 10;

struct AutopilotView {
    LaneXs lanes;                      // the ship's own copies of the lane x
    double x = 0;                      // the ship's x
    std::array<double, 3> shot_y{};    // lanes 1 to 3: the y of the oldest boss shot on the lane, 0 none
    std::array<bool, 3> holds_enemy{}; // lanes 1 to 3: an enemy stands exactly on the lane
    bool ai_ship = false;              // an AI ship reports and does not move
};

struct LaneMove {
    int operation = 0;   // 1 one lane left, 2 one lane right, 0 none
    int second_step = 0; // the timer to arm at 30 for a second lane (9 left, 10 right), 0 none
};

enum class AutopilotChoice { None, Dodge, Seek };

struct AutopilotDecision {
    AutopilotChoice choice = AutopilotChoice::None;
    int lane = 0;  // the lane reported, 1 to 3 (0 with no choice)
    LaneMove move; // what the ship does now (nothing for an AI ship)
};

// The move table: target lane against the lane the ship stands on exactly (0 between lanes).
// 1 from centre: left; 1 from right: left, then left again; 2 from left: right; 2 from right: left;
// 3 from centre: right; 3 from left: right, then right again. Anything else moves nothing.
[[nodiscard]] LaneMove autopilot_move(int target, int position);

// One decision.
[[nodiscard]] AutopilotDecision autopilot_decide(const AutopilotView& view);

// The message that reports a decision: "ap_sp,<lane>" for the local ship, "i_sp,<lane>" for an AI
// ship; empty when nothing was chosen.
[[nodiscard]] std::string autopilot_message(const AutopilotDecision& decision, bool ai_ship);

// Whether the autopilot timer does anything on a ship: only on an AI ship or the local ship.
[[nodiscard]] bool autopilot_acts(bool ai_ship, bool local_ship);

// When the autopilot timer runs again: 30 for an AI ship, 10 for the local ship with mode 3, 0 (not
// again) otherwise.
[[nodiscard]] int autopilot_rearm(bool ai_ship, bool local_ship, double a_f);
