// The SPACE map at its busiest: a list of 256 games taken by `bhv_map` (the markers made by the first
// list, then every case's list moving them all), and one software-rendered step of the map at 696 wide
// with its 256 markers and the award markers of view "0", the whole picture made and read back. The
// client runs headless on the SDL platform in a quiet room, with the screen open and arrived.
#include <benchmark/benchmark.h>

#include <string>

#include "core/net/dispatch.h"
#include "core/state/globals.h"
#include "headless_sdl_client.h"

namespace {

std::string games(int rise) {
    std::string out;
    for (int i = 0; i < 256; ++i) {
        if (!out.empty()) out += "-";
        out += std::to_string((i * 7 + rise) % 100) + "." +
               (i % 5 == 0 ? std::to_string(i % 9) + "fx" : "g") + std::to_string(i) + "." +
               std::to_string(i % 5) + "." + (i % 5 == 0 ? "h" : "c.d");
    }
    return out;
}

struct SpaceRun : bench::HeadlessSdlClient {
    SpaceRun() : HeadlessSdlClient("space", nullptr, {{"screen", "696x928"}}) {
        if (!client) return;
        client->start();
        rt::Context& c = client->context();
        while (c.step_number() < 10)
            c.step();
        c.goto_room("no_internet");
        c.step();
        c.g->start_received = 1;
        c.g->view_width = 696;
        c.world.create("obj_social_menu", 0, 576);
        for (int i = 0; i < 30; ++i)
            c.step();
        run_script_command(c, {"bhv_map", games(0)});
    }
};

void BM_SpaceMapList(benchmark::State& state) {
    SpaceRun run;
    if (!run.client) {
        state.SkipWithError(("the client did not start: " + run.error).c_str());
        return;
    }
    rt::Context& c = run.client->context();
    const std::string lists[] = {games(1), games(2)};
    int k = 0;
    for (auto _ : state)
        run_script_command(c, {"bhv_map", lists[(k++) % 2]});
    state.counters["markers"] = c.world.count("obj_map_item");
}
BENCHMARK(BM_SpaceMapList)->Unit(benchmark::kMicrosecond);

void BM_SpaceMapFrame(benchmark::State& state) {
    SpaceRun run;
    if (!run.client) {
        state.SkipWithError(("the client did not start: " + run.error).c_str());
        return;
    }
    rt::Context& c = run.client->context();
    bench::time_drawn_steps(state, run);
    state.counters["markers"] = c.world.count("obj_map_item");
    state.counters["awards"] = c.world.count("obj_map_award");
}
BENCHMARK(BM_SpaceMapFrame)->Unit(benchmark::kMicrosecond);

} // namespace
