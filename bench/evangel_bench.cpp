// Two evangels in a boss fight, one step at a time: ours in the centre and alpha's on the left lane, each
// with its full swarm of 14 bits and a drone in every one of the eight slots (so every bit carries eight
// drones too), all on auto-fire every 3 steps and launching missiles, against the wall of level 19 with
// hit points that outlast the run. The swarms are kept full as the kills of a real fight keep them
// (one more bit wherever one has ended), and the ships in their respawn grace so the fight never ends.
//
// Two cases: the logic of a step on the headless platform with drawing not recorded, and the same step
// with its frame drawn by SDL's software renderer at 522 x 928. The counters give the bits, drones and
// bullets alive after a step.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "battle/level/boss/obj_boss_module.h"
#include "battle/ships/drones/obj_drone.h"
#include "battle/ships/drones/obj_evangel_bit.h"
#include "battle/ships/obj_evangel.h"
#include "core/net/dispatch.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/sdl_platform.h"
#include "quiet_fight.h"

namespace {

constexpr int kViewW = 522;

struct StatLine {
    const char* key;
    const char* value;
};
// Both players: the evangel, three bullets a shot on auto-fire, shields, a missile of every launcher
// every 20 steps, and eight drones of the computer level 5.
constexpr StatLine kSwarmStats[] = {{"shp_cl", "3"},  {"shot", "1"},    {"a_type", "3"},  {"a_x", "2"},
                                    {"s_dmg", "10"},  {"ad_x", "1"},    {"a_f", "1"},     {"c_ch", "10"},
                                    {"shld_lv", "3"}, {"m_type", "1"},  {"m_lvl", "4"},   {"m_dmg", "10"},
                                    {"md_x", "1"},    {"m_ch", "-100"}, {"m_x", "1"},     {"mi_r", "100"},
                                    {"b_ss", "10"},   {"d_cmp", "5"},   {"d_type0", "1"}, {"d_type1", "2"},
                                    {"d_type2", "3"}, {"d_type3", "4"}, {"d_type4", "5"}, {"d_type5", "6"},
                                    {"d_type6", "7"}, {"d_type7", "8"}};
constexpr const char* kOwners[] = {"setup", "alpha"};

class SwarmFight {
public:
    explicit SwarmFight(const rt::Platform& platform, const std::function<void(app::Client&)>& attach = {})
        : quiet(platform, "evangel", std::to_string(kViewW) + "x928", attach) {
        if (quiet.client) set_up(quiet.client->context());
    }

    // One step of the fight: the swarms topped up and the ships kept in their grace first.
    void step() {
        rt::Context& c = quiet.client->context();
        c.world.for_each(obj_ship_base::kTypeName, [](rt::Instance& i) {
            if (auto* ship = dynamic_cast<obj_ship_base*>(&i)) ship->indestructible = 1;
        });
        c.world.for_each(obj_evangel::kTypeName, [&](rt::Instance& i) {
            auto& evangel = static_cast<obj_evangel&>(i);
            while (evangel.bits.size() < obj_evangel::kMostBits) {
                const std::size_t before = evangel.bits.size();
                c.world.call(evangel.id(), ship_ops::kAddBit);
                if (evangel.bits.size() == before) break;
            }
        });
        c.step();
    }

    bench::QuietClient quiet;

private:
    void set_up(rt::Context& c) {
        c.g->playerClassID = "beta";
        c.g->start_received = 1;
        c.g->level = 19;
        run_script_command(c, {"bhv_sbs", "e_hp", "1000000000000"});
        for (const char* owner : kOwners)
            for (const StatLine& k : kSwarmStats)
                run_script_command(c, {"bhv_sps", k.key, k.value, owner});
        obj_ship_base* own = spawnLocalShip(c);
        obj_ship_base* alpha = spawnNetworkShip(c, "alpha", 0.0);
        if (!dynamic_cast<obj_evangel*>(own) || !dynamic_cast<obj_evangel*>(alpha)) {
            quiet.error = "an evangel was not made";
            return;
        }
        c.world.call(alpha->id(), ship_ops::kLaneLeft);
        for (int i = 0; i < 6; ++i)
            step(); // the shields fill before the fight
        run_script_command(c, {"bhv_spawn_boss", "1000"});
        for (int i = 0; i < 150; ++i)
            step(); // the wall comes to rest, the swarms past their appear animation
        if (c.world.count(obj_boss_module::kTypeName) != 15) quiet.error = "the wall did not hold";
        if (c.world.count(obj_evangel_bit::kTypeName) != 28) quiet.error = "the swarms are not full";
    }
};

void run_fight(benchmark::State& state, SwarmFight& fight, const std::function<void()>& before_step) {
    if (!fight.quiet.client || !fight.quiet.error.empty()) {
        state.SkipWithError(("the fight did not start: " + fight.quiet.error).c_str());
        return;
    }
    rt::Context& c = fight.quiet.client->context();
    long long bits = 0, drones = 0, shots = 0;
    for (auto _ : state) {
        if (before_step) before_step();
        fight.step();
        bits += c.world.count(obj_evangel_bit::kTypeName);
        drones += c.world.count(obj_drone::kTypeName);
        shots += c.world.count("obj_shot");
    }
    const auto average = [](long long n) {
        return benchmark::Counter(static_cast<double>(n), benchmark::Counter::kAvgIterations);
    };
    state.counters["bits"] = average(bits);
    state.counters["drones"] = average(drones);
    state.counters["shots"] = average(shots);
}

void BM_EvangelSwarmsStepLogic(benchmark::State& state) {
    platform::HeadlessPlatform hp;
    hp.renderer.set_recording(false);
    SwarmFight fight(hp.platform());
    run_fight(state, fight, {});
}
BENCHMARK(BM_EvangelSwarmsStepLogic)->Unit(benchmark::kMicrosecond);

void BM_EvangelSwarmsStepSoftwareFrame522(benchmark::State& state) {
    platform::SdlOptions o;
    o.headless = true;
    o.screenshots = true;
    o.sound = false;
    platform::SdlPlatform sdl(o);
    SwarmFight fight(sdl.platform(), [&](app::Client& client) {
        rt::Context& c = client.context();
        if (auto problem = sdl.attach(c.assets, c.files, &c.trace)) state.SkipWithError(problem->c_str());
    });
    run_fight(state, fight, [&] { sdl.watch_next_frame(true); });
}
BENCHMARK(BM_EvangelSwarmsStepSoftwareFrame522)->Unit(benchmark::kMillisecond);

} // namespace
