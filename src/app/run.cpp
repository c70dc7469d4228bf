#include "app/run.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "app/client.h"
#include "app/options.h"
#include "platform/headless/headless_platform.h"
#include "runtime/files.h"

namespace app {

namespace {

// Reads the settings: defaults, then the settings file, then --screen and every --set.
bool load_settings(const Options& o, rt::Settings& settings, std::string& error) {
    std::filesystem::path file = o.config;
    std::error_code ec;
    if (file.empty() && std::filesystem::is_regular_file("tapbrevix.cfg", ec)) file = "tapbrevix.cfg";
    if (!file.empty()) {
        auto text = rt::Files::read_file(file);
        if (!text) {
            error = "cannot read the settings file " + file.string();
            return false;
        }
        const auto bad = settings.apply_text(*text);
        if (!bad.empty()) {
            error = "settings file " + file.string() + ": line " + std::to_string(bad.front()) +
                    " is not KEY=VALUE";
            return false;
        }
    }
    if (!o.screen.empty()) settings.set("screen", o.screen);
    for (const auto& s : o.sets)
        settings.apply_override(s);
    return true;
}

// The fixed 30-step loop. After a stall it runs one step, not the missed ones, so the game sees the gap.
int loop(rt::Context& c, const Options& o) {
    using clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration<double>(1.0 / (30.0 * o.speed));
    auto next = clock::now();
    while (!c.end_requested()) {
        if (o.steps >= 0 && c.step_number() >= o.steps) break;
        c.step();
        if (o.fast) continue;
        next += std::chrono::duration_cast<clock::duration>(period);
        const auto now = clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else if (now - next > std::chrono::duration_cast<clock::duration>(period * 2))
            next = now;
    }
    return c.exit_code();
}

} // namespace

int run(const std::vector<std::string>& args) {
    const Options o = parse_options(args);
    if (o.help) {
        std::fputs(usage().c_str(), stdout);
        return 0;
    }
    if (!o.error.empty()) {
        std::fprintf(stderr, "tapbrevix: %s\n%s", o.error.c_str(), usage().c_str());
        return 2;
    }
    rt::Settings settings;
    std::string error;
    if (!load_settings(o, settings, error)) {
        std::fprintf(stderr, "tapbrevix: %s\n", error.c_str());
        return 1;
    }

    platform::HeadlessPlatform headless;
    rt::Platform p = headless.platform();
    rt::SteadyClock steady;
    p.clock = &steady;

    auto client = Client::create(p, std::move(settings), error);
    if (!client) {
        std::fprintf(stderr, "tapbrevix: cannot start: %s\n", error.c_str());
        return 1;
    }
    rt::Context& c = client->context();
    c.trace.set_echo(true);
    if (auto problem = headless.fonts.load(c.assets, c.files)) {
        std::fprintf(stderr, "tapbrevix: cannot start: %s\n", problem->c_str());
        return 1;
    }
    client->start();
    const int status = loop(c, o);
    if (!c.failure().empty()) std::fprintf(stderr, "tapbrevix: %s\n", c.failure().c_str());
    return status;
}

} // namespace app
