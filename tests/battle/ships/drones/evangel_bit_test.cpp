// The evangel's swarm: a bit for every kill up to 14, each living 300 steps; the bits on every evangel
// of the game; their lane moves, fire and auto-fire with the evangel; their launcher against the
// evangel's count and bank; the appear animation as drawn; the owner's drones on every bit; and the
// list that always names the live bits, whatever ends them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ships/drones/evangel_bit_rules.h"
#include "battle/ships/drones/obj_drone.h"
#include "battle/ships/drones/obj_evangel_bit.h"
#include "battle/ships/munitions/obj_missile.h"
#include "battle/ships/munitions/obj_shot.h"
#include "battle/ships/obj_evangel.h"
#include "battle/ships/texts/obj_pulsing_texts.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "support/evangel_swarm.h"
#include "support/frame_calls.h"
#include "support/ship_rig.h"

namespace {

using test::ShipRig;

// Counts the bits in the world, not the entries of an evangel's list, so that the tests can
// compare the two and notice a bit that outlives its entry.
int bit_count(rt::Context& c) {
    return c.world.count(obj_evangel_bit::kTypeName);
}

TEST(EvangelBits, FifteenKillsGiveFourteenBitsAndTheOldestEndsThreeHundredStepsAfterTheFirstKill) {
    ShipRig r;
    obj_evangel* evangel = test::fly_evangel(r.c(), "setup");
    ASSERT_NE(evangel, nullptr);
    test::kill_one(r);
    ASSERT_EQ(evangel->bits.size(), 1u);
    const rt::InstanceId first = evangel->bits.front();
    // The step number is kept because the life is measured from the first kill, whatever steps the
    // later kills are spread over.
    const long long first_made = r.c().step_number();
    r.step(10); // the second bit ends ten steps after the first
    // With the first kill this makes fifteen, one more than the cap.
    for (int k = 1; k < 15; ++k)
        test::kill_one(r);
    EXPECT_EQ(evangel->bits.size(), 14u);
    EXPECT_EQ(bit_count(r.c()), 14);
    // The kill beyond the cap adds nothing; it does not push out the oldest bit to make room.
    EXPECT_EQ(evangel->bits.front(), first);

    // The bit must still be there 299 steps after it was made and gone one step later, which pins
    // both sides of the limit.
    while (r.c().step_number() < first_made + 299)
        r.step();
    EXPECT_NE(r.c().world.find(first), nullptr);
    r.step();
    EXPECT_EQ(r.c().world.find(first), nullptr);
    ASSERT_EQ(evangel->bits.size(), 13u);
    EXPECT_NE(evangel->bits.front(), first);
    // The ended bit has freed a place, so the next kill fills the swarm again.
    test::kill_one(r);
    EXPECT_EQ(evangel->bits.size(), 14u);
    EXPECT_EQ(bit_count(r.c()), 14);
}

TEST(EvangelBits, EveryKillGivesABitToEveryEvangelOfTheGame) {
    ShipRig r;
    obj_evangel* own = test::fly_evangel(r.c(), "setup");
    obj_evangel* partner = test::fly_evangel(r.c(), "alpha");
    ASSERT_TRUE(own && partner);
    for (int k = 0; k < 3; ++k)
        test::kill_one(r);
    EXPECT_EQ(own->bits.size(), 3u);
    EXPECT_EQ(partner->bits.size(), 3u);
    // A partner's bits must carry the partner's name and ship id, not those of the local player,
    // although the same kills made both swarms.
    for (obj_evangel_bit* bit : test::bits_of(r.c(), *partner)) {
        EXPECT_EQ(bit->_owner, "alpha");
        EXPECT_EQ(bit->_parent_ship, partner->id());
    }
}

TEST(EvangelBits, ShotDownTheEvangelLosesItsBitsAndGainsThemAgainFromTheNextKill) {
    ShipRig r;
    obj_evangel* evangel = test::fly_evangel(r.c(), "setup");
    ASSERT_NE(evangel, nullptr);
    for (int k = 0; k < 16; ++k)
        test::kill_one(r);
    ASSERT_EQ(evangel->bits.size(), 14u);
    r.c().world.call(evangel->id(), ship_ops::kDestroyed);
    // The list is emptied inside the destroyed call itself, while the count of instances is only
    // checked after a step.
    EXPECT_TRUE(evangel->bits.empty());
    r.step();
    EXPECT_EQ(bit_count(r.c()), 0);
    r.c().world.call(evangel->id(), ship_ops::kRespawn);
    test::kill_one(r);
    EXPECT_EQ(evangel->bits.size(), 1u);
    // Destroying the evangel's instance, unlike shooting it down, is checked with no step in
    // between: its bits must go in the same call.
    r.c().world.destroy(evangel);
    EXPECT_EQ(bit_count(r.c()), 0);
}

TEST(EvangelBits, BitsGlideWithTheEvangelsLaneMoveSixteenUnitsAStep) {
    ShipRig r;
    obj_evangel* evangel = test::evangel_swarm(r.c(), "setup", 3);
    ASSERT_NE(evangel, nullptr);
    const std::vector<obj_evangel_bit*> bits = test::bits_of(r.c(), *evangel);
    ASSERT_EQ(bits.size(), 3u);
    const double centre = r.g().center_lane;
    r.c().world.call(evangel->id(), ship_ops::kLaneLeft);
    for (int s = 1; s <= 8; ++s) {
        r.step();
        for (const obj_evangel_bit* bit : bits) {
            // Eight steps of 16 units cover the 128 units between the centre and left lanes.
            // Comparing with the evangel's x as well shows that the bits move in the same step and
            // do not trail one behind.
            EXPECT_EQ(bit->x, centre - 16 * s) << "step " << s;
            EXPECT_EQ(bit->x, evangel->x) << "step " << s;
        }
    }
    // Further steps must not carry the bits past the lane.
    r.step(5);
    for (const obj_evangel_bit* bit : bits)
        EXPECT_EQ(bit->x, r.g().left_lane);
}

TEST(EvangelBits, BitsFireOnceWithEveryShotOfTheEvangelAndBesidesEveryThreeStepsUnderAutoFire) {
    struct Case {
        const char* a_f;
        int steps;
        int shots; // the evangel's one bullet a fire, and three bits
    };
    // Without auto-fire: one fire order, one bullet of the evangel and one of each bit. Under
    // auto-fire every 3 steps, in 30 steps: ten of the evangel's, each bit ten with it and ten of its own.
    const Case cases[] = {{"0", 1, 4}, {"1", 30, 10 + 3 * 20}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string("a_f ") + k.a_f);
        ShipRig r;
        r.stat("a_f", k.a_f, "alpha");
        obj_evangel* evangel = test::evangel_swarm(r.c(), "alpha", 3);
        ASSERT_NE(evangel, nullptr);
        // The first take sets the baseline, so shots made while the swarm was growing are not
        // counted.
        test::NewInstances shots(obj_shot::kTypeName);
        (void)shots.take(r.c());
        // The fire order is given by hand only without auto-fire; under auto-fire the evangel
        // fires by itself, and an extra order would add shots to the total.
        if (k.a_f == std::string("0")) r.c().world.call(evangel->id(), ship_ops::kFire);
        // Shots made within the fire call are taken before the first step, and later ones are
        // added step by step.
        int made = shots.take(r.c());
        for (int s = 0; s < k.steps; ++s) {
            r.step();
            made += shots.take(r.c()); // before they leave the view
        }
        EXPECT_EQ(made, k.shots);
    }
}

TEST(EvangelBits, ADestroyedEvangelStillGainsBitsWhoseShotsLeaveWhereTheyDriftWithTheMainShipsCritical) {
    ShipRig r;
    obj_evangel* evangel = test::fly_evangel(r.c(), "alpha");
    ASSERT_NE(evangel, nullptr);
    r.c().world.call(evangel->id(), ship_ops::kDestroyed);
    test::grow_swarms(r.c(), 2, 1);
    ASSERT_EQ(evangel->bits.size(), 2u);
    test::NewInstances shots(obj_shot::kTypeName);
    (void)shots.take(r.c());
    // The shots take the critical level of the owner's main ship, whatever the bits rolled.
    evangel->_critical = 2;
    // The bits' own level is set to 0 and the ship's to 2, so a shot that took its level from the
    // bit would show.
    for (obj_evangel_bit* bit : test::bits_of(r.c(), *evangel))
        bit->_critical = 0;
    r.c().world.call(evangel->id(), ship_ops::kFire);
    // Two shots for two bits: the destroyed evangel fires none of its own.
    EXPECT_EQ(shots.take(r.c()), 2);
    // Each shot leaves from its bit where it drifts.
    std::vector<double> from, expected;
    r.c().world.for_each(obj_shot::kTypeName, [&](rt::Instance& i) {
        from.push_back(i.x);
        EXPECT_EQ(static_cast<obj_shot&>(i).critical, 2);
    });
    for (const obj_evangel_bit* bit : test::bits_of(r.c(), *evangel))
        expected.push_back(bit->x + bit->x_drift);
    // The vectors are compared in order, so this also relies on the bits firing in list order and
    // the world visiting shots in the order they were made.
    EXPECT_EQ(from, expected);
}

TEST(EvangelBits, ALaunchTestsTheEvangelsLimitAndBanksWithoutATextWhenFull) {
    struct Case {
        int in_flight; // the evangel's live count before the bit's launch
        int missiles_made;
        double banked;
    };
    // Damage (m_lvl 1 + 1) x m_dmg 10 = 20, without md_x 2.
    const Case cases[] = {{50, 1, 0}, {51, 0, 20}};
    // The two cases stand on either side of the limit: at 50 in flight the bit still launches, at
    // 51 the missile's 20 damage goes to the evangel's bank.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.in_flight);
        ShipRig r;
        r.arm_missiles("0");
        obj_evangel* evangel = test::fly_evangel(r.c(), "setup");
        ASSERT_NE(evangel, nullptr);
        r.step(31); // the evangel's own first volley, 87 steps before its next
        // The first volley and its overflow texts are cleared away before the bit exists, so the
        // missiles and texts counted below can only come from its launch. This has to precede
        // setting current_missiles, since the end of a counted missile lowers that count.
        r.c().world.destroy_all<obj_missile>();
        r.c().world.destroy_all<obj_missile_overflow>();
        r.step();
        test::grow_swarms(r.c(), 1);
        const std::vector<obj_evangel_bit*> bits = test::bits_of(r.c(), *evangel);
        ASSERT_EQ(bits.size(), 1u);
        // The count is set by hand, without real missiles behind it, to put the evangel exactly at
        // or over its limit.
        evangel->current_missiles = k.in_flight;
        evangel->missile_overflow_damage = 0;
        // Made between two steps, the bit's launcher fires in the 31st step after.
        r.step(obj_evangel_bit::kLaunchFirstSteps + 1);
        const std::vector<obj_missile*> made = test::missiles_in_flight(r.c());
        ASSERT_EQ(static_cast<int>(made.size()), k.missiles_made);
        EXPECT_EQ(evangel->missile_overflow_damage, k.banked);
        EXPECT_EQ(r.c().world.count(obj_missile_overflow::kTypeName), 0);
        if (made.empty()) continue;
        EXPECT_EQ(evangel->current_missiles, k.in_flight + 1);
        EXPECT_EQ(made[0]->_damage, 20);
        // The bit launches the missile, but the evangel is the ship it counts against. Destroying
        // it therefore brings the evangel's count back from in_flight + 1 to in_flight.
        EXPECT_EQ(made[0]->counted_ship, evangel->id());
        EXPECT_EQ(made[0]->x, bits[0]->x);
        r.c().world.destroy(made[0]);
        EXPECT_EQ(evangel->current_missiles, k.in_flight);
    }
}

TEST(EvangelBits, ANewBitFlashesInWithADiscAndALineThenShowsItsPicture) {
    using namespace evangel_bit_rules;
    ShipRig r;
    obj_evangel* evangel = test::fly_evangel(r.c(), "setup");
    ASSERT_NE(evangel, nullptr);
    r.step(12);
    test::grow_swarms(r.c(), 1);
    const std::vector<obj_evangel_bit*> bits = test::bits_of(r.c(), *evangel);
    ASSERT_EQ(bits.size(), 1u);
    const obj_evangel_bit& bit = *bits[0];
    const rt::SpriteId picture = r.c().assets.sprite(obj_evangel_bit::kSprite);
    const double width = r.g().view_width;
    for (int s = 1; s <= 50; ++s) {
        SCOPED_TRACE("step " + std::to_string(s));
        r.step();
        const auto& frame = r.t.platform().renderer.frame();
        // Discs and lines are picked by kind alone, so anything else in the scene that drew a
        // circle or a line would break the counts below.
        const test::Calls discs = test::calls_of_kind(frame, platform::DrawCall::Kind::Circle);
        const test::Calls lines = test::calls_of_kind(frame, platform::DrawCall::Kind::Line);
        const test::Calls sprites = test::sprite_calls(frame, picture);
        // The animation value runs from 45 in step 1 down to 1 in step 45. The disc follows its
        // square: 10 + 50 = 60 at first, and just above 10 at the end.
        const double a = 46 - s;
        if (s <= 45) {
            ASSERT_EQ(discs.size(), 1u);
            EXPECT_EQ(discs[0]->x, bit.x);
            EXPECT_EQ(discs[0]->y, bit.y);
            EXPECT_DOUBLE_EQ(discs[0]->x2, 10 + 50 * (a / 45) * (a / 45));
            EXPECT_EQ(discs[0]->color, rt::c_white);
            EXPECT_FALSE(discs[0]->outline);
            EXPECT_TRUE(sprites.empty());
        } else {
            EXPECT_TRUE(discs.empty());
            ASSERT_EQ(sprites.size(), 1u);
            // The picture is drawn with the drift added, while the disc before it stays on the
            // bit's plain x.
            EXPECT_EQ(sprites[0]->x, bit.x + bit.x_drift);
            EXPECT_EQ(sprites[0]->y, bit.y);
        }
        if (s <= 15) {
            ASSERT_EQ(lines.size(), 1u);
            // The line spans the full view in step 1, where a is 45, and shrinks evenly to a
            // fifteenth of it in step 15, where a is 31. At a = 30 its length would be 0, and it
            // is no longer drawn.
            const double length = width * (a - 30) / 15;
            EXPECT_DOUBLE_EQ(lines[0]->x2 - lines[0]->x, length);
            EXPECT_DOUBLE_EQ((lines[0]->x + lines[0]->x2) / 2, width / 2);
            EXPECT_EQ(lines[0]->y, bit.y);
            EXPECT_EQ(lines[0]->xscale, 4);
        } else {
            EXPECT_TRUE(lines.empty());
        }
    }
}

TEST(EvangelBits, EachBitBringsTheOwnersDronesWhichStayOnTheCentreLaneAndEndWithIt) {
    ShipRig r;
    for (const char* slot : {"d_type0", "d_type1", "d_type2"})
        r.stat(slot, "4", "alpha");
    obj_evangel* evangel = test::evangel_swarm(r.c(), "alpha", 0, 1);
    ASSERT_NE(evangel, nullptr);
    test::grow_swarms(r.c(), 2, 90);
    const std::vector<obj_evangel_bit*> bits = test::bits_of(r.c(), *evangel);
    ASSERT_EQ(bits.size(), 2u);
    std::vector<rt::InstanceId> bit_drones;
    for (const obj_evangel_bit* bit : bits) {
        // The bits are on the left lane and their drones are expected on the centre one, so a
        // drone that simply took its bit's place would fail.
        EXPECT_EQ(bit->x, r.g().left_lane);
        int drones = 0;
        r.c().world.for_each(obj_drone::kTypeName, [&](rt::Instance& i) {
            const auto& drone = static_cast<obj_drone&>(i);
            // A drone's my_ship names the bit that brought it, which separates these drones from
            // the three that belong to the evangel.
            if (drone.my_ship != bit->id()) return;
            ++drones;
            bit_drones.push_back(drone.id());
            EXPECT_EQ(drone.x, r.g().center_lane);
        });
        EXPECT_EQ(drones, 3);
    }
    // A bit lives 300 steps, so both have ended by now whenever they were made.
    r.step(300);
    EXPECT_EQ(bit_count(r.c()), 0);
    for (const rt::InstanceId drone : bit_drones)
        EXPECT_EQ(r.c().world.find(drone), nullptr);
    EXPECT_EQ(r.c().world.count(obj_drone::kTypeName), 3); // the evangel's own
}

TEST(EvangelBits, ABitEndedEarlyTakesOnlyItsOwnEntryAndTheCapCountsLiveBits) {
    ShipRig r;
    obj_evangel* evangel = test::fly_evangel(r.c(), "setup");
    ASSERT_NE(evangel, nullptr);
    std::vector<rt::InstanceId> made;
    for (int k = 0; k < 14; ++k) {
        test::kill_one(r);
        // New bits join at the back of the list, so made holds the ids from oldest to newest.
        made.push_back(evangel->bits.back());
    }
    // Two bits removed early, as a prestige run removes them, and one that lost its gun, which ends
    // itself at its next step.
    r.c().world.destroy(r.c().world.find(made[1]));
    r.c().world.destroy(r.c().world.find(made[5]));
    const auto* gunless = r.c().world.find_as<obj_evangel_bit>(made[9]);
    ASSERT_NE(gunless, nullptr);
    r.c().world.destroy(r.c().world.find(gunless->_arms_pkg));
    // Only the two destroyed bits have left the list, 14 - 2 = 12; the one without its gun keeps
    // its entry until it ends itself in the next step.
    EXPECT_EQ(evangel->bits.size(), 12u);
    r.step();
    EXPECT_EQ(r.c().world.find(made[9]), nullptr);
    EXPECT_EQ(evangel->bits.size(), 11u);
    for (int k = 0; k < 3; ++k)
        test::kill_one(r);
    // Eleven live bits leave room for three more. A cap that counted every bit ever made would
    // refuse these kills.
    EXPECT_EQ(evangel->bits.size(), 14u);
    EXPECT_EQ(bit_count(r.c()), 14);
    // Each later bit still lives its full 300 steps: the first bit's end takes only its own entry.
    const rt::InstanceId third = made[2];
    while (r.c().world.find(made[0]))
        r.step();
    EXPECT_EQ(evangel->bits.size(), 13u);
    // The second bit was removed early, so the third is now the oldest. Had an early end dropped
    // the front entry instead of its own, the list would name the wrong bits here.
    EXPECT_EQ(evangel->bits.front(), third);
    EXPECT_NE(r.c().world.find(third), nullptr);
    for (const rt::InstanceId bit : evangel->bits)
        EXPECT_NE(r.c().world.find(bit), nullptr);
}

} // namespace
