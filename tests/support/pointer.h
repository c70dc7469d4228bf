// Pointer edges at room coordinates: the inverse of the runtime's letterbox and view 0, so a test
// presses where the game draws. Each edge is taken in the next step.
#pragma once

#include <utility>

#include "runtime/context.h"

namespace test {

[[nodiscard]] std::pair<double, double> room_to_window(rt::Context& c, double rx, double ry);
void pointer_down(rt::Context& c, double x, double y);
void pointer_move(rt::Context& c, double x, double y);
void pointer_up(rt::Context& c, double x, double y);

} // namespace test
