// Builds the explosion and background controller types with their classes.
#pragma once

#include "runtime/context.h"

void define_effect_types(rt::Context& c);
