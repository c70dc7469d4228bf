// Builds the scenery piece types and the camera scroller with their classes.
#pragma once

#include "runtime/context.h"

void define_scenery_types(rt::Context& c);
