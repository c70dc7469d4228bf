// Two clients in one process: each context has its own world, ids, timers, rooms and random generator,
// so stepping them side by side changes nothing in either.
#include "support/runtime_rig.h"

namespace {

using rig::Lines;
using rig::Probe;
using rig::Rig;

struct Client : Rig {
    Client() {
        define("obj_probe");
        c.rooms.declare("room_other");
        start();
        c.random.seed(42);
    }
};

TEST(RuntimeContexts, TwoContextsStepSideBySideWithoutSharedState) {
    Client one, two;
    Probe* a = one.make("obj_probe", "a");
    Probe* b = one.make("obj_probe", "b");
    Probe* x = two.make("obj_probe", "x");
    // Ids are per world: both start at the first id.
    EXPECT_EQ(a->id(), rt::kFirstInstanceId);
    EXPECT_EQ(x->id(), rt::kFirstInstanceId);
    a->persistent = true; // lives on through its context's room change below
    a->set_timer(0, 3);
    x->set_timer(0, 2);
    b->step_do = [](rt::Context& c, Probe&) {
        if (c.step_number() == 1) c.goto_room("room_other");
    };
    std::vector<std::uint64_t> draws_one, draws_two;
    for (int s = 0; s < 4; ++s) {
        one.steps(1);
        two.steps(2);
        draws_one.push_back(one.c.random.next());
        draws_two.push_back(two.c.random.next());
    }
    two.c.world.destroy(x->id());
    EXPECT_EQ(draws_one, draws_two); // same seed, interleaved draws
    EXPECT_EQ(one.c.step_number(), 4);
    EXPECT_EQ(two.c.step_number(), 8);
    EXPECT_EQ(one.c.room_name(), "room_other");
    EXPECT_EQ(two.c.room_name(), "room_test");
    EXPECT_EQ(one.take({"timer", "destroy"}), Lines{"3: timer0 a"});
    EXPECT_EQ(two.take({"timer", "destroy"}), (Lines{"2: timer0 x", "8: destroy x"}));
    EXPECT_EQ(one.hp.renderer.frames(), 4);
    EXPECT_EQ(two.hp.renderer.frames(), 8);
    EXPECT_EQ(one.c.world.live_count(), 1u);
    EXPECT_FALSE(two.c.world.exists(rt::kFirstInstanceId));
}

} // namespace
