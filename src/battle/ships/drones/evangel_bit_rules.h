// The evangel bit's motion and its appear animation, as plain functions.
//
// A bit flies at the drone rank in its evangel's lane, bobbing 48 units up and down and drifting from 8
// left to 16 right of the lane on two phases of its own (the drone's phase step, a wider swing). When it
// is made it flashes in: for 45 steps a white disc shrinks from 60 to 10 units round it, and in the
// first 15 of them a white line across the whole view shrinks to nothing at its height.
#pragma once

namespace evangel_bit_rules {

inline constexpr double kBobHeight = 48;
inline constexpr double kDriftCentre = 4;
inline constexpr double kDriftReach = 12;
inline constexpr double kAppearEnd = 45; // the disc shows while the count is 1 to this
inline constexpr double kLineEnd = 30;   // the line shows while the count is above this
inline constexpr double kLineSteps = 15; // and shrinks over this many steps
inline constexpr double kLineWidth = 4;
inline constexpr double kDiscSmallest = 10;
inline constexpr double kDiscGrowth = 50;

// The height of a phase over the drone rank.
[[nodiscard]] double bob_of(double y_cycle);
// The horizontal drift of a phase from the lane.
[[nodiscard]] double x_drift_of(double x_cycle);
// Whether the appear count shows the disc (1 to 45), and the disc's radius at a count.
[[nodiscard]] bool shows_disc(double appear_anim);
[[nodiscard]] double disc_radius(double appear_anim);
// The length of the line across the view at a count: none at 30 or below.
[[nodiscard]] double line_length(double appear_anim, double view_width);

} // namespace evangel_bit_rules
