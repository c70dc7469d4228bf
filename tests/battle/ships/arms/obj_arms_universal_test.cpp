// The arms package and its gun: volleys, beams, drone guns, and when guns and packages go.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/ships/arms/obj_arms_pkg_a1.h"
#include "battle/ships/arms/obj_arms_universal.h"
#include "battle/ships/munitions/obj_beam.h"
#include "battle/ships/munitions/obj_shot.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "platform/headless/headless_platform.h"
#include "support/frame_calls.h"
#include "support/ship_rig.h"

namespace {

using test::ShipRig;

// The offsets come in the order in which the world visits the bullets, and the cases below expect
// that order as well.
std::vector<double> bullet_offsets(ShipRig& r, double from_x) {
    std::vector<double> out;
    r.c().world.for_each(obj_shot::kTypeName, [&](rt::Instance& s) { out.push_back(s.x - from_x); });
    return out;
}

int plays(ShipRig& r, const char* sound) {
    return r.t.platform().audio.plays_of(r.c().assets.sound(sound));
}

// A package for a carrier, set up, as the carrier makes it.
obj_arms_pkg_a1* make_package(ShipRig& r, rt::Instance& carrier, const char* owner, int no_levels = 0) {
    // The package stands 14 above its carrier.
    auto* package = r.c().world.create<obj_arms_pkg_a1>(carrier.x, carrier.y - 14);
    package->_owner = owner;
    package->_ship = carrier.id();
    package->_no_levels = no_levels;
    // Set-up comes last, because it works from the owner, the carrier and the levels flag filled
    // in above.
    r.c().world.call(package->id(), package_ops::kSetUp, nullptr);
    return package;
}

TEST(Arms, TheVolleySpreadsByTheArmsLevel) {
    struct Case {
        const char* a_x;
        std::vector<double> offsets;
    };
    const Case cases[] = {{"0", {0}},
                          {"1", {13, -13}},
                          {"2", {24, 0, -24}},
                          {"3", {33, 11, -11, -33}},
                          {"7", {33, 11, -11, -33}}, // beyond the table: its last row
                          {"-2", {0}}};
    for (const Case& k : cases) {
        ShipRig r;
        r.stat("shot", "1");
        r.stat("a_x", k.a_x);
        obj_ship_base* ship = spawnLocalShip(r.c());
        // The place of the gun is read before it fires, so the offsets are measured from where the
        // bullets leave.
        const double gun_x = test::gun_of(r.c(), *ship)->x;
        r.c().world.call(ship->id(), ship_ops::kFire);
        EXPECT_EQ(bullet_offsets(r, gun_x), k.offsets) << k.a_x;
        // A volley makes one sound, however many bullets it has.
        EXPECT_EQ(plays(r, "snd_shot"), 1) << k.a_x;
    }
}

TEST(Arms, APackageWithoutLevelsFiresOneBullet) {
    ShipRig r;
    r.stat("shot", "1");
    r.stat("a_x", "3");
    obj_ship_base* ship = spawnLocalShip(r.c());
    // This is a second package beside the ship's own. Only this one is told to fire, so the single
    // bullet is its own, where a_x 3 would otherwise give four.
    obj_arms_pkg_a1* bit_arms = make_package(r, *ship, "self", 1);
    r.c().world.call(bit_arms->id(), package_ops::kFire, nullptr);
    EXPECT_EQ(r.c().world.count(obj_shot::kTypeName), 1);
}

TEST(Arms, ABeamChargesReleasesAndRunsLongerOrAgainOnFurtherOrders) {
    struct Case {
        const char* name;
        int order_after; // steps of beam before one more fire order; 0 none
        int rows;        // rows of segments the beam makes
    };
    // A release gives 5 + 1 = 6 steps. After 2 of them 4 are left, and one more order makes 5,
    // over the threshold of 3, so the beam starts again at 6: 2 + 6 = 8 rows. After 4 steps 2 are
    // left, and the order makes 3, which is not over it: 4 + 3 = 7 rows.
    const Case cases[] = {{"plain", 0, 6}, {"restarted", 2, 8}, {"one step longer", 4, 7}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ShipRig r;
        r.g().arms_data.set(4, 2, "5"); // five charge taps for arms 3
        r.stat("a_type", "3");
        r.stat("shot", "0");
        r.stat("b_tr", "2");
        r.stat("a_x", "1");
        obj_ship_base* ship = spawnLocalShip(r.c());
        for (int order = 1; order <= 3; ++order)
            r.c().world.call(ship->id(), ship_ops::kFire);
        EXPECT_EQ(plays(r, "snd_beam_charge"), 3);
        EXPECT_EQ(plays(r, "snd_beam_release"), 0);
        EXPECT_EQ(test::gun_of(r.c(), *ship)->beam_firing, 0);
        r.c().world.call(ship->id(), ship_ops::kFire); // the fourth: 4 exceeds 5 - 2
        EXPECT_EQ(plays(r, "snd_beam_release"), 1);
        // Segments may leave the world before the loop ends, so the new ones are counted step by
        // step and not once at the end.
        test::NewInstances segments_made(obj_beam::kTypeName);
        int segments = 0;
        // Twelve steps leave room after the longest case of 8 rows, so a beam that ran on would be
        // noticed.
        for (int step = 1; step <= 12; ++step) {
            r.step();
            segments += segments_made.take(r.c());
            if (step == k.order_after) r.c().world.call(ship->id(), ship_ops::kFire);
        }
        // Level 1 of a_x has a volley row of two offsets, and a beam makes one segment at each.
        EXPECT_EQ(segments, k.rows * 2) << "two segments a row";
    }
}

TEST(Arms, DroneGunsTakeTheirDamageFromTheComputerAndTheirSlot) {
    struct Case {
        int drone_address;
        const char* d_cmp;
        double damage;
    };
    // Computer row 1 deals 100; slots 5 to 7 multiply by 1 + 1 + 2 + 3; then x (1 + 1) x 1.5.
    const Case cases[] = {{5, "0", 2100}, {7, "0", 2100}, {4, "0", 300}, {0, "0", 300}, {5, "-1", 0}};
    // Slots 5 and 7 deal the same, as the levels of all three slots are added up whichever of them
    // fires: 100 x 7 x 2 x 1.5 = 2100. Slots 4 and 0 leave that factor out: 100 x 2 x 1.5 = 300. A
    // d_cmp of 0 reads row 1, and -1 deals nothing.
    for (const Case& k : cases) {
        ShipRig r;
        r.stat("shot", "1");
        r.stat("a_x", "3");
        r.stat("d_cmp", k.d_cmp);
        r.stat("d_dlvl5", "1");
        r.stat("d_dlvl6", "2");
        r.stat("d_dlvl7", "3");
        r.stat("d_lvl", "1");
        r.stat("dd_x", "1.5");
        auto* drone = r.c().world.create<test::test_drone_carrier>(r.g().left_lane, 740);
        drone->drone_address = k.drone_address;
        // The bullet carries the carrier's critical level beside its damage. The damage expected
        // above does not include it.
        drone->_critical = 2;
        obj_arms_pkg_a1* package = make_package(r, *drone, "self");
        // Drone mode is switched on after the set-up and before the first shot, as it decides both
        // the damage and the single bullet.
        r.c().world.call(package->id(), package_ops::kDroneMode, nullptr);
        r.c().world.call(package->id(), package_ops::kFire, nullptr);
        ASSERT_EQ(r.c().world.count(obj_shot::kTypeName), 1) << "one bullet whatever the arms level";
        auto* bullet = r.c().world.first_as<obj_shot>();
        EXPECT_EQ(bullet->_damage, k.damage) << k.drone_address << " " << k.d_cmp;
        EXPECT_EQ(bullet->critical, 2);
        EXPECT_EQ(bullet->player_shot, 0);
        // A few steps show that the gun's check for its ship also accepts a drone as the carrier.
        r.step(3);
        EXPECT_NE(r.c().world.find(package->id()), nullptr) << "the drone keeps its gun";
    }
}

TEST(Arms, DroneBeamsIgnoreBeamTraining) {
    ShipRig r;
    r.g().arms_data.set(4, 2, "5");
    r.stat("a_type", "3");
    r.stat("shot", "0");
    r.stat("b_tr", "2");
    auto* drone = r.c().world.create<test::test_drone_carrier>(r.g().left_lane, 740);
    obj_arms_pkg_a1* package = make_package(r, *drone, "self");
    r.c().world.call(package->id(), package_ops::kDroneMode, nullptr);
    // Five orders bring the charge to 5, which does not exceed the full 5 taps. If the training of
    // 2 counted, the fourth order would already have released.
    for (int order = 1; order <= 5; ++order)
        r.c().world.call(package->id(), package_ops::kFire, nullptr);
    EXPECT_EQ(plays(r, "snd_beam_release"), 0);
    r.c().world.call(package->id(), package_ops::kFire, nullptr); // the sixth exceeds 5
    EXPECT_EQ(plays(r, "snd_beam_release"), 1);
}

TEST(Arms, GunsGoWithTheirShipOrAtAPrestigeRunStartAndTheirPackageFollows) {
    for (const bool prestige : {false, true}) {
        SCOPED_TRACE(prestige ? "prestige run start" : "ship gone");
        ShipRig r;
        if (prestige) {
            // The type is declared for this case alone, and the type table is finalised again so
            // that the world can create an instance by that name.
            r.c().types.declare("obj_prestige_begin");
            (void)r.c().types.finalize();
        }
        obj_ship_base* ship = spawnLocalShip(r.c());
        // Ids are kept for both, since pointers to the gun and its package would dangle once they
        // are gone.
        const rt::InstanceId package = ship->_arms_pkg;
        const rt::InstanceId gun = test::gun_of(r.c(), *ship)->id();
        r.step();
        if (prestige)
            r.c().world.create("obj_prestige_begin", 0, 0);
        else
            r.c().world.destroy(ship);
        // The package goes after its guns have gone, so the two removals are given two steps.
        r.step(2);
        EXPECT_EQ(r.c().world.find(gun), nullptr);
        EXPECT_EQ(r.c().world.find(package), nullptr);
    }
}

TEST(Arms, AChargingBeamGunDrawsFiveParticlesOfItsBeam) {
    ShipRig r;
    r.stat("a_type", "6"); // Arc Beam: 7 charge taps, sprite 1, so particle frames 2 and 3
    r.stat("shot", "0");
    obj_ship_base* ship = spawnLocalShip(r.c());
    r.step();
    const rt::SpriteId spark = r.c().assets.sprite("spr_charge_particles");
    // Without a charge no particles are drawn, so those found later come from the fire order.
    EXPECT_TRUE(test::sprite_calls(r.t.platform().renderer.frame(), spark).empty());
    // One order gives a charge of 1, well below the 7 taps, so the gun is charging and not yet
    // firing.
    r.c().world.call(ship->id(), ship_ops::kFire);
    // The particles appear in a drawn frame, so a step has to run after the order.
    r.step();
    const auto particles = test::sprite_calls(r.t.platform().renderer.frame(), spark);
    ASSERT_EQ(particles.size(), 5u);
    for (const auto* p : particles)
        EXPECT_TRUE(p->frame == 2 || p->frame == 3) << p->frame;
}

TEST(Arms, ADestroyedShipsGunStopsItsBeam) {
    ShipRig r;
    // With no taps the threshold is 0, so the first order's charge of 1 exceeds it and the beam
    // runs at once.
    r.g().arms_data.set(4, 2, "0");
    r.stat("a_type", "3");
    r.stat("shot", "0");
    obj_ship_base* ship = spawnLocalShip(r.c());
    r.c().world.call(ship->id(), ship_ops::kFire);
    obj_arms_universal* gun = test::gun_of(r.c(), *ship);
    ASSERT_EQ(gun->beam_firing, 1);
    r.c().world.call(ship->id(), ship_ops::kDestroyed);
    // No step runs between the call and these checks, so the beam, its charge and the gun's place
    // must all change within the call itself.
    EXPECT_EQ(gun->beam_firing, 0);
    EXPECT_EQ(gun->charge, 0);
    EXPECT_EQ(gun->x, 1200);
}

} // namespace
