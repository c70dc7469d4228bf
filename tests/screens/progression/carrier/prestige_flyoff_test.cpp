// The prestige run's fly-off: its firings, the push of the ships, the scenery and the ground, the black
// cover, the arrival in the carrier room, the local ship's look, and a second fly-off made meanwhile;
// watched through the world, the room and the drawn frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/level/scenery/obj_doodads.h"
#include "battle/ships/drones/obj_drone.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/state/globals.h"
#include "screens/progression/carrier/obj_prestige_begin.h"
#include "support/frame_calls.h"
#include "support/ship_rig.h"

namespace {

using test::ShipRig;

constexpr const char* kFlyOff = obj_prestige_begin::kTypeName;

// Opens the fly-off as the server does and runs the step it is made in, which counts as step 0.
bool open_fly_off(ShipRig& r) {
    if (!r.t.command("bhv_openMenu", {kFlyOff, "x"})) return false;
    const bool made = r.c().world.count(kFlyOff) == 1;
    r.step();
    return made;
}

// The black cover's opacity in the last frame, -1 when none was drawn.
double cover(ShipRig& r) {
    const std::vector<double> alphas =
        test::view_cover_alphas(r.c().room(), r.t.platform().renderer.frame(), rt::c_black);
    EXPECT_LE(alphas.size(), 1U) << "one cover a frame";
    return alphas.empty() ? -1 : alphas.front();
}

// A ground layer like a level room's, in the room the rig stands in.
rt::Layer& add_ground(ShipRig& r) {
    rt::Layer ground;
    ground.name = "background";
    ground.vspeed = 10;
    r.c().room().layers.push_back(ground);
    return r.c().room().layers.back();
}

TEST(PrestigeFlyOff, FiresAtStepOneThenEveryFivePushingShipsScenerySpeedAndCoverUntilStep101) {
    ShipRig r;
    obj_ship_base* ship = spawnLocalShip(r.c());
    auto* drone = r.c().world.create<obj_drone>(300, 740);
    auto* rock = dynamic_cast<obj_doodad_base*>(r.c().world.create("obj_doodad_base", 100, 0));
    ASSERT_TRUE(ship && drone && rock);
    drone->my_ship = ship->id();
    add_ground(r);
    const std::string room = r.c().room_name();
    ASSERT_TRUE(open_fly_off(r));
    // After firing n (at step 5n - 4): the push has grown by 2, 3, ... n + 1; the scenery by 2n; the
    // cover is n twentieths dark.
    struct Case {
        int step;
        double speed, scenery, alpha;
    };
    const Case cases[] = {{1, 2, 12, 0.05},  {5, 2, 12, 0.05},  {6, 5, 14, 0.1},    {11, 9, 16, 0.15},
                          {46, 65, 30, 0.5}, {50, 65, 30, 0.5}, {96, 230, 50, 1.0}, {100, 230, 50, 1.0}};
    int at = 0;
    for (const Case& k : cases) {
        r.step(k.step - at);
        at = k.step;
        SCOPED_TRACE("after step " + std::to_string(k.step));
        ASSERT_EQ(r.c().room_name(), room);
        for (const rt::Instance* i : std::initializer_list<const rt::Instance*>{ship, drone}) {
            EXPECT_EQ(i->direction(), 90);
            EXPECT_EQ(i->speed(), k.speed);
        }
        EXPECT_EQ(rock->scroll_speed, k.scenery);
        ASSERT_NE(r.c().layer("background"), nullptr);
        EXPECT_EQ(r.c().layer("background")->vspeed, k.scenery) << "the ground scrolls with the scenery";
        EXPECT_DOUBLE_EQ(cover(r), k.alpha);
    }
    r.step();
    EXPECT_EQ(r.c().room_name(), "lvl_carrier") << "the 21st firing, at step 101";
}

TEST(PrestigeFlyOff, ArrivesInTheCarrierWithTheFieldClearedStillInTransitionAndNoEnemyLevel) {
    ShipRig r;
    obj_ship_base* ship = spawnLocalShip(r.c());
    ASSERT_NE(ship, nullptr);
    r.g().enemy_level = 57;
    r.c().world.create("obj_drone", 300, 740);
    ASSERT_TRUE(open_fly_off(r));
    r.step(100);
    ASSERT_NE(r.c().room_name(), "lvl_carrier");
    r.step();
    EXPECT_EQ(r.c().room_name(), "lvl_carrier");
    EXPECT_EQ(r.g().in_transition, 1);
    EXPECT_EQ(r.g().enemy_level, -1);
    for (const char* gone :
         {"obj_ship_base", "obj_drone", "obj_munition_base", "obj_arms_universal", kFlyOff})
        EXPECT_EQ(r.c().world.count(gone), 0) << gone;
}

TEST(PrestigeFlyOff, ClearsScreensDisplaysAndGunsAtOnceAndMarksTheTransition) {
    ShipRig r;
    obj_ship_base* ship = spawnLocalShip(r.c());
    ASSERT_NE(ship, nullptr);
    r.c().world.create("obj_gui_basis", 0, 0);
    r.c().world.create("obj_hud", 0, 0);
    test::make_enemy(r.c(), 100, 100);
    ASSERT_EQ(r.c().world.count("obj_arms_universal"), 1);
    ASSERT_EQ(r.g().in_transition, 0);
    ASSERT_TRUE(r.t.command("bhv_openMenu", {kFlyOff, "x"}));
    EXPECT_EQ(r.g().in_transition, 1);
    for (const char* gone : {"obj_gui_basis", "obj_display_base", "obj_arms_universal"})
        EXPECT_EQ(r.c().world.count(gone), 0) << gone;
    EXPECT_EQ(r.c().world.count("obj_ship_base"), 1);
    EXPECT_EQ(r.c().world.count("obj_enemy_base"), 1);
}

TEST(PrestigeFlyOff, ASecondFlyOffRemovesItselfAtOnceAndTheFirstArrivesOnTime) {
    ShipRig r;
    ASSERT_TRUE(open_fly_off(r));
    r.step(49);
    r.c().world.create("obj_gui_basis", 0, 0); // a screen the second one would clear
    ASSERT_TRUE(r.t.command("bhv_openMenu", {kFlyOff, "x"}));
    EXPECT_EQ(r.c().world.count(kFlyOff), 1);
    EXPECT_EQ(r.c().world.count("obj_gui_basis"), 1);
    EXPECT_TRUE(r.c().trace.contains("prestige fly-off already running"));
    r.step(1);
    EXPECT_DOUBLE_EQ(cover(r), 0.5) << "the first one's tenth firing";
    r.step(51);
    EXPECT_EQ(r.c().room_name(), "lvl_carrier");
}

TEST(PrestigeFlyOff, TheLocalShipShowsTheLookBeforeThePrestigeEveryStepWhenItIsAPicture) {
    struct Case {
        const char* name;
        const char* look; // a sprite name; null for -1, "" for an id that names no picture
        bool shown;
    };
    const Case cases[] = {
        {"a ship picture", "spr_kd_drones", true},
        {"no picture (-1)", nullptr, false},
        {"an id past the sprites", "", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ShipRig r;
        obj_ship_base* ship = spawnLocalShip(r.c());
        obj_ship_base* partner = spawnNetworkShip(r.c(), "alpha", 0.0);
        ASSERT_TRUE(ship && partner);
        r.step();
        const rt::SpriteId own = ship->sprite_index, partners = partner->sprite_index;
        const rt::SpriteId look = !k.look ? -1 : *k.look ? r.c().assets.sprite(k.look) : 1 << 30;
        ASSERT_NE(look, own);
        r.g().prestige_ship_sprite = look;
        ASSERT_TRUE(open_fly_off(r));
        // Past the ship's own refreshes of its picture.
        for (int n = 0; n < 60; ++n) {
            EXPECT_EQ(ship->sprite_index, k.shown ? look : own) << "after step " << n + 1;
            r.step();
        }
        EXPECT_EQ(partner->sprite_index, partners) << "a partner's ship keeps its own";
    }
}

TEST(FlyOuts, EachFlyOutScrollsTheGroundAtTheLastPiecesSpeedOrStopsItWithoutPieces) {
    struct Case {
        const char* fly_out;
        bool pieces;
        double ground; // after the first tick
    };
    const Case cases[] = {
        {kFlyOff, true, 32},
        {kFlyOff, false, 0},
        {"obj_checkpoint_transition", true, 32},
        {"obj_checkpoint_transition", false, 0},
        {"obj_leave_game", true, 32},
        {"obj_leave_game", false, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.fly_out) + (k.pieces ? " over scenery" : " without scenery"));
        ShipRig r;
        if (k.pieces) {
            r.c().world.create("obj_doodad_base", 100, 0);
            auto* last = dynamic_cast<obj_doodad_base*>(r.c().world.create("obj_doodad_base", 200, 0));
            ASSERT_NE(last, nullptr);
            last->scroll_speed = 30;
        }
        add_ground(r);
        r.c().world.create(k.fly_out, 0, 0);
        r.step(2); // made between steps: the first tick comes with the second
        EXPECT_EQ(r.c().layer("background")->vspeed, k.ground);
    }
}

} // namespace
