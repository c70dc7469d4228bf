// The carrier's showroom through the real dispatcher and the loopback server: the camera's jumps, the
// purchase with its toggles (once a visit), "Equip" and "Unequip" with their farewells and releases, the
// signs and buttons over `pr_inv`, and the toggles at their price boundaries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ships/ship_looks.h"
#include "core/state/globals.h"
#include "screens/progression/carrier/carrier_rules.h"
#include "screens/progression/carrier/carrier_story.h"
#include "screens/progression/carrier/obj_buy_sign.h"
#include "screens/progression/carrier/obj_carrier_landing_controller.h"
#include "screens/progression/carrier/obj_landing_ship.h"
#include "screens/progression/carrier/obj_launch_sign.h"
#include "screens/progression/carrier/obj_resource_sign.h"
#include "screens/progression/carrier/obj_ships_sign.h"
#include "screens/progression/carrier/obj_showroom_ship.h"
#include "support/carrier_rig.h"
#include "ui/obj_kd_button_toggle.h"

namespace {

using test::CarrierRig;
using Texts = std::vector<std::string>;

// A landed ship, the balances and owned ships given, the camera moved to the showroom.
struct Showroom {
    // Brings the rig up to the open showroom: stats first, then the carrier room, the landing and
    // a tap on the ships sign. Each test starts from there. The default balances 4000, 17 and 8
    // are exactly enough to buy a ship, and `shp_cl` "0" means none is equipped.
    explicit Showroom(const std::string& pr_inv, int width = 522, const std::string& shp_cl = "0",
                      const std::string& scr = "4000", const std::string& cry = "17",
                      const std::string& crs = "8")
        : k(width) {
        // The first pair fixes the element type, and the braces after it convert to that type. An
        // empty value is skipped, so that stat is never sent at all, which is not the same as
        // sending "0".
        for (const auto& [key, value] : {std::pair{"c_scr", scr},
                                         {"c_cry", cry},
                                         {"c_crs", crs},
                                         {"shp_cl", shp_cl},
                                         {"pr_inv", pr_inv}})
            if (!value.empty()) k.stat(key, value);
        k.enter();
        // EXPECT and not ASSERT: a fatal assertion returns from its function, which a constructor
        // does not allow.
        EXPECT_TRUE(k.land());
        // Has to be read before the tap on the sign, since that tap moves the camera and the jump
        // is measured from here.
        bay_cam_x = k.c().view(0).cam_x;
        k.tap_box(*k.c().world.first_as<obj_ships_sign>());
    }
    void choose(int ship) { k.tap_box(*k.showroom_ship(ship)); }
    // Looks the button up whether or not it is visible, so hidden buttons must exist as instances
    // too.
    [[nodiscard]] bool shown(const std::string& action) { return k.button(action)->visible; }
    CarrierRig k;
    double bay_cam_x = 0;
};

TEST(CarrierShowroom, TheThreeTogglesBuyTheShipOnceAVisit) {
    Showroom s("111");
    s.choose(2);
    EXPECT_TRUE(s.shown("buy_pship"));
    EXPECT_EQ(s.k.controller()->phase, 4);
    s.k.press("buy_pship");
    EXPECT_EQ(s.k.controller()->phase, 16);
    EXPECT_TRUE(s.shown("cancel_buy"));
    // The first two presses alone send nothing. With all three on, one purchase goes out and the
    // prompt closes.
    for (const char* toggle : {"check_one", "check_two", "check_three"})
        s.k.press(toggle);
    // `carrier_sent` keeps everything sent since the start, so comparing the whole list also
    // catches a message sent twice.
    EXPECT_EQ(s.k.carrier_sent(), Texts{"sm_buyShip,2,beta#"});
    EXPECT_EQ(s.k.controller()->phase, carrier::kBoughtPhase);
    EXPECT_TRUE(s.shown("equip_pship"));
    EXPECT_FALSE(s.shown("check_one"));
    // Pressed again: the ship counts as owned, and toggles outside a prompt do nothing.
    s.choose(2);
    // The test sends no new `pr_inv` after the purchase, so Equip appears here because the client
    // itself remembers what was bought during this visit.
    EXPECT_FALSE(s.shown("buy_pship"));
    EXPECT_TRUE(s.shown("equip_pship"));
    for (const char* action : {"check_one", "check_two", "check_three"}) {
        obj_kd_button* t = s.k.button(action);
        // Two ways in are tried: a tap inside the spot where the hidden toggle stands, and then
        // its action handed straight to the controller, which bypasses the button and its
        // visibility.
        s.k.tap(t->x + 24, t->y + 24);
        s.k.controller()->on_operation(s.k.c(), rt::kActionOp, t); // delivered as if still shown
    }
    // Leaves time for a late message to reach the server, so that the unchanged list below means
    // something.
    s.k.step(10);
    EXPECT_EQ(s.k.carrier_sent(), Texts{"sm_buyShip,2,beta#"});
}

TEST(CarrierShowroom, EquipAndUnequipSendTheChangeAndGoBackToTheBay) {
    Showroom s("222");
    s.choose(2);
    EXPECT_TRUE(s.shown("equip_pship"));
    EXPECT_FALSE(s.shown("unequip_pship"));
    EXPECT_EQ(s.k.controller()->phase, 8);
    s.k.press("equip_pship");
    EXPECT_EQ(s.k.carrier_sent(), Texts{"sm_changeShip,2,beta#"});
    // The look changes at once, although `shp_cl` is still "0" at this point: the client does not
    // wait for the server's answer.
    EXPECT_EQ(s.k.ship()->sprite_index, class_ship_look(s.k.c(), 2));
    // The farewell is one of a range of phases, so only its bounds are checked.
    EXPECT_GE(s.k.controller()->phase, carrier::kFirstFarewellPhase);
    EXPECT_LE(s.k.controller()->phase, carrier::kLastFarewellPhase);
    EXPECT_EQ(s.k.c().view(0).follow, s.k.ship()->id());
    EXPECT_FALSE(s.shown("equip_pship"));

    // Plays the server's part, so that the second visit finds ship 2 equipped and offers Unequip
    // in place of Equip.
    s.k.stat("shp_cl", "2");
    s.k.g().prestige_menu_status.set(5, 1); // the third tier's ship node owned
    s.k.tap_box(*s.k.c().world.first_as<obj_ships_sign>());
    s.choose(2);
    EXPECT_TRUE(s.shown("unequip_pship"));
    EXPECT_FALSE(s.shown("equip_pship"));
    s.k.press("unequip_pship");
    // Unequipping is sent as a change to ship 0. The first message is the one from Equip, still in
    // the list.
    EXPECT_EQ(s.k.carrier_sent(), (Texts{"sm_changeShip,2,beta#", "sm_changeShip,0,beta#"}));
    // With no class ship equipped the look falls back to the prestige tier, which is 3 because of
    // the node set above.
    EXPECT_EQ(s.k.ship()->sprite_index, tier_ship_look(s.k.c(), 3));
}

// Each of the first three rows is one short of a single price, for instance 3999 against 4000.
// Only that toggle stays at 0, and the phase, 19, 20 or 21, tells which one refused. The last row
// meets all three prices exactly and buys.
TEST(CarrierShowroom, TheTogglesRefuseBelowEachPriceAndBuyAtIt) {
    struct Case {
        std::string scr, cry, crs;
        int phase;
        std::vector<int> states;
        bool bought;
    };
    for (const Case& c : std::vector<Case>{{"3999", "17", "8", 19, {0, 1, 1}, false},
                                           {"4000", "16", "8", 20, {1, 0, 1}, false},
                                           {"4000", "17", "7", 21, {1, 1, 0}, false},
                                           {"4000", "17", "8", 22, {0, 0, 0}, true}}) {
        SCOPED_TRACE(c.scr + " " + c.cry + " " + c.crs);
        CarrierRig k;
        for (const auto& [key, value] :
             {std::pair{"c_scr", c.scr}, {"c_cry", c.cry}, {"c_crs", c.crs}, {"pr_inv", std::string("111")}})
            k.stat(key, value);
        k.enter();
        obj_carrier_landing_controller* ctl = k.controller();
        // Drives the controller directly, without landing or taps. The order matters: the
        // showroom, then a ship, then Buy, because the toggles do nothing outside a purchase
        // prompt.
        ctl->enter_showroom(k.c());
        ctl->show_ship(k.c(), *k.showroom_ship(1));
        k.button("buy_pship")->deliver(k.c());
        std::vector<int> states;
        for (const char* action : {"check_one", "check_two", "check_three"})
            k.button(action)->deliver(k.c());
        // Read in a second loop, after all three presses, because a completed purchase puts the
        // toggles back to 0. That is why the bought row expects {0, 0, 0}.
        for (const char* action : {"check_one", "check_two", "check_three"})
            states.push_back(dynamic_cast<obj_kd_button_toggle*>(k.button(action))->button_state);
        EXPECT_EQ(ctl->phase, c.phase);
        EXPECT_EQ(states, c.states);
        k.step(3);
        EXPECT_EQ(k.carrier_sent(), c.bought ? Texts{"sm_buyShip,1,beta#"} : Texts{});
    }
}

// Character n of `pr_inv` speaks for ship n. Buy needs a '1' there and the owned sign a '2'; with
// any other character, or none, the button is Equip and the sign shows prices. So "1.5" gives
// "BEE" and "PPP", and "2" gives "EEE" and "OPP". Unequip replaces Equip for the ship named by
// `shp_cl`.
TEST(CarrierShowroom, SignsAndButtonsFollowTheOwnedShipsText) {
    struct Case {
        std::string pr_inv; // "" not sent
        std::string shp_cl;
        std::string buttons; // ships 1 to 3: B buy, E equip, U unequip
        std::string signs;   // O owned, P prices
    };
    for (const Case& c : std::vector<Case>{{"112", "0", "BBE", "PPO"},
                                           {"221", "2", "EUB", "OOP"},
                                           {"2", "0", "EEE", "OPP"},
                                           {"0", "0", "EEE", "PPP"},
                                           {"", "0", "EEE", "PPP"},
                                           {"1.5", "0", "BEE", "PPP"}}) {
        SCOPED_TRACE(c.pr_inv);
        CarrierRig k;
        if (!c.pr_inv.empty()) k.stat("pr_inv", c.pr_inv);
        k.stat("shp_cl", c.shp_cl);
        k.enter();
        k.step(2);
        obj_carrier_landing_controller* ctl = k.controller();
        std::string buttons, signs;
        for (int n = 1; n <= 3; ++n) {
            ctl->show_ship(k.c(), *k.showroom_ship(n));
            // Gives one letter a ship, trying Buy first, then Unequip, then Equip. A '-' matches
            // no expected text, so a ship without a button fails the case.
            buttons += k.button("buy_pship")->visible       ? 'B'
                       : k.button("unequip_pship")->visible ? 'U'
                       : k.button("equip_pship")->visible   ? 'E'
                                                            : '-';
        }
        // Going by ship number puts the letters in order however the signs were created. A missing
        // or doubled sign changes the length of the text and fails the comparison.
        for (int n = 1; n <= 3; ++n)
            k.c().world.for_each(obj_buy_sign::kTypeName, [&](rt::Instance& i) {
                const auto& sign = static_cast<obj_buy_sign&>(i);
                if (sign.ship_number == n) signs += sign.owned != 0 ? 'O' : 'P';
            });
        EXPECT_EQ(buttons, c.buttons);
        EXPECT_EQ(signs, c.signs);
    }
}

TEST(CarrierShowroom, TheCameraJumpsOutAndBackAndTheShowroomIsSeenAtEveryWidth) {
    for (int width : {430, 522, 696}) {
        SCOPED_TRACE(width);
        Showroom s("111", width);
        // A reference, so the checks after the launch sign's tap read the camera as it is then.
        const rt::View& v = s.k.c().view(0);
        // The view must follow nothing here, or it would be pulled back to the ship and undo the
        // jump.
        EXPECT_EQ(v.follow, 0);
        EXPECT_NEAR(v.cam_x - s.bay_cam_x, carrier::showroom_jump(width), 1e-9);
        EXPECT_EQ(s.k.controller()->dont_launch, 1);
        EXPECT_EQ(s.k.controller()->phase, carrier::kShowroomPhase);
        // Everything pressed or read stands inside the camera, above the story panel.
        const double bottom = v.cam_y + v.cam_h - carrier::kStoryPanelHeight;
        for (const char* type :
             {obj_showroom_ship::kTypeName, obj_buy_sign::kTypeName, obj_kd_button::kTypeName,
              obj_launch_sign::kTypeName, obj_resource_sign::kTypeName})
            s.k.c().world.for_each(type, [&](rt::Instance& i) {
                rt::Area a = i.box(s.k.c().assets);
                // Buttons are measured by their own width and height instead of the sprite's box.
                // Hidden ones are checked as well, since the loop does not look at `visible`.
                if (const auto* b = dynamic_cast<obj_kd_button*>(&i))
                    a = {b->x, b->y, b->x + b->width, b->y + b->height};
                EXPECT_GE(a.left, v.cam_x) << type;
                EXPECT_LE(a.right, v.cam_x + v.cam_w) << type;
                EXPECT_GE(a.top, v.cam_y) << type;
                EXPECT_LE(a.bottom, bottom) << type;
            });
        s.k.tap_box(*s.k.c().world.first_as<obj_launch_sign>());
        EXPECT_EQ(v.follow, s.k.ship()->id());
        // Back in the bay, the ship stands in the middle of the camera's width.
        EXPECT_NEAR(v.cam_x, s.k.ship()->x - v.cam_w / 2, 1e-9);
    }
}

TEST(CarrierShowroom, ATapTooSoonAfterEquipDoesNothingAndTheLaunchSignReleasesAfterFifteen) {
    Showroom s("222");
    s.choose(1);
    s.k.press("equip_pship");
    // The step counter names the next step to run, so one less is the last step done. The offsets
    // below count from it.
    const long long equipped = s.k.c().step_number() - 1;
    // A tap at + 3 fires at + 8 and does nothing; one at + 12 fires at + 17 and launches.
    s.k.step(1);
    s.k.tap(200, s.k.ship()->y);
    // Holds the arithmetic together: one step plus the two that a tap runs make 3. If a tap took
    // longer, each later offset would be wrong.
    EXPECT_EQ(s.k.c().step_number() - 1, equipped + 3);
    s.k.step(5);
    EXPECT_EQ(s.k.ship()->speed(), 0);
    s.k.step(1); // + 9
    EXPECT_EQ(s.k.controller()->dont_launch, 1);
    s.k.step(1); // + 10
    EXPECT_EQ(s.k.controller()->dont_launch, 0);
    s.k.tap(200, s.k.ship()->y);
    EXPECT_EQ(s.k.c().step_number() - 1, equipped + 12);
    // Ends at + 16, one step before the tap fires, to show that the launch comes neither early nor
    // late.
    s.k.step(4);
    EXPECT_EQ(s.k.ship()->speed(), 0);
    s.k.step(1); // + 17
    EXPECT_EQ(s.k.ship()->speed(), 5);

    Showroom t("222");
    const obj_launch_sign* sign = t.k.c().world.first_as<obj_launch_sign>();
    const rt::Area a = sign->box(t.k.c().assets);
    t.k.tap((a.left + a.right) / 2, (a.top + a.bottom) / 2);
    // The tap ran two steps, so the press was in the first of them, two below the counter.
    const long long pressed = t.k.c().step_number() - 2;
    // Runs up to the fourteenth step after the press. If the press was step 100, the last step
    // done is 101 and 114 - 101 = 13 steps remain.
    t.k.step(pressed + 14 - (t.k.c().step_number() - 1));
    EXPECT_EQ(t.k.controller()->dont_launch, 1);
    t.k.step(1);
    EXPECT_EQ(t.k.controller()->dont_launch, 0);
}

// Equip leaves a release due ten steps later. If it still came after the return to the showroom,
// `dont_launch` would drop to 0 and a tap among the ships would launch the one in the bay.
TEST(CarrierShowroom, EnteringTheShowroomCancelsAPendingRelease) {
    Showroom s("222");
    s.choose(1);
    s.k.press("equip_pship");
    s.k.tap_box(*s.k.c().world.first_as<obj_ships_sign>()); // within the 10 steps
    s.k.step(30);
    EXPECT_EQ(s.k.controller()->dont_launch, 1);
    // The point is given from the camera's corner because the jump has moved the view away from
    // the bay.
    s.k.tap(s.k.c().view(0).cam_x + 300, s.k.c().view(0).cam_y + 200);
    // Far more than the five steps between a tap and its launch.
    s.k.step(30);
    EXPECT_EQ(s.k.ship()->speed(), 0);
}

} // namespace
