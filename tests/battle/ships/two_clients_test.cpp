// Every client plays every ship of its game from the same commands and stats: two clients side by side,
// fed alike, make the same munitions and leave the same enemy hit points, step by step.
#include <gtest/gtest.h>

#include <sstream>

#include "battle/ships/munitions/obj_munition_base.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/state/enemy_fields.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "support/ship_rig.h"

namespace {

using test::ShipRig;

// What a client's field holds: every munition and every enemy, in creation order.
std::string field(rt::Context& c) {
    std::ostringstream out;
    c.world.for_each(obj_munition_base::kTypeName, [&](rt::Instance& i) {
        const auto& m = dynamic_cast<obj_munition_base&>(i);
        out << m.type_name() << " " << m._owner << " " << m.x << "," << m.y << " dmg " << m._damage
            << " crit " << m.critical << "\n";
    });
    c.world.for_each("obj_enemy_base", [&](rt::Instance& i) {
        out << "enemy " << i.x << "," << i.y << " hp " << dynamic_cast<EnemyFields&>(i)._hp << "\n";
    });
    return out.str();
}

struct Game {
    ShipRig r;
    obj_ship_base* local = nullptr;
    obj_ship_base* partner = nullptr;

    Game() {
        for (const char* owner : {"setup", "alpha"}) {
            r.stat("shot", "1", owner);
            r.stat("s_lvl", "2", owner);
            r.stat("s_dmg", "10", owner);
            r.stat("ad_x", "1.5", owner);
            r.stat("c_mp", "3", owner);
        }
        r.stat("a_x", "3");
        r.stat("a_x", "1", "alpha");
        r.stat("a_f", "1", "alpha");
        r.stat("c_ch", "100", "alpha"); // every auto-fire shot is a critical
        local = spawnLocalShip(r.c());
        partner = spawnNetworkShip(r.c(), "alpha", 0.0);
        for (const double lane : {r.g().left_lane, r.g().center_lane, r.g().right_lane})
            test::make_enemy(r.c(), lane, 250, 5000);
    }

    // The same input on both clients: a tap of the local ship, a lane command for the partner.
    void feed(int step) {
        if (step % 7 == 2) {
            local->_critical = step % 2;
            r.c().world.call(local->id(), ship_ops::kFire);
        }
        if (step == 20) r.c().world.call(partner->id(), ship_ops::kLaneRight);
        if (step == 25) r.c().world.call(local->id(), ship_ops::kLaneLeft);
        r.step();
    }
};

TEST(TwoClients, FedTheSameCommandsAndStatsMakeTheSameMunitionsAndHitPoints) {
    Game one, two;
    ASSERT_TRUE(one.local && one.partner && two.local && two.partner);
    bool saw_munitions = false;
    for (int step = 0; step < 60; ++step) {
        one.feed(step);
        two.feed(step);
        const std::string a = field(one.r.c());
        ASSERT_EQ(a, field(two.r.c())) << "step " << step;
        saw_munitions = saw_munitions || a.find("obj_shot") != std::string::npos;
    }
    EXPECT_TRUE(saw_munitions);
}

} // namespace
