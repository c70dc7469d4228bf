// Missiles and barrages: the barrage fans, the timed barrage, the overflow bank on a hit, wrapping and
// removal, the commands ignored in a transition or for no ship, and the live count.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "battle/ships/munitions/obj_barrage_creator.h"
#include "battle/ships/munitions/obj_missile.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/state/globals.h"
#include "support/ship_rig.h"

namespace {

using test::ShipRig;

// A local ship with the rig's launcher stats.
obj_ship_base* armed_ship(ShipRig& r, const std::string& m_x, const std::string& mc_mp = "0") {
    r.arm_missiles(m_x, "0", mc_mp);
    return spawnLocalShip(r.c());
}

obj_missile* missile_at(ShipRig& r, const char* owner, double x, double y, double damage) {
    auto* m = r.c().world.create<obj_missile>(x, y);
    m->_owner = owner;
    m->_damage = damage;
    return m;
}

TEST(Barrage, FansOutByItsCountAndTurnsUpTenStepsApart) {
    struct Case {
        const char* mc_mp; // n = 2 - 1 + mc_mp
        std::vector<double> angles;
    };
    const Case cases[] = {
        {"3", {-25, -115, -64, -155}},
        {"11", {-25, -115, -45, -155, -64, -135, -55, -35, -145, -125, -25, -115}},
    };
    for (const Case& k : cases) {
        ShipRig r;
        obj_ship_base* ship = armed_ship(r, "1", k.mc_mp); // two slots: +13 and -13
        ASSERT_TRUE(r.t.command("bhv_mCrt", {"self"}));
        const std::vector<obj_missile*> made = test::missiles_in_flight(r.c());
        ASSERT_EQ(made.size(), 2 * k.angles.size()) << k.mc_mp;
        for (std::size_t n = 0; n < made.size(); ++n) {
            const std::size_t i = n / 2;
            const obj_missile& m = *made[n];
            const double a = k.angles[i] * std::numbers::pi / 180;
            SCOPED_TRACE("n " + std::to_string(k.angles.size()) + ", missile " + std::to_string(n));
            EXPECT_EQ(m.x, ship->x + (n % 2 == 0 ? 13 : -13));
            EXPECT_NEAR(m.hspeed(), std::cos(a), 1e-9);
            EXPECT_NEAR(m.vspeed(), -std::sin(a), 1e-9);
            EXPECT_EQ(m.timer_left(obj_missile::kClimbTimer), 10 + 10 * static_cast<long long>(i % 10));
            EXPECT_EQ(m._damage, 20) << "without the launcher's multiplier";
            EXPECT_EQ(m._owner, "self");
        }
        EXPECT_EQ(ship->current_missiles, static_cast<int>(made.size()));
    }
}

TEST(Barrage, AHugeBarrageFillsTheLimitAndBanksTheRestAsOneSum) {
    struct Case {
        const char* mc_mp;
        double banked; // missiles refused, each (1 + 1) x 10
    };
    // The last sum overflows to infinity, still in one step.
    for (const Case k : {Case{"30", 2 * 31 - 51}, Case{"1e15", 2 * (1e15 + 1) - 51},
                         Case{"1e308", std::numeric_limits<double>::infinity()}}) {
        ShipRig r;
        obj_ship_base* ship = armed_ship(r, "1", k.mc_mp);
        ASSERT_TRUE(r.t.command("bhv_mCrt", {"self"}));
        EXPECT_EQ(ship->current_missiles, 51) << k.mc_mp;
        EXPECT_EQ(ship->missile_overflow_damage, 20 * k.banked) << k.mc_mp;
    }
}

TEST(Barrage, NothingStartsInATransitionOrForATextThatNamesNoShip) {
    struct Case {
        int in_transition;
        const char* command;
        const char* who;
        bool fires;
    };
    const Case cases[] = {
        {0, "bhv_mCrt", "self", true},       {1, "bhv_mCrt", "self", false},
        {0, "bhv_mCrt", "alpha", false},     {0, "bhv_mCrt", "gamma", false},
        {0, "bhv_mCrt", "", false},          {0, "bhv_mBarrage", "setup", true},
        {1, "bhv_mBarrage", "setup", false}, {0, "bhv_mBarrage", "self", false},
        {0, "bhv_mBarrage", "beta", false},  {0, "bhv_mBarrage", "x", false},
    };
    for (const Case& k : cases) {
        ShipRig r;
        armed_ship(r, "0", "1");
        r.g().in_transition = k.in_transition;
        ASSERT_TRUE(r.t.command(k.command, {k.who}));
        r.step(4); // a timed barrage's first volley: armed at 3 between two steps
        const bool fired = r.c().world.count(obj_missile::kTypeName) > 0;
        EXPECT_EQ(fired, k.fires) << k.command << "," << k.who << " in transition " << k.in_transition;
    }
}

TEST(Barrage, ATimedBarrageFiresThreeHundredShiftedVolleys) {
    ShipRig r;
    obj_ship_base* ship = armed_ship(r, "1");
    ship->set_timer(obj_ship_base::kMissileTimer, 0); // the launcher's own volleys aside
    ship->missile_allowed = 1000000;
    ASSERT_TRUE(r.t.command("bhv_mBarrage", {"setup"}));
    auto* barrage = r.c().world.first_as<obj_barrage_creator>();
    ASSERT_NE(barrage, nullptr);
    EXPECT_EQ(barrage->x, r.g().view_width / 2.0);
    EXPECT_EQ(barrage->y, r.g().view_height / 2.0);
    test::NewInstances made(obj_missile::kTypeName);
    int total = 0;
    // Made between two steps, it fires in the fourth step and every 3 steps, and is gone 900 steps on, after
    // that step's volley.
    for (int step = 1; step <= 901; ++step) {
        r.step();
        const int now = made.take(r.c());
        total += now;
        ASSERT_EQ(now, step >= 4 && (step - 4) % 3 == 0 ? 2 : 0) << "step " << step;
        if (now == 2) {
            // The pair, 26 apart, shifted together by at most 20.
            const std::vector<obj_missile*> all = test::missiles_in_flight(r.c());
            const obj_missile& left = *all[all.size() - 2];
            const obj_missile& right = *all.back();
            EXPECT_LE(std::fabs(left.x - 13 - ship->x), 20) << "step " << step;
            EXPECT_EQ(left.x - right.x, 26) << "step " << step;
        }
        ASSERT_EQ(r.c().world.count(obj_barrage_creator::kTypeName), step < 901 ? 1 : 0) << "step " << step;
    }
    EXPECT_EQ(total, 600) << "300 volleys of two";
}

TEST(Barrage, TheServersTimedBarrageFiresTheLocalShipsMissilesAndSendsNothing) {
    test::ShipWireRig r("beta");
    ASSERT_TRUE(r.signed_in);
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"m_type", "1"}, {"m_lvl", "1"}, {"m_dmg", "10"}, {"m_ch", "-100"}, {"m_x", "2"}})
        r.stat(key, value);
    obj_ship_base* ship = spawnLocalShip(r.c());
    ASSERT_NE(ship, nullptr);
    r.n.server().send("bhv_mBarrage,setup#bhv_mBarrage,beta#bhv_mCrt,alpha#");
    ASSERT_TRUE(r.n.step_until([&] { return r.c().world.count(obj_barrage_creator::kTypeName) > 0; }, 50));
    r.step(3);
    EXPECT_EQ(r.c().world.count(obj_barrage_creator::kTypeName), 1) << "the partner's slot is empty";
    EXPECT_GE(r.c().world.count(obj_missile::kTypeName), 3);
    EXPECT_EQ(r.c().world.count(obj_missile::kTypeName), ship->current_missiles);
    for (const std::string& text : r.texts())
        EXPECT_EQ(text.find("bhv_m"), std::string::npos) << text;
}

TEST(Missile, TheNextHitTakesTheWholeBank) {
    ShipRig r;
    obj_ship_base* ship = armed_ship(r, "0");
    ship->missile_overflow_damage = 100;
    auto* enemy = test::make_enemy(r.c(), 300, 400, 1000);
    missile_at(r, "self", 300, 400, 20);
    r.step();
    EXPECT_EQ(enemy->_hp, 880);
    EXPECT_EQ(ship->missile_overflow_damage, 0);
    missile_at(r, "self", 300, 400, 20);
    r.step();
    EXPECT_EQ(enemy->_hp, 860) << "the bank is spent";
    missile_at(r, "alpha", 300, 400, 20); // no ship flies for alpha
    r.step();
    EXPECT_EQ(enemy->_hp, 860);
    EXPECT_EQ(r.c().world.count(obj_missile::kTypeName), 0);
}

TEST(Missile, WrapsFromTheTopUnlessItMayNot) {
    struct Case {
        const char* name;
        int no_wrap;
        const char* present; // a type that exists meanwhile
        double y;
        bool stays;
    };
    const Case cases[] = {
        {"wraps", 0, nullptr, 120, true},
        {"a volley that may not wrap", 1, nullptr, 120, false},
        {"a prestige run starting", 0, "obj_prestige_begin", 120, false},
        {"the checkpoint showing", 0, "obj_checkpoint_transition", 120, false},
        {"below the field", 0, nullptr, 928 + 201, false},
        {"still on the field", 0, "obj_checkpoint_transition", 130, true},
    };
    for (const Case& k : cases) {
        ShipRig r;
        obj_ship_base* ship = armed_ship(r, "0");
        ship->x = r.g().left_lane;
        if (k.present) r.c().world.create(k.present, 0, 0);
        obj_missile* m = missile_at(r, "self", 300, k.y, 20);
        m->no_wrap = k.no_wrap;
        m->original_x = 18;
        m->set_motion(90, 1);
        const rt::InstanceId id = m->id();
        r.step();
        ASSERT_EQ(r.c().world.find(id) != nullptr, k.stays) << k.name;
        if (!k.stays || k.y > 128) continue;
        EXPECT_EQ(m->x, r.g().left_lane + 18) << k.name;
        EXPECT_EQ(m->y, 928 + 30 - 1) << k.name << ": in below the view, its speed kept";
    }
}

TEST(Missile, OnlyACountedMissileLowersTheCount) {
    ShipRig r;
    obj_ship_base* ship = armed_ship(r, "0", "3");
    ASSERT_TRUE(r.t.command("bhv_mCrt", {"self"}));
    EXPECT_EQ(ship->current_missiles, 4);
    // Missiles that never raised the count, as a devastator's volley or a fighter's launcher make them.
    for (int i = 0; i < 6; ++i)
        missile_at(r, "self", 300, 500, 1)->no_wrap = 1;
    r.c().world.destroy_all(obj_missile::kTypeName);
    EXPECT_EQ(ship->current_missiles, 0);
    ship->current_missiles = 51;
    ASSERT_TRUE(r.t.command("bhv_mCrt", {"self"}));
    EXPECT_EQ(r.c().world.count(obj_missile::kTypeName), 0) << "the limit still holds";
}

TEST(Missile, TheTestMissileTurnsToFortyOneUpwardAndSoundsOnItsHit) {
    ShipRig r;
    auto* m = r.c().world.create<obj_test_missile>(300, 800);
    m->_damage = 7;
    EXPECT_EQ(m->vspeed(), 15);
    r.step(29);
    EXPECT_EQ(m->vspeed(), -41);
    auto* enemy = test::make_enemy(r.c(), m->x, m->y - 20, 100);
    r.step();
    EXPECT_EQ(enemy->_hp, 93);
    EXPECT_EQ(r.c().world.count(obj_test_missile::kTypeName), 0);
}

} // namespace
