// One step of a fight on the headless platform, drawing recorded: three ships on auto-fire every 3 steps
// (ours and alpha's four bullets each, delta's single beam, which charges on eight orders and then runs
// while the orders keep it going) at fifteen enemies standing in the three lanes, five rows deep, with hit
// points that outlast the run. The case times whole steps once the fight is under way, so the steps
// carry the contacts of bullets and beam segments with the enemies, their hits and the damage numbers;
// "munitions" is the average count alive after a step. A second case adds sixteen drones.
#include <benchmark/benchmark.h>

#include <string>

#include "battle/level/enemies/obj_enemy_base.h"
#include "battle/ships/drones/obj_drone.h"
#include "battle/ships/munitions/obj_munition_base.h"
#include "core/net/dispatch.h"
#include "core/state/globals.h"
#include "platform/headless/headless_platform.h"
#include "quiet_fight.h"

namespace {

// The stats of the three players, as the server's "bhv_sps" sends them.
struct StatLine {
    const char* key;
    const char* value;
    const char* owner;
};
constexpr StatLine kStats[] = {
    {"shp_cl", "0", "setup"}, {"shot", "1", "setup"}, {"a_type", "0", "setup"}, {"a_x", "3", "setup"},
    {"s_dmg", "10", "setup"}, {"ad_x", "1", "setup"}, {"a_f", "1", "setup"},    {"c_ch", "0", "setup"},
    {"shp_cl", "0", "alpha"}, {"shot", "1", "alpha"}, {"a_type", "3", "alpha"}, {"a_x", "3", "alpha"},
    {"s_dmg", "10", "alpha"}, {"ad_x", "1", "alpha"}, {"a_f", "1", "alpha"},    {"c_ch", "0", "alpha"},
    {"shp_cl", "0", "delta"}, {"shot", "0", "delta"}, {"a_type", "4", "delta"}, {"a_x", "0", "delta"},
    {"s_dmg", "10", "delta"}, {"ad_x", "1", "delta"}, {"a_f", "1", "delta"},    {"c_ch", "0", "delta"},
};

// With drones: ours and alpha's eight slots filled (every type from the Sentry up, bursts of 10 to 24
// shots at computer level 4), sixteen drones firing their bursts; alpha's drones fire on the server's
// bursts, sent every 30 steps.
constexpr StatLine kDroneStats[] = {
    {"d_cmp", "4", "setup"},    {"dd_x", "1", "setup"},     {"d_type0", "3", "setup"},
    {"d_type1", "5", "setup"},  {"d_type2", "7", "setup"},  {"d_type3", "8", "setup"},
    {"d_type4", "10", "setup"}, {"d_type5", "11", "setup"}, {"d_type6", "12", "setup"},
    {"d_type7", "9", "setup"},  {"d_cmp", "4", "alpha"},    {"dd_x", "1", "alpha"},
    {"d_type0", "3", "alpha"},  {"d_type1", "5", "alpha"},  {"d_type2", "7", "alpha"},
    {"d_type3", "8", "alpha"},  {"d_type4", "10", "alpha"}, {"d_type5", "11", "alpha"},
    {"d_type6", "12", "alpha"}, {"d_type7", "9", "alpha"},
};

struct Fight {
    explicit Fight(bool drones = false) {
        if (!quiet.client) return;
        rt::Context& c = quiet.client->context();
        c.g->playerClassID = "beta";
        c.g->start_received = 1;
        for (const StatLine& k : kStats)
            run_script_command(c, {"bhv_sps", k.key, k.value, k.owner});
        if (drones)
            for (const StatLine& k : kDroneStats)
                run_script_command(c, {"bhv_sps", k.key, k.value, k.owner});
        if (!bench::make_three_ships(c)) quiet.error = "a ship was not made";
        make_enemies(c);
        // Until delta's beam has charged (eight orders) and every munition stream is in flight.
        for (int i = 0; i < 60; ++i)
            c.step();
    }
    void make_enemies(rt::Context& c) {
        const Globals& g = *c.g;
        for (const double lane : {g.left_lane, g.center_lane, g.right_lane})
            for (int row = 0; row < 5; ++row) {
                auto* e = c.world.create<obj_enemy_base>(lane, 540 - 110.0 * row);
                // No enemy has a picture yet; a ship's gives it a box of an enemy's size.
                e->sprite_index = c.assets.sprite("spr_ship_skin_0");
                e->image_speed = 0;
                e->_hp = e->_hp_max = 1e15;
            }
    }

    platform::HeadlessPlatform hp;
    bench::QuietClient quiet{hp.platform(), "battle"};
};

void BM_BattleStepThreeShipsFifteenEnemies(benchmark::State& state) {
    Fight fight;
    if (!fight.quiet.client || !fight.quiet.error.empty()) {
        state.SkipWithError(("the fight did not start: " + fight.quiet.error).c_str());
        return;
    }
    rt::Context& c = fight.quiet.client->context();
    if (c.world.count(obj_enemy_base::kTypeName) != 15 || c.world.count(obj_munition_base::kTypeName) == 0) {
        state.SkipWithError("the fight is not under way");
        return;
    }
    long long munitions = 0;
    for (auto _ : state) {
        c.step();
        munitions += c.world.count(obj_munition_base::kTypeName);
    }
    state.counters["munitions"] =
        benchmark::Counter(static_cast<double>(munitions), benchmark::Counter::kAvgIterations);
    state.counters["enemies"] = static_cast<double>(c.world.count(obj_enemy_base::kTypeName));
}
BENCHMARK(BM_BattleStepThreeShipsFifteenEnemies)->Unit(benchmark::kMicrosecond);

// The same fight with sixteen drones, alpha's bursting on the server's word every 30 steps.
void BM_BattleStepThreeShipsSixteenDronesFifteenEnemies(benchmark::State& state) {
    Fight fight(true);
    if (!fight.quiet.client || !fight.quiet.error.empty()) {
        state.SkipWithError(("the fight did not start: " + fight.quiet.error).c_str());
        return;
    }
    rt::Context& c = fight.quiet.client->context();
    if (c.world.count(obj_drone::kTypeName) != 16) {
        state.SkipWithError("the drones are not flying");
        return;
    }
    long long munitions = 0;
    for (auto _ : state) {
        if (c.step_number() % 30 == 0)
            for (int slot = 0; slot < 8; ++slot)
                run_script_command(c, {"s_df", std::to_string(slot), "2", "alpha"});
        c.step();
        munitions += c.world.count(obj_munition_base::kTypeName);
    }
    state.counters["munitions"] =
        benchmark::Counter(static_cast<double>(munitions), benchmark::Counter::kAvgIterations);
    state.counters["drones"] = static_cast<double>(c.world.count(obj_drone::kTypeName));
}
BENCHMARK(BM_BattleStepThreeShipsSixteenDronesFifteenEnemies)->Unit(benchmark::kMicrosecond);

} // namespace
