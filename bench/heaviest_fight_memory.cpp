// The heaviest fight's memory run: 3,000 steps of the fight (heaviest_fight.h) from its set-up on, then
// the peak resident set of the process as the kernel accounts it (getrusage's ru_maxrss). Frames are
// drawn by SDL's software renderer every step, as a screenshot run draws them; "--logic" steps it on the
// headless platform instead, drawing recorded. "--png FILE" writes the last frame, to see the scene.
//
//   tb_heaviest_fight_memory [--logic] [--png FILE] [steps]
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "heaviest_fight.h"

namespace {

constexpr int kSteps = 3000;
constexpr int kViewWidth = 522;

double peak_mib() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

int run(bench::HeaviestFight& fight, int steps, const std::function<void()>& before_step) {
    if (!fight.quiet.client || !fight.quiet.error.empty()) {
        std::fprintf(stderr, "the fight did not start: %s\n", fight.quiet.error.c_str());
        return 1;
    }
    for (int i = 0; i < steps; ++i) {
        if (before_step) before_step();
        fight.step();
    }
    const bench::HeaviestFight::Census seen = fight.census();
    std::printf("steps %d  missiles %d  texts %d  drones %d  drops %d  modules %d\n", steps, seen.missiles,
                seen.texts, seen.drones, seen.drops, seen.modules);
    std::printf("peak_MiB %.1f\n", peak_mib());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    bool logic = false;
    int steps = kSteps;
    std::string png;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--logic") {
            logic = true;
        } else if (arg == "--png" && i + 1 < argc) {
            png = argv[++i];
        } else {
            char* end = nullptr;
            const long n = std::strtol(arg.c_str(), &end, 10);
            if (end == arg.c_str() || *end != '\0' || n < 0 || n > 10'000'000) {
                std::fprintf(stderr, "usage: %s [--logic] [--png FILE] [steps]\n", argv[0]);
                return 2;
            }
            steps = static_cast<int>(n);
        }
    }
    if (logic) {
        platform::HeadlessPlatform hp;
        bench::HeaviestFight fight(hp.platform(), kViewWidth);
        return run(fight, steps, {});
    }
    platform::SdlOptions o;
    o.headless = true;
    o.screenshots = true;
    o.sound = false;
    platform::SdlPlatform sdl(o);
    std::string problem;
    bench::HeaviestFight fight(sdl.platform(), kViewWidth, [&](app::Client& client) {
        rt::Context& c = client.context();
        if (auto p = sdl.attach(c.assets, c.files, &c.trace)) problem = *p;
    });
    if (!problem.empty()) {
        std::fprintf(stderr, "the renderer did not attach: %s\n", problem.c_str());
        return 1;
    }
    const int result = run(fight, steps, [&] { sdl.watch_next_frame(true); });
    if (result == 0 && !png.empty() && !sdl.save_png(png)) {
        std::fprintf(stderr, "could not write %s\n", png.c_str());
        return 1;
    }
    return result;
}
