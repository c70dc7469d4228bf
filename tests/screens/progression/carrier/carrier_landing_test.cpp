// The carrier hangar through the real dispatcher and the loopback server: the room's contents, the
// landing and the launch with its timeline, the refit, "sm_completePrestige" once, the camera and the
// pointer mapping at three widths, and a controller outside its room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ships/ship_looks.h"
#include "core/state/globals.h"
#include "runtime/input.h"
#include "screens/progression/carrier/carrier_look.h"
#include "screens/progression/carrier/carrier_rules.h"
#include "screens/progression/carrier/obj_carrier_landing_controller.h"
#include "screens/progression/carrier/obj_landing_ship.h"
#include "screens/progression/carrier/obj_prestige_bot.h"
#include "screens/progression/carrier/obj_ships_sign.h"
#include "screens/progression/carrier/obj_showroom_ship.h"
#include "support/carrier_rig.h"
#include "ui/obj_kd_button_toggle.h"

namespace {

using test::CarrierRig;
using Texts = std::vector<std::string>;

TEST(CarrierRoom, PlacesItsInstancesInOrderWithTheirValuesThenMakesTheController) {
    CarrierRig k;
    // The look has to be set before the room is entered, because the landing ship takes its sprite
    // from it on entry.
    k.g().prestige_ship_sprite = k.c().assets.sprite("spr_xtype");
    const int count = k.g().prestige_count;
    k.enter();
    const auto& all = k.c().world.instances();
    Texts types;
    // Persistent instances are left out because they do not belong to the room's own list, and
    // dead ones may still be in the container.
    for (const auto& i : all)
        if (i->alive() && !i->persistent) types.push_back(i->type_name());
    // Sixteen placed instances plus the controller make 17. The assert also keeps begin() + 16
    // below inside the vector.
    ASSERT_GE(types.size(), 17u);
    EXPECT_EQ(Texts(types.begin(), types.begin() + 16),
              (Texts{"obj_landing_ship", "obj_prestige_bot", "obj_prestige_bot", "obj_showroom_ship",
                     "obj_showroom_ship", "obj_showroom_ship", "obj_buy_sign", "obj_buy_sign", "obj_buy_sign",
                     "obj_kd_button", "obj_kd_button", "obj_kd_button", "obj_kd_button_toggle",
                     "obj_kd_button_toggle", "obj_kd_button_toggle", "obj_kd_button"}));
    EXPECT_EQ(types.back(), "obj_carrier_landing_controller");
    EXPECT_EQ(k.g().prestige_count, count + 1);
    EXPECT_EQ(k.ship()->sprite_index, k.c().assets.sprite("spr_xtype"));
    std::vector<int> shown;
    // The order 3, 2, 1 matches the expected phases 5, 4, 6, so ship 1 has description phase 6.
    for (int n : {3, 2, 1}) {
        const obj_showroom_ship* s = k.showroom_ship(n);
        ASSERT_NE(s, nullptr);
        shown.push_back(s->description_phase);
        EXPECT_EQ(s->sprite_index, class_ship_look(k.c(), n));
    }
    EXPECT_EQ(shown, (std::vector<int>{5, 4, 6}));
    // A button's target is held as a type id, not as an instance id, so it is compared with the
    // controller's type.
    const rt::TypeId controller = k.c().types.find(obj_carrier_landing_controller::kTypeName);
    for (const char* action : {"equip_pship", "buy_pship", "unequip_pship", "cancel_buy"}) {
        EXPECT_FALSE(k.button(action)->visible) << action;
        EXPECT_EQ(k.button(action)->the_object, controller);
    }
    for (const char* action : {"check_one", "check_two", "check_three"}) {
        auto* t = dynamic_cast<obj_kd_button_toggle*>(k.button(action));
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->visible); // visible and off, out of the bay's camera
        EXPECT_EQ(t->button_state, 0);
        EXPECT_EQ(t->the_object, controller);
    }
}

TEST(CarrierRoom, ALookThatIsNoPictureLandsWithTheBasicLook) {
    CarrierRig k;
    k.g().prestige_ship_sprite = rt::kNone;
    k.enter();
    EXPECT_EQ(k.ship()->sprite_index, tier_ship_look(k.c(), 1));
    // Without this check the test would also pass if the basic look itself were missing and both
    // sides were kNone.
    EXPECT_NE(k.ship()->sprite_index, rt::kNone);
}

TEST(CarrierLanding, TheShipBrakesStopsAtTheLineAndIgnoresTapsWhileBraking) {
    CarrierRig k;
    k.enter();
    obj_landing_ship* ship = k.ship();
    EXPECT_EQ(ship->speed(), obj_carrier_landing_controller::kLandingSpeed);
    const rt::View& v = k.c().view(0);
    EXPECT_EQ(v.cam_w, 672);
    // The camera keeps the surface's shape: 522 / 928 is 0.5625, and 672 / 0.5625 gives a height
    // of about 1194.67.
    EXPECT_DOUBLE_EQ(v.cam_h, 672 / (522.0 / 928));
    EXPECT_DOUBLE_EQ(v.cam_y + v.cam_h / 2, ship->y); // followed from the first drawn frame
    k.step(2);                                        // the brake's first firing
    // One firing takes the speed from 40 to 37.2.
    EXPECT_DOUBLE_EQ(ship->speed(), 40 * 0.93);
    k.tap(300, ship->y - 200);
    // Starts at 1 because the first firing has already happened above.
    int brakes = 1;
    double last = ship->speed();
    // The step limit ends the loop if the ship never stops, so the test fails instead of hanging.
    while (k.controller()->is_landing != 0 && k.c().step_number() < 2000) {
        k.step();
        // A change of speed counts as one firing of the brake. The final drop to 0 is the stop at
        // the line and is not counted.
        if (ship->speed() != last && ship->speed() != 0) ++brakes;
        last = ship->speed();
    }
    EXPECT_EQ(k.controller()->is_landing, 0);
    EXPECT_LE(ship->y, carrier::kStopY);
    // The ship moves a whole step's distance at a time and so can pass the line; it must come to
    // rest less than 20 beyond it.
    EXPECT_GT(ship->y, carrier::kStopY - 20);
    EXPECT_EQ(ship->speed(), 0);
    EXPECT_EQ(k.controller()->phase, carrier::kWelcomePhase);
    EXPECT_EQ(brakes, 14);
    // A tap launches after 5 steps, so 30 are enough for one that was wrongly remembered to show.
    k.step(30);
    EXPECT_EQ(ship->speed(), 0); // the tap while braking did nothing
}

TEST(CarrierLanding, TheArrowKeysChangeTheClimbAndTheDrift) {
    CarrierRig k;
    k.enter();
    ASSERT_TRUE(k.land());
    obj_landing_ship* ship = k.ship();
    const double x = ship->x;
    // One key goes in per step. Two ups and a down leave a climb of 5; two rights and a left leave
    // a drift of 1.
    for (int code :
         {rt::key::up, rt::key::up, rt::key::down, rt::key::right, rt::key::right, rt::key::left}) {
        k.c().input_queue.key_down(code);
        k.step();
    }
    EXPECT_EQ(ship->speed(), 5);
    EXPECT_EQ(ship->sideways, 1);
    const double y = ship->y;
    k.step(4);
    EXPECT_EQ(ship->y, y - 20);
    // x was read before the keys, so the drift adds up from the first right: 1, 2 and 1 during the
    // three sideways keys, then 1 for each of the 4 steps. y was read after them and counts only 4
    // * 5 = 20.
    EXPECT_EQ(ship->x, x + 1 + 2 + 1 + 1 * 4);
}

TEST(CarrierLanding, TheBotsRefitTheStandingShipWithTheNewLookUnlessItIsNoPicture) {
    for (bool picture : {true, false}) {
        SCOPED_TRACE(picture);
        CarrierRig k;
        k.g().prestige_ship_sprite = k.c().assets.sprite("spr_xtype");
        k.g().prestige_ship_new_sprite = picture ? k.c().assets.sprite("spr_evangel") : rt::kNone;
        k.enter();
        ASSERT_TRUE(k.land());
        // The ship still has its old look on landing, so the change seen 60 steps later comes from
        // the refit.
        EXPECT_EQ(k.ship()->sprite_index, k.c().assets.sprite("spr_xtype"));
        k.step(60);
        const auto* bot = k.c().world.first_as<obj_prestige_bot>();
        ASSERT_NE(bot, nullptr);
        EXPECT_TRUE(bot->carrying);
        EXPECT_GE(bot->image_index, 2);
        // With no new picture the ship keeps the one it landed with, while the bots still make
        // their full trip.
        EXPECT_EQ(k.ship()->sprite_index, k.c().assets.sprite(picture ? "spr_evangel" : "spr_xtype"));
        k.step(60);
        EXPECT_EQ(bot->leg, obj_prestige_bot::Leg::Done);
        EXPECT_EQ(bot->x, bot->xstart);
    }
}

TEST(CarrierLaunch, ATapLaunchesFiveStepsLaterAndTheClimbGrowsEveryTwentySteps) {
    CarrierRig k;
    k.enter();
    ASSERT_TRUE(k.land());
    k.tap(200, k.ship()->y);
    // The step counter has already moved on when the tap returns, so the step that handled it is
    // one less.
    const long long tap_step = k.c().step_number() - 1;
    k.step(4);
    EXPECT_EQ(k.ship()->speed(), 0);
    k.step(1); // + 5
    EXPECT_EQ(k.c().step_number() - 1, tap_step + 5);
    EXPECT_EQ(k.ship()->speed(), 5);
    EXPECT_EQ(k.controller()->phase, 0);
    k.step(20); // + 25
    // The first growth comes 20 steps after the launch: 5 * 1.25 = 6.25.
    EXPECT_EQ(k.ship()->speed(), 6.25);
}

TEST(CarrierLaunch, SendsCompletePrestigeOnceAndTheClimbStopsAtItsTopSpeed) {
    CarrierRig k;
    k.enter();
    ASSERT_TRUE(k.land());
    k.tap(200, k.ship()->y);
    while (k.ship()->y >= 0 && k.c().step_number() < 3000)
        k.step();
    EXPECT_LT(k.ship()->y, 0);
    // Leaves room for a repeated message and for the speed to reach its limit. Growing by a
    // quarter every 20 steps, 5 passes 200 after 17 growths, or 340 steps.
    k.step(700);
    EXPECT_EQ(k.carrier_sent(), Texts{"sm_completePrestige,beta#"});
    EXPECT_EQ(k.controller()->end_prestige_sent, 1);
    EXPECT_EQ(k.ship()->speed(), carrier::kTopLaunchSpeed);
    EXPECT_EQ(k.c().room_name(), "lvl_carrier"); // the room waits for the server's level start
}

TEST(CarrierPointer, TheSurfaceCentreLandsOnTheCameraCentreAtEveryWidth) {
    for (int width : {430, 522, 696}) {
        SCOPED_TRACE(width);
        CarrierRig k(width);
        k.enter();
        const rt::View& v = k.c().view(0);
        EXPECT_NE(v.port_h, 0);
        const auto [x, y] = k.c().window_to_room(width / 2.0, 928 / 2.0);
        EXPECT_NEAR(x, v.cam_x + v.cam_w / 2, 1e-6);
        EXPECT_NEAR(y, v.cam_y + v.cam_h / 2, 1e-6);
        // The corner is checked as well because a wrong scale could still map centre to centre.
        const auto [x0, y0] = k.c().window_to_room(0, 0);
        EXPECT_NEAR(x0, v.cam_x, 1e-6);
        EXPECT_NEAR(y0, v.cam_y, 1e-6);
    }
}

TEST(CarrierRoom, AControllerOutsideTheCarrierTracesOnceAndLeavesTheCameraAlone) {
    CarrierRig k;
    // The view and the count are saved before the controller exists, since nothing here enters the
    // carrier room. Inside the room the same controller would add one to the count.
    const rt::View before = k.c().view(0);
    const int count = k.g().prestige_count;
    auto* controller = k.c().world.create<obj_carrier_landing_controller>(0, 0);
    k.step(30);
    EXPECT_FALSE(controller->active());
    EXPECT_EQ(k.c().view(0).cam_w, before.cam_w);
    EXPECT_EQ(k.c().view(0).follow, before.follow);
    EXPECT_EQ(k.g().prestige_count, count);
    int lines = 0;
    for (const std::string& line : k.c().trace.lines())
        lines += line.find("carrier: a landing controller") != std::string::npos ? 1 : 0;
    // Thirty steps have run, so a line traced per step would show up as more than one.
    EXPECT_EQ(lines, 1);
}

} // namespace
