// The client core's rooms: the boot room, the consent room, the title room and the small rooms that only
// older flows enter.
#pragma once

#include "runtime/rooms.h"

void setup_core_rooms(rt::RoomRegistry& rooms);

// The name of the room the client starts in.
inline constexpr const char* kBootRoom = "room_boot";
