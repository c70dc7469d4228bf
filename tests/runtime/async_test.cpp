// Async events: delivered at the start of the next step to every live instance that takes them, oldest
// first, each event to all before the next; an event may come without its map.
#include "support/runtime_rig.h"

namespace {

using rig::Lines;
using rig::Probe;
using rig::Rig;

using Map = std::map<std::string, std::string>;

TEST(RuntimeAsync, EventsReachEveryLiveTakerOldestFirstBeforeTheTimers) {
    Rig r;
    r.define("obj_probe");
    r.start();
    Probe* a = r.make("obj_probe", "a");
    r.make("obj_probe", "b"); // does not take async events
    Probe* c = r.make("obj_probe", "c");
    Probe* d = r.make("obj_probe", "d");
    for (Probe* p : {a, c, d})
        p->takes_async = true;
    r.c.world.destroy(d);
    a->set_timer(0, 1);
    r.steps(1);
    r.take();
    r.c.post({rt::AsyncKind::Networking, Map{{"n", "1"}}});
    r.c.post({rt::AsyncKind::Iap, std::nullopt});
    c->async_do = [](rt::Context& ctx, Probe& self, const rt::AsyncEvent& e) {
        self.note(ctx, "kind", std::to_string(static_cast<int>(e.kind)) + " " + std::to_string(e.has("n")));
    };
    // An event posted during a step waits for the next one.
    a->step_do = [](rt::Context& ctx, Probe&) {
        if (ctx.step_number() == 1) ctx.post({rt::AsyncKind::Http, Map{{"n", "9"}}});
    };
    r.steps(2);
    EXPECT_EQ(r.take({"async", "kind", "timer"}),
              (Lines{"1: async a 1", "1: async c 1", "1: kind c 0 1", "1: async a", "1: async c",
                     "1: kind c 3 0", "1: timer0 a", "2: async a 9", "2: async c 9", "2: kind c 1 1"}));
}

TEST(RuntimeAsync, AnEventWithoutItsMapIsSafeToRead) {
    const rt::AsyncEvent bare{rt::AsyncKind::Social, std::nullopt};
    EXPECT_FALSE(bare.map.has_value());
    EXPECT_FALSE(bare.has("type"));
    EXPECT_EQ(bare.value("type"), "");
    const rt::AsyncEvent partial{rt::AsyncKind::Social, Map{{"type", "x"}}};
    EXPECT_EQ(partial.value("type"), "x");
    EXPECT_EQ(partial.value("id"), "");
    EXPECT_FALSE(partial.has("id"));
}

} // namespace
