// Object types and rooms of the client core.
//
// Every type the core owns is declared here by name, with its parent where it has one, so that the
// dispatcher, the room definitions and every test for "is there an instance of X" can name it before its
// class is written. This is the one place that states a type's parent and default depth; building the
// type with its class adds behaviour only.
#pragma once

#include "runtime/rooms.h"
#include "runtime/types.h"

void declare_core_types(rt::TypeRegistry& types);
void declare_core_rooms(rt::RoomRegistry& rooms);
