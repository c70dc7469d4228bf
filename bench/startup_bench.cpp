// Start-up cost: from a new client to step 6, when every data table has been loaded, the reveal files
// made and the consent or title room is about to open; and the table loading on its own.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/client.h"
#include "core/start/set_globals.h"
#include "core/state/data_tables.h"
#include "core/state/globals.h"
#include "platform/headless/headless_platform.h"

namespace {

std::filesystem::path bench_work_dir() {
    auto dir = std::filesystem::temp_directory_path() / ("tb-bench-startup-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::unique_ptr<app::Client> make_client(platform::HeadlessPlatform& headless,
                                         const std::filesystem::path& work) {
    rt::Settings settings;
    settings.set("data_dir", TB_DATA_DIR);
    settings.set("working_dir", work.string());
    std::string error;
    return app::Client::create(headless.platform(), std::move(settings), error);
}

// The first six steps of a run on a first start (no reveal files yet).
void BM_StartUpToStep6(benchmark::State& state) {
    const auto work = bench_work_dir();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(work / "unlocked_arms.dat");
        std::filesystem::remove(work / "unlocked_missiles.dat");
        platform::HeadlessPlatform headless;
        auto client = make_client(headless, work);
        if (!client) {
            state.SkipWithError("the client did not build");
            break;
        }
        state.ResumeTiming();
        client->start();
        rt::Context& c = client->context();
        while (c.step_number() < 6 && !c.end_requested())
            c.step();
        benchmark::DoNotOptimize(client->globals().costs.data());
        state.PauseTiming();
        client.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(work);
}
BENCHMARK(BM_StartUpToStep6)->Unit(benchmark::kMillisecond);

// The whole of setGlobals on a later start (reveal files present), run again on one client.
void BM_SetGlobals(benchmark::State& state) {
    const auto work = bench_work_dir();
    platform::HeadlessPlatform headless;
    auto client = make_client(headless, work);
    if (!client) {
        state.SkipWithError("the client did not build");
        return;
    }
    rt::Context& c = client->context();
    for (auto _ : state) {
        setGlobals(c);
        benchmark::DoNotOptimize(client->globals().arms_data.rows());
    }
    std::filesystem::remove_all(work);
}
BENCHMARK(BM_SetGlobals)->Unit(benchmark::kMicrosecond);

} // namespace
