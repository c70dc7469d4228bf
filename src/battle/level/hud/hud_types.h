// Builds the HUD displays, the notices and the tickers with their classes (the level declares them).
#pragma once

#include "runtime/context.h"

void define_hud_types(rt::Context& c);
