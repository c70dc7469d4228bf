// Registration of the ships and weapons: the declarations of its types, its built types (ships, shadow,
// arms and munitions) and, as they are written, its server commands.
#pragma once

#include "runtime/context.h"

void register_ships(rt::Context& c);
