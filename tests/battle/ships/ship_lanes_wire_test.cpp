// The ships' lanes on the wire: the drag of the local ship, the autopilot and the AI lane choice, and
// the server's lane commands, through the real dispatcher and the loopback server.
#include <gtest/gtest.h>

#include "battle/ships/arms/obj_arms_universal.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/state/globals.h"
#include "platform/headless/headless_platform.h"
#include "support/ship_rig.h"
#include "ui/obj_modal_dialog.h"

namespace {

using test::ShipWireRig;
using Texts = std::vector<std::string>;

// Signs a rig in to the loopback server, places ships, shots or a cover, then advances in fixed
// steps and compares two results: the texts the client sent and the ships' x. A lane change covers
// 128 units at 16 a step, so it takes eight steps, and the step counts below build on that. Drags
// send mv, the autopilot sends ap_sp and then mv for a second lane, an AI ship sends i_sp, and a
// glide ordered by the server sends nothing back. This helper moves a freshly spawned local ship
// to x before its first step and passes a null on to the caller.
obj_ship_base* local_ship_at(ShipWireRig& r, double x) {
    obj_ship_base* ship = spawnLocalShip(r.c());
    if (ship) ship->x = x;
    return ship;
}

// The count is a running total for the rig, so callers take one reading and compare a later one
// with it.
int shot_sounds(ShipWireRig& r) {
    return r.n.t().platform().audio.plays_of(r.c().assets.sound("snd_shot"));
}

TEST(ShipDrag, FromTheLeftLaneToThePointerOverTheRightLaneOneLaneAtATime) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    const Globals& g = r.g();
    obj_ship_base* ship = local_ship_at(r, g.left_lane);
    ASSERT_NE(ship, nullptr);
    r.step();
    test::pointer_down(r.c(), ship->x + 20, ship->y - 20);
    r.step(); // the drag starts
    EXPECT_EQ(ship->draw_lane, 1);
    EXPECT_TRUE(r.texts().empty());
    test::pointer_move(r.c(), g.right_lane + 10, 300);
    r.step();
    EXPECT_EQ(r.texts(1), Texts{"mv,2,beta#"}) << "sent at once";
    EXPECT_EQ(ship->draw_lane, 2);
    // One step of the glide already ran with the send above, so seven more make 8 x 16 = 128
    // units, exactly the centre lane.
    r.step(7);
    EXPECT_EQ(ship->x, g.center_lane) << "eight steps of 16";
    EXPECT_EQ(r.texts(), Texts{"mv,2,beta#"});
    // The second command leaves only once the ship has reached the centre lane, although the
    // pointer has been over the right lane all along.
    r.step();
    EXPECT_EQ(r.texts(2), (Texts{"mv,2,beta#", "mv,3,beta#"}));
    r.step(7);
    EXPECT_EQ(ship->x, g.right_lane);
    test::pointer_up(r.c(), g.right_lane, 300);
    r.step(3);
    EXPECT_EQ(ship->draw_lane, -1);
    EXPECT_EQ(r.texts(), (Texts{"mv,2,beta#", "mv,3,beta#"}));
}

TEST(ShipDrag, StandsStillUnderAMenuOrADialogAndCannotStartThere) {
    for (const char* cover : {"obj_menu", obj_modal_dialog::kTypeName}) {
        for (const bool before_press : {false, true}) {
            SCOPED_TRACE(std::string(cover) + (before_press ? " before the press" : " during the drag"));
            ShipWireRig r;
            ASSERT_TRUE(r.signed_in);
            obj_ship_base* ship = local_ship_at(r, r.g().left_lane);
            r.step();
            rt::Instance* screen = nullptr;
            if (before_press) screen = r.c().world.create(cover, 0, 0);
            test::pointer_down(r.c(), ship->x, ship->y);
            r.step();
            if (!before_press) screen = r.c().world.create(cover, 0, 0);
            test::pointer_move(r.c(), r.g().right_lane, 300);
            // Ten steps exceed the eight a lane change takes, so a ship that ignored the cover
            // would have left its lane by now.
            r.step(10);
            EXPECT_EQ(ship->x, r.g().left_lane);
            EXPECT_TRUE(r.texts().empty());
            r.c().world.destroy(screen);
            r.step();
            // A drag held under the cover goes on once it closes; one never started stays idle.
            EXPECT_EQ(r.texts(before_press ? 0 : 1), before_press ? Texts{} : Texts{"mv,2,beta#"});
        }
    }
}

// No local ship is spawned here, so the partner is the one ship under the pointer and a lane
// command could come only from its drag.
TEST(ShipDrag, APressOnAPartnerOrAnAiShipStartsNothing) {
    for (const double automatic : {0.0, 1.0}) {
        SCOPED_TRACE(automatic);
        ShipWireRig r;
        ASSERT_TRUE(r.signed_in);
        obj_ship_base* partner = spawnNetworkShip(r.c(), automatic == 1 ? "delta" : "alpha", automatic);
        ASSERT_NE(partner, nullptr);
        r.step(12); // at the rear rank
        test::pointer_down(r.c(), partner->x, partner->y);
        r.step();
        test::pointer_move(r.c(), r.g().left_lane, partner->y);
        r.step(10);
        EXPECT_EQ(partner->dragging_already, 0);
        EXPECT_EQ(partner->x, r.g().center_lane);
        EXPECT_TRUE(r.texts().empty());
    }
}

TEST(Autopilot, DodgesABossShotToTheLeftLaneInTwoStepsPausingAutoFire) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    const Globals& g = r.g();
    r.stat("a_f", "3");
    r.stat("shot", "1");
    test::make_boss_shot(r.c(), g.right_lane, 300);
    obj_ship_base* ship = local_ship_at(r, g.right_lane);
    ASSERT_NE(ship, nullptr);
    // The first decision comes one step after the set-up.
    ASSERT_TRUE(r.n.step_until([&] { return ship->distance_remaining != 0; }, 5));
    // The proposal names the final lane, 1, while the ship at first glides just one lane; the mv
    // for the second lane follows 30 steps after the decision.
    EXPECT_EQ(r.texts(1), Texts{"ap_sp,1,beta#"}) << "in that step's flush";
    EXPECT_EQ(ship->x, g.right_lane - 16) << "gliding to the centre at once";
    EXPECT_TRUE(r.c().trace.contains("DODGING! moving to safe: 1"));
    r.step(8);
    EXPECT_EQ(ship->x, g.center_lane);
    const int fired = shot_sounds(r);
    r.step(21); // 29 steps after the decision
    EXPECT_EQ(shot_sounds(r), fired) << "auto-fire pauses";
    EXPECT_EQ(r.texts(), Texts{"ap_sp,1,beta#"});
    r.step();
    EXPECT_EQ(r.texts(2), (Texts{"ap_sp,1,beta#", "mv,1,beta#"})) << "30 steps later";
    EXPECT_EQ(ship->x, g.center_lane - 16);
    r.step(30);
    EXPECT_EQ(ship->x, g.left_lane);
    EXPECT_GT(shot_sounds(r), fired) << "auto-fire resumes within 30 steps";
}

TEST(Autopilot, ChoosesOrStaysByTheShotsAndEnemiesInTheLanes) {
    struct Case {
        const char* name;
        const char* a_f;
        std::vector<int> shot_lanes; // lanes with a boss shot at y 300
        std::vector<int> enemy_lanes;
        int steps;
        Texts sent;
        int end_lane; // 1 left, 2 centre, 3 right
    };
    // With equal shots everywhere the ship stays in the centre yet still sends its lane, whereas
    // empty lanes send nothing. Three sends fit into 30 steps in mode 3; the seek case stops at
    // 12, enough for one eight-step glide.
    const Case cases[] = {
        {"shots at the same height everywhere", "3", {1, 2, 3}, {}, 30, Texts(3, "ap_sp,2,beta#"), 2},
        {"no enemy and no shot", "3", {}, {}, 30, {}, 2},
        {"seek the first lane holding an enemy", "3", {}, {1, 3}, 12, {"ap_sp,1,beta#"}, 1},
        {"mode 1 decides once", "1", {1, 2, 3}, {}, 30, {"ap_sp,2,beta#"}, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ShipWireRig r;
        ASSERT_TRUE(r.signed_in);
        const Globals& g = r.g();
        const double lane_xs[] = {g.left_lane, g.center_lane, g.right_lane};
        r.stat("a_f", k.a_f);
        for (int lane : k.shot_lanes)
            test::make_boss_shot(r.c(), lane_xs[lane - 1], 300);
        for (int lane : k.enemy_lanes)
            test::make_enemy(r.c(), lane_xs[lane - 1], 200);
        obj_ship_base* ship = local_ship_at(r, g.center_lane);
        ASSERT_NE(ship, nullptr);
        // Mode 1 leaves this timer unarmed at set-up, so arming it by hand is what makes the
        // one-decision case reachable.
        ship->set_timer(obj_ship_base::kAutopilotTimer, 1); // as the set-up arms it for mode 3
        r.step(k.steps);
        EXPECT_EQ(r.texts(k.sent.size()), k.sent);
        EXPECT_EQ(ship->x, lane_xs[k.end_lane - 1]);
    }
}

TEST(Autopilot, AnAiShipProposesItsLaneEveryThirtyStepsAndNeverMoves) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    r.stat("a_f", "3", "delta");
    test::make_boss_shot(r.c(), r.g().center_lane, 300);
    obj_ship_base* ai = spawnNetworkShip(r.c(), "delta", "1");
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(ai->is_auto, 1);
    // Decisions 30 steps apart fit three times into 62 steps: one soon after the start, then two
    // full intervals.
    r.step(62);
    EXPECT_EQ(r.texts(3), Texts(3, "i_sp,1,beta#"));
    EXPECT_EQ(ai->x, r.g().center_lane);
}

TEST(LaneCommands, TheRightLanePartnerGlidesTwoLanesWhileItsGunGlidesInEight) {
    ShipWireRig r("alpha");
    ASSERT_TRUE(r.signed_in);
    const Globals& g = r.g();
    obj_ship_base* partner = spawnNetworkShip(r.c(), "beta", 0.0);
    ASSERT_NE(partner, nullptr);
    partner->x = g.right_lane;
    obj_arms_universal* gun = test::gun_of(r.c(), *partner);
    ASSERT_NE(gun, nullptr);
    // The gun has an x of its own, so it is moved along with the ship; both then have 256 units to
    // go, at 32 a step for the gun and 16 for the ship.
    gun->x = g.right_lane;
    r.n.server().send("c,2#l,1#");
    ASSERT_TRUE(r.n.step_until([&] { return partner->distance_remaining != 0; }, 50));
    EXPECT_EQ(partner->x, g.right_lane - 16) << "its first step of the glide";
    r.step(7);
    EXPECT_EQ(gun->x, g.left_lane) << "the gun in 8 steps";
    EXPECT_EQ(partner->x, g.right_lane - 128);
    r.step(8);
    EXPECT_EQ(partner->x, g.left_lane) << "256 units in 16 steps";
    EXPECT_EQ(partner->distance_remaining, 0);
    EXPECT_TRUE(r.texts().empty());
}

} // namespace
