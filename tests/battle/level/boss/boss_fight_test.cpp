// The boss fight on one client: the same wall in two clients for any seed, the cannon cadence and the
// pressure, the warning blink, the lanes kept exactly, the looks by boss index, and what the build
// starts, closes and clears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/level/boss/boss_rules.h"
#include "battle/level/boss/obj_boss_module.h"
#include "battle/level/boss/obj_boss_parts.h"
#include "battle/level/boss/obj_kd_boss.h"
#include "battle/level/flow/obj_music_controller.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/state/globals.h"
#include "support/boss_rig.h"
#include "support/frame_calls.h"

namespace {

using test::BossRig;

// Gives the wall address behind each cannon slot, in slot order. A slot whose id finds no module
// gives -1, so two walls can be compared by where their cannons sit and not by instance ids.
std::vector<rt::InstanceId> cannon_addresses(BossRig& r) {
    std::vector<rt::InstanceId> out;
    for (rt::InstanceId id : r.boss()->cannons) {
        const auto* m = r.c().world.find_as<obj_boss_module>(id);
        out.push_back(m ? m->address : -1);
    }
    return out;
}

TEST(BossFight, EverySeedBuildsTheSameWallInTwoClientsAndAZeroDivisorIsNamed) {
    for (const char* seed : {"1000", "0", "-7", "-14", "junk"}) {
        SCOPED_TRACE(seed);
        BossRig a(seed), b(seed);
        ASSERT_NE(a.boss(), nullptr);
        ASSERT_NE(b.boss(), nullptr);
        EXPECT_EQ(test::module_frames(a.c()), test::module_frames(b.c()));
        EXPECT_EQ(cannon_addresses(a), cannon_addresses(b));
        EXPECT_EQ(a.boss()->live_modules.size(), 15u);
        EXPECT_EQ(a.boss()->core_max, 15);
        const auto* prison = a.c().world.find_as<obj_boss_module>(a.boss()->prison_module);
        ASSERT_NE(prison, nullptr);
        EXPECT_EQ(prison->address, kPrisonAddress);
        // Of these seeds just 1000 keeps clear of the zero divisor. The others must still build
        // the full wall of 15, and the trace must name the seed as boss_seed_of reads it, which
        // for "junk" is not the text itself.
        const bool zero = std::string(seed) != "1000";
        EXPECT_EQ(a.c().trace.contains("zero divisor"), zero);
        if (zero) {
            EXPECT_TRUE(a.c().trace.contains("seed " + std::to_string(boss_seed_of(seed)) + " "));
        }
    }
}

TEST(BossFight, TheWallFromTheWorkedSeedHoldsItsCannonsAndLoot) {
    BossRig r("1000");
    const std::vector<int> frames = test::module_frames(r.c());
    const std::vector<int> want = {5, 5, 1, 1, 1, 1, 1, 1, 5, 1, 1, 1, 1, 1, 3};
    EXPECT_EQ(frames, want);
    // The three filled slots name modules 1, 0 and 8, which are the places that show frame 5 in
    // the list above. Slot order is not address order, and the other six slots stay empty.
    EXPECT_EQ(cannon_addresses(r), (std::vector<rt::InstanceId>{1, 0, 8, -1, -1, -1, -1, -1, -1}));
    EXPECT_TRUE(r.c().trace.contains("SELECTED PRISON CORE"));
}

TEST(BossFight, ModulesAndShotsKeepTheirLaneExactlyAndRestOnTheirRows) {
    // With b_si 0 a shot leaves on every step from step 90 on, so shots are in the air by the time
    // the lanes are checked.
    BossRig r("1000", 19, "0", 100);
    const Globals& g = r.g();
    const double lanes[] = {g.left_lane, g.center_lane, g.right_lane};
    for (const obj_boss_module* m : test::modules_of(r.c())) {
        ASSERT_NE(m, nullptr);
        // The sideways sway is kept apart in x_drift, so x itself must equal the lane exactly,
        // without a tolerance.
        EXPECT_EQ(m->x, lanes[m->column]) << m->address;
        // Rows lie 68 apart from 182 downward, so row 2 rests at 182 + 136 = 318.
        EXPECT_EQ(m->y, 182 + 68 * m->row) << m->address;
    }
    EXPECT_EQ(r.boss()->y, g.view_height / 2.0 - 100);
    int shots = 0;
    r.c().world.for_each(obj_boss_shot_new::kTypeName, [&](rt::Instance& shot) {
        ++shots;
        EXPECT_TRUE(shot.x == lanes[0] || shot.x == lanes[1] || shot.x == lanes[2]) << shot.x;
        EXPECT_EQ(shot.hspeed(), 0);
    });
    EXPECT_GT(shots, 0);
}

TEST(BossFight, TheCannonsTurnOverByTheCycleAndThePressureRisesEverySecond) {
    struct Case {
        const char* b_si;
        std::vector<int> shot_steps; // steps after the build on which a shot leaves, up to step 100
    };
    // The first turn is 90 steps after the build; with no b_si every turn is one step apart; with
    // b_si 20 the cycle is 3 x (20 - 19 / 40) - 3 = 55.575 (three seconds of pressure), 18 steps a turn.
    const Case cases[] = {
        {"0", {90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100}},
        {"20", {90}},
        {"1000", {90}},
    };
    // With b_si 20 just one shot falls inside the window: the next turn, 18 steps after step 90,
    // would come at step 108.
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string("b_si ") + k.b_si);
        BossRig r("1000", 19, k.b_si, 0);
        test::NewInstances shots(obj_boss_shot_new::kTypeName);
        std::vector<int> seen;
        // The build runs as a command between steps, in the step about to run: step 0 here.
        for (int step = 0; step <= 100; ++step) {
            r.step();
            // The new shots are taken after every single step, so each is booked under the step it
            // left in.
            if (shots.take(r.c()) > 0) seen.push_back(step);
            if (step % 30 == 0 && step > 0) {
                // Both pressure values rise by one each 30 steps, so steps 30, 60 and 90 must show
                // 1, 2 and 3. Step 0, the build's own, is left out.
                EXPECT_EQ(r.boss()->shot_interval_reduce, step / 30);
                EXPECT_EQ(r.boss()->shot_speed_increase, step / 30);
            }
        }
        EXPECT_EQ(seen, k.shot_steps);
    }
}

TEST(BossFight, AShotFallsAtLeastAtTenWithThePressureAddedAndTheCannonSound) {
    struct Case {
        const char* b_ss;
        double speed; // of the first shot, three seconds into the fight
    };
    // The cannons' timer runs before the pressure's in that step: two rises are in, the third not yet.
    const Case cases[] = {{"0", 10}, {"12", 12 * (1 + 19 / 600.0) + 0.2}, {"5", 10}};
    // For b_ss 12 the level's share makes 12 x (1 + 19 / 600) = 12.38, and two rises of 0.1 bring
    // it to 12.58. For b_ss 5 the same sum is about 5.36, so the floor of 10 takes over. The floor
    // applies to the finished sum, or b_ss 0 would give 10.2.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.b_ss);
        BossRig r("1000", 19, "1000", 0);
        // The stat goes in after the boss is built, so a speed fixed at the build would miss it.
        r.r.stat("b_ss", k.b_ss);
        r.step(91); // the build's own step and 90 more
        const auto* shot = r.c().world.first_as<obj_boss_shot_new>();
        ASSERT_NE(shot, nullptr);
        EXPECT_DOUBLE_EQ(shot->speed(), k.speed);
        EXPECT_EQ(shot->direction(), 270);
        // With b_si 1000 the second turn is far off, so one shot and one sound are all there can
        // be by now.
        EXPECT_EQ(r.r.t.platform().audio.plays_of(r.c().assets.sound("snd_boss_cannon")), 1);
    }
}

TEST(BossFight, TheNextCannonBlinksBlueInFrontAndAPrisonNeverFires) {
    BossRig r("1000", 19, "1000", 20);
    // Index 1 holds for seed 1000 alone, whose first cannon slot names address 1; another seed
    // needs another index.
    obj_boss_module* next = test::modules_of(r.c())[1]; // cannon slot 0
    EXPECT_EQ(next->pre_fire, 1);
    EXPECT_EQ(next->depth, -10);
    int blue = 0;
    for (int i = 0; i < 12; ++i) {
        r.step();
        // The blink is counted from what is really drawn. Frame, swayed x and color must all
        // match, so modules in other lanes and plain drawings of this one don't count.
        for (const platform::DrawCall* call :
             test::sprite_calls(r.r.t.platform().renderer.frame(), next->sprite_index))
            if (call->frame == obj_boss_module::kCannonFrame && call->x == next->x + next->x_drift &&
                call->color == rt::make_color(0, 0, 255))
                ++blue;
    }
    EXPECT_EQ(blue, 3) << "three steps in twelve";
    // Changing the frame alone makes this module a prison, while it still stands in cannon slot 0.
    // The 20 + 12 + 60 steps carry the fight past the first turn at step 90, so its turn does come
    // up, and no shot may leave.
    next->image_index = obj_boss_module::kPrisonFrame;
    test::NewInstances shots(obj_boss_shot_new::kTypeName);
    r.step(60);
    EXPECT_EQ(shots.take(r.c()), 0);
    EXPECT_EQ(next->pre_fire, 0) << "its turn came and passed";
}

TEST(BossFight, TheLooksFollowTheBossIndex) {
    struct Case {
        int level;
        const char* modules;
        int frame;
    };
    // Each look owns two neighbouring frames of the boss sprite, so the first frame goes up by 2
    // from one look to the next.
    const Case cases[] = {{19, "spr_boss_modules", 0},
                          {39, "spr_boss_modules_ice", 2},
                          {59, "spr_boss_modules_jungle", 4},
                          {99, "spr_boss_modules_alien", 6}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.level);
        BossRig r("1000", k.level, "1000", 16);
        EXPECT_EQ(test::modules_of(r.c())[0]->sprite_index, r.c().assets.sprite(k.modules));
        const int first = static_cast<int>(r.boss()->image_index);
        r.step();
        const int second = static_cast<int>(r.boss()->image_index);
        // The boss switches between its two frames on successive steps. Taking the smaller and the
        // larger of two steps in a row makes the check independent of which one came first.
        EXPECT_EQ(std::min(first, second), k.frame);
        EXPECT_EQ(std::max(first, second), k.frame + 1);
        const auto* shadow = r.c().world.first_as<obj_boss_shadow>();
        ASSERT_NE(shadow, nullptr);
        EXPECT_EQ(shadow->image_index, k.frame);
        // The shadow hangs 48 below the boss and has to include y_drift, or it would come loose as
        // the boss sways.
        EXPECT_EQ(shadow->y, r.boss()->y + 48 + r.boss()->y_drift);
    }
}

TEST(BossFight, TheBuildStartsTheBossSongWhereTheLevelHasItClosesThePrestigeScreenAndClearsTheLosses) {
    struct Case {
        int level;
        bool song;
    };
    for (const Case k : {Case{19, false}, Case{59, true}, Case{139, true}, Case{159, false}}) {
        SCOPED_TRACE(k.level);
        test::ShipRig r;
        r.g().level = k.level;
        obj_ship_base* ship = spawnLocalShip(r.c());
        ASSERT_NE(ship, nullptr);
        // The ship is marked as lost and the prestige screen opened before the build, so the
        // checks below show that the build cleared them and did not just find them clear.
        ship->destroyed = 1;
        r.c().world.create("obj_prestige_menu", 0, 0);
        r.t.command("bhv_spawn_boss", {"1000"});
        EXPECT_EQ(ship->destroyed, 0);
        EXPECT_EQ(r.c().world.count("obj_prestige_menu"), 0);
        const auto* music = r.c().world.first_as<obj_music_controller>();
        // A missing controller counts as no song, which is why the null check comes first.
        EXPECT_EQ(music != nullptr && music->song == r.c().assets.sound("mus_boss"), k.song);
        // This build has another seed; if it were carried out, a second boss or more than 15
        // modules would show up.
        r.t.command("bhv_spawn_boss", {"7"});
        EXPECT_EQ(r.c().world.count(obj_kd_boss::kTypeName), 1) << "a second build is ignored";
        EXPECT_EQ(r.c().world.count(obj_boss_module::kTypeName), 15);
    }
}

TEST(BossFight, PodsStillFlyingAtTheKillFlyOnUntilTheBossGoes) {
    BossRig r;
    ASSERT_NE(r.boss(), nullptr);
    auto* pod = r.c().world.create<obj_rescue_module>(r.g().left_lane, 800);
    // The id outlives the instance, while the pointer does not. Later checks look the pod up by id
    // first and use the pointer only once it has been found.
    const rt::InstanceId pod_id = pod->id();
    r.step(); // on its way to the prison
    // The direction is read after one step, when the pod has already aimed at the prison, and
    // before the wall goes.
    const double direction = pod->direction();
    // One command goes out for each wall address, so the prison falls with the rest and the next
    // step finds the boss dead.
    for (int a = 0; a < kWallModules; ++a)
        r.r.t.command("bhv_BMD", {std::to_string(a)});
    r.step();
    ASSERT_EQ(r.boss()->dead, 1);
    r.step(100);
    ASSERT_NE(r.c().world.find(pod_id), nullptr);
    EXPECT_EQ(pod->direction(), direction) << "a straight line: no module is left to choose";
    r.step(50);
    EXPECT_EQ(r.boss(), nullptr);
    // The pod may outlast the boss by a step, so one more is run before it has to be gone.
    r.step();
    EXPECT_EQ(r.c().world.find(pod_id), nullptr);
}

} // namespace
