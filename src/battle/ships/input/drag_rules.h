// The drag of the local ship, its lane highlight and burst, and the debug lane keys.
//
// A press that comes within 65 units of the local ship's centre starts a drag. From then on the ship
// follows the pointer one lane at a time: each step of one lane is reported with "mv" and the lane it
// heads for before the ship moves, and the next step waits until the ship stands exactly on a lane again.
// The lane the pointer is over is the nearest one, the leftmost on a tie. While dragging the ship shows
// a pale cyan bar on its lane and, when the drag begins, a hexagon that shrinks and fades.
#pragma once

#include "base/color.h"
#include "battle/ships/input/lane_rules.h"

inline constexpr double kDragReach = 65;
inline constexpr double kBurstStart = 100; // the burst's progress when a drag begins
inline constexpr double kBurstFall = 15;   // and what it loses every step
inline constexpr int kLaneGlowColor = base::make_color(0xBD, 0xFF, 0xFB);
inline constexpr double kLaneBarHalfWidth = 2; // the highlight bar is 4 wide
inline constexpr double kLaneBarAlpha = 0.5;

// Whether a pointer reaches a ship's centre to start a drag: within 65 units, the circle included
// (a press right on the edge of the reach still takes the ship).
[[nodiscard]] bool drag_reaches(double pointer_x, double pointer_y, double ship_x, double ship_y);

// The lane nearest the pointer: lane 1 unless lane 2 is strictly nearer, then lane 3 when strictly
// nearer than the best so far.
[[nodiscard]] int pointer_lane(double pointer_x, const LaneXs& lanes);

// The lane a ship is heading for when a drag starts: the lane its glide ends on, or `current` when the
// glide ends on no lane.
[[nodiscard]] int heading_lane(double x, double distance_remaining, const LaneXs& lanes, int current);

struct LaneStep {
    int operation = 0; // the ship operation to run: 1 one lane left, 2 one lane right, 0 none
    int lane = 0;      // the lane reported with "mv" (and shown), 0 when nothing is reported
};

// One step of a drag: from the lane the ship stands on exactly toward the pointer's lane, one lane.
// A ship between lanes, or already on the pointer's lane, does nothing.
[[nodiscard]] LaneStep drag_step(double x, const LaneXs& lanes, int pointer_lane);

// The debug arrow keys (direction -1 left, +1 right) on a ship at rest: the ship always runs the
// operation, and reports the lane it heads for when there is one; from the outer lane on that side it
// reports nothing and only banks.
[[nodiscard]] LaneStep arrow_step(double x, const LaneXs& lanes, int direction);

// The lane burst's hexagon radius for its progress (100 to 0): the cubic ease-in-out from 0 to 92.
[[nodiscard]] double lane_burst_radius(double progress);
// Its opacity: the radius over 100.
[[nodiscard]] double lane_burst_alpha(double progress);
// The progress after a step: lowered by 15 while above 0.
[[nodiscard]] double lane_burst_after_step(double progress);

// The X-type's second form drags otherwise: it stands still while held and moves when let go.
//
// Its drag starts on the lane its glide heads for, and when that point is no lane exactly (a glide that
// runs past an outer lane) on the lane nearest it, so a drag always starts on a real lane.
[[nodiscard]] int form_start_lane(double x, double distance_remaining, const LaneXs& lanes);

struct FormRelease {
    int operation = 0;    // 1 one lane left, 2 one lane right, 0 none
    int lane = 0;         // reported with "mve" at once; 0 nothing
    int second_timer = 0; // the ship timer (9 left, 10 right) of a second step 15 steps later; 0 none
};

// Letting go of the form's drag: one lane toward the lane under the pointer at once, reported with the
// lane it heads for when the form stands exactly on a lane (from the centre, or the outer lane on the
// far side); across two lanes a second step follows.
[[nodiscard]] FormRelease form_release(double x, const LaneXs& lanes, int start_lane, int draw_lane);
