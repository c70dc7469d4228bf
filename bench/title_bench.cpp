// One step of the title screen as a headless desktop run makes it: the whole client on the SDL platform
// without a window, the screen of a 1080 x 1920 phone, consent given and no network. The title is
// entered at step 6; the case times the steps after it (the logo bobbing, the connect button waiting),
// either as the steps of a run nobody looks at (watched:0, drawn without pixels) or as steps a screenshot
// is taken of (watched:1, the whole picture made and read back).
#include <benchmark/benchmark.h>

#include <string>

#include "headless_sdl_client.h"

namespace {

// Entered at step 6; a few steps further the title stands.
struct TitleRun : bench::HeadlessSdlClient {
    TitleRun() : HeadlessSdlClient("title") {
        if (!client) return;
        client->start();
        while (client->context().step_number() < 10)
            client->context().step();
    }
};

void BM_HeadlessTitleStep(benchmark::State& state) {
    TitleRun run;
    if (!run.client) {
        state.SkipWithError(("the client did not start: " + run.error).c_str());
        return;
    }
    rt::Context& c = run.client->context();
    run.sdl.watch_next_frame(state.range(0) != 0);
    for (auto _ : state)
        c.step();
    state.counters["steps_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    if (c.room_name() != "room_start") state.SkipWithError(("left the title for " + c.room_name()).c_str());
}
BENCHMARK(BM_HeadlessTitleStep)->ArgName("watched")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
