// What every level room starts afresh, shared by the start-up and the level rooms.
//
// The start-up clears the battle's counters once, and every level room clears them again when it is set
// up; a level room also takes away the title's reconnect button, should one still be kept. Both live in
// the core base so that the level flow reaches them without including the start-up or the screens.
#pragma once

#include "runtime/context.h"

// Resets the floating-text count and the older damage values; run at the end of setGlobals and by every
// level room's set-up.
void setDualGlobals(rt::Context& c);

// Removes the reconnect button, when one is kept in `reconnect_button`; level rooms call it at set-up.
void scr_hideReconnectButton(rt::Context& c);

// Hides the on-screen keyboard. A room change removes instances without their destroy handlers, so a
// name entry open at the change would leave the keyboard up over the new room; level rooms call it at
// set-up, when no dialog of the old room is left.
void hide_room_keyboard(rt::Context& c);
