/*
 * Works out lane moves and burst values from positions passed in, keeping no state between calls.
 * Exact lane tests come from `lane_at`, whose 0 means between lanes; `pointer_lane` instead picks
 * the nearest and so always has an answer.
 */
#include "battle/ships/input/drag_rules.h"

#include <cmath>

#include "base/easing.h"
#include "battle/ships/autopilot_rules.h"

namespace {

constexpr double kBurstRadius = 92;
constexpr double kBurstDuration = 100;

} // namespace

bool drag_reaches(double pointer_x, double pointer_y, double ship_x, double ship_y) {
    // Squares, not a square root: whole positions give an exact test right on the circle.
    const double dx = pointer_x - ship_x;
    const double dy = pointer_y - ship_y;
    // An offset of 39 and 52 gives 1521 + 2704 = 4225, which is 65 squared, and still reaches.
    return dx * dx + dy * dy <= kDragReach * kDragReach;
}

int pointer_lane(double pointer_x, const LaneXs& lanes) {
    int best = 1;
    double best_distance = std::abs(pointer_x - lanes.left);
    if (const double d = std::abs(pointer_x - lanes.centre); d < best_distance) {
        best = 2;
        best_distance = d;
    }
    if (std::abs(pointer_x - lanes.right) < best_distance) best = 3;
    return best;
}

int heading_lane(double x, double distance_remaining, const LaneXs& lanes, int current) {
    // The remaining distance is signed, negative to the left, so adding it gives the glide's end.
    const int lane = lane_at(x + distance_remaining, lanes);
    return lane != 0 ? lane : current;
}

LaneStep drag_step(double x, const LaneXs& lanes, int pointer_lane) {
    const int ship_lane = lane_at(x, lanes);
    if (ship_lane == 0 || ship_lane == pointer_lane) return {};
    // From lane 1 with the pointer on lane 3 this returns operation 2 and lane 2; a later call
    // from lane 2 gives the second step.
    return {ship_lane < pointer_lane ? 2 : 1, ship_lane < pointer_lane ? ship_lane + 1 : ship_lane - 1};
}

LaneStep arrow_step(double x, const LaneXs& lanes, int direction) {
    const int ship_lane = lane_at(x, lanes);
    // On lane 1 or between lanes the operation still runs, with lane 0 so that nothing is
    // reported.
    if (direction < 0) return {1, ship_lane > 1 ? ship_lane - 1 : 0};
    if (direction > 0) return {2, ship_lane != 0 && ship_lane < 3 ? ship_lane + 1 : 0};
    return {};
}

double lane_burst_radius(double progress) {
    return base::cube_ease_in_out(progress, 0, kBurstRadius, kBurstDuration);
}

double lane_burst_alpha(double progress) {
    return lane_burst_radius(progress) / 100;
}

double lane_burst_after_step(double progress) {
    // From 100, seven steps lead to -5, where the progress stays.
    return progress > 0 ? progress - kBurstFall : progress;
}

int form_start_lane(double x, double distance_remaining, const LaneXs& lanes) {
    return pointer_lane(x + distance_remaining, lanes);
}

FormRelease form_release(double x, const LaneXs& lanes, int start_lane, int draw_lane) {
    // The direction comes from the two lanes passed in, not from where the form stands now; `x`
    // decides only the reported lane.
    const int d = draw_lane - start_lane;
    FormRelease out;
    if (d == -2) out.second_timer = kSecondStepLeftTimer;
    if (d == 2) out.second_timer = kSecondStepRightTimer;
    const int at = lane_at(x, lanes);
    if (d < 0) {
        out.operation = 1;
        // A drag from lane 3 to lane 1, released on lane 3, reports lane 2 and sets the left timer
        // for the second step.
        out.lane = at == 2 ? 1 : at == 3 ? 2 : 0;
    } else if (d > 0) {
        out.operation = 2;
        out.lane = at == 2 ? 3 : at == 1 ? 2 : 0;
    }
    return out;
}
