// Registers the drones' types and the server's drone commands; the ships' registration calls it.
#pragma once

#include "runtime/context.h"

void register_drones(rt::Context& c);
