// One step of the SHOP's Bundles tab as a headless desktop run makes it, at the game's view of 522: the
// whole client on the SDL platform without a window, the SHOP opened over the title and risen, its six
// rows drawn every step on the tab panel's off-screen surface and shown clipped. The case times the steps
// with the whole picture made and read back (watched:1), as a screenshot or the window needs it, and
// without pixels (watched:0).
#include <benchmark/benchmark.h>

#include <string>

#include "headless_sdl_client.h"
#include "store/obj_store_item_panel.h"
#include "store/obj_store_menu.h"

namespace {

struct ShopRun : bench::HeadlessSdlClient {
    ShopRun() : HeadlessSdlClient("shop") {
        if (!client) return;
        client->start();
        rt::Context& c = client->context();
        while (c.step_number() < 10)
            c.step();
        if (auto* shop = c.world.create<obj_store_menu>(0, 576)) shop->menu_title = "SHOP";
        for (int k = 0; k < 20; ++k)
            c.step();
    }
};

void BM_ShopBundlesStep(benchmark::State& state) {
    ShopRun run;
    if (!run.client) {
        state.SkipWithError(("the client did not start: " + run.error).c_str());
        return;
    }
    rt::Context& c = run.client->context();
    if (c.world.count(obj_store_item_panel::kTypeName) == 0) {
        state.SkipWithError("the SHOP has no rows");
        return;
    }
    run.sdl.watch_next_frame(state.range(0) != 0);
    for (auto _ : state)
        c.step();
    state.counters["steps_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ShopBundlesStep)->ArgName("watched")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
