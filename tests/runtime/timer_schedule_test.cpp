// The timer schedule: only the timers due in a step are visited, and what an earlier handler of the step
// does to a later timer (switching it off, arming it again, destroying its instance) holds for it.
#include <string>
#include <vector>

#include "support/runtime_rig.h"

namespace {

using rig::Lines;
using rig::Probe;
using rig::Rig;

struct EarlierHandlerCase {
    const char* name;
    // Run by a's timer 0 in step 2; b's timer 4 and a's timer 9 were armed for step 2 too.
    std::function<void(rt::Context&, Probe& a, Probe& b)> act;
    Lines fired;
};

TEST(RuntimeTimerSchedule, WhatAnEarlierHandlerDoesToALaterTimerOfTheStepHolds) {
    const EarlierHandlerCase cases[] = {
        {"nothing",
         [](rt::Context&, Probe&, Probe&) {},
         {"2: timer0 a", "2: timer9 a", "2: timer4 b", "5: timer9 a"}},
        {"switches its own later timer off",
         [](rt::Context&, Probe& a, Probe&) { a.set_timer(9, 0); },
         {"2: timer0 a", "2: timer4 b"}},
        {"switches the other's timer off",
         [](rt::Context&, Probe&, Probe& b) { b.set_timer(4, 0); },
         {"2: timer0 a", "2: timer9 a", "5: timer9 a"}},
        {"arms the other's timer again",
         [](rt::Context&, Probe&, Probe& b) { b.set_timer(4, 2); },
         {"2: timer0 a", "2: timer9 a", "4: timer4 b", "5: timer9 a"}},
        {"switches the other's timer off and on for a later step",
         [](rt::Context&, Probe&, Probe& b) {
             b.set_timer(4, 0);
             b.set_timer(4, 1);
         },
         {"2: timer0 a", "2: timer9 a", "3: timer4 b", "5: timer9 a"}},
        {"destroys the other",
         [](rt::Context& c, Probe&, Probe& b) { c.world.destroy(&b); },
         {"2: timer0 a", "2: timer9 a", "5: timer9 a"}},
    };
    for (const auto& k : cases) {
        Rig r;
        r.define("obj_a");
        r.start();
        Probe* a = r.make("obj_a", "a");
        Probe* b = r.make("obj_a", "b");
        r.steps(1);
        for (auto [p, t] : {std::pair{b, 4}, std::pair{a, 9}, std::pair{a, 0}})
            p->set_timer(t, 1);
        a->timer_do = [&k, b](rt::Context& c, Probe& self, int t) {
            if (t == 0) k.act(c, self, *b);
            if (t == 9 && c.step_number() == 2) self.set_timer(9, 3);
        };
        r.take();
        r.steps(6);
        EXPECT_EQ(r.take({"timer"}), k.fired) << k.name;
    }
}

TEST(RuntimeTimerSchedule, ATimerArmedAgainEveryStepFiresOnlyAtItsLastArming) {
    Rig r;
    r.define("obj_a");
    r.start();
    std::vector<Probe*> probes;
    for (int k = 0; k < 300; ++k)
        probes.push_back(r.make("obj_a", "p" + std::to_string(k)));
    // Each step every probe moves its timer 1 on to a later step than before, leaving the schedule with
    // many entries that no longer hold.
    for (int s = 0; s < 60; ++s) {
        for (Probe* p : probes)
            p->set_timer(1, 10 + s);
        r.steps(1);
    }
    r.take();
    for (Probe* p : probes)
        EXPECT_EQ(p->timer_left(1), 128 - 60) << p->label; // armed last in step 59 for 69 steps
    r.steps(200);
    const Lines fired = r.take({"timer"});
    ASSERT_EQ(fired.size(), probes.size());
    EXPECT_EQ(fired.front(), std::to_string(59 + 69) + ": timer1 p0");
    EXPECT_EQ(fired.back(), std::to_string(59 + 69) + ": timer1 p299");
}

TEST(RuntimeTimerSchedule, InstancesAreFoundByIdThroughCreationAndRemoval) {
    Rig r;
    r.define("obj_a");
    r.start();
    std::vector<rt::InstanceId> kept, gone;
    for (int round = 0; round < 5; ++round) {
        for (int k = 0; k < 40; ++k) {
            Probe* p = r.make("obj_a");
            ((k % 3 == 0) ? gone : kept).push_back(p->id());
            if (k % 3 == 0) r.c.world.destroy(p);
        }
        r.steps(1);
    }
    for (rt::InstanceId id : kept) {
        ASSERT_NE(r.c.world.find(id), nullptr) << id;
        EXPECT_EQ(r.c.world.find(id)->id(), id);
    }
    for (rt::InstanceId id : gone)
        EXPECT_EQ(r.c.world.find(id), nullptr) << id;
    for (rt::InstanceId id : {rt::InstanceId{0}, rt::InstanceId{-1}, kept.back() + 1, kept.back() + 1000})
        EXPECT_EQ(r.c.world.find(id), nullptr) << id;
}

} // namespace
