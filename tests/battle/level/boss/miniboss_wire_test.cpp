// The mini boss of level 419 on the wire, class "beta": its build, the firing order dealt by each
// client's own generator, the dodge of the turret's lane, the turrets' removal and the kill with its
// level clear, and a lost fight.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "battle/level/boss/boss_rules.h"
#include "battle/level/boss/obj_boss_parts.h"
#include "battle/level/boss/obj_mini_boss.h"
#include "battle/level/boss/obj_miniboss_turret.h"
#include "battle/level/flow/formation_rules.h"
#include "battle/level/flow/obj_music_controller.h"
#include "battle/ships/drones/obj_drone.h"
#include "battle/ships/drops/obj_drops.h"
#include "battle/ships/obj_ship_base.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "core/state/stat_readers.h"
#include "support/boss_rig.h"

namespace {

using test::BossWireRig;
using Texts = std::vector<std::string>;

constexpr int kLevel = 419;
constexpr const char* kSpawn = "bhv_spawn_miniboss";

// Just the start of each text is compared, and matches keep the order they were sent in.
Texts with_prefix(const Texts& all, const std::string& prefix) {
    Texts out;
    for (const std::string& t : all)
        if (t.rfind(prefix, 0) == 0) out.push_back(t);
    return out;
}

// Gives null when there is no mini boss, which the tests use to check that it is gone. It is
// looked up afresh after steps that may remove the boss, because an old pointer would then dangle.
obj_mini_boss* mini_boss_of(rt::Context& c) {
    return c.world.first_as<obj_mini_boss>();
}

// The index is the column: 0 left, 1 centre, 2 right. Without a boss all three entries stay null,
// so turrets that outlive a lost fight can't be reached through this helper.
std::array<obj_miniboss_turret*, kMiniBossTurrets> turrets_of(rt::Context& c) {
    std::array<obj_miniboss_turret*, kMiniBossTurrets> out{};
    if (obj_mini_boss* boss = mini_boss_of(c))
        for (std::size_t k = 0; k < out.size(); ++k)
            out[k] = c.world.find_as<obj_miniboss_turret>(boss->my_turrets[k]);
    return out;
}

// A mini-boss fight without a ship (its shots fall harmlessly), the client's generator seeded, one turn a
// step once the first comes (b_si 20 at level 419).
struct OrderRig {
    // The fight's seed is fixed at 1 and the client's own generator gets local_seed, so two rigs
    // differ in nothing but that generator.
    explicit OrderRig(std::uint64_t local_seed) : r(1, kLevel, false, kSpawn, local_seed) {
        // The turn is 3 * (20 - 419 / 40) / 15 = 1.905 steps, cut to 1. With one turn a step, a
        // count of steps is also a count of turns.
        r.w.stat("b_si", "20");
    }
    // The column of every shot fired over the next `steps` steps, in order.
    std::vector<int> shots_over(int steps) {
        std::vector<int> out;
        const std::array<double, 3> lanes = {r.g().left_lane, r.g().center_lane, r.g().right_lane};
        for (int i = 0; i < steps; ++i) {
            r.step();
            r.c().world.for_each(obj_boss_shot_new::kTypeName, [&](rt::Instance& shot) {
                // A shot stays in the world for many steps while it falls, so it is recorded when
                // first seen and skipped after that.
                if (!seen.insert(shot.id()).second) return;
                for (int k = 0; k < 3; ++k)
                    if (shot.x == lanes[static_cast<std::size_t>(k)]) out.push_back(k);
            });
        }
        return out;
    }
    // Steps up to the first turn (90 steps after the build) and returns its column.
    void to_first_turn() {
        // Going one step at a time stops right after the first turn, so no later shot is
        // swallowed. The limit of 200 steps leaves first empty if nothing ever fires, and the test
        // then fails instead of looping for ever.
        while (first.empty() && r.c().step_number() < 200)
            first = shots_over(1);
    }
    BossWireRig r;
    // Kept between calls of shots_over, so a shot still falling from an earlier call isn't counted
    // again in the next.
    std::set<rt::InstanceId> seen;
    std::vector<int> first;
};

// Counts shots by column. Columns must be 0 to 2, which is all that shots_over puts in its list.
std::array<int, 3> per_turret(const std::vector<int>& shots) {
    std::array<int, 3> n{};
    for (int k : shots)
        ++n[static_cast<std::size_t>(k)];
    return n;
}

// The turrets are held in column order, each at the x of its lane, with the middle one resting 101
// lower than the outer two. Later tests rely on that order when they pick a turret by its index.
TEST(MiniBossWire, ItArrivesWithATurretInEveryLaneAndOnlyOnce) {
    BossWireRig r(1, kLevel, false, kSpawn);
    ASSERT_TRUE(r.ready);
    obj_mini_boss* boss = mini_boss_of(r.c());
    EXPECT_EQ(boss->is_mini, 1);
    EXPECT_EQ(boss->x, r.g().center_lane);
    EXPECT_EQ(boss->y, obj_mini_boss::kRestY);
    const auto turrets = turrets_of(r.c());
    const std::array<double, 3> lanes = {r.g().left_lane, r.g().center_lane, r.g().right_lane};
    const std::array<double, 3> rest = {277, 378, 277};
    for (std::size_t k = 0; k < 3; ++k) {
        ASSERT_NE(turrets[k], nullptr) << k;
        EXPECT_EQ(turrets[k]->x, lanes[k]) << k;
        EXPECT_EQ(turrets[k]->y, rest[k]) << k;
        EXPECT_EQ(turrets[k]->column, static_cast<int>(k));
    }
    r.server("bhv_spawn_miniboss,2#bhv_spawn_boss,3#");
    EXPECT_EQ(r.c().world.count(obj_mini_boss::kTypeName), 1);
    // The count by the base type includes the mini boss itself, so 1 means that the second command
    // built no wall boss beside it.
    EXPECT_EQ(r.c().world.count(obj_kd_boss::kTypeName), 1) << "a boss fight builds no other boss";
    EXPECT_EQ(r.c().world.count(obj_miniboss_turret::kTypeName), 3);
}

// Here the wave command builds the fight, not the spawn command used in the other tests. Turrets
// count as enemies, so a formation arriving with them would push the number above three.
TEST(MiniBossWire, TheWaveOfLevel419BringsTheMiniBossAndNoFormation) {
    test::ShipWireRig w;
    ASSERT_TRUE(w.signed_in);
    w.n.server().send("bhv_sEW,419,5,0#");
    w.n.take();
    w.step(2);
    EXPECT_EQ(w.c().world.count(obj_mini_boss::kTypeName), 1);
    EXPECT_EQ(w.c().world.count("obj_enemy_base"), 3) << "its three turrets only";
}

TEST(MiniBossWire, ItsBuildStartsTheBossSongAndClosesThePrestigeScreen) {
    test::ShipRig r;
    r.g().level = kLevel;
    // The menu is opened before the build, so that finding none afterwards shows the build closed
    // it.
    r.c().world.create("obj_prestige_menu", 0, 0);
    r.t.command(kSpawn, {"1000"});
    EXPECT_EQ(r.c().world.count("obj_prestige_menu"), 0);
    const auto* music = r.c().world.first_as<obj_music_controller>();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->song, r.c().assets.sound("mus_boss"));
    EXPECT_EQ(music->play_with_advance_loop, 0);
}

// A checkpoint clears everything, including turrets that are still alive. A lost fight differs: it
// removes the body and the wrecks but leaves the living turrets as enemies.
TEST(MiniBossWire, TheCheckpointTakesTheBodyItsWrecksAndItsTurrets) {
    BossWireRig r(1, kLevel, false, kSpawn);
    ASSERT_TRUE(r.ready);
    // One turret is destroyed first so that there is a wreck for the checkpoint to remove.
    r.c().world.destroy(turrets_of(r.c())[1]);
    r.step();
    ASSERT_EQ(r.c().world.count(obj_dead_miniboss_turret::kTypeName), 1);
    r.server("bhv_mStart,0,0,0#");
    EXPECT_EQ(r.c().world.count(obj_kd_boss::kTypeName), 0);
    EXPECT_EQ(r.c().world.count(obj_dead_miniboss_turret::kTypeName), 0);
    EXPECT_EQ(r.c().world.count(obj_miniboss_turret::kTypeName), 0);
}

// The hit points start at twenty times the stated maximum. Code that divides _hp by _hp_max must
// therefore expect 20 at the start, not 1, and a value above 1 until most of the damage is done.
TEST(MiniBossWire, ATurretHasTwentyTimesAnEnemysHitPointsButItsBarKeepsTheEnemyValue) {
    BossWireRig r(1, kLevel, false, kSpawn);
    ASSERT_TRUE(r.ready);
    // The expected value comes from the same stat and rule as for common enemies, so a change of
    // balance doesn't break this test.
    const double enemy = enemy_hit_points(getBalanceStat(r.c(), "e_hp"), kLevel, kLevel);
    for (const obj_miniboss_turret* turret : turrets_of(r.c())) {
        ASSERT_NE(turret, nullptr);
        EXPECT_EQ(turret->_hp, 20 * enemy);
        EXPECT_EQ(turret->_hp_max, enemy);
    }
}

// A dead turret's turns aren't handed to the others. They pass without a shot, so the survivors
// fire no faster than before.
TEST(MiniBossWire, EveryOrderOfFifteenFiresEachTurretFiveTimesAndADeadTurretsTurnsPassSilently) {
    OrderRig o(7);
    ASSERT_TRUE(o.r.ready);
    o.to_first_turn();
    ASSERT_EQ(o.first.size(), 1u);
    std::vector<int> order = o.first;
    // The first turn is already in the list, so 14 more steps complete the order of fifteen.
    const std::vector<int> rest = o.shots_over(14);
    order.insert(order.end(), rest.begin(), rest.end());
    EXPECT_EQ(per_turret(order), (std::array<int, 3>{5, 5, 5}));
    // The boss's own sequence is compared with what was really fired, which ties the dealt order
    // to the lanes the shots came down.
    const FiringOrder& dealt = mini_boss_of(o.r.c())->turret_sequence;
    EXPECT_EQ(order, std::vector<int>(dealt.begin(), dealt.end()));

    o.r.c().world.destroy(turrets_of(o.r.c())[0]);
    // Fifteen steps now give ten shots, five from each turret left. If the silent turns were
    // skipped instead of waited out, more than ten would come.
    const std::vector<int> without_left = o.shots_over(15);
    EXPECT_EQ(per_turret(without_left), (std::array<int, 3>{0, 5, 5}));
    EXPECT_EQ(mini_boss_of(o.r.c())->current_cannon, 0) << "fifteen turns passed, five of them silently";
}

// Both clients have the same fight seed and level, and each order still holds five turns of each
// turret. The difference can come from nothing but the local generators, so clients can't predict
// each other's shots from the seed.
TEST(MiniBossWire, TwoClientsOfOneGameFireInOrdersOfTheirOwn) {
    OrderRig one(11), two(12);
    ASSERT_TRUE(one.r.ready);
    ASSERT_TRUE(two.r.ready);
    for (OrderRig* o : {&one, &two}) {
        o->to_first_turn();
        const std::vector<int> rest = o->shots_over(14);
        o->first.insert(o->first.end(), rest.begin(), rest.end());
        EXPECT_EQ(per_turret(o->first), (std::array<int, 3>{5, 5, 5}));
    }
    EXPECT_NE(one.first, two.first);
}

// At level 419 the level takes 10.475 off b_si, so 10 and -50 both give a negative delay, and
// "junk" isn't a number at all. Each must still end up at one step, neither stopping the fire nor
// putting several turns into one step.
TEST(MiniBossWire, TheTurnDelayNeverFallsBelowOneStep) {
    for (const char* b_si : {"10", "-50", "junk"}) {
        SCOPED_TRACE(b_si);
        OrderRig o(3);
        ASSERT_TRUE(o.r.ready);
        // Replaces the rig's 20 before the first turn comes, so every delay measured below uses
        // the value under test.
        o.r.w.stat("b_si", b_si);
        o.to_first_turn();
        EXPECT_EQ(o.shots_over(15).size(), 15u) << "a turn every step";
    }
}

// The outer lanes both lead to the centre, and the centre leads to the left. Auto-fire alone
// doesn't steer, so that ship stays under the shot.
TEST(MiniBossWire, ASteeredShipStepsOutOfTheFiringTurretsLaneWithNothingSent) {
    struct Case {
        const char* name;
        const char* a_f;
        int lane; // 0 left, 1 centre, 2 right: the ship's lane and the firing turret's column
        int to;   // the lane it glides to
    };
    const Case cases[] = {
        {"autopilot in the left lane", "3", 0, 1},
        {"autopilot in the centre lane", "3", 1, 0},
        {"autopilot in the right lane", "3", 2, 1},
        {"auto-fire alone", "1", 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        BossWireRig r(1, kLevel, true, kSpawn);
        ASSERT_TRUE(r.ready);
        r.w.stat("a_f", k.a_f);
        // The ship that stays in its lane may be hit. In this state a hit sends nothing and costs
        // nothing, so the empty list below speaks for the steering alone.
        r.ship->indestructible = 1;
        const std::array<double, 3> lanes = {r.g().left_lane, r.g().center_lane, r.g().right_lane};
        r.ship->x = lanes[static_cast<std::size_t>(k.lane)];
        r.step();
        r.forget();
        obj_miniboss_turret* turret = turrets_of(r.c())[static_cast<std::size_t>(k.lane)];
        ASSERT_NE(turret, nullptr);
        // The turret is fired directly instead of waiting for its turn, so the threatened lane is
        // known whatever order was dealt.
        r.c().world.call(turret->id(), obj_miniboss_turret::kFireOp, mini_boss_of(r.c()));
        EXPECT_EQ(r.c().world.count(obj_boss_shot_new::kTypeName), 1);
        r.step(8);
        EXPECT_EQ(r.ship->x, lanes[static_cast<std::size_t>(k.to)]);
        // The dodge of a wall cannon is announced with ap_sp, but this one must stay local.
        EXPECT_EQ(r.texts(), Texts{});
    }
}

TEST(MiniBossWire, ATurretsRemovalLeavesAWreckAndACoinAndSendsEveryDroneSeeking) {
    BossWireRig r(1, kLevel, true, kSpawn);
    ASSERT_TRUE(r.ready);
    // The drone's type has to be set before the drones are recreated, as that call builds them.
    r.w.stat("d_type0", "1");
    r.c().world.call(r.ship->id(), ship_ops::kRecreateDrones);
    auto* drone = r.c().world.first_as<obj_drone>();
    ASSERT_NE(drone, nullptr);
    // The mode is moved off 0 first, otherwise the check for 0 after the removal would prove
    // nothing.
    drone->drone_mode = 2;
    obj_miniboss_turret* turret = turrets_of(r.c())[1];
    // Copied before the turret is destroyed, since it can't be read afterwards.
    const double x = turret->x, y = turret->y, gold = turret->gold_val;
    r.c().world.destroy(turret);
    EXPECT_EQ(drone->drone_mode, 0);
    const auto* coin = r.c().world.first_as<obj_gold_new>();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->gold_val, gold);
    const auto* wreck = r.c().world.first_as<obj_dead_miniboss_turret>();
    ASSERT_NE(wreck, nullptr);
    EXPECT_EQ(wreck->x, x);
    EXPECT_EQ(wreck->y, y);
    EXPECT_EQ(static_cast<int>(wreck->image_index), obj_miniboss_turret::kWreckFrame);
    r.step();
    // A turret is reported with the enemy kill message and its column as the first number, not
    // with the wall's bhv_BMD.
    EXPECT_EQ(r.texts(1), Texts{"b_EC,1,0,beta#"});
}

// Two turrets fall to the partner and the last to this client. That last report goes out at once
// and doesn't wait for the level clear.
TEST(MiniBossWire, TheLastTurretIsReportedAtOnceAndTheLevelClear150StepsLaterWithTheWrecksGone) {
    BossWireRig r(1, kLevel, true, kSpawn);
    ASSERT_TRUE(r.ready);
    r.server("b_EC,0,0,alpha#b_EC,1,0,alpha#");
    EXPECT_EQ(r.c().world.count(obj_dead_miniboss_turret::kTypeName), 2);
    r.forget();
    r.c().world.destroy(turrets_of(r.c())[2]);
    r.step();
    EXPECT_EQ(r.texts(1), Texts{"b_EC,2,0,beta#"});
    obj_mini_boss* boss = mini_boss_of(r.c());
    ASSERT_NE(boss, nullptr);
    if (boss->dead == 0) r.step();
    ASSERT_EQ(boss->dead, 1);
    EXPECT_EQ(r.g().just_killed_boss, 1);
    EXPECT_EQ(r.c().world.count("obj_white_fade"), 1);
    // 12, 137 and 1 steps add up to 150. The first stop checks that the explosions are still
    // running, the second that nothing is sent after 149 steps, and the last that the level clear
    // goes out on step 150.
    r.step(12);
    EXPECT_TRUE(boss->timer_armed(obj_kd_boss::kExplosionTimer)) << "the kill's explosions go on";
    r.forget();
    r.step(137);
    EXPECT_EQ(with_prefix(r.texts(), "sm_LC"), Texts{});
    EXPECT_NE(mini_boss_of(r.c()), nullptr);
    r.step();
    EXPECT_EQ(with_prefix(r.texts(1), "sm_LC"), Texts{"sm_LC,419,beta#"});
    EXPECT_EQ(mini_boss_of(r.c()), nullptr);
    EXPECT_EQ(r.c().world.count(obj_dead_miniboss_turret::kTypeName), 0);
    EXPECT_EQ(r.c().world.count(obj_kd_boss::kTypeName), 0);
}

// The mini boss has no prison, so a lost ship sends no pod and nobody is brought back. The two
// texts also show that living turrets aren't reported when the fight is lost, while the wall
// reports each of its modules.
TEST(MiniBossWire, ALostFightLaunchesNoPodFreesNoOneAndLeavesTheTurretsSilent) {
    BossWireRig r(1, kLevel, true, kSpawn);
    ASSERT_TRUE(r.ready);
    // Leaves one wreck and two living turrets, so that the different fate of each can be checked.
    r.c().world.destroy(turrets_of(r.c())[0]);
    r.step();
    r.forget();
    test::make_boss_shot(r.c(), r.ship->x, r.ship->y);
    r.step(2);
    EXPECT_EQ(r.texts(2), (Texts{"sm_playerDestroyed,self,beta#", "sm_resetBoss,beta#"}));
    EXPECT_EQ(r.c().world.count(obj_rescue_module::kTypeName), 0);
    EXPECT_EQ(mini_boss_of(r.c()), nullptr);
    EXPECT_EQ(r.c().world.count(obj_dead_miniboss_turret::kTypeName), 0) << "the wreck goes with its boss";
    EXPECT_EQ(r.c().world.count(obj_miniboss_turret::kTypeName), 2) << "the turrets stay as enemies";

    // With this value a living boss would fire every step, and 200 steps is well past the 90
    // before a first turn. The silence therefore comes from the missing boss and not from a long
    // delay.
    r.w.stat("b_si", "20");
    r.step(200);
    EXPECT_EQ(r.c().world.count(obj_boss_shot_new::kTypeName), 0);
    r.c().world.for_each(obj_miniboss_turret::kTypeName, [](rt::Instance& i) {
        EXPECT_EQ(dynamic_cast<obj_miniboss_turret&>(i).pre_fire, 0) << "no warning without a boss";
        EXPECT_EQ(i.depth, obj_miniboss_turret::kRestDepth);
    });
    EXPECT_EQ(with_prefix(r.texts(), "sm_resPlayer"), Texts{});
}

// The count is kept as the text it arrived in, so "x" replaces the earlier 3 and the extra field
// is ignored. The killed command, with or without a field, leaves the boss and its turrets in
// place.
TEST(MiniBossWire, TheCountAndTheKilledCommandAreAcceptedAndChangeNothingSeen) {
    BossWireRig r(1, kLevel, false, kSpawn);
    ASSERT_TRUE(r.ready);
    r.server("bhv_setMinibossCount,3#bhv_miniBossKilled#bhv_setMinibossCount,x,y#bhv_miniBossKilled,junk#");
    EXPECT_EQ(r.g().miniboss_count, "x");
    EXPECT_NE(mini_boss_of(r.c()), nullptr);
    EXPECT_EQ(r.c().world.count(obj_miniboss_turret::kTypeName), 3);
}

} // namespace
