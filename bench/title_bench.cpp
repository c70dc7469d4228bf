// One step of the title screen as a headless desktop run makes it: the whole client on the SDL platform
// without a window, the screen of a 1080 x 1920 phone, consent given and no network. The title is
// entered at step 6; the case times the steps after it (the logo bobbing, the connect button waiting),
// either as the steps of a run nobody looks at (watched:0, drawn without pixels) or as steps a screenshot
// is taken of (watched:1, the whole picture made and read back).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/client.h"
#include "platform/headless/stand_ins.h"
#include "platform/sdl/sdl_platform.h"

namespace {

struct TitleRun {
    TitleRun() : sdl(options()) {
        work = std::filesystem::temp_directory_path() / ("tb-bench-title-" + std::to_string(::getpid()));
        std::filesystem::remove_all(work);
        std::filesystem::create_directories(work);
        std::ofstream(work / "gdpr_agreed_test.dat") << "ok";
        rt::Platform p = sdl.platform();
        p.sockets = &sockets;
        p.http = &http;
        rt::Settings settings;
        settings.set("data_dir", TB_DATA_DIR);
        settings.set("working_dir", work.string());
        settings.set("screen", "1080x1920");
        client = app::Client::create(p, std::move(settings), error);
        if (!client) return;
        if (auto problem = sdl.attach(client->context().assets, client->context().files)) {
            error = *problem;
            client.reset();
            return;
        }
        client->start();
        while (client->context().step_number() < 10)
            client->context().step();
    }
    ~TitleRun() {
        client.reset();
        std::error_code ec;
        std::filesystem::remove_all(work, ec);
    }
    TitleRun(const TitleRun&) = delete;
    TitleRun& operator=(const TitleRun&) = delete;

    static platform::SdlOptions options() {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        platform::SdlOptions o;
        o.headless = true;
        o.sound = false;
        return o;
    }

    platform::SdlPlatform sdl;
    platform::NoSockets sockets;
    platform::NoHttp http;
    std::filesystem::path work;
    std::string error;
    std::unique_ptr<app::Client> client;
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
