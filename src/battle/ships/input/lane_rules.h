// The three lanes, and how ships and guns glide between them and between the two ranks.
//
// Ships fly on three lanes 128 apart, numbered 1 (left), 2 (centre) and 3 (right). A ship is on a lane
// only when its x equals the lane's x exactly: every client moves every ship by the same whole steps, so
// no tolerance is needed and none is allowed. A glide counts its distance down by a fixed step (a ship 16,
// a gun 32) and moves the same step while the ship is inside the outer lanes; at rest a ship or gun is
// snapped onto a lane. A rank change counts 10 a step and moves while between the ranks (front 660, rear
// 760). The snap at rest and the closest-lane rule are different rules, used in different places.
#pragma once

#include <optional>

inline constexpr double kLaneSpacing = 128;
inline constexpr double kShipGlideSpeed = 16; // a ship crosses a lane in 8 steps
inline constexpr double kRankGlideSpeed = 10; // and moves between the ranks in 10
inline constexpr double kRankGlide = 120;     // the count a rank change starts with

// The x of the three lanes, as a ship copies them when it is made.
struct LaneXs {
    double left = 0;
    double centre = 0;
    double right = 0;
};

// The lane an x stands on exactly: 1, 2 or 3, else 0 (between lanes, or gliding).
[[nodiscard]] int lane_at(double x, const LaneXs& lanes);

// The x of lane 1, 2 or 3; none for any other number.
[[nodiscard]] std::optional<double> lane_x(int lane, const LaneXs& lanes);

// The snap of a ship or gun at rest: the centre lane when less than half a lane from it, else the left
// lane when less than half a lane from that, else the right lane.
[[nodiscard]] double snap_at_rest(double x, const LaneXs& lanes);

// The closest lane, when one is strictly closer than both others; on a tie x stays where it is.
[[nodiscard]] double snap_to_closest_lane(double x, const LaneXs& lanes);

struct LateralGlide {
    double x = 0;
    double remaining = 0; // glide still to go, negative to the left
    bool ended = false;   // the glide ended this step (the picture levels out)
};

// One step of a sideways glide by `speed`: the count falls toward 0 (never past it, so a count that is
// not a whole number of steps still ends), and x moves the same step while it is inside the outer lane
// on that side. At rest, with `snap` set, x is snapped (`snap_at_rest`); the step a glide ends does not
// snap, the next one does.
[[nodiscard]] LateralGlide lateral_glide(double x, double remaining, double speed, const LaneXs& lanes,
                                         bool snap);

struct RankGlide {
    double y = 0;
    double remaining = 0; // negative toward the rear rank, positive toward the front rank
};

// One step of a rank change: the count falls by 10 toward 0, and y moves 10 while it is short of the
// rank it heads for.
[[nodiscard]] RankGlide rank_glide(double y, double remaining, double front_rank, double rear_rank);
