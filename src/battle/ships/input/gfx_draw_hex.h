// The outline of the lane burst's hexagon.
//
// Drawn as six 4-wide lines from corner to corner (the corners of `hex_shape.h`), in the colour and
// alpha the caller has set, so the caller decides how bright the burst is as it fades.
#pragma once

#include "runtime/context.h"

void gfx_drawHex(rt::Context& c, double x, double y, double r);
