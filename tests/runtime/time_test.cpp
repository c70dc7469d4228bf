// Step numbers and timers: the first step is step 0, and a timer armed with n fires exactly n steps
// later whichever phase armed it, in ascending timer order before its instance's per-step handler.
#include <cmath>
#include <functional>
#include <limits>

#include "support/runtime_rig.h"

namespace {

using rig::Lines;
using rig::Probe;
using rig::Rig;

using Arm = std::function<void(rt::Context&, Probe&)>;

// Arms timer 0 for three steps in its own set-up.
class SetupArmer final : public Probe {
public:
    // Calls the base handler first, so arming is added to what a Probe does on creation and does
    // not replace it. The count starts from the step in which the instance is made.
    void on_create(rt::Context& c) override {
        Probe::on_create(c);
        set_timer(0, 3);
        note(c, "armed");
    }
};

TEST(RuntimeTime, TheFirstRoomsFirstStepIsStepZero) {
    Rig r;
    r.define("obj_a");
    // Logs the step number seen at entry. It is already 0, the number of the step about to run.
    r.c.rooms.declare("room_test").setup = [](rt::Context& c) {
        c.log("setup " + std::to_string(c.step_number()));
    };
    r.start();
    r.make("obj_a", "a");
    r.steps(2);
    EXPECT_EQ(r.take({"setup", "step"}), (Lines{"setup 0", "0: step a", "1: step a"}));
}

// install runs before step 0 and only sets handlers; arm is called later from inside one of them.
// Handlers must therefore copy arm, and must not keep references to install's parameters.
struct PhaseCase {
    const char* phase;
    // Makes `a` arm its timer 0 through `arm` in step 2, from the phase named. `b` is a second probe.
    std::function<void(Probe& a, Probe& b, Arm arm)> install;
};

// Guards handlers that are triggered in every step, so that timer 0 is armed once and not moved on
// again each time.
bool at2(const rt::Context& c) {
    return c.step_number() == 2;
}

TEST(RuntimeTime, ATimerFiresExactlyNStepsAfterWhicheverPhaseArmedIt) {
    const PhaseCase cases[] = {
        {"timer",
         [](Probe& a, Probe&, Arm arm) {
             // Timer 1 is armed before step 0 with 2, which brings its handler to step 2.
             a.set_timer(1, 2);
             a.timer_do = [arm](rt::Context& c, Probe& p, int t) {
                 // timer_do also runs when timer 0 fires. Without this check it would arm timer 0
                 // again from its own firing and add lines to the result.
                 if (t == 1) arm(c, p);
             };
         }},
        {"step",
         [](Probe& a, Probe&, Arm arm) {
             a.step_do = [arm](rt::Context& c, Probe& p) {
                 if (at2(c)) arm(c, p);
             };
         }},
        {"draw",
         [](Probe& a, Probe&, Arm arm) {
             a.draw_do = [arm](rt::Context& c, Probe& p) {
                 if (at2(c)) arm(c, p);
             };
         }},
        {"async",
         [](Probe& a, Probe&, Arm arm) {
             a.takes_async = true;
             a.async_do = [arm](rt::Context& c, Probe& p, const rt::AsyncEvent&) {
                 if (at2(c)) arm(c, p);
             };
         }},
        {"key",
         [](Probe& a, Probe&, Arm arm) {
             a.key_do = [arm](rt::Context& c, Probe& p, int) {
                 if (at2(c)) arm(c, p);
             };
         }},
        {"pointer",
         [](Probe& a, Probe&, Arm arm) {
             a.press_do = [arm](rt::Context& c, Probe& p) {
                 if (at2(c)) arm(c, p);
             };
         }},
        {"operation",
         [](Probe& a, Probe& b, Arm arm) {
             // Needs no step check, since b makes the call only in step 2. It runs inside b's
             // per-step handler, after the timers of that step have been handled.
             a.operation_do = [arm](rt::Context& c, Probe& p, int, rt::Instance*) { arm(c, p); };
             const rt::InstanceId target = a.id();
             b.step_do = [target](rt::Context& c, Probe& p) {
                 if (at2(c)) c.world.call(target, 4, &p);
             };
         }},
    };
    // 1 is the smallest count that arms a timer and the one most sensitive to whether the arming
    // phase comes before or after the timers. With 5 the timer fires in step 7, well inside the 12
    // steps run.
    for (const int n : {1, 2, 5}) {
        for (const auto& k : cases) {
            SCOPED_TRACE(std::string(k.phase) + " n=" + std::to_string(n));
            Rig r;
            r.define("obj_a");
            r.start();
            Probe* a = r.make("obj_a", "a");
            Probe* b = r.make("obj_a", "b");
            k.install(*a, *b, [n](rt::Context& c, Probe& p) {
                p.set_timer(0, n);
                p.note(c, "armed");
            });
            // Steps one at a time, because the events and input must be queued before each step.
            for (int s = 0; s < 12; ++s) {
                // Every phase gets something to react to in every step; only step 2 arms.
                r.c.post({rt::AsyncKind::Http, std::nullopt});
                r.c.input_queue.key_down('K');
                if (s == 2) {
                    r.c.input_queue.pointer(rt::PointerEdge::Down, 200, 200);
                    r.c.input_queue.pointer(rt::PointerEdge::Up, 200, 200);
                }
                r.c.step();
            }
            // The filter names timer0, which leaves out the timer1 line of the first case. For n=1
            // the lines are "2: armed a" and "3: timer0 a".
            EXPECT_EQ(r.take({"armed", "timer0"}),
                      (Lines{"2: armed a", std::to_string(2 + n) + ": timer0 a"}));
        }
    }
}

TEST(RuntimeTime, ATimerArmedInASetUpFiresThreeStepsLater) {
    // Set-up at the room's entry, in another instance's per-step handler, and on a room change.
    Rig r;
    r.define<SetupArmer>("obj_armer");
    r.define("obj_a");
    r.c.rooms.declare("room_test").instances = {{"obj_armer", 0, 0}};
    r.c.rooms.declare("room_next").instances = {{"obj_armer", 0, 0}};
    r.start();
    Probe* a = r.make("obj_a", "a");
    // The instance made in step 1 fires in step 4. The change asked for in step 5 is carried out
    // within that step, so the new room's instance is armed in 5 and fires in 8.
    a->step_do = [](rt::Context& c, Probe&) {
        if (c.step_number() == 1) c.world.create("obj_armer", 0, 0);
        if (c.step_number() == 5) c.goto_room("room_next");
    };
    r.steps(12);
    EXPECT_EQ(r.take({"armed", "timer0"}),
              (Lines{"0: armed obj_armer", "1: armed obj_armer", "3: timer0 obj_armer", "4: timer0 obj_armer",
                     "5: armed obj_armer", "8: timer0 obj_armer"}));
}

TEST(RuntimeTime, TheWholePartCountsAndValuesBelowOneOrNotFiniteSwitchTheTimerOff) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double n;
        int fires_at; // -1: never
        bool armed;   // right after arming
    };
    // Armed in step 2, so 2.9 counts as 2 and fires in step 4, while 0.99 counts as 0 and switches
    // off. Infinity switches off too, but 1e300 is finite: the timer stays armed and does not fire
    // within the 12 steps.
    const Case cases[] = {{1, 3, true},      {2, 4, true},     {2.9, 4, true},    {1.5, 3, true},
                          {0.99, -1, false}, {0, -1, false},   {-1, -1, false},   {-0.5, -1, false},
                          {nan, -1, false},  {inf, -1, false}, {-inf, -1, false}, {1e300, -1, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.n);
        Rig r;
        r.define("obj_a");
        r.start();
        Probe* a = r.make("obj_a", "a");
        bool armed_after = false;
        // Armed in step 1 to fire in step 4, then re-armed in step 2: the new value replaces the old.
        a->step_do = [&](rt::Context& c, Probe& p) {
            // For the values that switch off, an empty result proves that this earlier arming was
            // cancelled, as it would have fired in step 4.
            if (c.step_number() == 1) p.set_timer(0, 3);
            if (c.step_number() == 2) {
                p.set_timer(0, k.n);
                // Read at once inside the handler, which tells a timer that is off from one armed
                // too far ahead to fire here.
                armed_after = p.timer_armed(0);
            }
        };
        r.steps(12);
        const Lines want = k.fires_at < 0 ? Lines{} : Lines{std::to_string(k.fires_at) + ": timer0 a"};
        EXPECT_EQ(r.take({"timer"}), want);
        EXPECT_EQ(armed_after, k.armed);
    }
}

TEST(RuntimeTime, ATimerReArmedInItsOwnHandlerRepeats) {
    Rig r;
    r.define("obj_a");
    r.start();
    Probe* a = r.make("obj_a", "a");
    a->set_timer(0, 3);
    EXPECT_EQ(a->timer_left(0), 3);
    // Re-arming with 3 while firing in step 3 counts from that step, giving 6 and then 9 without
    // drift.
    a->timer_do = [](rt::Context&, Probe& p, int t) { p.set_timer(t, 3); };
    r.steps(2);
    // Steps 0 and 1 have run and the timer is due in step 3, so one is left, counted from step 2,
    // which comes next.
    EXPECT_EQ(a->timer_left(0), 1);
    r.steps(9);
    EXPECT_EQ(r.take({"timer"}), (Lines{"3: timer0 a", "6: timer0 a", "9: timer0 a"}));
    // Eleven steps have run, up to step 10. The firing in step 9 armed it for step 12, one past
    // the next step, 11.
    EXPECT_EQ(a->timer_left(0), 1);
}

TEST(RuntimeTime, TimersFireInAscendingOrderBeforeThePerStepHandlers) {
    Rig r;
    r.define("obj_a");
    r.start();
    Probe* a = r.make("obj_a", "a");
    Probe* b = r.make("obj_a", "b");
    // Armed out of order on purpose, so the ascending result cannot come from the order of arming.
    for (int t : {11, 3, 0, 7})
        a->set_timer(t, 2);
    for (int t : {5, 1})
        b->set_timer(t, 2);
    r.steps(2);
    // Discards steps 0 and 1, leaving only step 2, in which all six timers are due.
    r.take();
    r.steps(1);
    // Timers are ordered by instance first and by number within it: b's timer 1 comes after a's
    // timer 11. Both instances finish their timers before either per-step handler runs.
    EXPECT_EQ(r.take({"timer", "step"}), (Lines{"2: timer0 a", "2: timer3 a", "2: timer7 a", "2: timer11 a",
                                                "2: timer1 b", "2: timer5 b", "2: step a", "2: step b"}));
}

} // namespace
