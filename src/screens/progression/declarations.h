// Object types and rooms of the progression and social screens.
//
// Declares the character screens, the prestige and premium trees, the prestige run with its carrier
// room, the SPACE map and the rating and community-chat dialogs by name with their families, so that the
// alert actions and the server's commands can name them before their classes exist.
#pragma once

#include "runtime/rooms.h"
#include "runtime/types.h"

void declare_progression_types(rt::TypeRegistry& types);
void declare_progression_rooms(rt::RoomRegistry& rooms);
