// The level loop as a headless desktop run plays it: the whole client on the SDL platform without a
// window (every draw handler runs; pixels are made only for watched frames, here none, or with watched:1
// every one, as a window shows them), the autopilot profile signed in by the local game
// server's own session and wave check, in this process and without a socket: what the client sends is
// answered before its next step. The case times the run from the connection through the sign-in, the
// level start and twenty waves cleared by auto-fire and the autopilot (level 19's boss brought down, its
// checkpoint launching by itself after 900 steps, level 20 started in a room of its own), and reports the
// steps a second of that run, the steps it took and the peak memory of the process so far ("peak_MiB",
// the high-water mark of its resident set).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/obj_network_controller.h"
#include "game_session.h"
#include "headless_sdl_client.h"
#include "runtime/async.h"
#include "runtime/context.h"
#include "wave_check.h"

namespace {

constexpr int kWaves = 20;
constexpr long long kStepLimit = 60000; // a loop that stops playing ends here

// The server's side of the wire: the session answers each message at once, the check watches both ways,
// and the replies wait for the next poll.
struct Wire {
    localserver::GameSession session;
    localserver::WaveCheck check;
    std::vector<rt::AsyncEvent> events;
    std::string last_message; // for a loop that stops: where it stopped

    void deliver(int socket, const std::string& text) {
        if (text.empty()) return;
        check.on_sent(text);
        events.push_back(rt::AsyncEvent{rt::AsyncKind::Networking,
                                        std::map<std::string, std::string>{{"socket", std::to_string(socket)},
                                                                           {"type", "data"},
                                                                           {"data", text}}});
    }
};

class SessionSocket final : public rt::Socket {
public:
    SessionSocket(int id, Wire& wire) : id_(id), wire_(wire) {}
    [[nodiscard]] int id() const override { return id_; }
    void connect(const std::string&, int, int) override {
        wire_.deliver(id_, localserver::GameSession::greeting());
    }
    void send(std::string_view bytes) override {
        pending_ += bytes;
        for (std::size_t end = pending_.find('#'); end != std::string::npos; end = pending_.find('#')) {
            std::string message = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            // A tap is one raw byte before the next message.
            while (!message.empty() && static_cast<unsigned char>(message.front()) < 32)
                message.erase(0, 1);
            if (message.empty()) continue;
            wire_.check.on_received(message);
            wire_.last_message = message;
            wire_.deliver(id_, wire_.session.answer(message + "#"));
        }
    }
    void close() override { wire_.check.on_hang_up(); }

private:
    int id_;
    Wire& wire_;
    std::string pending_;
};

class SessionSockets final : public rt::SocketFactory {
public:
    explicit SessionSockets(Wire& wire) : wire_(wire) {}
    [[nodiscard]] std::unique_ptr<rt::Socket> make_socket() override {
        return std::make_unique<SessionSocket>(next_++, wire_);
    }
    void poll(rt::Context& c) {
        for (rt::AsyncEvent& e : wire_.events)
            c.post(std::move(e));
        wire_.events.clear();
    }

private:
    Wire& wire_;
    int next_ = 1;
};

std::string read_text(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The resident set's high-water mark in MiB, from the kernel's account of this process; 0 when unknown.
double peak_mib() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

localserver::Profile autopilot() {
    std::string error;
    return localserver::parse_profile(
               read_text(TB_SOURCE_DIR "/tools/localserver/profiles/autopilot.profile"), error)
        .value_or(localserver::Profile{});
}

struct LoopRun {
    LoopRun()
        : wire{localserver::GameSession(autopilot(), localserver::WavePlan{}), {}, {}, {}}, sockets(wire),
          headless("level", &sockets, {{"display_name", "Tap Brevix Test"}}), client(headless.client.get()) {
        if (!client) return;
        rt::Context& c = client->context();
        client->start();
        while (c.step_number() < 7)
            step();
        // No title: only this run makes the network controller.
        c.goto_room("no_internet");
        step();
    }

    // As the headless run steps: every draw handler runs, and pixels are made only when the frame is
    // watched (a screenshot is due, or, for the case's watched:1, as a window would show every frame).
    void step() {
        sockets.poll(client->context());
        headless.sdl.watch_next_frame(watched);
        client->context().step();
    }
    // Connects and plays until `waves` waves held, the check failed or the step limit passed; the steps.
    long long play(int waves) {
        rt::Context& c = client->context();
        c.world.create<obj_network_controller>(0, 0);
        const long long from = c.step_number();
        while (wire.check.waves_held() < waves && !wire.check.failed() && c.step_number() - from < kStepLimit)
            step();
        return c.step_number() - from;
    }

    bool watched = false;
    Wire wire;
    SessionSockets sockets;
    bench::HeadlessSdlClient headless;
    app::Client* client;
};

void BM_LevelLoopTwentyWaves(benchmark::State& state) {
    long long steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<LoopRun>();
        if (!run->client) {
            state.SkipWithError(("the client did not start: " + run->headless.error).c_str());
            return;
        }
        run->watched = state.range(0) != 0;
        state.ResumeTiming();
        steps += run->play(kWaves);
        state.PauseTiming();
        const int held = run->wire.check.waves_held();
        const std::string last = run->wire.last_message;
        std::string findings;
        for (const std::string& line : run->wire.check.take_report())
            if (line.rfind("FAILED", 0) == 0) findings += line + "; ";
        run.reset();
        state.ResumeTiming();
        if (held < kWaves) {
            state.SkipWithError(("the loop held " + std::to_string(held) + " waves (last message \"" + last +
                                 "\"): " + findings)
                                    .c_str());
            return;
        }
    }
    state.counters["steps"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
    state.counters["steps_per_s"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    state.counters["peak_MiB"] = peak_mib();
}
BENCHMARK(BM_LevelLoopTwentyWaves)
    ->ArgName("watched")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace
