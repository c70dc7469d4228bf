// The pointer phases (press, hold, release), positions in room coordinates through the letterbox and the
// camera, tap gestures, and key edges and typed text per step.
#include <cmath>

#include "support/runtime_rig.h"

namespace {

using rig::Lines;
using rig::Probe;
using rig::Rig;
using rt::PointerEdge;

// The phone layout: a 522 x 928 surface letterboxed into a 768 x 1024 window (scale 1024/928, 96 pixels
// of bar on each side), shown through view 0.
struct PointerRig : Rig {
    explicit PointerRig(double cam_x = 1000, double cam_y = 2000, double cam_w = 522, double cam_h = 928,
                        int window_w = 768, int window_h = 1024)
        : Rig(window_w, window_h) {
        c.set_surface_size(522, 928);
        rt::RoomDef& room = c.rooms.declare("room_test");
        room.views_enabled = true;
        room.views[0] = {true, cam_x, cam_y, cam_w, cam_h, 0, 0, 522, 928, 0};
        define("obj_probe");
        start();
        a = make("obj_probe", "a");
        b = make("obj_probe", "b");
    }
    // Window pixels of a point of the surface.
    [[nodiscard]] double wx(double sx) const {
        const double scale = std::min(hp.window.width() / 522.0, hp.window.height() / 928.0);
        return (hp.window.width() - 522 * scale) / 2 + sx * scale;
    }
    [[nodiscard]] double wy(double sy) const {
        const double scale = std::min(hp.window.width() / 522.0, hp.window.height() / 928.0);
        return (hp.window.height() - 928 * scale) / 2 + sy * scale;
    }
    void edge(PointerEdge e, double sx, double sy) { c.input_queue.pointer(e, wx(sx), wy(sy)); }
    Probe* a = nullptr;
    Probe* b = nullptr;
};

TEST(RuntimePointer, PressThenHoldEachStepThenReleaseWithoutHold) {
    PointerRig r;
    r.edge(PointerEdge::Down, 58, 116);
    r.steps(2);
    EXPECT_TRUE(r.c.input.held);
    r.edge(PointerEdge::Move, 116, 464);
    r.steps(1);
    r.edge(PointerEdge::Up, 116, 464);
    r.steps(2);
    EXPECT_FALSE(r.c.input.held);
    EXPECT_EQ(
        r.take({"press", "hold", "release"}),
        (Lines{"0: press a 1058,2116", "0: press b 1058,2116", "0: hold a 1058,2116", "0: hold b 1058,2116",
               "1: hold a 1058,2116", "1: hold b 1058,2116", "2: hold a 1116,2464", "2: hold b 1116,2464",
               "3: release a 1116,2464", "3: release b 1116,2464"}));
}

TEST(RuntimePointer, APressAndReleaseBetweenTwoStepsGivePressAndHoldThenRelease) {
    PointerRig r;
    r.edge(PointerEdge::Down, 58, 116);
    r.edge(PointerEdge::Up, 58, 116);
    r.steps(1);
    EXPECT_TRUE(r.c.input.held);
    r.steps(2);
    EXPECT_EQ(r.take({"press", "hold", "release"}),
              (Lines{"0: press a 1058,2116", "0: press b 1058,2116", "0: hold a 1058,2116",
                     "0: hold b 1058,2116", "1: release a 1058,2116", "1: release b 1058,2116"}));
}

TEST(RuntimePointer, PositionsAreInRoomCoordinates) {
    struct Case {
        double cam_x, cam_y, cam_w, cam_h;
        int window_w, window_h;
        double window_x, window_y; // where the press is
        const char* room;          // where game code sees it
    };
    const Case cases[] = {
        {0, 0, 522, 928, 768, 1024, 96, 0, "0,0"},         // the corner of the picture, not of the window
        {0, 0, 522, 928, 768, 1024, 672, 1024, "522,928"}, // the far corner
        {0, 0, 522, 928, 768, 1024, 160, 128, "58,116"},
        {1000, 2000, 522, 928, 768, 1024, 160, 128, "1058,2116"}, // plus the camera
        {1000, 2000, 261, 464, 768, 1024, 224, 512, "1058,2232"}, // scaled to a camera of half the port
        {0, 0, 522, 928, 522, 1856, 58, 580, "58,116"},           // bars above and below
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.room);
        PointerRig r(k.cam_x, k.cam_y, k.cam_w, k.cam_h, k.window_w, k.window_h);
        r.c.input_queue.pointer(PointerEdge::Down, k.window_x, k.window_y);
        r.steps(1);
        EXPECT_EQ(r.take({"press"}),
                  (Lines{std::string("0: press a ") + k.room, std::string("0: press b ") + k.room}));
        EXPECT_EQ(rig::num(r.c.input.x) + "," + rig::num(r.c.input.y), k.room);
    }
}

TEST(RuntimePointer, AStillQuickPressIsATapForEveryoneAndForTheInstancesUnderIt) {
    struct Case {
        int held_steps; // steps between the press and the release step (0: both before one step)
        double drift;   // room units the pointer moved before the release
        bool tap;
    };
    const Case cases[] = {{0, 0, true},
                          {1, 0, true},
                          {rt::kTapMaxSteps, 0, true},
                          {rt::kTapMaxSteps + 1, 0, false},
                          {1, 10, true},
                          {1, 100, false},
                          {3, -100, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.held_steps) + " steps, drift " + rig::num(k.drift));
        PointerRig r;
        const rt::SpriteId box = r.sprite("spr_box", 1, 16, 16);
        // a and a second probe c hold the release point in their boxes; b's box is elsewhere.
        r.a->sprite_index = box;
        r.a->x = 1100;
        r.a->y = 2110;
        r.b->sprite_index = box;
        Probe* c = r.make("obj_probe", "c", 1095, 2105);
        c->sprite_index = box;
        r.edge(PointerEdge::Down, 102 - k.drift, 116);
        if (k.held_steps > 0) r.steps(k.held_steps);
        r.edge(PointerEdge::Up, 102, 116);
        r.steps(k.held_steps > 0 ? 1 : 2);
        const std::string at = std::to_string(std::max(k.held_steps, 1)) + ": ";
        const Lines want =
            k.tap ? Lines{at + "gtap a 1102,2116", at + "gtap b 1102,2116", at + "gtap c 1102,2116",
                          at + "tap a 1102,2116", at + "tap c 1102,2116"}
                  : Lines{};
        EXPECT_EQ(r.take({"gtap", "tap"}), want);
    }
}

TEST(RuntimeKeys, KeyEdgesAndTypedTextBelongToOneStep) {
    Rig r;
    r.define("obj_probe");
    r.start();
    Probe* a = r.make("obj_probe", "a");
    r.make("obj_probe", "b");
    a->step_do = [](rt::Context& c, Probe& p) {
        p.note(c, "input",
               "'" + c.input.typed_text + "' enter " + std::to_string(c.input.enter) + " A " +
                   std::to_string(c.input.key_pressed('A')));
    };
    r.steps(1);
    r.c.input_queue.key_down('A');
    r.c.input_queue.key_down(rt::key::enter);
    r.c.input_queue.typed("h");
    r.c.input_queue.typed("\xC3\xA9");
    r.steps(2);
    EXPECT_EQ(r.take({"key", "input"}),
              (Lines{"0: input a '' enter 0 A 0", "1: key a 65", "1: key b 65", "1: key a 13", "1: key b 13",
                     "1: input a 'h\xC3\xA9' enter 1 A 1", "2: input a '' enter 0 A 0"}));
}

} // namespace
