// The whole client as a headless desktop run makes it, for the benchmarks: the SDL platform without a
// window and without sound, the shipped data, a fresh working folder with the consent given, the screen
// of a 1080 x 1920 phone (a view 522 wide). The network is the caller's, or none.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/client.h"
#include "platform/headless/stand_ins.h"
#include "platform/sdl/sdl_platform.h"

namespace bench {

struct HeadlessSdlClient {
    // `tag` names the working folder; `settings` go over the defaults. On failure `client` is null and
    // `error` says why.
    explicit HeadlessSdlClient(const std::string& tag, rt::SocketFactory* sockets = nullptr,
                               const std::vector<std::pair<std::string, std::string>>& settings = {});
    ~HeadlessSdlClient();
    HeadlessSdlClient(const HeadlessSdlClient&) = delete;
    HeadlessSdlClient& operator=(const HeadlessSdlClient&) = delete;

    // Starts the client and steps past the title into the room that waits without a server, where the
    // benches set up their scenes.
    void start_offline();

    platform::SdlPlatform sdl;
    platform::NoSockets no_sockets;
    platform::NoHttp http;
    std::filesystem::path work;
    std::string error;
    std::unique_ptr<app::Client> client;
};

// Times one step of the client per iteration, every frame drawn by the software renderer.
void time_drawn_steps(benchmark::State& state, HeadlessSdlClient& run);

} // namespace bench
