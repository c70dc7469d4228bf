// The lane tests over small scenes: which ship, enemy, drop or boss shot each one finds, by exact x and
// oldest first.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/ships/drones/ai_lane_tests.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/state/globals.h"
#include "support/ship_rig.h"

namespace {

using test::ShipRig;

// Lanes by number, with 0 for a spot between the centre and the right lane.
double lane_x(const Globals& g, int lane) {
    // The lanes are read from the globals of the running scene, so the positions match exactly
    // what the lane tests compare with.
    switch (lane) {
    case 1:
        return g.left_lane;
    case 2:
        return g.center_lane;
    case 3:
        return g.right_lane;
    default:
        // Lane 0 lands here. The offset puts the thing on no lane's exact x, which is how scenes
        // show that a near miss does not count.
        return g.center_lane + 64;
    }
}

// A scene, one token a thing, lanes by number (0 a spot between the centre and the right lane):
// "L2" the local ship, "P1" a human partner (alpha, then delta), "A3" an automatic ship (beta),
// "E2" an enemy, "W2" a powerup enemy, "D2" a drop, "S1:300" a boss shot at y 300; oldest first.
// The asking drone stands on the centre lane at the drone rank.
rt::Instance& build(ShipRig& r, const std::string& scene) {
    const Globals& g = r.g();
    // A scene may hold at most two "P" tokens, since each takes the next name from this list.
    const char* partner_classes[] = {"alpha", "delta"};
    std::size_t partners = 0;
    std::istringstream in(scene);
    // Tokens are made in reading order, so the leftmost token is the oldest thing in the world.
    for (std::string token; in >> token;) {
        // The second character is the lane digit: "E2" gives '2' - '0', or 2.
        const double x = lane_x(g, token[1] - '0');
        rt::Instance* made = nullptr;
        switch (token[0]) {
        case 'L':
            made = spawnLocalShip(r.c());
            break;
        case 'P':
            made = spawnNetworkShip(r.c(), partner_classes[partners++], 0.0);
            break;
        case 'A':
            // The last argument separates the two kinds of partner: 1.0 makes an automatic ship,
            // 0.0 above a human one.
            made = spawnNetworkShip(r.c(), "beta", 1.0);
            break;
        case 'E':
            made = test::make_enemy(r.c(), x, 200);
            break;
        case 'W':
            made = r.c().world.create("obj_gun_powerup", x, 200);
            break;
        case 'D':
            made = r.c().world.create("obj_gold_new", x, 710);
            break;
        case 'S':
            // The height starts after the letter, the digit and the colon, so "S1:300" gives 300.
            made = test::make_boss_shot(r.c(), x, std::stod(token.substr(3)));
            break;
        default:
            // An unknown letter fails the test but does not stop it; nothing was made, so the null
            // check below skips the placing.
            ADD_FAILURE() << token;
        }
        // The ship spawners take no x, so ships are moved to their lane after they are made.
        if (made) made->x = x;
    }
    // The asking drone is made last, after everything it may find. The world keeps it, so the
    // reference is good only while the rig lives.
    return *r.c().world.create(test::test_drone_carrier::kTypeName, g.center_lane, g.drone_rank);
}

using Ask = std::function<double(rt::Context&, rt::Instance&)>;

// Every question answers with a double, so yes or no, lane numbers and heights can share one
// table.
struct Case {
    const char* what;
    const char* scene;
    Ask ask;
    double expected;
};

double b(bool v) {
    return v ? 1 : 0;
}

const Ask kLoot = [](rt::Context& c, rt::Instance& i) { return b(ai_is_loot_coming(c, i)); };
const Ask kEnemyHere = [](rt::Context& c, rt::Instance& i) { return b(ai_is_enemy_in_lane(c, i)); };
const Ask kPowerupHere = [](rt::Context& c, rt::Instance& i) { return b(ai_is_powerup_in_lane(c, i)); };
// Gives the first lane from the left that has an enemy and no ship, or 4 for none. With enemies
// everywhere and ships on 2 and 1, that is 3.
const Ask kEmpty = [](rt::Context& c, rt::Instance&) { return double(ai_get_empty_position(c)); };
// Only human ships count as owners, and one between lanes is passed over for the next. No owner
// gives 0, unlike the 4 used for a missing wingmate.
const Ask kOwner = [](rt::Context& c, rt::Instance&) { return double(ai_get_owner_position(c)); };
const Ask kWingmate = [](rt::Context& c, rt::Instance&) { return double(ai_get_wingmate_position(c)); };
// True needs a wingmate on a lane and no enemy on any other lane. Having no enemies at all
// therefore also counts, but having no wingmate does not.
const Ask kOnlyWingmate = [](rt::Context& c, rt::Instance&) { return b(ai_only_wingmate_lane_remaining(c)); };
const Ask kHumanInFront = [](rt::Context& c, rt::Instance& i) { return b(ai_is_ship_in_front(c, i, 0)); };
const Ask kAutoInFront = [](rt::Context& c, rt::Instance& i) { return b(ai_is_ship_in_front(c, i, 1)); };
// The answer is the height of the oldest shot in the lane, not the nearest: shots at 300 and then
// 500 give 300. 0 means no shot.
const Ask kLeftShotY = [](rt::Context& c, rt::Instance&) { return ai_shot_coming(c, 1); };
// 7 is no lane number on purpose, to show that anything but left or right falls back to the
// centre.
const Ask kCentreShotY = [](rt::Context& c, rt::Instance&) { return ai_shot_coming(c, 7); };
// Height matters here as well as the lane: y grows downwards, so a shot at 300 is above the drone
// and one at 800 has already passed it.
const Ask kCentreShotAbove = [](rt::Context& c, rt::Instance& i) {
    return b(ai_shot_in_lane(c, i, c.g->center_lane));
};
// The local ship's id is read when the question is asked, after the scene has been built and the
// id set.
const Ask kOtherShipHere = [](rt::Context& c, rt::Instance& i) {
    return b(ai_is_any_ship_in_front(c, i, c.g->local_ship));
};
// Only the ship whose id is given is looked at. The local ship does stand in the lane in this
// scene, yet the answer is 0, because a caller is never in front of itself.
const Ask kSelfAsShip = [](rt::Context& c, rt::Instance& i) {
    return b(ai_is_any_ship_in_front(c, i, i.id()));
};

TEST(LaneTests, EachTestFindsWhatStandsExactlyOnTheLaneOldestFirst) {
    const Case cases[] = {
        {"a drop in the lane", "D2", kLoot, 1},
        {"a drop in another lane", "D1", kLoot, 0},
        {"an enemy in the lane", "E2", kEnemyHere, 1},
        {"an enemy between lanes is in none", "E0", kEnemyHere, 0},
        {"a powerup enemy in the lane", "W2", kPowerupHere, 1},
        {"a plain enemy is no powerup", "E2", kPowerupHere, 0},
        {"the older of two shots on the left", "S1:300 S1:500", kLeftShotY, 300},
        {"no shot on the left gives 0", "S3:300", kLeftShotY, 0},
        {"any other lane number is the centre", "S2:420", kCentreShotY, 420},
        {"a shot above the caller", "S2:300", kCentreShotAbove, 1},
        {"a shot below the caller", "S2:800", kCentreShotAbove, 0},
        {"enemies everywhere, the ship centred", "L2 E1 E2 E3", kEmpty, 1},
        {"the left lane taken by a partner", "L2 P1 E1 E2 E3", kEmpty, 3},
        {"no enemy gives no empty lane", "L2", kEmpty, 4},
        {"the owner on the right", "L3", kOwner, 3},
        {"the owner between lanes is passed over", "L0 P1", kOwner, 1},
        {"an automatic ship is no owner", "L0 A3", kOwner, 0},
        {"the wingmate on the left", "L2 P1", kWingmate, 1},
        {"an automatic wingmate counts", "L2 A3", kWingmate, 3},
        {"no wingmate", "L2", kWingmate, 4},
        {"a wingmate between lanes is passed over", "L2 P0", kWingmate, 4},
        {"wingmate centre, the only enemy centre", "L1 P2 E2", kOnlyWingmate, 1},
        {"wingmate centre, no enemy at all", "L1 P2", kOnlyWingmate, 1},
        {"wingmate centre, an enemy on the left", "L1 P2 E2 E1", kOnlyWingmate, 0},
        {"no wingmate, no lane left", "L1 E2", kOnlyWingmate, 0},
        {"a human ship in front", "L2", kHumanInFront, 1},
        {"a human ship is not automatic", "L2", kAutoInFront, 0},
        {"an automatic ship in front", "A2", kAutoInFront, 1},
        {"an automatic ship is not human", "A2", kHumanInFront, 0},
        {"another ship in front", "L2", kOtherShipHere, 1},
        {"no ship in front", "L1", kOtherShipHere, 0},
        {"the caller itself given", "L2", kSelfAsShip, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Each scene gets its own rig, so nothing left from an earlier row can be the oldest
        // match.
        ShipRig r;
        rt::Instance& caller = build(r, k.scene);
        EXPECT_EQ(k.ask(r.c(), caller), k.expected);
    }
}

} // namespace
