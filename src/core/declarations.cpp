#include "core/declarations.h"

#include "core/start/core_rooms.h"

void declare_core_types(rt::TypeRegistry& types) {
    // Start-up: the view sizer of the boot room (the other core types are built and defined by
    // register_core and its neighbours).
    types.declare("obj_resolution_controller");
}

void declare_core_rooms(rt::RoomRegistry& rooms) {
    // The boot room, the consent room and the title room every lost connection returns to.
    rooms.declare(kBootRoom);
    rooms.declare("gdpr_room");
    rooms.declare("room_start");

    // Small rooms that only the older identity flows or test builds enter.
    rooms.declare("room_connect");
    rooms.declare("no_internet");
    rooms.declare("new_network_test");
}
