// A plain rectangle over the whole view, which the fly-off and the fades draw.
//
// The opacity is clamped to 0..1 where it is drawn: the white flash climbs a little past full white and
// falls below nothing before it is removed, and neither overshoot may reach the renderer.
#pragma once

#include "runtime/context.h"

// The opacity as drawn: clamped to 0..1, and 0 for NaN.
[[nodiscard]] double overlay_opacity(double opacity);

// Fills view 0's camera rectangle (the room when views are off) with `color`; draws nothing at
// opacity 0 or below.
void draw_view_overlay(rt::Context& c, int color, double opacity);
