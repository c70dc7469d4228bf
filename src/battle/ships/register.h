// Registration of the ships and weapons: the declarations of its types and rooms for now; its built types,
// room set-ups and server commands join here as they are written.
#pragma once

#include "runtime/context.h"

void register_ships(rt::Context& c);
