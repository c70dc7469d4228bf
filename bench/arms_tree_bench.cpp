// One step of the ARMS screen at a view 696 wide as a headless desktop run makes it, with the whole
// software frame made and read back: the plain screen (its two choice cards, "SEE ALL" and help) and
// the same screen with its upgrade tree open on a weapon in the middle, all 45 nodes built, each
// node drawn with its connectors, box, icon and help mark onto the tree's canvas. The difference
// between the two cases is the tree's cost a frame.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "core/net/dispatch.h"
#include "core/state/globals.h"
#include "headless_sdl_client.h"
#include "runtime/context.h"
#include "screens/loadout/arms/obj_weapon_menu.h"
#include "ui/obj_tree_view.h"

namespace {

struct ArmsRun : bench::HeadlessSdlClient {
    explicit ArmsRun(bool tree)
        : HeadlessSdlClient(tree ? "arms_tree" : "arms_plain", nullptr, {{"screen", "696x928"}}) {
        if (!client) return;
        rt::Context& c = client->context();
        start_offline();
        for (const auto& [key, value] : {std::pair{"a_type", "20"}, {"s_lvl", "5"}, {"c_g", "1200000"}})
            ok = run_script_command(c, {"bhv_sps", key, value, "setup"}) && ok;
        c.g->start_received = 1;
        c.g->unlocked_arms = std::string(23, '1');
        auto* menu = c.world.create_as<obj_weapon_menu>(obj_arms_menu::kTypeName, 0, 576);
        ok = ok && menu != nullptr;
        for (int n = 0; n < 40; ++n)
            c.step();
        if (!ok || !tree) return;
        menu->on_operation(c, obj_branching_menu::kOpenTreeOp, nullptr);
        c.step();
        const auto* view = c.world.find_as<obj_tree_view>(menu->tree_view);
        nodes = view ? static_cast<int>(view->tree_items.size()) : 0;
        ok = nodes == 45;
    }
    bool ok = true;
    int nodes = 0;
};

void BM_ArmsScreenFrame(benchmark::State& state) {
    ArmsRun run(state.range(0) != 0);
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
BENCHMARK(BM_ArmsScreenFrame)->ArgName("tree")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
