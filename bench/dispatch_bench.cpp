// Joining, splitting and dispatching the server's text: 1 MB of mixed commands delivered in socket-sized
// pieces and run by the network controller in one step.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/client.h"
#include "core/net/obj_network_controller.h"
#include "platform/headless/headless_platform.h"

namespace {

// Appends whole commands in rotation until the size is reached, so the text never ends inside a
// command and can overshoot by up to 23 bytes, one less than the longest form. One round of the
// nine forms is 95 bytes; asked for 1048576, it returns 1048592.
std::string mixed_commands(std::size_t bytes) {
    const char* const forms[] = {"bhv_sps,c_pr,12345,self#",
                                 "Ka#",
                                 "0#",
                                 "4#",
                                 "l,1#",
                                 "c,2#",
                                 "bhv_getStatChunk,3#",
                                 "bhv_sbs,m_strt,100#",
                                 "bhv_SetClass,beta#"};
    std::string out;
    for (std::size_t i = 0; out.size() < bytes; ++i)
        out += forms[i % std::size(forms)];
    return out;
}

void BM_DispatchOneMegabyte(benchmark::State& state) {
    platform::HeadlessPlatform hp;
    hp.renderer.set_recording(false);
    rt::Settings s;
    s.set("data_dir", TB_DATA_DIR);
    const auto work = std::filesystem::temp_directory_path() / "tb-bench-dispatch";
    std::filesystem::create_directories(work);
    s.set("working_dir", work.string());
    std::string error;
    auto client = app::Client::create(hp.platform(), std::move(s), error);
    if (!client) {
        state.SkipWithError(error.c_str());
        return;
    }
    rt::Context& c = client->context();
    client->start();
    while (c.step_number() < 8)
        c.step();
    const std::string text = mixed_commands(1 << 20);
    for (auto _ : state) {
        state.PauseTiming();
        // The loop looks the controller up again on each pass and makes one if none is left, so
        // the pointer and socket number below belong to the current instance. Clearing its buffer
        // keeps text from an earlier pass out of this one.
        if (!network_controller(c)) c.world.create("obj_network_controller", 0, 0);
        obj_network_controller* n = network_controller(c);
        n->up_buffer.clear();
        // The text becomes 719 events, the last of 312 bytes. Cuts ignore command ends: the
        // second, at byte 2920, splits "bhv_sbs,m_strt,100#" after "m_st", so the pieces have to
        // be joined again.
        for (std::size_t at = 0; at < text.size(); at += 1460) {
            rt::AsyncEvent e;
            e.kind = rt::AsyncKind::Networking;
            e.map = std::map<std::string, std::string>{
                {"socket", std::to_string(n->net_socket)}, {"type", "data"}, {"data", text.substr(at, 1460)}};
            c.post(std::move(e));
        }
        // Building and posting the events stays untimed; only the step is measured.
        state.ResumeTiming();
        c.step();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_DispatchOneMegabyte)->Unit(benchmark::kMillisecond);

} // namespace
