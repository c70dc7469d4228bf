// How a damage number moves, fades and looks.
//
// A damage number lives 25 steps from the hit (its count goes 24, 23, ... and it ends in the step the
// count goes below 0). It flies out from the hit point in a random whole direction, fast at first and
// slowing to a stop 128 units away, or 64 for a critical, and fades out over its last five steps. Its
// font grows with the critical level; it is always white.
#pragma once

inline constexpr int kDamageNumberTtl = 25;
inline constexpr int kDamageNumberFadeSteps = 5;
inline constexpr double kDamageNumberFlight = 128;
inline constexpr double kCriticalNumberFlight = 64;
inline constexpr int kDamageNumberDirections = 360; // the direction is a whole number of degrees 0 to 360

struct NumberOffset {
    double x = 0;
    double y = 0;
};

// How far a number flies in all: 64 for a critical, else 128.
[[nodiscard]] double damage_number_flight(int crit);

// Where a number stands, from the hit point, with `ttl` steps left: flight x (1 - (ttl / 25)^2) along
// the direction (degrees counter-clockwise, y growing downward; whole multiples of 90 are exact).
[[nodiscard]] NumberOffset damage_number_offset(int ttl, int crit, double direction);

// Its opacity: 1 until its last five steps, then a fifth less each step, down to 0.
[[nodiscard]] double damage_number_alpha(int ttl);

// Whether the number ends in this step.
[[nodiscard]] bool damage_number_ends(int ttl);

enum class NumberFont { Small, Large, Larger };

// The font by critical level: none small, 1 large, 2 or more larger.
[[nodiscard]] NumberFont damage_number_font(int crit);
