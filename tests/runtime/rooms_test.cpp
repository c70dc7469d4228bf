// Rooms: entry order, when a requested change happens and which request wins, restarts, persistent
// instances, and which changes outlive a visit.
#include "support/runtime_rig.h"

namespace {

using rig::Lines;
using rig::Probe;
using rig::Rig;

// Two rooms whose set-ups report themselves; the probes a and b are made in the first one.
struct RoomsRig : Rig {
    // Types and rooms are registered before start(). The two probes are made afterwards, a before
    // b, so a's handlers run ahead of b's in every phase the tests list.
    RoomsRig() {
        define("obj_a");
        define("obj_b");
        for (const char* name : {"room_test", "room_next", "room_third"})
            c.rooms.declare(name).setup = [](rt::Context& ctx) { ctx.log("setup " + ctx.room_name()); };
        start();
        a = make("obj_a", "a");
        b = make("obj_b", "b");
        // Drops the lines logged while starting up, so a test's expected list begins with its own
        // first step and never contains "setup room_test" from the first entry.
        take();
    }
    // Makes `a` run `what` in its per-step handler of step `at`.
    void in_step(long long at, std::function<void(rt::Context&, Probe&)> what) {
        // Both captures are copies, because the handler runs long after in_step has returned. It
        // replaces any earlier step_do of a, so a second call within one test would cancel the
        // first.
        a->step_do = [at, what](rt::Context& ctx, Probe& p) {
            if (ctx.step_number() == at) what(ctx, p);
        };
    }
    // After a room change these may point at instances that are gone. Tests that look at an
    // instance across a change save its id beforehand and ask the world for that.
    Probe* a = nullptr;
    Probe* b = nullptr;
};

TEST(RuntimeRooms, PlacedInstancesAreMadeInOrderThenTheSetUpRuns) {
    Rig r;
    r.define("obj_a");
    r.define("obj_b");
    rt::RoomDef& room = r.c.rooms.declare("room_test");
    room.instances = {{"obj_a", 1, 2}, {"obj_b", 3, 4}, {"obj_a", 5, 6}};
    // The logged count tells when the set-up runs: 3 means all the placed instances were already
    // live.
    room.setup = [](rt::Context& c) { c.log("setup sees " + std::to_string(c.world.live_count())); };
    r.start();
    EXPECT_EQ(r.take({"create", "setup"}),
              (Lines{"0: create obj_a", "0: create obj_b", "0: create obj_a", "setup sees 3"}));
    const auto& all = r.c.world.instances();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(rig::num(all[1]->x) + "," + rig::num(all[1]->y), "3,4");
    EXPECT_EQ(rig::num(all[2]->xstart) + "," + rig::num(all[2]->ystart), "5,6");
}

TEST(RuntimeRooms, EachCreationFunctionRunsAfterItsOwnSetUpAndBeforeTheNextInstanceIsMade) {
    Rig r;
    r.define("obj_a");
    r.define("obj_b");
    rt::RoomDef& room = r.c.rooms.declare("room_test");
    // Returns a function that keeps its own copy of the label. The cast holds because define()
    // without a class makes Probes, and p.x is read to show that the position is already set when
    // the function runs.
    const auto creation = [](std::string label) {
        return [label](rt::Context& c, rt::Instance& made) {
            auto& p = static_cast<Probe&>(made);
            c.log("creation " + label + " after " + std::to_string(c.world.live_count()));
            p.label = label;
            p.amount = static_cast<int>(p.x);
        };
    };
    // The middle entry has no creation function, which must be accepted. Its label then stays
    // empty, and nothing is logged between the two creates that follow.
    room.instances = {
        {"obj_a", 1, 2, creation("first")}, {"obj_b", 3, 4}, {"obj_a", 5, 6, creation("third")}};
    room.setup = [](rt::Context& c) { c.log("setup sees " + std::to_string(c.world.live_count())); };
    r.start();
    // "after 1" shows that obj_b did not exist yet when the first function ran. "after 3" counts
    // the third instance itself, made before its own function is called.
    EXPECT_EQ(r.take({"create", "creation", "setup"}),
              (Lines{"0: create obj_a", "creation first after 1", "0: create obj_b", "0: create obj_a",
                     "creation third after 3", "setup sees 3"}));
    const auto& all = r.c.world.instances();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(static_cast<Probe&>(*all[0]).label, "first");
    EXPECT_EQ(static_cast<Probe&>(*all[1]).label, "");
    EXPECT_EQ(static_cast<Probe&>(*all[2]).amount, 5);
}

TEST(RuntimeRooms, AChangeAskedMidStepHappensAfterTheStepsHandlers) {
    // Asked for by a command of a batch (async), by a timer or by a per-step handler, in step 1.
    for (const char* phase : {"async", "timer", "step"}) {
        SCOPED_TRACE(phase);
        RoomsRig r;
        const rt::InstanceId b_id = r.b->id();
        // Holds b's id, not its pointer, so the note can ask whether b is still live after the
        // request. Both flags are printed as 1 when the old room is intact.
        auto ask = [b_id](rt::Context& c, Probe& p) {
            c.goto_room("room_next");
            // The rest of the handler, and of the step, still runs in the old room.
            rt::Instance* late = c.world.create("obj_a", 0, 0);
            p.note(c, "after",
                   c.room_name() + " " + std::to_string(c.world.exists(b_id)) + " " +
                       std::to_string(c.world.exists(late->id())));
        };
        // The string_view makes the comparisons below compare text; comparing the char pointers
        // with literals would compare addresses.
        const std::string_view which = phase;
        if (which == "async") {
            r.a->takes_async = true;
            r.a->async_do = [ask](rt::Context& c, Probe& p, const rt::AsyncEvent&) { ask(c, p); };
        } else if (which == "timer") {
            // Armed before step 0 with 1, so it fires in step 1 like the other two phases.
            r.a->set_timer(0, 1);
            r.a->timer_do = [ask](rt::Context& c, Probe& p, int) { ask(c, p); };
        } else {
            r.in_step(1, ask);
        }
        // b's handler comes after a's in the same step, so its line for step 1 shows which room is
        // current once the change has been asked for.
        r.b->step_do = [](rt::Context& c, Probe& p) { p.note(c, "sees", c.room_name()); };
        r.steps(1);
        // Posted only after step 0 has run, so that the request falls in step 1 here as well.
        if (which == "async") r.c.post({rt::AsyncKind::Networking, std::nullopt});
        r.steps(2);
        // Step 1 has no draw lines: the change comes after the per-step handlers but before
        // drawing. No destroy line appears either, and step 2 adds nothing because the new room is
        // empty.
        EXPECT_EQ(r.take({"step b", "after", "sees", "setup", "draw", "destroy"}),
                  (Lines{"0: step b", "0: sees b room_test", "0: draw a", "0: draw b",
                         "1: after a room_test 1 1", "1: step b", "1: sees b room_test", "setup room_next"}));
        EXPECT_EQ(r.c.room_name(), "room_next");
        // Zero also covers the instance made after the request: it belonged to the old room and
        // went with it.
        EXPECT_EQ(r.c.world.live_count(), 0u);
    }
}

TEST(RuntimeRooms, TheLastRequestOfAStepWins) {
    RoomsRig r;
    r.in_step(1, [](rt::Context& c, Probe&) {
        c.goto_room("room_next");
        c.goto_room("room_third");
        c.goto_room("room_nowhere"); // unknown: traced and ignored
    });
    r.steps(3);
    // The unknown name is traced at once, ahead of the set-up, and leaves the pending request for
    // room_third in place. The set-up of room_next never runs, as only the final request is
    // carried out.
    EXPECT_EQ(r.take({"setup", "unknown"}), (Lines{"unknown room: room_nowhere", "setup room_third"}));
    EXPECT_EQ(r.c.room_name(), "room_third");
}

TEST(RuntimeRooms, GoingToTheCurrentRoomRestartsIt) {
    Rig r;
    r.define("obj_a");
    rt::RoomDef& room = r.c.rooms.declare("room_test");
    room.instances = {{"obj_a", 0, 0}};
    room.setup = [](rt::Context& c) { c.log("setup " + c.room_name()); };
    r.start();
    const rt::InstanceId first = r.c.world.first("obj_a")->id();
    r.c.world.first("obj_a")->set_timer(0, 5);
    r.c.view(0).cam_x = 77; // a live change, gone with the restart
    // Asked for between steps, so it is carried out during the next one, step 0. That is why both
    // create lines below carry the number 0.
    r.c.goto_room("room_test");
    r.steps(1);
    EXPECT_EQ(r.take({"setup", "create", "destroy"}),
              (Lines{"0: create obj_a", "setup room_test", "0: create obj_a", "setup room_test"}));
    EXPECT_EQ(r.c.world.count("obj_a"), 1);
    EXPECT_EQ(r.c.world.find(first), nullptr);
    // A restart makes a new instance under a higher id. The old id finds nothing, and the timer
    // armed on the old instance does not carry over.
    EXPECT_GT(r.c.world.first("obj_a")->id(), first);
    EXPECT_FALSE(r.c.world.first("obj_a")->timer_armed(0));
    EXPECT_EQ(r.c.view(0).cam_x, 0);
}

TEST(RuntimeRooms, PersistentInstancesSurviveAndTheOthersGoWithoutTheirDestroyHandler) {
    RoomsRig r;
    r.a->persistent = true;
    r.a->set_timer(0, 3); // keeps counting through the change
    const rt::InstanceId a_id = r.a->id(), b_id = r.b->id();
    r.in_step(1, [](rt::Context& c, Probe&) { c.goto_room("room_next"); });
    r.steps(4);
    // Armed before step 0 for three steps, the timer fires in step 3 although the room changed in
    // step 1. The filter asks for destroy lines too, so their absence shows that b left without
    // its handler.
    EXPECT_EQ(r.take({"destroy", "timer", "setup"}), (Lines{"setup room_next", "3: timer0 a"}));
    EXPECT_EQ(r.c.world.find(a_id), r.a);
    EXPECT_EQ(r.c.world.find(b_id), nullptr);
    EXPECT_EQ(r.c.world.count("obj_b"), 0);
    EXPECT_EQ(r.c.world.live_count(), 1u);
}

TEST(RuntimeRooms, DefinitionChangesPersistAndLiveChangesEndWithTheRoom) {
    RoomsRig r;
    // This is the definition, which each entry starts from. The live room reached through
    // r.c.room(), r.c.view() and r.c.layer() is separate from it.
    rt::RoomDef* next = r.c.rooms.find("room_next");
    next->layers.push_back({});
    next->layers.back().name = "bg";
    // Changed before entry, as start-up sizes every room's view.
    next->width = 500;
    next->views_enabled = true;
    next->views[0].visible = true;
    next->views[0].cam_w = 500;
    next->views[0].cam_h = 928;
    next->views[0].cam_x = 40;
    // The first visit shows that the definition's values are used. The second shows that the live
    // edits of the first are gone: cam_x is 40 again, not 77.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        r.c.goto_room("room_next");
        r.steps(1);
        ASSERT_EQ(r.c.room_name(), "room_next");
        EXPECT_EQ(r.c.room().width, 500);
        EXPECT_EQ(r.c.view(0).cam_x, 40);
        ASSERT_NE(r.c.layer("bg"), nullptr);
        EXPECT_EQ(r.c.layer("bg")->x, 0);
        // Changes to the live room end with the visit.
        r.c.view(0).cam_x = 77;
        r.c.layer("bg")->x = 30;
        r.c.room().width = 9;
        // Leaves for the other room, so that the next pass is a fresh entry and not a restart.
        r.c.goto_room("room_test");
        r.steps(1);
    }
    // Checked through the definition itself: the writes of 77 and 9 to the live room never reached
    // it.
    EXPECT_EQ(next->views[0].cam_x, 40);
    EXPECT_EQ(next->width, 500);
}

} // namespace
