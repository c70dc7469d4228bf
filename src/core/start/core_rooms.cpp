#include "core/start/core_rooms.h"

#include "core/start/obj_resolution_controller.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "runtime/context.h"
#include "runtime/draw.h"

namespace {

// The deep space blue behind the consent and title screens.
constexpr int kScreenBackground = rt::make_color(0x07, 0x0B, 0x1A);

void size_camera(rt::Context& c) {
    c.world.call(obj_resolution_controller::kTypeName, obj_resolution_controller::kSizeCameraOp);
}

} // namespace

// The screens' controllers and the older flows' handler are named by their text: start-up may not include
// core/screens or core/older.
void setup_core_rooms(rt::RoomRegistry& rooms) {
    rt::RoomDef& boot = rooms.declare(kBootRoom);
    boot.width = obj_resolution_controller::kDesktopWidth;
    boot.height = obj_resolution_controller::kDesktopHeight;
    boot.instances = {{obj_resolution_controller::kTypeName, 0, 0}};

    rt::RoomDef& start = rooms.declare("room_start");
    start.height = obj_resolution_controller::kViewHeight;
    start.background_color = kScreenBackground;
    start.setup = [](rt::Context& c) {
        size_camera(c);
        c.g->wingmate_class = "";
        c.world.create("obj_title_controller", 0, 0);
    };

    rt::RoomDef& consent = rooms.declare("gdpr_room");
    consent.height = obj_resolution_controller::kViewHeight;
    consent.background_color = kScreenBackground;
    consent.setup = [](rt::Context& c) {
        size_camera(c);
        c.world.create("obj_compliance_controller", 0, 0);
    };

    // Entered only by the older identity flows: no camera sizing, the wingmate left alone. As high as the
    // view, as the other screen rooms are, since the title places its logo by the room's height.
    rt::RoomDef& connect = rooms.declare("room_connect");
    connect.height = obj_resolution_controller::kViewHeight;
    connect.setup = [](rt::Context& c) { c.world.create("obj_title_controller", 0, 0); };

    // An older offline screen: keeps the larger of its own gold count and the gold stat.
    rooms.declare("no_internet").setup = [](rt::Context& c) {
        const double gold = getPlayerStat(c, "gold", "self");
        if (gold > c.g->pending_gold) c.g->pending_gold = gold;
    };

    rooms.declare("new_network_test").setup = [](rt::Context& c) {
        c.world.create("test_ios_handler", 0, 0);
    };
}
