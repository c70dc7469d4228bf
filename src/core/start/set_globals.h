// The start-up of the global state, and the values every level room starts afresh.
//
// `setGlobals` runs once, at step 3, from the resolution controller's timer 2: after the view has been
// sized and before the first screen. On the way it loads every data table (a missing or unreadable one
// ends the program with a message naming the file), prepares the weapon reveal files, starts the
// keyboard kit and, where consent was given in an earlier run, the advertising service on the phones,
// seeds the local random generator and picks the game server from the build's display name. A
// reconnection keeps every global; only the title room clears the wingmate.
#pragma once

#include "core/state/room_resets.h" // setDualGlobals, which setGlobals ends with
#include "runtime/context.h"

void setGlobals(rt::Context& c);
