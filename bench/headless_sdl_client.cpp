/*
 * Builds a complete client on a windowless, silent SDL platform inside a throwaway folder, and
 * removes both at the end. A failed construction leaves the client null with the reason in the
 * error text, so callers test the client before stepping it or starting it offline.
 */
#include "headless_sdl_client.h"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace bench {

namespace {

// Zero as the last argument keeps a driver already chosen in the environment. This runs in the
// constructor's initializer, so the variables are set before the platform object exists.
platform::SdlOptions headless_options() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::SdlOptions o;
    o.headless = true;
    o.sound = false;
    return o;
}

} // namespace

HeadlessSdlClient::HeadlessSdlClient(const std::string& tag, rt::SocketFactory* sockets,
                                     const std::vector<std::pair<std::string, std::string>>& settings)
    : sdl(headless_options()) {
    // The process id keeps simultaneous runs apart; removing the folder first clears leftovers
    // under a reused id.
    work = std::filesystem::temp_directory_path() / ("tb-bench-" + tag + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work);
    std::ofstream(work / "gdpr_agreed_test.dat") << "ok";
    rt::Platform p = sdl.platform();
    p.sockets = sockets ? sockets : &no_sockets;
    p.http = &http;
    rt::Settings s;
    s.set("data_dir", TB_DATA_DIR);
    s.set("working_dir", work.string());
    s.set("screen", "1080x1920");
    for (const auto& [key, value] : settings)
        s.set(key, value);
    client = app::Client::create(p, std::move(s), error);
    if (!client) return;
    // Attaching needs the client's own assets and files, so it can only follow creation.
    if (auto problem = sdl.attach(client->context().assets, client->context().files)) {
        error = *problem;
        client.reset();
    }
}

HeadlessSdlClient::~HeadlessSdlClient() {
    // The client goes before its folder, and the error code overload keeps a failed removal from
    // throwing out of the destructor.
    client.reset();
    std::error_code ec;
    std::filesystem::remove_all(work, ec);
}

void HeadlessSdlClient::start_offline() {
    rt::Context& c = client->context();
    client->start();
    while (c.step_number() < 7)
        c.step();
    c.goto_room("no_internet");
    c.step();
}

void time_drawn_steps(benchmark::State& state, HeadlessSdlClient& run) {
    rt::Context& c = run.client->context();
    run.sdl.watch_next_frame(true);
    for (auto _ : state)
        c.step();
}

} // namespace bench
