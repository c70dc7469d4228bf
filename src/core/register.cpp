#include "core/register.h"

#include "core/core_rooms.h"
#include "core/obj_network_controller.h"
#include "core/obj_resolution_controller.h"
#include "core/sign_in.h"
#include "core/stat_commands.h"

void register_core(rt::Context& c) {
    c.types.define<obj_resolution_controller>(obj_resolution_controller::kTypeName);
    c.types.define<obj_network_controller>(obj_network_controller::kTypeName);
    setup_core_rooms(c.rooms);
    register_sign_in(c);

    c.scripts.add("bhv_sps", &bhv_sps);
    c.scripts.add("bhv_sbs", &bhv_sbs);
    c.scripts.add("bhv_setStatCount", &bhv_setStatCount);
}
