// The missile launcher of a ship: its period, the live limit with the overflow bank and its text, and
// the premium pods' missiles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ships/munitions/obj_missile.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "battle/ships/texts/obj_pulsing_texts.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "support/ship_rig.h"

namespace {

using test::ShipRig;

constexpr int kFirstLaunch = 31; // steps until the launcher first fires: armed at 30 as the ship is made

TEST(MissileLauncher, ThePeriodByTypeCutAndState) {
    struct Case {
        const char* name;
        const char* m_type;
        const char* mi_r;
        bool destroyed;
        const char* interval_cell; // the row's interval column, as the table holds it
        long long period;
        int made; // the main missile and two pods, or nothing
    };
    const Case cases[] = {
        {"the table's interval", "1", "0", false, "87", 87, 3},
        {"less the cut", "1", "30", false, "87", 57, 3},
        {"at least 20", "1", "80", false, "87", 20, 3},
        {"a cut past the interval", "1", "200", false, "87", 20, 3},
        {"an unreadable interval", "1", "0", false, "x", 20, 3},
        {"no missile type", "0", "0", false, "87", 30, 0},
        {"destroyed: the plain interval", "1", "80", true, "87", 87, 0},
        {"destroyed: an empty interval waits 30", "1", "0", true, "", 30, 0},
        {"destroyed: a zero interval waits 30", "1", "0", true, "0", 30, 0},
        {"destroyed: junk waits 30", "1", "0", true, "junk", 30, 0},
    };
    for (const Case& k : cases) {
        ShipRig r;
        r.arm_missiles("0", "2");
        r.stat("m_type", k.m_type);
        r.stat("mi_r", k.mi_r);
        ASSERT_TRUE(r.g().missile_data.set(2, 7, k.interval_cell));
        obj_ship_base* ship = spawnLocalShip(r.c());
        ASSERT_NE(ship, nullptr);
        if (k.destroyed) r.c().world.call(ship->id(), ship_ops::kDestroyed);
        r.step(kFirstLaunch);
        // Read after the step it fired in, one of the period's steps is already gone.
        EXPECT_EQ(ship->timer_left(obj_ship_base::kMissileTimer), k.period - 1) << k.name;
        EXPECT_EQ(r.c().world.count(obj_missile::kTypeName), k.made) << k.name;
        EXPECT_EQ(ship->current_missiles, k.made) << k.name;
        EXPECT_EQ(ship->draw_missiles, 2) << k.name << ": the pods show without missiles too";
    }
}

TEST(MissileLauncher, AtTheLimitMissilesGoToTheBankWithOneTextForAFullVolley) {
    struct Case {
        int live;
        int made;
        double bank; // (1 + 1) x 10 for every missile refused, without the launcher's multiplier
        int texts;
    };
    // Three missiles and two pods a period.
    for (const Case k : {Case{49, 2, 60, 0}, Case{50, 1, 80, 0}, Case{51, 0, 100, 1}}) {
        ShipRig r;
        r.arm_missiles("2", "2");
        obj_ship_base* ship = spawnLocalShip(r.c());
        r.step(kFirstLaunch - 1);
        ship->current_missiles = k.live;
        r.step();
        EXPECT_EQ(r.c().world.count(obj_missile::kTypeName), k.made) << k.live;
        EXPECT_EQ(ship->current_missiles, k.live + k.made) << k.live;
        EXPECT_EQ(ship->missile_overflow_damage, k.bank) << k.live;
        ASSERT_EQ(r.c().world.count(obj_missile_overflow::kTypeName), k.texts) << k.live;
        if (k.texts == 0) continue;
        auto* text = r.c().world.first_as<obj_missile_overflow>();
        EXPECT_EQ(text->_name, "Missile");
        EXPECT_EQ(text->over_amount, "20") << "the bank as the first refused missile left it";
        EXPECT_EQ(text->_powerup_color, rt::make_color(0x86, 0x68, 0xFF));
        EXPECT_EQ(text->_fade_color, rt::make_color(0xD1, 0xBB, 0xFF));
    }
}

TEST(MissileLauncher, VolleysAndPodsLaunchAtTheirOffsetsWithTheirDamage) {
    struct Case {
        const char* m_x;
        const char* pods;
        std::vector<double> dx; // from the ship, in launch order: the volley, then the pods
        std::vector<double> dy; // from the first missile
        std::vector<double> damage;
    };
    // (1 + 1) x 10 x 2 on a volley's missile, and times (pods + 1) on a pod's.
    const Case cases[] = {
        {"0", "0", {0}, {0}, {40}},
        {"3", "0", {33, 11, -11, -33}, {0, 0, 0, 0}, {40, 40, 40, 40}},
        {"7", "0", {33, 11, -11, -33}, {0, 0, 0, 0}, {40, 40, 40, 40}}, // a level past the table: four
        {"0", "1", {0, 0}, {0, 32}, {40, 80}},
        {"0", "2", {0, 18, -18}, {0, 32, 32}, {40, 120, 120}},
        {"1", "3", {13, -13, 32, -32, -32}, {0, 0, 32, 32, 32}, {40, 40, 160, 160, 160}},
        {"0", "9", {0, 32, -32, -32}, {0, 32, 32, 32}, {40, 400, 400, 400}}, // more pods than three: three
    };
    for (const Case& k : cases) {
        ShipRig r;
        r.arm_missiles(k.m_x, k.pods);
        obj_ship_base* ship = spawnLocalShip(r.c());
        r.step(kFirstLaunch);
        std::vector<double> dx, dy, damage;
        const std::vector<obj_missile*> made = test::missiles_in_flight(r.c());
        for (const obj_missile* m : made) {
            dx.push_back(m->x - ship->x);
            dy.push_back(m->y - made.front()->y);
            damage.push_back(m->_damage);
        }
        EXPECT_EQ(dx, k.dx) << k.m_x << " " << k.pods;
        EXPECT_EQ(dy, k.dy) << k.m_x << " " << k.pods;
        EXPECT_EQ(damage, k.damage) << k.m_x << " " << k.pods;
    }
}

TEST(MissileLauncher, TheFirstMissileOfTheVolleyAndOfThePodsEachRollForABarrage) {
    struct Case {
        const char* m_ch; // plus the row's 3 percent
        int made;
    };
    // Two missiles and two pods a period; a barrage of n = 2 - 1 + 1 fires two rounds of two.
    for (const Case k : {Case{"97", 2 + 2 + 2 * 4}, Case{"-3", 2 + 2}}) {
        ShipRig r;
        r.arm_missiles("1", "2");
        r.stat("m_ch", k.m_ch);
        r.stat("mc_mp", "1");
        spawnLocalShip(r.c());
        r.step(kFirstLaunch);
        EXPECT_EQ(r.c().world.count(obj_missile::kTypeName), k.made) << k.m_ch;
    }
}

TEST(MissileLauncher, AVolleyDropsBackThenClimbsFasterAndWobbles) {
    ShipRig r;
    r.arm_missiles("0", "0");
    obj_ship_base* ship = spawnLocalShip(r.c());
    r.step(kFirstLaunch);
    obj_missile* m = test::missiles_in_flight(r.c()).at(0);
    EXPECT_EQ(m->vspeed(), 5) << "down at 5 a step";
    EXPECT_EQ(m->timer_left(obj_missile::kClimbTimer), 15 - 1) << "armed at 15 in the step just run";
    r.step(15);
    EXPECT_EQ(m->accel, 2);
    r.step(18);
    EXPECT_EQ(m->accel, 20);
    EXPECT_EQ(m->vspeed(), -39) << "from 1 to 39 upward in 19 steps";
    r.step(2);
    EXPECT_EQ(m->vspeed(), -39);
    EXPECT_NE(m->x, ship->x) << "swinging sideways, a 10-step swing";
}

} // namespace
