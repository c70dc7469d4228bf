// The server's drone bursts through the loopback server and the real dispatcher: a partner's drone
// fires only on "s_dC" and "s_df", jumping to the lane named, critical with "s_dC"; a slot that is not a
// whole number from 0 to 7, a class without a ship, a slot without a drone and a transition do nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ships/drones/obj_drone.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/state/globals.h"
#include "support/loopback_server.h"
#include "support/ship_rig.h"

namespace {

using test::ShipWireRig;

// The drones' bullets made since the last look, by critical level.
std::vector<double> drone_shots(rt::Context& c, test::NewShots& shots) {
    std::vector<double> out;
    for (const test::ShotSeen& shot : shots.take(c))
        if (shot.player_shot == 0) out.push_back(shot.critical);
    return out;
}

// The drone shots made over the next `steps` steps (they fly off the view within a second).
std::vector<double> shots_over(ShipWireRig& r, test::NewShots& shots, int steps) {
    std::vector<double> all;
    for (int s = 0; s < steps; ++s) {
        r.step();
        for (const double level : drone_shots(r.c(), shots))
            all.push_back(level);
    }
    return all;
}

// Alpha's ship with a Wasp (5 shots a burst) in slot 0, signed in as beta.
obj_drone* partner_drone(ShipWireRig& r) {
    r.stat("shot", "1", "alpha");
    r.stat("d_type0", "4", "alpha");
    obj_ship_base* ship = spawnNetworkShip(r.c(), "alpha", 0.0);
    return ship ? r.c().world.find_as<obj_drone>(ship->my_drone[0]) : nullptr;
}

TEST(DroneCommands, APartnersDroneJumpsAndBurstsOnlyWhenTheServerSaysSo) {
    struct Case {
        const char* command;
        int lane; // where the drone ends: 1, 2, 3
        std::vector<double> criticals;
        bool in_transition = false;
    };
    const std::vector<double> critical(5, 1.0), plain(5, 0.0), none;
    const Case cases[] = {
        {"s_dC,0,3,alpha", 3, critical},   {"s_df,0,1,alpha", 1, plain},
        {"s_df,0,2,alpha", 2, plain},      {"s_df,0,7,alpha", 2, plain}, // any other lane text leaves x
        {"s_df,0.0,1,alpha", 1, plain},                                  // a whole number
        {"s_dC,0.5,3,alpha", 2, none},     {"s_dC,8,3,alpha", 2, none},
        {"s_dC,-1,3,alpha", 2, none},      {"s_dC,x,3,alpha", 2, none},
        {"s_dC,1e300,3,alpha", 2, none},   {"s_dC,1,3,alpha", 2, none}, // no drone in slot 1
        {"s_dC,0,3,gamma", 2, none},       {"s_dC,0,3,delta", 2, none}, // no ship in delta's slot
        {"s_dC,0,3,alpha", 2, none, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.command) + (k.in_transition ? " in a transition" : ""));
        ShipWireRig r;
        ASSERT_TRUE(r.signed_in);
        obj_drone* drone = partner_drone(r);
        ASSERT_NE(drone, nullptr);
        test::NewShots shots;
        EXPECT_TRUE(shots_over(r, shots, 200).empty()) << "a partner's drone fires nothing of its own";
        r.g().in_transition = k.in_transition ? 1 : 0;
        r.n.server().send(std::string(k.command) + "#");
        r.n.take();
        const std::vector<double> fired = shots_over(r, shots, 40);
        const double lanes[] = {r.g().left_lane, r.g().center_lane, r.g().right_lane};
        EXPECT_EQ(drone->x, lanes[k.lane - 1]);
        EXPECT_EQ(fired, k.criticals);
        EXPECT_EQ(drone->_critical, 0) << "the critical ends with the burst";
    }
}

TEST(DroneCommands, ABurstThatArrivesDuringAnotherAddsItsShotsToWhatIsLeft) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    obj_drone* drone = partner_drone(r);
    ASSERT_NE(drone, nullptr);
    test::NewShots shots;
    r.n.server().send("s_df,0,2,alpha#");
    r.n.take();
    // 5 shots, a tick every 6 steps: two ticks leave 3.
    ASSERT_TRUE(r.n.step_until([&] { return drone->shot_remaining == 3; }, 20));
    ASSERT_EQ(drone_shots(r.c(), shots).size(), 2u);
    r.n.server().send("s_df,0,2,alpha#");
    r.n.take();
    EXPECT_EQ(drone->shot_remaining, 8);
    EXPECT_EQ(drone->shot_interval, 3);
    std::vector<int> gaps;
    int since = 0;
    for (int s = 0; s < 40; ++s) {
        r.step();
        ++since;
        if (!drone_shots(r.c(), shots).empty()) {
            gaps.push_back(since);
            since = 0;
        }
    }
    EXPECT_EQ(gaps, std::vector<int>(8, 3));
}

} // namespace
