// One software-rendered step of the carrier bay at 430 wide, the tallest camera (672 x 1450 drawn into
// the 430 x 928 surface): the tiled hull backdrop, the deck, the beams, the landed ship with its bots,
// the ships sign, "Tap to launch." and the story panel with its portrait and line, the whole picture
// made and read back. The client runs headless on the SDL platform, with the ship landed.
#include <benchmark/benchmark.h>

#include "core/state/globals.h"
#include "headless_sdl_client.h"
#include "screens/progression/carrier/obj_carrier_landing_controller.h"

namespace {

struct CarrierRun : bench::HeadlessSdlClient {
    CarrierRun() : HeadlessSdlClient("carrier", nullptr, {{"screen", "430x928"}}) {
        if (!client) return;
        client->start();
        rt::Context& c = client->context();
        while (c.step_number() < 10)
            c.step();
        c.g->start_received = 1;
        c.g->prestige_ship_sprite = c.assets.sprite("spr_xtype");
        c.goto_room("lvl_carrier");
        c.step();
        const auto* ctl = c.world.first_as<obj_carrier_landing_controller>();
        while (ctl && ctl->is_landing != 0 && c.step_number() < 2000)
            c.step();
        for (int i = 0; i < 40; ++i)
            c.step();
    }
};

void BM_CarrierBayFrame(benchmark::State& state) {
    CarrierRun run;
    if (!run.client) {
        state.SkipWithError(("the client did not start: " + run.error).c_str());
        return;
    }
    rt::Context& c = run.client->context();
    bench::time_drawn_steps(state, run);
    state.counters["instances"] = static_cast<double>(c.world.live_count());
}
BENCHMARK(BM_CarrierBayFrame)->Unit(benchmark::kMicrosecond);

} // namespace
