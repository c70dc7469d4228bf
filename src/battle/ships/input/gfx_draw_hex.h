// The lane burst's hexagon: six 4-wide lines between the corners of `hex_shape.h`, in the current
// colour and alpha.
#pragma once

#include "runtime/context.h"

void gfx_drawHex(rt::Context& c, double x, double y, double r);
