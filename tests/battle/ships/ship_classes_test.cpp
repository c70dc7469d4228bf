// The ship classes as they fly: the devastator's volleys, the X-type's second form and its end, the
// gold ship's picture and the shadows of the classes, through the real dispatcher (and the loopback
// server where something is sent).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/level/boss/boss_rules.h"
#include "battle/level/boss/obj_kd_boss.h"
#include "battle/ships/arms/obj_arms_pkg_a1.h"
#include "battle/ships/munitions/obj_missile.h"
#include "battle/ships/munitions/obj_shot.h"
#include "battle/ships/obj_devastator.h"
#include "battle/ships/obj_ship_a1.h"
#include "battle/ships/obj_ship_shadow.h"
#include "battle/ships/obj_xtype.h"
#include "battle/ships/obj_xtype_eform.h"
#include "battle/ships/ship_spawning.h"
#include "battle/ships/texts/obj_pulsing_texts.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "support/boss_rig.h"
#include "support/ship_rig.h"

namespace {

using test::ShipRig;
using test::ShipWireRig;
using Texts = std::vector<std::string>;

// Finds the form through the id that the ship keeps. The result is null when that id no longer
// names a form in the world, so a caller must check it before use.
obj_xtype_eform* form_of(rt::Context& c, const obj_ship_base& ship) {
    return c.world.find_as<obj_xtype_eform>(ship.my_eform);
}

// What was sent, without the watchdog's reports of a field without enemies.
Texts without_watchdog(const Texts& all) {
    // A text is dropped when the prefix stands at its very start. The others keep their order,
    // which the comparisons rely on.
    Texts out;
    for (const std::string& t : all)
        if (t.rfind("sm_LC,TIMEOUT", 0) != 0) out.push_back(t);
    return out;
}

// Steps with the server sending a keep-alive answer every 30 steps, as it does in a game, so the
// connection stays up and the client's queue goes out.
void talk_for(ShipWireRig& r, int steps) {
    // Runs exactly `steps` steps, because the take() in every thirtieth round runs that round's
    // step itself. The count starts afresh with each call, so talk_for(r, 300) ends on a
    // keep-alive and a further 30 steps hold one more, at their end.
    for (int i = 1; i <= steps; ++i) {
        if (i % 30 != 0) {
            r.step();
            continue;
        }
        r.n.server().send("Ka#");
        r.n.take(); // waits until it has arrived, then runs the step that takes it
    }
}

TEST(Devastator, EachShotAddsAVolleyStraightUpFromTheLaunchOffsetsThatEndsAtTheTop) {
    ShipRig r;
    r.stat("shp_cl", "1");
    r.arm_missiles("2");
    auto* ship = dynamic_cast<obj_devastator*>(spawnLocalShip(r.c()));
    ASSERT_NE(ship, nullptr);
    r.step();
    // The volley is made inside this call. No step follows before the checks, so the missiles are
    // still at their launch positions.
    r.c().world.call(ship->id(), ship_ops::kFire, nullptr);
    const std::vector<obj_missile*> volley = test::missiles_in_flight(r.c());
    ASSERT_EQ(volley.size(), 3u);
    // The order in which the missiles are made, right, middle, left, and not just their places.
    const double xs[] = {ship->x + 24, ship->x, ship->x - 24};
    for (std::size_t i = 0; i < volley.size(); ++i) {
        EXPECT_EQ(volley[i]->x, xs[i]);
        EXPECT_EQ(volley[i]->y, ship->y);
        EXPECT_EQ(volley[i]->hspeed(), 0);
        EXPECT_EQ(volley[i]->vspeed(), -20);
        EXPECT_EQ(volley[i]->_damage, 20) << "(1 + 1) x 10, without the launcher's multiplier of 2";
        EXPECT_EQ(volley[i]->no_wrap, 1);
    }
    EXPECT_EQ(ship->current_missiles, 0) << "the volley is not counted";
    r.step(10);
    // The x of the first missile is unchanged after ten steps, so it does not steer towards
    // anything.
    EXPECT_EQ(test::missiles_in_flight(r.c())[0]->x, xs[0]) << "straight up";
    r.step(20);
    EXPECT_TRUE(test::missiles_in_flight(r.c()).empty()) << "ended at the top, not wrapped";
}

TEST(Devastator, UnderAutoFireItsVolleysKeepTheLauncherWaitingAndTheCountNeverFallsBelowZero) {
    ShipRig r;
    r.stat("shp_cl", "1");
    r.stat("a_f", "1");
    r.arm_missiles("1"); // a 87-step missile interval, two missiles a volley
    obj_ship_base* ship = spawnLocalShip(r.c());
    ASSERT_NE(ship, nullptr);
    int volley_missiles = 0;
    test::NewInstances made(obj_missile::kTypeName);
    // 900 steps hold ten whole 87-step intervals, so a launcher that was not kept waiting would
    // have had many chances to fire a regular missile.
    for (int step = 0; step < 900; ++step) {
        r.step();
        volley_missiles += made.take(r.c());
        for (const obj_missile* m : test::missiles_in_flight(r.c()))
            ASSERT_EQ(m->counted_ship, 0) << "a regular missile at step " << step;
        // Volley missiles are not added to the count when made, so they must not be taken off it
        // when they end, or it would fall below zero.
        ASSERT_GE(ship->current_missiles, 0) << "at step " << step;
    }
    // Auto-fire every three steps gives about 300 firings of two missiles, 600 in all. The limit
    // of 500 leaves room for the start.
    EXPECT_GT(volley_missiles, 500);
    EXPECT_EQ(ship->current_missiles, 0);
}

TEST(XType, MakesItsSecondFormAtTheRearRankWithItsOwnerAndName) {
    ShipRig r;
    r.stat("shp_cl", "2");
    r.stat("userName", "Orion");
    r.stat("pt_al", "2");
    auto* ship = dynamic_cast<obj_xtype*>(spawnLocalShip(r.c()));
    ASSERT_NE(ship, nullptr);
    obj_xtype_eform* form = form_of(r.c(), *ship);
    ASSERT_NE(form, nullptr);
    // Longer than a ten-step rank glide, so both are at rest: the X-type in front and its form on
    // the rear rank.
    r.step(15);
    EXPECT_EQ(ship->y, r.g().front_rank);
    EXPECT_EQ(form->y, r.g().rear_rank);
    EXPECT_EQ(form->x, r.g().center_lane);
    EXPECT_EQ(form->_parent_ship, ship->id());
    EXPECT_EQ(form->_owner, "self");
    EXPECT_EQ(form->player_name, "Orion");
    EXPECT_EQ(form->sprite_index, r.c().assets.sprite("spr_xtype"));
    const obj_arms_pkg_a1* package = test::package_of(r.c(), *form);
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(package->spawns_prem_arms, 0) << "never premium arms";
    // The form's package follows the form. Tied to the X-type, its arms would sit on the front
    // rank.
    EXPECT_EQ(package->obj_to_x_snap, form->id());
    // Removing the X-type removes its form.
    r.c().world.destroy(ship);
    EXPECT_EQ(form_of(r.c(), *ship), nullptr);
}

TEST(XType, EachFiringFiresItsFormWithItAndNothingWhileTheXTypeIsDestroyed) {
    ShipRig r;
    r.stat("shp_cl", "2");
    r.stat("shot", "1");
    r.stat("a_x", "0"); // one bullet a volley
    obj_ship_base* ship = spawnLocalShip(r.c());
    ASSERT_NE(ship, nullptr);
    obj_xtype_eform* form = form_of(r.c(), *ship);
    // Lets the form settle on the rear rank, so that the two bullets start at clearly different
    // heights.
    r.step(12);
    test::NewInstances bullets(obj_shot::kTypeName);
    r.c().world.call(ship->id(), ship_ops::kFire, nullptr);
    std::vector<double> ys;
    r.c().world.for_each(obj_shot::kTypeName, [&](rt::Instance& b) { ys.push_back(b.y); });
    EXPECT_EQ(bullets.take(r.c()), 2);
    ASSERT_EQ(ys.size(), 2u);
    // Also fixes the order: the X-type's bullet is visited first and has the smaller y, being
    // further up the screen.
    EXPECT_LT(ys[0], ys[1]) << "the X-type's from the front rank, the form's from the rear";
    r.c().world.call(ship->id(), ship_ops::kDestroyed, nullptr);
    r.c().world.call(ship->id(), ship_ops::kFire, nullptr);
    EXPECT_EQ(bullets.take(r.c()), 0);
    // Addressed to the form directly. Its parent's destruction stops the shared firing but does
    // not disarm the form itself.
    r.c().world.call(form->id(), ship_ops::kFire, nullptr);
    EXPECT_EQ(bullets.take(r.c()), 1) << "the form still fires on its own";
}

TEST(XType, ItsFormsMissilesCountAgainstTheXTypeAndBankTheOverflowThereWithoutAText) {
    ShipRig r;
    r.stat("shp_cl", "2");
    r.arm_missiles("0"); // one missile a volley from each, every 87 steps
    obj_ship_base* ship = spawnLocalShip(r.c());
    ASSERT_NE(ship, nullptr);
    obj_xtype_eform* form = form_of(r.c(), *ship);
    ASSERT_NE(form, nullptr);
    r.step(31); // both launchers fire in this step
    // Two launchers with one missile each, both entered on the X-type, so the pair shares one
    // allowance.
    EXPECT_EQ(ship->current_missiles, 2);
    EXPECT_EQ(form->current_missiles, 0);
    // Puts the count above the allowance, so that the launches one interval of 87 steps later bank
    // their damage instead: 20 from each launcher, 40 together.
    ship->current_missiles = ship->missile_allowed + 1;
    r.step(87);
    EXPECT_EQ(ship->missile_overflow_damage, 2 * 20) << "both bank into the X-type, the form without md_x";
    EXPECT_EQ(form->missile_overflow_damage, 0);
    EXPECT_EQ(r.c().world.count(obj_missile_overflow::kTypeName), 1) << "only the X-type's own text";
}

TEST(XType, DestroyedInABossFightItsFormEnds300StepsLaterAndThenTheFightIsLost) {
    test::BossWireRig r(1000, 19, false);
    ASSERT_TRUE(r.ready);
    r.w.stat("shp_cl", "2");
    obj_ship_base* ship = spawnLocalShip(r.c());
    ASSERT_NE(ship, nullptr);
    obj_xtype_eform* form = form_of(r.c(), *ship);
    ASSERT_NE(form, nullptr);
    r.step();
    // Drops the texts sent so far, so the lists below start at the destruction.
    r.forget();
    r.c().world.call(ship->id(), ship_ops::kDestroyed, nullptr);
    // Through step 300 the form flies on and nothing is reported. The single step after it ends
    // the form.
    talk_for(r.w, 300);
    EXPECT_EQ(r.texts(), Texts{}) << "the form still flies";
    EXPECT_EQ(form->destroyed, 0);
    r.step();
    EXPECT_EQ(form->destroyed, 1);
    r.server("Ka#"); // the next data from the server lets the queue go
    // The expected order is one wall module report for each index from 0 up, then the reset of the
    // boss as the last text.
    Texts want;
    for (int a = 0; a < kWallModules; ++a)
        want.push_back("bhv_BMD," + std::to_string(a) + ",beta#");
    want.push_back("sm_resetBoss,beta#");
    EXPECT_EQ(r.texts(want.size()), want);
    // Losing the fight also removes the boss from this client's world.
    EXPECT_EQ(test::boss_of(r.c()), nullptr);
}

TEST(XType, DestroyedOutsideABossFightItsFormsEndOnlyReportsTheLoss) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    r.stat("shp_cl", "2");
    obj_ship_base* ship = spawnLocalShip(r.c());
    ASSERT_NE(ship, nullptr);
    r.step();
    r.c().world.call(ship->id(), ship_ops::kDestroyed, nullptr);
    talk_for(r, 300);
    EXPECT_EQ(without_watchdog(r.texts()), Texts{});
    // The form ends in the first of these steps, and the keep-alive in the thirtieth lets the
    // waiting report go out. Outside a boss fight no wall modules are reported.
    talk_for(r, 30);
    EXPECT_EQ(without_watchdog(r.texts()), Texts{"sm_resetBoss,beta#"});
    // A form that ends while another ship still flies reports nothing.
    ShipWireRig r2;
    ASSERT_TRUE(r2.signed_in);
    r2.stat("shp_cl", "2");
    r2.stat("shp_cl", "0", "alpha");
    obj_ship_base* own = spawnLocalShip(r2.c());
    ASSERT_NE(spawnNetworkShip(r2.c(), "alpha", 0.0), nullptr);
    r2.step();
    r2.c().world.call(own->id(), ship_ops::kDestroyed, nullptr);
    // 331 steps reach past the form's end at step 301 and the keep-alive at step 330, so a report
    // would have been sent by now. An empty list therefore means that there was none.
    talk_for(r2, 331);
    EXPECT_EQ(without_watchdog(r2.texts()), Texts{});
}

TEST(XType, ARespawnWithinThe300StepsStillLosesTheFormWhichComesBackOnlyAtTheNextRespawn) {
    ShipRig r;
    r.stat("shp_cl", "2");
    obj_ship_base* ship = spawnLocalShip(r.c());
    ASSERT_NE(ship, nullptr);
    obj_xtype_eform* form = form_of(r.c(), *ship);
    r.step();
    r.c().world.call(ship->id(), ship_ops::kDestroyed, nullptr);
    r.step(100);
    // Goes to every ship by type name. The form is not destroyed yet, so this respawn leaves it
    // alone and its countdown keeps running.
    r.c().world.call(obj_ship_base::kTypeName, ship_ops::kRespawn);
    EXPECT_EQ(ship->destroyed, 0);
    // 100 + 201 = 301 steps since the destruction, the same step in which the form ends without a
    // respawn.
    r.step(201);
    EXPECT_EQ(form->destroyed, 1);
    // Now the form is down, so the same call brings it back, on the centre lane.
    r.c().world.call(obj_ship_base::kTypeName, ship_ops::kRespawn);
    EXPECT_EQ(form->destroyed, 0);
    EXPECT_EQ(form->x, r.g().center_lane);
}

TEST(GoldShip, FliesTheGoldPictureAsTheStartingShipAndTakesItsShadow) {
    ShipRig r;
    r.stat("shp_cl", "4");
    r.stat("sh_lvl", "2");
    auto* ship = dynamic_cast<obj_ship_a1*>(spawnLocalShip(r.c()));
    // A null here would mean that class 4 was built as some other type than the starting ship's.
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->sprite_index, r.c().assets.sprite("spr_prestige_gold"));
    // The housekeeping falls in the thirty-first step, the one that could replace the picture by
    // that of a skin or level.
    r.step(31); // the housekeeping keeps it
    EXPECT_EQ(ship->sprite_index, r.c().assets.sprite("spr_prestige_gold"));
    const auto* shadow = r.c().world.first_as<obj_ship_shadow>();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->sprite_index, r.c().assets.sprite("spr_prestige_gold_shadow"));
}

TEST(ShipClasses, EachClassKeepsItsPictureAndShadow) {
    struct Case {
        const char* shp_cl;
        const char* picture;
        const char* shadow;
    };
    const Case cases[] = {{"1", "spr_devastator", "spr_devastator_shadow"},
                          {"2", "spr_xtype", "spr_xtype_shadow"}};
    for (const Case& k : cases) {
        ShipRig r;
        r.stat("shp_cl", k.shp_cl);
        // A skin that these classes must ignore, both at the spawn and in the housekeeping.
        r.stat("sh_sk", "3");
        obj_ship_base* ship = spawnLocalShip(r.c());
        ASSERT_NE(ship, nullptr);
        r.step(31);
        EXPECT_EQ(ship->sprite_index, r.c().assets.sprite(k.picture)) << k.shp_cl;
        std::vector<rt::SpriteId> shadows;
        // Gathers all the shadows rather than the first, because the X-type's second form casts
        // one of its own.
        r.c().world.for_each(obj_ship_shadow::kTypeName,
                             [&](rt::Instance& s) { shadows.push_back(s.sprite_index); });
        // Without this check the loop below would pass on an empty list.
        ASSERT_FALSE(shadows.empty());
        for (const rt::SpriteId s : shadows)
            EXPECT_EQ(s, r.c().assets.sprite(k.shadow)) << k.shp_cl << ": the form's shadow too";
    }
}

} // namespace
