/*
 * Reads a snapshot of the three lanes and returns a choice, the lane to report and the move to
 * make, without touching the ship. Dodging is tried before seeking. The message and the timer
 * delay are worked out by separate functions.
 */
#include "battle/ships/autopilot_rules.h"

namespace {

constexpr std::size_t kLanes = 3;

// An AI ship still gets the lane to report, but its move stays empty.
AutopilotDecision chosen(AutopilotChoice choice, int lane, int position, bool ai_ship) {
    return {choice, lane, ai_ship ? LaneMove{} : autopilot_move(lane, position)};
}

} // namespace

LaneMove autopilot_move(int target, int position) {
    // The key holds the target in the tens and the position in the units, so 13 is lane 1 from
    // lane 3. A ship already on its target (22) or between lanes (20) falls to the default.
    switch (target * 10 + position) {
    case 12:
        return {1, 0};
    case 13:
        return {1, kSecondStepLeftTimer};
    case 21:
        return {2, 0};
    case 23:
        return {1, 0};
    case 32:
        return {2, 0};
    case 31:
        return {2, kSecondStepRightTimer};
    default:
        return {};
    }
}

AutopilotDecision autopilot_decide(const AutopilotView& view) {
    const int position = lane_at(view.x, view.lanes);
    const auto shot = [&](int lane) { return view.shot_y[static_cast<std::size_t>(lane - 1)]; };

    // The position test must come first, since `shot(0)` would index before the array.
    if (position != 0 && shot(position) > 0) {
        // With shots at 50, 80 and 120 and the ship in lane 2, lane 1 wins and the ship goes left.
        int safest = position;
        for (int lane = 1; lane <= static_cast<int>(kLanes); ++lane)
            if (shot(lane) < shot(safest)) safest = lane;
        return chosen(AutopilotChoice::Dodge, safest, position, view.ai_ship);
    }

    // A ship between lanes can still seek and report a lane, but the move table gives it no move.
    if (position == 0 || !view.holds_enemy[static_cast<std::size_t>(position - 1)]) {
        for (int lane = 1; lane <= static_cast<int>(kLanes); ++lane)
            if (view.holds_enemy[static_cast<std::size_t>(lane - 1)] && shot(lane) == 0)
                return chosen(AutopilotChoice::Seek, lane, position, view.ai_ship);
    }
    return {};
}

std::string autopilot_message(const AutopilotDecision& decision, bool ai_ship) {
    if (decision.choice == AutopilotChoice::None) return {};
    return std::string(ai_ship ? "i_sp," : "ap_sp,") + std::to_string(decision.lane);
}

bool autopilot_acts(bool ai_ship, bool local_ship) {
    return ai_ship || local_ship;
}

int autopilot_rearm(bool ai_ship, bool local_ship, double a_f) {
    if (ai_ship) return kAutopilotAiSteps;
    if (local_ship && a_f == 3) return kAutopilotLocalSteps;
    return 0;
}
