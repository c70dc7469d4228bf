#include "core/declarations.h"

#include "core/start/core_rooms.h"

void declare_core_types(rt::TypeRegistry& types) {
    // Start-up: the view sizer of the boot room.
    types.declare("obj_resolution_controller");

    // The connection, alive across room changes, and the consent and title screens before it.
    types.declare("obj_network_controller");
    types.declare("obj_compliance_controller");
    types.declare("obj_title_controller");

    // The older identity flows and the iOS networking test, which nothing in the client creates.
    types.declare("obj_login_controller");
    types.declare("obj_get_user_controller");
    types.declare("obj_auto_onboard");
    types.declare("test_ios_handler");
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
