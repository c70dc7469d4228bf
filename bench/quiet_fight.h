// What the battle benchmarks share: a client with a working folder of its own, past its consent and
// parked in the quiet room where nothing but what the benchmark makes moves, the three ships of a full
// fight, ours in the centre, alpha on the left lane, delta on the right one, and the two measures of a
// fight's step (its logic alone, and with its frame drawn by SDL's software renderer).
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/client.h"
#include "battle/level/boss/obj_boss_module.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/net/dispatch.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "core/state/work_files.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/sdl_platform.h"

namespace bench {

class QuietClient {
public:
    // `name` names the working folder; `screen` ("WxH") sizes the view when given; `attach` runs before
    // the client starts (a renderer attaching to the assets).
    QuietClient(const rt::Platform& platform, const std::string& name, const std::string& screen = "",
                const std::function<void(app::Client&)>& attach = {}) {
        work_ =
            std::filesystem::temp_directory_path() / ("tb-bench-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(work_);
        std::filesystem::create_directories(work_);
        std::ofstream(work_ / kConsentFile) << "ok";
        rt::Settings s;
        s.set("data_dir", TB_DATA_DIR);
        s.set("working_dir", work_.string());
        if (!screen.empty()) s.apply_text("screen=" + screen);
        client = app::Client::create(platform, std::move(s), error);
        if (!client) return;
        if (attach) attach(*client);
        rt::Context& c = client->context();
        client->start();
        while (c.step_number() < 7)
            c.step();
        c.goto_room("no_internet");
        c.step();
    }
    ~QuietClient() {
        client.reset();
        std::error_code ec;
        std::filesystem::remove_all(work_, ec);
    }
    QuietClient(const QuietClient&) = delete;
    QuietClient& operator=(const QuietClient&) = delete;

    std::unique_ptr<app::Client> client;
    std::string error;

private:
    std::filesystem::path work_;
};

// Ours in the centre, alpha on the left lane, delta on the right one; false when a ship was not made.
inline bool make_three_ships(rt::Context& c) {
    obj_ship_base* own = spawnLocalShip(c);
    obj_ship_base* alpha = spawnNetworkShip(c, "alpha", 0.0);
    obj_ship_base* delta = spawnNetworkShip(c, "delta", 0.0);
    if (!own || !alpha || !delta) return false;
    c.world.call(alpha->id(), ship_ops::kLaneLeft);
    c.world.call(delta->id(), ship_ops::kLaneRight);
    return true;
}

// One stat of a player, as the server sends it.
struct StatLine {
    const char* key;
    const char* value;
};
template <std::size_t N>
void send_stats(rt::Context& c, const StatLine (&stats)[N], const std::string& owner) {
    for (const StatLine& k : stats)
        run_script_command(c, {"bhv_sps", k.key, k.value, owner});
}

// A boss level's fight about to start: the game started at level 19 under "beta", with enemies whose
// hit points outlast any run.
inline void ready_boss_level(rt::Context& c) {
    c.g->playerClassID = "beta";
    c.g->start_received = 1;
    c.g->level = 19;
    run_script_command(c, {"bhv_sbs", "e_hp", "1000000000000"});
}

// Every ship kept in its respawn grace: boss shots end on it without harm, so the fight never ends.
inline void keep_ships_in_grace(rt::Context& c) {
    c.world.for_each(obj_ship_base::kTypeName, [](rt::Instance& i) {
        if (auto* ship = dynamic_cast<obj_ship_base*>(&i)) ship->indestructible = 1;
    });
}

// With the ships made: six steps for the shields, the wall of the level's boss, and 150 steps until it
// rests while the cannons fire and the missiles stream. What went wrong, or nothing.
template <class Step> std::string raise_boss_wall(rt::Context& c, Step&& step) {
    for (int i = 0; i < 6; ++i)
        step();
    run_script_command(c, {"bhv_spawn_boss", "1000"});
    for (int i = 0; i < 150; ++i)
        step();
    return c.world.count(obj_boss_module::kTypeName) == 15 ? std::string() : "the wall did not hold";
}

// The measured loop of a fight (a type with `quiet` and `step()`): skipped with the set-up's error when
// it did not start; `tally(c)` after each step.
template <class Fight, class Tally>
void run_fight_steps(benchmark::State& state, Fight& fight, const std::function<void()>& before_step,
                     Tally&& tally) {
    if (!fight.quiet.client || !fight.quiet.error.empty()) {
        state.SkipWithError(("the fight did not start: " + fight.quiet.error).c_str());
        return;
    }
    rt::Context& c = fight.quiet.client->context();
    for (auto _ : state) {
        if (before_step) before_step();
        fight.step();
        tally(c);
    }
}

// The average per step of a tally.
inline benchmark::Counter per_step(long long total) {
    return benchmark::Counter(static_cast<double>(total), benchmark::Counter::kAvgIterations);
}

// A fight is made from a platform and a hook run before its client starts; `run(state, fight, before)`
// steps it once an iteration, running `before` (which may be empty) ahead of each step.
using BeforeStep = std::function<void()>;

// The logic of a step: the headless platform, drawing not recorded.
template <class Fight, class Run> void measure_logic(benchmark::State& state, Run&& run) {
    platform::HeadlessPlatform hp;
    hp.renderer.set_recording(false);
    Fight fight(hp.platform());
    run(state, fight, BeforeStep{});
}

// The same step with its frame drawn by SDL's software renderer, every frame (as a screenshot takes it).
template <class Fight, class Run> void measure_software_frame(benchmark::State& state, Run&& run) {
    platform::SdlOptions o;
    o.headless = true;
    o.screenshots = true;
    o.sound = false;
    platform::SdlPlatform sdl(o);
    Fight fight(sdl.platform(), [&](app::Client& client) {
        rt::Context& c = client.context();
        if (auto problem = sdl.attach(c.assets, c.files, &c.trace)) state.SkipWithError(problem->c_str());
    });
    run(state, fight, [&] { sdl.watch_next_frame(true); });
}

} // namespace bench
