// Object types and rooms of the enemies and the level flow.
//
// Declares the level rooms, the enemy and boss families, the checkpoint and transition overlays, the
// HUD, the alert bar, the story player, effects and scenery by name with their families and default
// depths, so that presence tests ("is there a boss", "is there any enemy") and the server's wave and
// level commands work before each type's own class is written.
#pragma once

#include "runtime/rooms.h"
#include "runtime/types.h"

void declare_level_types(rt::TypeRegistry& types);
void declare_level_rooms(rt::RoomRegistry& rooms);
