// One step of the prestige screen at a view 522 wide as a headless desktop run makes it, with the whole
// software frame made and read back: all 60 nodes of the prestige table built, a few owned and picked,
// every connector drawn and the nodes near the canvas drawn with their frames, icons and labels, under
// the currency display and the picked totals.
#include <benchmark/benchmark.h>

#include <utility>

#include "core/net/dispatch.h"
#include "core/state/globals.h"
#include "headless_sdl_client.h"
#include "runtime/context.h"
#include "screens/progression/prestige/obj_prestige_menu.h"
#include "ui/obj_tree_view.h"

namespace {

struct PrestigeRun : bench::HeadlessSdlClient {
    PrestigeRun() : HeadlessSdlClient("prestige_tree", nullptr, {{"screen", "522x928"}}) {
        if (!client) return;
        rt::Context& c = client->context();
        start_offline();
        for (const auto& [key, value] : {std::pair{"c_pr", "120"}, {"c_pm", "340"}, {"c_cry", "12"}})
            ok = run_script_command(c, {"bhv_sps", key, value, "setup"}) && ok;
        c.g->start_received = 1;
        for (const long long owned : {0, 1, 2})
            c.g->prestige_menu_status.set(owned, 1);
        c.g->prestige_menu_status.set(6, 2);
        auto* screen = c.world.create<obj_prestige_menu>(0, 0);
        ok = ok && screen != nullptr;
        if (!ok) return;
        screen->menu_title = "Base";
        for (int n = 0; n < 20; ++n)
            c.step();
        const auto* view = c.world.find_as<obj_tree_view>(screen->tree_view);
        nodes = view ? static_cast<int>(view->tree_items.size()) : 0;
        ok = nodes == 60;
    }
    bool ok = true;
    int nodes = 0;
};

void BM_PrestigeScreenFrame(benchmark::State& state) {
    PrestigeRun run;
    if (!run.client || !run.ok) {
        state.SkipWithError(("the screen did not open: " + run.error).c_str());
        return;
    }
    rt::Context& c = run.client->context();
    bench::time_drawn_steps(state, run);
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["nodes"] = run.nodes;
    state.counters["view_width"] = c.g->view_width;
}
BENCHMARK(BM_PrestigeScreenFrame)->Unit(benchmark::kMicrosecond);

} // namespace
