// The carrier hangar's registration: its types and the room's contents.
#pragma once

#include "runtime/context.h"

void register_carrier(rt::Context& c);
