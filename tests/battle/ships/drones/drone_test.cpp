// Drones on a ship: making and remaking them from the owner's slots, the burst schedule through their
// guns, their shadows, the lane choice and a drop that holds a drone in its lane.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ships/arms/obj_arms_pkg_a1.h"
#include "battle/ships/drones/obj_drone.h"
#include "battle/ships/drones/obj_drone_shadow.h"
#include "battle/ships/munitions/obj_shot.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "support/ship_rig.h"

namespace {

using test::ShipRig;

std::vector<obj_drone*> drones(rt::Context& c) {
    std::vector<obj_drone*> out;
    c.world.for_each(obj_drone::kTypeName,
                     [&](rt::Instance& i) { out.push_back(dynamic_cast<obj_drone*>(&i)); });
    return out;
}

// Drone shots made in each of the next `steps` steps.
std::vector<int> drone_shots_by_step(ShipRig& r, int steps) {
    std::vector<rt::InstanceId> seen;
    std::vector<int> out;
    for (int s = 0; s < steps; ++s) {
        r.step();
        int made = 0;
        r.c().world.for_each(obj_shot::kTypeName, [&](rt::Instance& i) {
            const auto* shot = dynamic_cast<obj_shot*>(&i);
            if (!shot || shot->player_shot != 0 || std::find(seen.begin(), seen.end(), i.id()) != seen.end())
                return;
            seen.push_back(i.id());
            ++made;
        });
        out.push_back(made);
    }
    return out;
}

// A schedule: `ticks` ticks `every` steps apart starting at step `first` (0 is the first step run),
// `per_tick` shots each except the last, which fires `last`.
std::vector<int> schedule(int steps, int first, int every, int ticks, int per_tick, int last) {
    std::vector<int> out(static_cast<std::size_t>(steps), 0);
    for (int t = 0; t < ticks; ++t)
        out[static_cast<std::size_t>(first + t * every)] = t + 1 == ticks ? last : per_tick;
    return out;
}

// The own ship with one drone of `type` in slot 0, in shot mode; the drone is made in this step.
obj_ship_base* ship_with_drone(ShipRig& r, const std::string& type, const std::string& d_cmp,
                               const std::string& owner = "setup") {
    r.stat("shot", "1", owner);
    r.stat("d_cmp", d_cmp, owner);
    r.stat("d_type0", type, owner);
    return owner == "setup" ? spawnLocalShip(r.c()) : spawnNetworkShip(r.c(), owner, 1.0);
}

TEST(Drones, ABurstFiresItsShotsThroughItsGunsOnTheScheduleOfItsSize) {
    struct Case {
        const char* what;
        const char* type; // Wasp: 5 shots, +1 a level; Leviathan: 20, +1
        const char* d_cmp;
        std::vector<double> gun_offsets;
        int every, ticks, per_tick, last;
    };
    const Case cases[] = {
        {"5 shots", "4", "0", {0}, 6, 5, 1, 1},
        {"15 shots", "4", "10", {-8, 8}, 2, 8, 2, 1},
        {"25 shots", "12", "5", {-16, 0, 16}, 1, 9, 3, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ShipRig r;
        ASSERT_NE(ship_with_drone(r, k.type, k.d_cmp), nullptr);
        const std::vector<int> shots = drone_shots_by_step(r, 40);
        // The drone is made between steps: its fire timer fires in the second step, and the first tick
        // follows one interval later.
        EXPECT_EQ(shots, schedule(40, 1 + k.every, k.every, k.ticks, k.per_tick, k.last));
        obj_drone* drone = drones(r.c()).at(0);
        ASSERT_EQ(drone->arms.size(), k.gun_offsets.size());
        for (std::size_t i = 0; i < drone->arms.size(); ++i)
            EXPECT_EQ(r.c().world.find(drone->arms[i])->x, drone->x + drone->x_drift + k.gun_offsets[i]) << i;
    }
}

TEST(Drones, TheFireDelayIsTheTablesDelayLessTheCutPerComputerLevelAndBelowOneStopsFiring) {
    struct Case {
        const char* delay;
        const char* cut;
        const char* d_cmp;
        int bursts_in_230; // one-shot bursts fired in 230 steps
        bool traced;
    };
    // 90 - 3 x 10 = 60: bursts begun in steps 1, 61, 121 and 181, each shot 30 steps later.
    const Case cases[] = {
        {"90", "10", "3", 4, false}, {"30", "10", "3", 1, true}, {"30", "20", "3", 1, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.delay) + " - " + k.d_cmp + " x " + k.cut);
        ShipRig r;
        ASSERT_TRUE(r.g().drone_data.set(1, 1, k.delay));
        ASSERT_TRUE(r.g().drone_data.set(1, 2, k.cut));
        ASSERT_TRUE(r.g().drone_data.set(1, 3, "1"));
        ASSERT_TRUE(r.g().drone_data.set(1, 4, "0"));
        ASSERT_NE(ship_with_drone(r, "1", k.d_cmp), nullptr);
        const std::vector<int> shots = drone_shots_by_step(r, 230);
        int bursts = 0;
        for (const int s : shots)
            bursts += s;
        EXPECT_EQ(bursts, k.bursts_in_230);
        EXPECT_EQ(r.c().trace.contains("drone fire delay below 1"), k.traced);
    }
}

TEST(Drones, AnAutomaticShipsDronesFireTwoPlusItsLevelEverySixtySteps) {
    ShipRig r;
    obj_ship_base* fighter = ship_with_drone(r, "4", "0", "delta");
    ASSERT_NE(fighter, nullptr);
    fighter->fighter_level = 2;
    const std::vector<int> shots = drone_shots_by_step(r, 90);
    // 4 shots a tick every floor(30 / 4) = 7 steps, the next burst 60 steps after the first.
    std::vector<int> expected = schedule(90, 8, 7, 4, 1, 1);
    for (int t = 0; t < 4; ++t)
        expected[static_cast<std::size_t>(68 + 7 * t)] = 1;
    EXPECT_EQ(shots, expected);
}

TEST(Drones, RemakingLeavesExactlyTheDronesOfTheOwnersFilledSlotsWithTheirShadows) {
    ShipRig r;
    for (const char* slot : {"1", "2", "3"})
        r.stat(std::string("d_type") + slot, "2");
    obj_ship_base* ship = spawnLocalShip(r.c());
    ASSERT_NE(ship, nullptr);
    r.step();
    ASSERT_EQ(drones(r.c()).size(), 3u);
    for (const char* slot : {"1", "2", "3"})
        r.stat(std::string("d_type") + slot, "0");
    r.stat("d_type0", "3");
    r.stat("d_type5", "12");
    r.stat("d_type6", "-1"); // locked
    r.c().world.call(ship->id(), ship_ops::kRecreateDrones);
    r.step(2);
    const std::vector<obj_drone*> now = drones(r.c());
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(now[0]->drone_address, 0);
    EXPECT_EQ(now[1]->drone_address, 5);
    EXPECT_EQ(ship->my_drone[0], now[0]->id());
    EXPECT_EQ(ship->my_drone[5], now[1]->id());
    for (const std::size_t j : {1u, 2u, 3u, 4u, 6u, 7u})
        EXPECT_EQ(ship->my_drone[j], 0) << j;
    // Sentry's icon 2 and Leviathan's 11 give the first frames 4 and 22 (or their flicker partners).
    EXPECT_EQ(static_cast<int>(now[0]->image_index) / 2, 2);
    EXPECT_EQ(static_cast<int>(now[1]->image_index) / 2, 11);
    std::vector<double> shadow_frames;
    r.c().world.for_each(obj_drone_shadow::kTypeName,
                         [&](rt::Instance& s) { shadow_frames.push_back(s.image_index); });
    EXPECT_EQ(shadow_frames, (std::vector<double>{2, 11}));
    // One package on the ship, one gun for Sentry's 6 shots and two for Leviathan's 20.
    EXPECT_EQ(r.c().world.count(obj_arms_pkg_a1::kTypeName), 1 + 1 + 2);
    EXPECT_TRUE(r.c().trace.contains("drone type was 12"));
}

TEST(Drones, WithNoEnemyAndTheWingmateOnTheRightTheDronesFollowItOneLaneEveryThirtySteps) {
    ShipRig r;
    r.stat("d_type0", "1");
    obj_ship_base* ship = spawnLocalShip(r.c());
    obj_ship_base* wingmate = spawnNetworkShip(r.c(), "alpha", 0.0);
    ASSERT_NE(ship, nullptr);
    ASSERT_NE(wingmate, nullptr);
    wingmate->x = r.g().right_lane;
    obj_drone* drone = drones(r.c()).at(0);
    // Made between steps, the drone's 30-step timers first fire in step 31: the lane choice (still in
    // seek mode, it stays with the owner), then the wingmate-lane check.
    r.step(31);
    EXPECT_EQ(drone->drone_mode, 2);
    EXPECT_EQ(drone->x, r.g().center_lane);
    r.step(30 + 4);
    EXPECT_EQ(drone->x, r.g().right_lane);
    r.step(60);
    EXPECT_EQ(drone->x, r.g().right_lane);
}

TEST(Drones, AfterAnEnemyDeathSeekModeThenOwnerModeWhenTheShipStandsOnAnEnemysLane) {
    ShipRig r;
    r.stat("d_type0", "1");
    obj_ship_base* ship = spawnLocalShip(r.c());
    ASSERT_NE(ship, nullptr);
    test::make_enemy(r.c(), r.g().center_lane, 100);
    obj_drone* drone = drones(r.c()).at(0);
    drone->drone_mode = 2;
    r.c().world.call(obj_drone::kTypeName, obj_drone::kSeekOp);
    EXPECT_EQ(drone->drone_mode, 0);
    // Called between steps, the re-check fires in step 151.
    r.step(150);
    EXPECT_EQ(drone->drone_mode, 0);
    r.step(1);
    EXPECT_EQ(drone->drone_mode, 1);
}

TEST(Drones, ADropParkedInADronesLaneHoldsItUntilTheDroneCatchesIt) {
    ShipRig r;
    r.stat("d_type0", "1");
    obj_ship_base* ship = spawnLocalShip(r.c());
    ASSERT_NE(ship, nullptr);
    ship->x = r.g().right_lane; // the ship stays out of the drop's way
    test::make_enemy(r.c(), r.g().left_lane, 100);
    obj_drone* drone = drones(r.c()).at(0);
    const rt::InstanceId drop = r.c().world.create("obj_gold_new", r.g().center_lane, 600)->id();
    r.c().world.call(drone->id(), obj_drone::kLaneLeftOp);
    int held = 0;
    while (r.c().world.find(drop) && held < 400) {
        r.step();
        ++held;
        ASSERT_EQ(drone->x, r.g().center_lane) << "step " << held;
    }
    EXPECT_EQ(r.c().world.find(drop), nullptr) << "the drone caught the drop";
    r.step(4);
    EXPECT_EQ(drone->x, r.g().left_lane);
}

} // namespace
