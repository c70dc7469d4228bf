/*
 * Maps positions to lanes and advances glides one step per call. The glide functions keep no
 * state: the caller must store the returned position and count and pass them in again.
 */
#include "battle/ships/input/lane_rules.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kHalfLane = kLaneSpacing / 2;

} // namespace

int lane_at(double x, const LaneXs& lanes) {
    if (x == lanes.left) return 1;
    if (x == lanes.centre) return 2;
    if (x == lanes.right) return 3;
    return 0;
}

std::optional<double> lane_x(int lane, const LaneXs& lanes) {
    switch (lane) {
    case 1:
        return lanes.left;
    case 2:
        return lanes.centre;
    case 3:
        return lanes.right;
    default:
        return std::nullopt;
    }
}

double snap_at_rest(double x, const LaneXs& lanes) {
    // The centre is tested first: with lanes at 0, 128 and 256, an x of 70 is 58 away and snaps to
    // 128.
    if (std::abs(x - lanes.centre) < kHalfLane) return lanes.centre;
    if (std::abs(x - lanes.left) < kHalfLane) return lanes.left;
    return lanes.right;
}

double snap_to_closest_lane(double x, const LaneXs& lanes) {
    const double left = std::abs(x - lanes.left);
    const double right = std::abs(x - lanes.right);
    const double centre = std::abs(x - lanes.centre);
    // Both comparisons are strict, so an x of 64 between lanes at 0 and 128 matches no case and is
    // returned unchanged.
    if (left < right && left < centre) return lanes.left;
    if (right < left && right < centre) return lanes.right;
    if (centre < left && centre < right) return lanes.centre;
    return x;
}

LateralGlide lateral_glide(double x, double remaining, double speed, const LaneXs& lanes, bool snap) {
    if (remaining < 0) {
        remaining = std::min(0.0, remaining + speed);
        // The count and x are limited separately: at the outer lane x stops while the count runs
        // on to 0.
        if (x > lanes.left) x -= speed;
        return {x, remaining, remaining == 0};
    }
    if (remaining > 0) {
        remaining = std::max(0.0, remaining - speed);
        if (x < lanes.right) x += speed;
        return {x, remaining, remaining == 0};
    }
    // `ended` is false at rest, so it is true only on the step that brings the count to 0.
    return {snap ? snap_at_rest(x, lanes) : x, remaining, false};
}

RankGlide rank_glide(double y, double remaining, double front_rank, double rear_rank) {
    if (remaining < 0) {
        // A count of -120 takes 12 steps, while y covers the 100 from 660 to 760 in 10; the last
        // two only count.
        remaining = std::min(0.0, remaining + kRankGlideSpeed);
        if (y < rear_rank) y += kRankGlideSpeed;
    } else if (remaining > 0) {
        remaining = std::max(0.0, remaining - kRankGlideSpeed);
        if (y > front_rank) y -= kRankGlideSpeed;
    }
    return {y, remaining};
}
