// The heaviest fight (heaviest_fight.h), one step at a time. Three cases: the logic of a step on the
// headless platform with its drawing recorded, not rasterized; and the same step with its frame drawn by
// SDL's software renderer, every frame (as a screenshot takes it), with the view 522 and 696 wide. The
// counters give what is alive after a step, on average.
#include <benchmark/benchmark.h>

#include "heaviest_fight.h"

namespace {

using bench::HeaviestFight;

void run_fight(benchmark::State& state, HeaviestFight& fight, const std::function<void()>& before_step) {
    long long missiles = 0, texts = 0, drones = 0, drops = 0, beams = 0;
    bench::run_fight_steps(state, fight, before_step, [&](rt::Context&) {
        const HeaviestFight::Census seen = fight.census();
        missiles += seen.missiles;
        texts += seen.texts;
        drones += seen.drones;
        drops += seen.drops;
        beams += seen.beams;
    });
    state.counters["missiles"] = bench::per_step(missiles);
    state.counters["texts"] = bench::per_step(texts);
    state.counters["drones"] = bench::per_step(drones);
    state.counters["drops"] = bench::per_step(drops);
    state.counters["beams"] = bench::per_step(beams); // the beam's segments: it runs, stops and charges again
}

void BM_HeaviestFightStepLogic(benchmark::State& state) {
    platform::HeadlessPlatform hp;
    HeaviestFight fight(hp.platform(), 522);
    run_fight(state, fight, {});
}
BENCHMARK(BM_HeaviestFightStepLogic)->Unit(benchmark::kMicrosecond);

void BM_HeaviestFightSoftwareFrame(benchmark::State& state) {
    platform::SdlOptions o;
    o.headless = true;
    o.screenshots = true;
    o.sound = false;
    platform::SdlPlatform sdl(o);
    HeaviestFight fight(sdl.platform(), static_cast<int>(state.range(0)), [&](app::Client& client) {
        rt::Context& c = client.context();
        if (auto problem = sdl.attach(c.assets, c.files, &c.trace)) state.SkipWithError(problem->c_str());
    });
    run_fight(state, fight, [&] { sdl.watch_next_frame(true); });
}
BENCHMARK(BM_HeaviestFightSoftwareFrame)->ArgName("width")->Arg(522)->Arg(696)->Unit(benchmark::kMillisecond);

} // namespace
