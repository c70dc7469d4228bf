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

#include "battle/ships/drones/obj_drone.h"
#include "battle/ships/drones/obj_evangel_bit.h"
#include "battle/ships/obj_evangel.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "quiet_fight.h"

namespace {

constexpr int kViewW = 522;

using bench::StatLine;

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
        bench::keep_ships_in_grace(c);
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
        bench::ready_boss_level(c);
        for (const char* owner : kOwners)
            bench::send_stats(c, kSwarmStats, owner);
        obj_ship_base* own = spawnLocalShip(c);
        obj_ship_base* alpha = spawnNetworkShip(c, "alpha", 0.0);
        if (!dynamic_cast<obj_evangel*>(own) || !dynamic_cast<obj_evangel*>(alpha)) {
            quiet.error = "an evangel was not made";
            return;
        }
        c.world.call(alpha->id(), ship_ops::kLaneLeft);
        // The swarms fill in the first step and are past their appear animation once the wall rests.
        quiet.error = bench::raise_boss_wall(c, [this] { step(); });
        if (quiet.error.empty() && c.world.count(obj_evangel_bit::kTypeName) != 28)
            quiet.error = "the swarms are not full";
    }
};

void run_fight(benchmark::State& state, SwarmFight& fight, const std::function<void()>& before_step) {
    long long bits = 0, drones = 0, shots = 0;
    bench::run_fight_steps(state, fight, before_step, [&](rt::Context& c) {
        bits += c.world.count(obj_evangel_bit::kTypeName);
        drones += c.world.count(obj_drone::kTypeName);
        shots += c.world.count("obj_shot");
    });
    state.counters["bits"] = bench::per_step(bits);
    state.counters["drones"] = bench::per_step(drones);
    state.counters["shots"] = bench::per_step(shots);
}

void BM_EvangelSwarmsStepLogic(benchmark::State& state) {
    bench::measure_logic<SwarmFight>(state, run_fight);
}
BENCHMARK(BM_EvangelSwarmsStepLogic)->Unit(benchmark::kMicrosecond);

void BM_EvangelSwarmsStepSoftwareFrame522(benchmark::State& state) {
    bench::measure_software_frame<SwarmFight>(state, run_fight);
}
BENCHMARK(BM_EvangelSwarmsStepSoftwareFrame522)->Unit(benchmark::kMillisecond);

} // namespace
