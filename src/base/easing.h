// Easing curves for animations.
//
// Panels sliding in, counters rolling up and icons flying to the HUD move along these curves. Each takes
// the time t (0 to d), the start value b, the change c and the duration d, gives b at t = 0 and b + c at
// t = d, and is evaluated as written for t outside that range (no clamping). A duration of 0 means the
// move is already over: the result is b + c.
#pragma once

namespace base {

[[nodiscard]] double quad_ease_in(double t, double b, double c, double d);
[[nodiscard]] double quad_ease_out(double t, double b, double c, double d);
[[nodiscard]] double quad_ease_in_out(double t, double b, double c, double d);
[[nodiscard]] double cube_ease_in(double t, double b, double c, double d);
[[nodiscard]] double cube_ease_out(double t, double b, double c, double d);
[[nodiscard]] double cube_ease_in_out(double t, double b, double c, double d);

} // namespace base
