// The partners' relayed ship commands through the loopback server and the real dispatcher: the taps and
// the other shots of a partner's ship, the rank changes, a shield hit on a copy, the respawn, a drone
// rebuild, the local ship's reset and entry move, and the removal of the ships.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/level/flow/obj_checkpoint_transition.h"
#include "battle/level/hud/obj_player_profile.h"
#include "battle/ships/arms/obj_arms_universal.h"
#include "battle/ships/drones/obj_drone.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "support/ship_rig.h"

namespace {

using test::ShipWireRig;
using Texts = std::vector<std::string>;

// Signed in as `own`, with the local ship and the partners' ships of `partners`, at rest on their ranks.
struct Game {
    // Brings a signed-in client to a quiet starting point. A constructor cannot use the ASSERT
    // macros, which return from the function, so success is left in `ready` and each test must
    // assert it before touching the ships.
    explicit Game(const std::string& own = "alpha", const std::vector<std::string>& partners = {"beta"})
        : r(own) {
        // Without a sign-in nothing is made: `local` stays null and `ready` stays false.
        if (!r.signed_in) return;
        r.stat("shot", "1"); // bullets, which the tests count
        for (const std::string& mate : partners)
            r.stat("shot", "1", mate);
        local = spawnLocalShip(r.c());
        for (const std::string& mate : partners)
            ships.push_back(spawnNetworkShip(r.c(), mate, 0.0));
        // More than the ten steps of a rank glide, so the partners have reached the rear rank.
        r.step(12);
        // Discards what was fired during the set-up, so that the next take() holds just the
        // bullets of the command under test.
        shots.take(r.c());
        // With no partners the check over the empty list is true, so a game with the local ship
        // alone counts as ready.
        ready = local && std::all_of(ships.begin(), ships.end(), [](auto* s) { return s != nullptr; });
    }
    // The server sends the lines; the client takes them in one step.
    void server(const std::string& lines) {
        // One text may hold several commands, each closed by '#'. Since taking them runs a step,
        // what a test sees afterwards includes one step of every ship, not just the command's own
        // effect.
        r.n.server().send(lines);
        r.n.take();
    }

    ShipWireRig r;
    obj_ship_base* local = nullptr;
    // In the order of the constructor's `partners`, without the local ship. The world owns the
    // ships, so these pointers are of no use after a command that removes them.
    std::vector<obj_ship_base*> ships;
    test::NewShots shots;
    bool ready = false;
};

// What the server sends, and the bullets it makes in the step that takes it (signed in as alpha, with
// beta's ship).
struct FireCase {
    const char* lines;
    std::vector<test::ShotSeen> shots;
};

// Each case gets a game of its own, so no critical level or bullet carries over to the next. The
// lists are compared in order: for two commands in one text, the first command's bullet must come
// first.
void expect_fired(const std::vector<FireCase>& cases) {
    for (const FireCase& k : cases) {
        SCOPED_TRACE(k.lines);
        Game game;
        // Leaves this helper and skips its remaining cases. The failure is recorded for the test
        // that called it.
        ASSERT_TRUE(game.ready);
        game.server(k.lines);
        EXPECT_EQ(game.shots.take(game.r.c()), k.shots);
    }
}

// A digit picks a slot, and 3 more on it means a critical: 1 fires slot 1, beta's, at level 0, and
// 4 fires the same slot at level 1. In the long form an unreadable level counts as 0, and an
// unknown class falls to slot 0.
TEST(PartnerCommands, ATapFiresThePartnerOfItsClassAndNeverTheLocalShip) {
    expect_fired({
        {"1#", {{"beta", 0, 1}}},
        {"4#", {{"beta", 1, 1}}},
        {"4#1#", {{"beta", 1, 1}, {"beta", 0, 1}}},
        {"0#", {}}, // the player's own class: its slot is empty, the local ship stays quiet
        {"3#", {}},
        {"2#", {}}, // no ship in delta's slot
        {"5#", {}},
        {"bhv_autoAttackButton,beta,1#", {{"beta", 1, 1}}},
        {"bhv_autoAttackButton,beta,x#", {{"beta", 0, 1}}},
        {"bhv_autoAttackButton,gamma,1#", {}}, // slot 0, alpha's, which is empty here
    });
}

// Unlike a tap, this command reaches the local ship when it names the player's own class. An
// unknown or absent class fires nothing rather than falling to slot 0, and an unreadable level
// counts as 0.
TEST(PartnerCommands, ARelayedShotFiresTheShipOfItsClassWithItsCriticalLevel) {
    expect_fired({
        {"bhv_afC,2,beta#", {{"beta", 2, 1}}},
        {"bhv_afC,0,beta#", {{"beta", 0, 1}}},
        {"bhv_afC,x,beta#", {{"beta", 0, 1}}},
        {"bhv_afC,1,alpha#", {{"self", 1, 1}}}, // the player's own class
        {"bhv_afC,2,delta#", {}},
        {"bhv_afC,2,gamma#", {}},
        {"bhv_afC,2#", {}},
    });
}

TEST(PartnerCommands, ARelayedShotIsIgnoredWhileACheckpointScreenIsUpButATapIsNot) {
    Game game;
    ASSERT_TRUE(game.ready);
    obj_ship_base* beta = game.ships[0];
    // Making the transition object is what raises the in_transition flag. The assertion below
    // confirms that before the commands are sent.
    game.r.c().world.create<obj_checkpoint_transition>(0, 0);
    ASSERT_EQ(game.r.g().in_transition, 1);
    // Sent before the tap, because the tap changes the same _critical field: 0 here means that the
    // relayed shot did not get through.
    game.server("bhv_afC,2,beta#");
    EXPECT_EQ(beta->_critical, 0);
    game.server("4#");
    EXPECT_EQ(beta->_critical, 1);
}

TEST(PartnerCommands, TheRankCommandsGlideTheShipOfTheirClassTenStepsToItsRank) {
    struct Case {
        std::vector<const char*> lines; // each taken, then ten steps
        double local_y, alpha_y;
    };
    // Signed in as beta: the local ship at the front rank, alpha's at the rear.
    const Case cases[] = {
        {{"bhv_sub,beta#"}, 760, 760},
        {{"bhv_sub,beta#", "bhv_prom,beta#"}, 660, 760}, // the local ship and back
        {{"bhv_prom,alpha#"}, 660, 660},
        {{"bhv_prom,gamma#"}, 660, 660}, // slot 0
        {{"bhv_prom,delta#"}, 660, 760},
        {{"bhv_sub,#"}, 660, 760},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.lines.back());
        Game game("beta", {"alpha"});
        ASSERT_TRUE(game.ready);
        for (const char* line : k.lines) {
            // The step that takes the line comes on top of the ten below, so each glide is over
            // before the next command or the checks. An unknown class means slot 0 here, so gamma
            // moves alpha's ship, while delta's empty slot and an empty name move nothing.
            game.server(line);
            game.r.step(10);
        }
        EXPECT_EQ(game.local->y, k.local_y);
        EXPECT_EQ(game.ships[0]->y, k.alpha_y);
    }
}

TEST(PartnerCommands, AShieldHitOnACopyHasNoLowerBound) {
    Game game("beta", {"alpha"});
    ASSERT_TRUE(game.ready);
    obj_ship_base* alpha = game.ships[0];
    // Already at zero, so the two hits below must take it to -2 if nothing holds the count at
    // zero.
    alpha->current_shields = 0;
    game.local->current_shields = 2;
    // The name "self" reaches the local ship, which goes from 2 to 1. The player's own class name
    // does not, as the next text shows.
    game.server("bhv_shieldImpacted,alpha#bhv_shieldImpacted,alpha#bhv_shieldImpacted,self#");
    EXPECT_EQ(alpha->current_shields, -2);
    EXPECT_EQ(alpha->shield_impact, 29) << "30, less the ship's own step after the command";
    EXPECT_EQ(game.local->current_shields, 1);
    game.server("bhv_shieldImpacted,beta#bhv_shieldImpacted,delta#"); // beta's own slot is empty
    EXPECT_EQ(game.local->current_shields, 1);
    EXPECT_EQ(alpha->current_shields, -2);
}

TEST(PartnerCommands, EveryDownedShipRespawnsOnTheCentreLane) {
    Game game("beta", {"alpha", "delta"});
    ASSERT_TRUE(game.ready);
    for (obj_ship_base* ship : {game.local, game.ships[0]})
        game.r.c().world.call(ship->id(), ship_ops::kDestroyed);
    // The third ship is not downed. Moving it off the centre lane makes a wrongly applied respawn
    // visible.
    game.ships[1]->x = game.r.g().left_lane;
    game.server("bhv_resPlayer#");
    for (obj_ship_base* ship : {game.local, game.ships[0]}) {
        EXPECT_EQ(ship->destroyed, 0);
        EXPECT_EQ(ship->x, game.r.g().center_lane);
        EXPECT_EQ(ship->indestructible, 1);
    }
    EXPECT_EQ(game.ships[1]->x, game.r.g().left_lane) << "a ship still flying is unchanged";
    EXPECT_EQ(game.ships[1]->indestructible, 0);
}

TEST(PartnerCommands, ADroneRebuildRemakesTheDronesFromTheOwnersSlotsNow) {
    Game game("beta", {});
    ASSERT_TRUE(game.ready);
    // Set before the ship is made, since its drones are built from the stats at the spawn.
    game.r.stat("d_type0", "4", "alpha");
    obj_ship_base* alpha = spawnNetworkShip(game.r.c(), "alpha", 0.0);
    ASSERT_NE(alpha, nullptr);
    const rt::InstanceId first = alpha->my_drone[0];
    ASSERT_NE(game.r.c().world.find(first), nullptr);
    // Moves the drone from slot 0 to slot 5 in the stats. The rebuild has to read them afresh: the
    // old drone must go and the single new one must sit in slot 5.
    game.r.stat("d_type0", "0", "alpha");
    game.r.stat("d_type5", "4", "alpha");
    game.server("bhv_setwmt,alpha#bhv_setwmt,delta#");
    EXPECT_EQ(game.r.c().world.find(first), nullptr);
    EXPECT_EQ(game.r.c().world.count(obj_drone::kTypeName), 1);
    EXPECT_NE(game.r.c().world.find_as<obj_drone>(alpha->my_drone[5]), nullptr);
    // Each of the two commands leaves its trace line, although delta has no ship to rebuild.
    const std::vector<std::string>& lines = game.r.c().trace.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "spawning wingmate drone"), 2)
        << "also for a class without a ship";
}

TEST(PartnerCommands, AResetPutsTheLocalShipBackOnTheCentreLaneAtTheFrontRankWithItsGun) {
    Game game("beta", {});
    ASSERT_TRUE(game.ready);
    obj_ship_base* ship = game.local;
    // Starts a lane change and a rank change. Three steps leave the ten-step rank glide
    // unfinished, so the reset has movement to cancel.
    game.r.c().world.call(ship->id(), ship_ops::kLaneLeft);
    game.r.c().world.call(ship->id(), ship_ops::kToRearRank);
    game.r.step(3);
    game.server("bhv_resetShip#");
    EXPECT_EQ(ship->x, game.r.g().center_lane);
    EXPECT_EQ(ship->y, game.r.g().front_rank);
    // Moving the ship is not enough: any distance left over would carry it away from the centre
    // again in the following steps.
    EXPECT_EQ(ship->distance_remaining, 0);
    EXPECT_EQ(ship->v_distance_remaining, 0);
    EXPECT_EQ(ship->image_index, 0);
    const obj_arms_universal* gun = test::gun_of(game.r.c(), *ship);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->x, game.r.g().center_lane);
    game.r.step(10);
    EXPECT_EQ(ship->x, game.r.g().center_lane) << "no glide is left";
    EXPECT_EQ(ship->y, game.r.g().front_rank);
}

TEST(PartnerCommands, TheEntryIsReportedAndMovesTheLocalShipOneLaneWithoutAMove) {
    struct Case {
        const char* line;
        int lane; // 0 left, 1 centre, 2 right
    };
    // 1 leads to the left lane, 3 to the right, and 2, an unreadable number or none at all leaves
    // the ship in the centre.
    const Case cases[] = {{"bhv_FinishEntry,1#", 0},
                          {"bhv_FinishEntry,3#", 2},
                          {"bhv_FinishEntry,2#", 1},
                          {"bhv_FinishEntry,x#", 1},
                          {"bhv_FinishEntry#", 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        Game game("beta", {});
        ASSERT_TRUE(game.ready);
        game.server(k.line);
        EXPECT_EQ(game.r.texts(1), Texts{"sm_finishEntry,beta#"});
        // Time for the lane glide to end. The texts are read again after it, so a move reported
        // along the way would appear as an extra entry.
        game.r.step(16);
        const double lanes[] = {game.r.g().left_lane, game.r.g().center_lane, game.r.g().right_lane};
        EXPECT_EQ(game.local->x, lanes[k.lane]);
        EXPECT_EQ(game.r.texts(), Texts{"sm_finishEntry,beta#"}) << "no \"mv\"";
    }
}

TEST(PartnerCommands, APlayerDeadRemovesThePartnersShipsTheirDronesAndTheBadge) {
    Game game("beta", {});
    ASSERT_TRUE(game.ready);
    game.r.stat("d_type0", "4", "alpha");
    // Delta's ship has no drone and alpha's has one, which gives the count of 1 below.
    for (const char* mate : {"delta", "alpha"})
        ASSERT_NE(spawnNetworkShip(game.r.c(), mate, 0.0), nullptr);
    ASSERT_NE(make_wingmate_badge(game.r.c(), "alpha"), nullptr);
    ASSERT_EQ(game.r.c().world.count(obj_drone::kTypeName), 1);
    // The argument has no bearing on the removal: the next test sends the command without one.
    game.server("bhv_playerDead,x#");
    EXPECT_EQ(game.r.c().world.count(obj_ship_base::kTypeName), 1);
    EXPECT_NE(game.r.c().world.find(game.local->id()), nullptr) << "the local ship stays";
    EXPECT_EQ(game.r.c().world.count(obj_drone::kTypeName), 0);
    EXPECT_EQ(game.r.c().world.count(obj_player_profile::kTypeName), 0);
    // Unlike clearing the ships, this also empties the wingmate's class.
    EXPECT_EQ(game.r.g().wingmate_class, "");
}

TEST(PartnerCommands, ClearingTheShipsRemovesEveryShipButKeepsTheWingmatesClass) {
    Game game("beta", {"alpha"});
    ASSERT_TRUE(game.ready);
    ASSERT_EQ(game.r.g().wingmate_class, "alpha");
    // Takes the local ship too, so from here on the test looks at the world and the globals and no
    // longer at the game's ship pointers.
    game.server("bhv_clearShips#");
    EXPECT_EQ(game.r.c().world.count(obj_ship_base::kTypeName), 0);
    EXPECT_EQ(game.r.g().wingmate_class, "alpha");
    // Neither command needs a ship to work on, and the second still empties the wingmate's class.
    game.server("bhv_clearShips#bhv_playerDead#"); // with nothing left to remove
    EXPECT_EQ(game.r.g().wingmate_class, "");
}

} // namespace
