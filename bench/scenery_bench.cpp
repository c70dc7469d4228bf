// One step of the base rooms with background effects as a headless desktop run makes it: the whole
// client on the SDL platform without a window, the screen of a 1080 x 1920 phone (a view 522 x 928), a
// wave standing on the field with hit points that outlast the run. The approach draws the station's
// plating through its hull mask every frame, the core room its pulsing core at twice its size. Each case
// times whole steps, either drawn without pixels (watched:0) or with the whole software frame made and
// read back (watched:1); the difference between the two is the frame's cost. The base exterior, a room
// without a background effect, gives the frame of a plain room for comparison.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "core/net/dispatch.h"
#include "headless_sdl_client.h"

namespace {

struct RoomRun : bench::HeadlessSdlClient {
    explicit RoomRun(int level) : HeadlessSdlClient("scenery_" + std::to_string(level)) {
        if (!client) return;
        rt::Context& c = client->context();
        start_offline();
        for (const auto& [key, value] : {std::pair{"m_strt", "10"},
                                         {"d_strt", "30"},
                                         {"f_strt", "60"},
                                         {"b_e", "20"},
                                         {"e_hp", "1000000"}})
            ok = run_script_command(c, {"bhv_sbs", key, value}) && ok;
        ok = run_script_command(c, {"bhv_sps", "u_p", "4", "setup"}) && ok;
        ok = run_script_command(c, {"bhv_startGame", std::to_string(level)}) && ok;
        for (int n = 0; n < 40; ++n)
            c.step();
        ok = run_script_command(c, {"bhv_sEW", std::to_string(level), "123", "1"}) && ok;
        for (int n = 0; n < 60; ++n)
            c.step();
        room = c.room_name();
    }
    bool ok = true;
    std::string room;
};

void run_room(benchmark::State& state, int level, const char* room) {
    RoomRun run(level);
    if (!run.client || !run.ok || run.room != room) {
        state.SkipWithError(("the room did not start: " + run.error + run.room).c_str());
        return;
    }
    rt::Context& c = run.client->context();
    run.sdl.watch_next_frame(state.range(0) != 0);
    for (auto _ : state)
        c.step();
    state.counters["steps_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["enemies"] = c.world.count("obj_enemy_base");
}

void BM_ApproachRoomStep(benchmark::State& state) {
    run_room(state, 165, "lvl_base_approach");
}
void BM_CoreRoomStep(benchmark::State& state) {
    run_room(state, 225, "lvl_base_core");
}
// For comparison: the base exterior, a room with scenery but no background effect.
void BM_ExteriorRoomStep(benchmark::State& state) {
    run_room(state, 185, "lvl_base_exterior");
}
BENCHMARK(BM_ExteriorRoomStep)->ArgName("watched")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApproachRoomStep)->ArgName("watched")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoreRoomStep)->ArgName("watched")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
