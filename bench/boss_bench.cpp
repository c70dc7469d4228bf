// The boss fight, one step at a time: three ships on auto-fire (ours and alpha's bullets, delta's beam),
// each with shields and a missile launcher of four a volley every 20 steps, every volley rolling a
// barrage (about 50 missiles in flight, and the floating texts at their cap of 25), against the wall of
// level 19 with hit points that outlast the run; the cannons fire every step (no `b_si`), and the ships are
// kept in their respawn grace so their shots are removed on contact and the fight never ends.
//
// Two cases: the logic of a step on the headless platform with drawing not recorded, and the same step
// with its frame drawn by SDL's software renderer at 522 x 928 (the frame a screenshot takes). The
// counters give the average missiles and floating texts alive after a step.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "app/client.h"
#include "battle/level/boss/obj_boss_module.h"
#include "battle/level/boss/obj_kd_boss.h"
#include "battle/ships/obj_ship_base.h"
#include "core/net/dispatch.h"
#include "core/state/globals.h"
#include "quiet_fight.h"

namespace {

constexpr int kViewW = 522;

using bench::StatLine;

// Every player's common stats: auto-fire, shields, missiles of four every 20 steps with a barrage.
constexpr StatLine kCommon[] = {{"shp_cl", "0"}, {"s_dmg", "10"},  {"ad_x", "1"},   {"a_f", "1"},
                                {"c_ch", "0"},   {"shld_lv", "3"}, {"m_type", "1"}, {"m_lvl", "4"},
                                {"m_dmg", "10"}, {"md_x", "2"},    {"m_ch", "100"}, {"m_x", "1"},
                                {"mc_mp", "3"},  {"mi_r", "100"},  {"b_ss", "10"}};
struct Gun {
    const char* owner;
    const char* shot;
    const char* a_type;
    const char* a_x;
};
constexpr Gun kGuns[] = {{"setup", "1", "0", "3"}, {"alpha", "1", "3", "3"}, {"delta", "0", "4", "0"}};

class BossFight {
public:
    explicit BossFight(const rt::Platform& platform, const std::function<void(app::Client&)>& attach = {})
        : quiet(platform, "boss", std::to_string(kViewW) + "x928", attach) {
        if (quiet.client) set_up(quiet.client->context());
    }

    // One step of the fight, the ships kept in their grace first.
    void step() {
        rt::Context& c = quiet.client->context();
        bench::keep_ships_in_grace(c);
        c.step();
    }

    bench::QuietClient quiet;

private:
    void set_up(rt::Context& c) {
        bench::ready_boss_level(c);
        for (const Gun& gun : kGuns) {
            bench::send_stats(c, kCommon, gun.owner);
            run_script_command(c, {"bhv_sps", "shot", gun.shot, gun.owner});
            run_script_command(c, {"bhv_sps", "a_type", gun.a_type, gun.owner});
            run_script_command(c, {"bhv_sps", "a_x", gun.a_x, gun.owner});
        }
        if (!bench::make_three_ships(c)) {
            quiet.error = "a ship was not made";
            return;
        }
        quiet.error = bench::raise_boss_wall(c, [this] { step(); });
    }
};

void run_fight(benchmark::State& state, BossFight& fight, const std::function<void()>& before_step) {
    long long missiles = 0, texts = 0;
    bench::run_fight_steps(state, fight, before_step, [&](rt::Context& c) {
        missiles += c.world.count("obj_missile");
        texts += c.g->numbers_count;
    });
    state.counters["missiles"] = bench::per_step(missiles);
    state.counters["texts"] = bench::per_step(texts);
    if (fight.quiet.client)
        state.counters["modules"] =
            static_cast<double>(fight.quiet.client->context().world.count(obj_boss_module::kTypeName));
}

void BM_BossFightStepLogic(benchmark::State& state) {
    bench::measure_logic<BossFight>(state, run_fight);
}
BENCHMARK(BM_BossFightStepLogic)->Unit(benchmark::kMicrosecond);

void BM_BossFightStepSoftwareFrame522(benchmark::State& state) {
    bench::measure_software_frame<BossFight>(state, run_fight);
}
BENCHMARK(BM_BossFightStepSoftwareFrame522)->Unit(benchmark::kMillisecond);

} // namespace
