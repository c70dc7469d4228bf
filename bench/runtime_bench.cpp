// The runtime's step under load: a crowded room of one three-level family (timers, per-step handlers,
// family queries, drawing) and creation/destruction churn, on the headless platform.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/headless/headless_platform.h"
#include "runtime/context.h"

namespace {

// A unit that does a little work every step and re-arms its timer every few steps, as ships, shots and
// enemies do.
class Unit : public rt::Instance {
public:
    void on_create(rt::Context&) override { set_timer(0, period()); }
    void on_step(rt::Context&) override {
        x += hspeed_local;
        if (x > 500 || x < 0) hspeed_local = -hspeed_local;
    }
    void on_timer(rt::Context&, int t) override {
        image_index += 1;
        set_timer(t, period());
    }
    [[nodiscard]] int period() const { return 2 + static_cast<int>(id() % 5); }
    double hspeed_local = 1;
    int hits = 0;
};

// A unit that only keeps time: timer 0 re-armed every few steps, timer 11 armed far ahead, as a
// controller's time-out is, and no per-step work of its own.
class Sleeper final : public rt::Instance {
public:
    void on_create(rt::Context&) override {
        set_timer(0, period());
        set_timer(11, 1000000);
    }
    void on_timer(rt::Context&, int t) override {
        image_index += 1;
        set_timer(t, period());
    }
    void on_draw(rt::Context&) override {}
    [[nodiscard]] int period() const { return 2 + static_cast<int>(id() % 5); }
};

// Asks the questions game code asks of a family every step.
class Counter final : public rt::Instance {
public:
    void on_step(rt::Context& c) override {
        total = c.world.count(mid);
        long long sum = 0;
        c.world.for_each(mid, [&](rt::Instance& i) {
            sum += static_cast<long long>(i.x);
            ++static_cast<Unit&>(i).hits;
        });
        benchmark::DoNotOptimize(sum);
    }
    void on_draw(rt::Context&) override {}
    rt::TypeId mid = rt::kNoType;
    int total = 0;
};

// Makes a thousand units a step; each destroys itself in its first step.
class Spawner final : public rt::Instance {
public:
    void on_step(rt::Context& c) override {
        for (int k = 0; k < 1000; ++k)
            c.world.create(leaf, k % 500, k / 2);
    }
    void on_draw(rt::Context&) override {}
    rt::TypeId leaf = rt::kNoType;
};

class Mayfly final : public Unit {
public:
    void on_step(rt::Context& c) override { c.world.destroy(this); }
};

struct Bench {
    Bench() : c(hp.platform(), rt::Settings{}, rt::Files{}) {
        hp.renderer.set_recording(false);
        // The middle and leaf types make units through their built root.
        root = c.types.declare("obj_root");
        mid = c.types.declare("obj_mid", "obj_root");
        leaf = c.types.declare("obj_leaf", "obj_mid");
        mayfly = c.types.declare("obj_mayfly", "obj_leaf");
        counter = c.types.declare("obj_counter");
        spawner = c.types.declare("obj_spawner");
        sleeper = c.types.declare("obj_sleeper");
        c.types.define_as<Unit>("obj_root");
        c.types.define_as<Mayfly>("obj_mayfly");
        c.types.define_as<Counter>("obj_counter");
        c.types.define_as<Spawner>("obj_spawner");
        c.types.define_as<Sleeper>("obj_sleeper");
        (void)c.types.finalize();
        rt::SpriteInfo s;
        s.name = "spr_unit";
        s.frames = 4;
        s.width = s.height = 16;
        s.bbox = {0, 0, 15, 15};
        sprite = c.assets.add_sprite(s);
        c.rooms.declare("room_bench");
        c.start("room_bench");
    }
    void populate(int n) {
        const rt::TypeId kinds[] = {root, mid, leaf};
        for (int k = 0; k < n; ++k) {
            rt::Instance* i = c.world.create(kinds[k % 3], k % 500, k / 10);
            i->sprite_index = sprite;
            i->depth = k % 7;
            i->image_speed = 0.25;
        }
    }
    platform::HeadlessPlatform hp;
    rt::Context c;
    rt::TypeId root = 0, mid = 0, leaf = 0, mayfly = 0, counter = 0, spawner = 0, sleeper = 0;
    rt::SpriteId sprite = rt::kNone;
};

// Arg: 1 draws every step (recording off), 0 skips drawing.
void BM_StepTenThousandFamilyMembers(benchmark::State& state) {
    Bench b;
    b.c.set_drawing(state.range(0) != 0);
    b.populate(10000);
    auto* counter = static_cast<Counter*>(b.c.world.create(b.counter, 0, 0));
    counter->mid = b.mid;
    for (int k = 0; k < 10; ++k)
        b.c.step(); // timers spread out
    for (auto _ : state)
        b.c.step();
    state.SetItemsProcessed(state.iterations() * 10000);
    state.counters["family"] = counter->total;
}
BENCHMARK(BM_StepTenThousandFamilyMembers)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The timer phase over ten thousand instances that do nothing else: a step costs little more than it.
void BM_TimerPhaseTenThousandInstances(benchmark::State& state) {
    Bench b;
    b.c.set_drawing(false);
    for (int k = 0; k < 10000; ++k)
        b.c.world.create(b.sleeper, k % 500, k / 10);
    for (int k = 0; k < 10; ++k)
        b.c.step();
    for (auto _ : state)
        b.c.step();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_TimerPhaseTenThousandInstances)->Unit(benchmark::kMicrosecond);

// Arg: the size of the standing population the churn happens in.
void BM_CreateAndDestroyAThousandAStep(benchmark::State& state) {
    Bench b;
    b.c.set_drawing(true);
    b.populate(static_cast<int>(state.range(0)));
    auto* spawner = static_cast<Spawner*>(b.c.world.create(b.spawner, 0, 0));
    spawner->leaf = b.mayfly;
    for (int k = 0; k < 10; ++k)
        b.c.step();
    for (auto _ : state)
        b.c.step();
    state.SetItemsProcessed(state.iterations() * 1000);
    state.counters["live"] = static_cast<double>(b.c.world.live_count());
}
BENCHMARK(BM_CreateAndDestroyAThousandAStep)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
