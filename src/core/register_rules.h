// Registration of the core's rule commands: inventories and owned upgrades, the general and older server
// commands, and the older economy's formulas, each under the name the server uses.
#pragma once

#include "runtime/context.h"

void register_core_rules(rt::Context& c);
