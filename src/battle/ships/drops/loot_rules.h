// How a drop moves: the rise and fall, parking between the ranks with a bob, and when it is gone.
//
// A drop is made moving 5 units a step upward and falls with an acceleration of the loot attraction
// (`l_f`) less 0.5, the local player's or a human wingmate's, whichever is larger, so both players'
// screens see the same fall. Dead boss modules' drops fall at a steady 10 instead. Below 710, the
// line between the front rank (660) and the rear rank (760), a drop parks and bobs 32 units up and
// down over 20 steps; a drop below the view is gone. A drop whose attraction is too weak ever to fall
// would rise for good: it is gone once it is its own height above the top of the view.
#pragma once

inline constexpr double kDropStartSpeed = -5; // upward
inline constexpr double kDropSlowSpeed = 10;
inline constexpr double kDropParkY = 710;
inline constexpr double kDropBob = 32;

// The acceleration from the larger loot attraction of the two players.
[[nodiscard]] double drop_acceleration(double highest_l_f);

struct DropMotion {
    double y = 0;
    double vspeed = kDropStartSpeed; // downward positive
    double phase = 0;                // of the bob
    double bob = 0;                  // drawing offset
};

struct DropStepInput {
    double acceleration = 0;
    bool slow = false;
    double view_height = 0;
    double own_height = 0; // of the drop's picture
};

// One step before the motion is applied; false when the drop is gone.
[[nodiscard]] bool step_drop(DropMotion& m, const DropStepInput& in);
