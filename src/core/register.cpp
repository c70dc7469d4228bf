#include "core/register.h"

#include "core/net/obj_network_controller.h"
#include "core/net/sign_in.h"
#include "core/screens/obj_compliance_controller.h"
#include "core/screens/obj_title_controller.h"
#include "core/start/core_rooms.h"
#include "core/start/obj_resolution_controller.h"
#include "core/state/stat_commands.h"

void register_core(rt::Context& c) {
    c.types.define<obj_resolution_controller>(obj_resolution_controller::kTypeName);
    c.types.define<obj_network_controller>(obj_network_controller::kTypeName);
    c.types.define<obj_compliance_controller>(obj_compliance_controller::kTypeName);
    c.types.define<obj_title_controller>(obj_title_controller::kTypeName);
    setup_core_rooms(c.rooms);
    register_sign_in(c);

    c.scripts.add("bhv_sps", &bhv_sps);
    c.scripts.add("bhv_sbs", &bhv_sbs);
    c.scripts.add("bhv_setStatCount", &bhv_setStatCount);
}
