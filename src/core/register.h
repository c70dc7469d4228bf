// Registration of the client core.
//
// Declares the core's types and rooms, builds its controllers and older identity flows, sets its rooms'
// set-ups and adds every core server command (sign-in, stats, inventories, the general and older
// commands and the older economy's formulas) from one table.
#pragma once

#include "runtime/context.h"

void register_core(rt::Context& c);
