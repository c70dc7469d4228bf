// The ship base: set-up, ranks, respawn, fly-in, auto-fire, skins and the arms rebuild.
#include <gtest/gtest.h>

#include "battle/ships/arms/obj_arms_pkg_a1.h"
#include "battle/ships/arms/obj_arms_universal.h"
#include "battle/ships/munitions/obj_shot.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "support/frame_calls.h"
#include "support/ship_rig.h"

namespace {

using test::ShipRig;

// Counts the bullets in the world at this moment. A bullet that has already left the field is
// missing from it, so totals over many steps come from bullets_made instead.
int shots(ShipRig& r) {
    return r.c().world.count(obj_shot::kTypeName);
}

// Bullets made over `steps` steps (they fly off the top of the view on their own).
int bullets_made(ShipRig& r, int steps) {
    // Each take() reports the bullets that are new since the one before, so a bullet that flies
    // for many steps is counted once. Taking after every step also catches bullets that end before
    // the loop does.
    test::NewInstances bullets(obj_shot::kTypeName);
    int made = 0;
    for (int i = 0; i < steps; ++i) {
        r.step();
        made += bullets.take(r.c());
    }
    return made;
}

TEST(Ship, SetUpArmsAutoFireAndAutopilotByTheAutoFireMode) {
    struct Case {
        const char* a_f;
        bool auto_fire, autopilot;
    };
    // Modes 1, 3 and 4 arm the auto-fire timer, and mode 3 alone arms the autopilot as well.
    const Case cases[] = {{"0", false, false}, {"1", true, false}, {"2", false, false},
                          {"3", true, true},   {"4", true, false}, {"5", false, false}};
    for (const Case& k : cases) {
        ShipRig r;
        // Set before the ship is made, because the timers are read straight after the spawn, with
        // no step in which a later value could be noticed.
        r.stat("a_f", k.a_f);
        obj_ship_base* ship = spawnLocalShip(r.c());
        ASSERT_NE(ship, nullptr);
        EXPECT_EQ(ship->timer_armed(obj_ship_base::kAutoFireTimer), k.auto_fire) << k.a_f;
        EXPECT_EQ(ship->timer_armed(obj_ship_base::kAutopilotTimer), k.autopilot) << k.a_f;
    }
}

TEST(Ship, APartnerGlidesToTheRearRankInTenStepsWhileTheLocalShipStays) {
    ShipRig r;
    obj_ship_base* local = spawnLocalShip(r.c());
    obj_ship_base* partner = spawnNetworkShip(r.c(), "alpha", 0.0);
    ASSERT_TRUE(local && partner);
    EXPECT_EQ(partner->x, r.g().center_lane) << "made on the centre lane";
    EXPECT_EQ(partner->y, 660);
    // The glide covers 100 in ten steps, 10 a step: 660 + 9 x 10 = 750, and the tenth step lands
    // on 760.
    r.step(9);
    EXPECT_EQ(partner->y, 750);
    r.step();
    EXPECT_EQ(partner->y, 760);
    EXPECT_EQ(local->y, 660);
    EXPECT_EQ(test::gun_of(r.c(), *partner)->y, 760) << "its gun at once";
}

TEST(Ship, RespawnRefillsShieldsGuardsThirtyStepsOnTheCentreLaneAndKeepsTheRank) {
    ShipRig r;
    r.stat("shld_lv", "4", "alpha");
    obj_ship_base* ship = spawnNetworkShip(r.c(), "alpha", 0.0);
    // Twelve steps outlast the ten-step glide, so the ship is at rest on the rear rank before
    // anything is tested.
    r.step(12);
    ship->x = r.g().left_lane;
    // One shield out of four and an off-centre lane are values a respawn would change, so they
    // reveal whether the first call did anything.
    ship->current_shields = 1; // between two shield checks
    r.c().world.call(ship->id(), ship_ops::kRespawn);
    EXPECT_EQ(ship->x, r.g().left_lane) << "a ship that is not destroyed is left alone";
    EXPECT_EQ(ship->current_shields, 1);
    EXPECT_EQ(ship->indestructible, 0);

    // Destruction does not remove the instance: the ship and its gun are parked at x 1200 and the
    // same id is used again for the respawn.
    r.c().world.call(ship->id(), ship_ops::kDestroyed);
    EXPECT_EQ(ship->x, 1200);
    EXPECT_EQ(test::gun_of(r.c(), *ship)->x, 1200);
    r.step(3);
    r.c().world.call(ship->id(), ship_ops::kRespawn);
    EXPECT_EQ(ship->destroyed, 0);
    EXPECT_EQ(ship->x, r.g().center_lane);
    EXPECT_EQ(test::gun_of(r.c(), *ship)->x, r.g().center_lane);
    EXPECT_EQ(ship->current_shields, 4);
    EXPECT_EQ(ship->y, 760) << "the rank is kept";
    // Protection still holds after the thirtieth step and is dropped in the thirty-first.
    r.step(30); // thirty whole steps after a respawn between steps
    EXPECT_EQ(ship->indestructible, 1);
    r.step();
    EXPECT_EQ(ship->indestructible, 0);
}

TEST(Ship, ADestroyedShipFiresNothing) {
    ShipRig r;
    // Gives the ship bullets as its shot, so that each firing can be seen in the count.
    r.stat("shot", "1");
    obj_ship_base* ship = spawnLocalShip(r.c());
    r.c().world.call(ship->id(), ship_ops::kFire);
    EXPECT_EQ(shots(r), 1);
    r.c().world.call(ship->id(), ship_ops::kDestroyed);
    // No step runs between the calls, so the first bullet is still there and an unchanged count of
    // 1 means that this firing made nothing.
    r.c().world.call(ship->id(), ship_ops::kFire);
    EXPECT_EQ(shots(r), 1);
}

TEST(Ship, AFlyInDropsThePictureFromAbove) {
    ShipRig r;
    obj_ship_base* ship = spawnLocalShip(r.c());
    r.step();
    r.c().world.call(ship->id(), ship_ops::kFlyIn);
    // Reads the y at which the ship was drawn in the latest frame, so a step must run before each
    // reading. It gives 0 when the ship was not drawn.
    const auto picture_y = [&] {
        const auto calls = test::sprite_calls(r.t.platform().renderer.frame(), ship->sprite_index);
        return calls.empty() ? 0.0 : calls.front()->y;
    };
    r.step();
    // Just the picture is displaced. The ship's own y keeps its place on the rank, so other code
    // that uses the position is not affected by the fly-in.
    EXPECT_NEAR(ship->y - picture_y(), 935, 1);
    // Forty-five steps after the fly-in began, the picture has come down onto the ship exactly.
    r.step(44);
    EXPECT_EQ(picture_y(), ship->y);
}

TEST(Ship, AutoFireSwitchedOnStartsWithinThirtySteps) {
    ShipRig r;
    r.stat("shot", "1");
    obj_ship_base* ship = spawnLocalShip(r.c());
    ASSERT_NE(ship, nullptr);
    // With no auto-fire mode set the ship stays quiet, which shows that the bullets counted below
    // come from the change of mode.
    r.step(5);
    EXPECT_EQ(shots(r), 0);
    // Changed on a ship that is already flying. It has to notice the new mode by itself, without
    // being made again.
    r.stat("a_f", "1");
    EXPECT_GT(bullets_made(r, 30), 0);
}

TEST(Ship, AutoFireMakesABulletEveryThreeStepsByTheMode) {
    struct Case {
        const char* a_f;
        bool fires;
    };
    for (const Case& k :
         {Case{"1", true}, Case{"2", false}, Case{"3", true}, Case{"4", true}, Case{"5", false}}) {
        ShipRig r;
        r.stat("shot", "1", "alpha");
        r.stat("a_f", k.a_f, "alpha");
        // A partner's ship fires by itself, with no command.
        ASSERT_NE(spawnNetworkShip(r.c(), "alpha", 0.0), nullptr);
        r.step(2);
        // One bullet every three steps gives 30 / 3 = 10 in the window. Modes 2 and 5 do not fire.
        EXPECT_EQ(bullets_made(r, 30), k.fires ? 10 : 0) << k.a_f;
    }
}

TEST(Ship, ASkinChangeShowsOnClassZeroWithinThirtyStepsAndNeverOnTheOtherClasses) {
    struct Case {
        const char* shp_cl;
        const char* sh_sk;
        const char* picture; // after the ship level went from 1 to 2
    };
    // The class-zero pictures fit skin plus level, held between 0 and 15: 5 + 2 = 7, while 40 ends
    // at 15 and -9 at 0. The other classes show one picture whatever the skin.
    const Case cases[] = {{"0", "5", "spr_ship_skin_7"},  {"0", "40", "spr_ship_skin_15"},
                          {"0", "-9", "spr_ship_skin_0"}, {"1", "5", "spr_devastator"},
                          {"2", "5", "spr_xtype"},        {"3", "5", "spr_evangel"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.shp_cl) + " skin " + k.sh_sk);
        ShipRig r;
        r.stat("shp_cl", k.shp_cl);
        r.stat("sh_sk", k.sh_sk);
        r.stat("sh_lvl", "1");
        obj_ship_base* ship = spawnLocalShip(r.c());
        ASSERT_NE(ship, nullptr);
        const rt::SpriteId before = ship->sprite_index;
        // This step and the 29 below make thirty with the old picture. The thirty-first runs the
        // housekeeping that picks up the new level.
        r.step();
        r.stat("sh_lvl", "2");
        r.step(29);
        EXPECT_EQ(ship->sprite_index, before) << "until the housekeeping";
        r.step();
        EXPECT_EQ(ship->sprite_index, r.c().assets.sprite(k.picture));
    }
}

TEST(Ship, PremiumArmsRebuildThePackage) {
    ShipRig r;
    obj_ship_base* ship = spawnLocalShip(r.c());
    // Kept as an id, because the old package is removed by the rebuild and can then be looked up
    // but not read.
    const rt::InstanceId before = ship->_arms_pkg;
    ASSERT_NE(test::package_of(r.c(), *ship), nullptr);
    // Setting the stat rebuilds the package at once: the checks follow without a step.
    r.stat("pt_al", "1");
    EXPECT_NE(ship->_arms_pkg, before);
    EXPECT_EQ(r.c().world.find(before), nullptr);
    ASSERT_NE(test::package_of(r.c(), *ship), nullptr);
    EXPECT_EQ(test::package_of(r.c(), *ship)->y, ship->y - 14);
    // Exactly one package is left, so the rebuild replaces the old one and does not add a second.
    EXPECT_EQ(r.c().world.count("obj_arms_pkg_a1"), 1);
}

} // namespace

namespace {

TEST(Ship, ThePartnersNameShowsAboveItAndTheLocalShipShowsNone) {
    ShipRig r;
    r.stat("userName", "Ann");
    r.stat("userName", "Bo", "alpha");
    obj_ship_base* local = spawnLocalShip(r.c());
    obj_ship_base* partner = spawnNetworkShip(r.c(), "alpha", 0.0);
    // Lets the partner finish its glide, so that its name is compared with a position at rest.
    r.step(12);
    const auto& frame = r.t.platform().renderer.frame();
    EXPECT_TRUE(test::text_calls(frame, "Ann").empty());
    const auto label = test::text_calls(frame, "Bo");
    ASSERT_EQ(label.size(), 2u) << "the text and its shadow";
    // Text is measured in the current font, so the label's font has to be selected before the
    // width and height are asked for.
    r.c().draw.set_font(r.c().assets.font("fnt_text_smallest"));
    // The draw call holds the text's top left corner, so half its size is added to get the middle.
    // Entry 1 is the white text, drawn after its black shadow in entry 0 and so on top of it.
    EXPECT_NEAR(label[1]->x + r.c().draw.text_width("Bo") / 2, partner->x, 0.5) << "centred";
    EXPECT_NEAR(label[1]->y + r.c().draw.text_height("Bo") / 2, partner->y - 50, 0.5) << "50 above";
    EXPECT_EQ(label[1]->color, rt::c_white);
    EXPECT_EQ(label[0]->color, rt::c_black);
    // The local ship does hold its name. It is just not drawn.
    EXPECT_EQ(local->player_name, "Ann");
}

TEST(Ship, ADragShowsTheLaneBarAndTheShrinkingHexagon) {
    ShipRig r;
    obj_ship_base* ship = spawnLocalShip(r.c());
    r.step();
    test::pointer_down(r.c(), ship->x, ship->y);
    r.step();
    // This colour tells the drag's shapes apart from the other lines and rectangles in the frame.
    const int glow = rt::make_color(0xBD, 0xFF, 0xFB);
    const auto& frame = r.t.platform().renderer.frame();
    int hex_lines = 0;
    for (const auto* line : test::calls_of_kind(frame, platform::DrawCall::Kind::Line))
        if (line->color == glow) ++hex_lines;
    // One line for each side of the hexagon.
    EXPECT_EQ(hex_lines, 6);
    bool bar = false;
    for (const auto* rect : test::calls_of_kind(frame, platform::DrawCall::Kind::Rect))
        bar = bar || (rect->color == glow && rect->x == ship->x - 2 && rect->x2 == ship->x + 2 &&
                      rect->alpha == 0.5);
    EXPECT_TRUE(bar);
    // The frame is fetched again below, because the count must come from the last of these steps.
    r.step(6);
    hex_lines = 0;
    for (const auto* line :
         test::calls_of_kind(r.t.platform().renderer.frame(), platform::DrawCall::Kind::Line))
        if (line->color == glow) ++hex_lines;
    EXPECT_EQ(hex_lines, 0) << "the burst lasts six steps";
}

TEST(Ship, TheDebugKeysWorkOnEveryShip) {
    ShipRig r;
    obj_ship_base* local = spawnLocalShip(r.c());
    obj_ship_base* partner = spawnNetworkShip(r.c(), "alpha", 0.0);
    // The ids from before the keys, in the order local, partner, to compare with the packages
    // afterwards.
    const rt::InstanceId packages[] = {local->_arms_pkg, partner->_arms_pkg};
    for (const int key : {'1', '1', '2', '1', '3', '4'})
        r.c().input_queue.key_down(key);
    // All six presses wait in the queue and are handled in this single step, by both ships alike.
    r.step();
    for (obj_ship_base* ship : {local, partner}) {
        EXPECT_EQ(ship->current_shields, 2);
        EXPECT_EQ(ship->shield_impact, 29) << "a 30-step flash, counting";
    }
    EXPECT_NE(local->_arms_pkg, packages[0]) << "rebuilt";
    EXPECT_NE(partner->_arms_pkg, packages[1]);
}

} // namespace
