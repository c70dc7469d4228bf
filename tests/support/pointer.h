// Pointer edges in room coordinates, for tests that press like a player.
//
// The backends report the pointer in window pixels, and the runtime maps them through the letterbox and
// view 0 into the room. These helpers run that mapping backwards, then nudge the window point by the
// last bits of its doubles until the runtime's own mapping gives back exactly the room point asked for,
// so a press at y 64 arrives at 64, not at 63.99999.
#pragma once

#include <utility>

#include "runtime/context.h"
#include "runtime/input.h"

namespace test {

// The window point that the runtime maps to exactly (rx, ry), or the nearest one it found.
[[nodiscard]] std::pair<double, double> window_point(rt::Context& c, double rx, double ry);

// Queues one pointer edge at a room point; the next step takes it.
void pointer_edge(rt::Context& c, rt::PointerEdge edge, double rx, double ry);
// The same as a press, a move and a release.
void pointer_down(rt::Context& c, double rx, double ry);
void pointer_move(rt::Context& c, double rx, double ry);
void pointer_up(rt::Context& c, double rx, double ry);
// A still press at a room point and its release, a step each: one tap gesture, taken by the time it
// returns.
void tap_at(rt::Context& c, double rx, double ry);

} // namespace test
