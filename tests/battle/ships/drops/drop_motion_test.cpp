// How a drop moves: the rise and fall with the loot attraction, the steady fall of a boss module's
// drop, parking between the ranks with the bob, and when it is gone.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "battle/ships/drops/obj_drops.h"
#include "core/state/globals.h"
#include "support/frame_calls.h"
#include "support/ship_rig.h"

namespace {

using test::ShipRig;

// Each test boots a fresh ShipRig, sets the l_f stat, creates a drop and compares it with values
// worked out in the test after a known number of steps. The stat is set before the drop exists
// because the acceleration is already fixed when creation returns. From there the acceleration
// alone decides whether a rising drop turns back and parks or leaves through the top.
TEST(DropMotion, TheAccelerationIsTheLargerLootAttractionOfTheTwoPlayersLessAHalf) {
    struct Case {
        const char* own;
        const char* wingmate; // alpha's l_f
        const char* wingmate_class;
        double acceleration;
    };
    // With no wingmate class alpha's 3 is ignored, so 1 - 0.5 gives 0.5. Naming alpha gives 3 -
    // 0.5 = 2.5 whichever side holds the 3.
    for (const Case k : {Case{"1", "3", "", 0.5}, Case{"1", "3", "alpha", 2.5}, Case{"3", "1", "alpha", 2.5},
                         Case{"0.2", "0", "", -0.3}}) {
        SCOPED_TRACE(std::string(k.own) + " " + k.wingmate + " " + k.wingmate_class);
        ShipRig r;
        r.stat("l_f", k.own);
        r.stat("l_f", k.wingmate, "alpha");
        r.g().wingmate_class = k.wingmate_class;
        auto* drop = r.c().world.create<obj_gold_new>(300, 200);
        ASSERT_NE(drop, nullptr);
        EXPECT_DOUBLE_EQ(drop->acceleration, k.acceleration);
        EXPECT_EQ(drop->vspeed(), -5) << "made rising";
    }
}

TEST(DropMotion, RisesTenStepsThenFallsFasterUntilItParksBetweenTheRanksWithoutTimers) {
    ShipRig r;
    r.stat("l_f", "1");
    auto* drop = r.c().world.create<obj_gold_new>(300, 200);
    ASSERT_NE(drop, nullptr);
    EXPECT_FALSE(drop->timer_armed(0)) << "no blinking";
    EXPECT_FALSE(drop->timer_armed(1)) << "no removal";
    // A model of the motion: the speed grows first, then the park check runs, then the drop moves.
    // It peaks at 177.5 after step 10, passes 710 at step 56 with y = 718, and rests at 720 from
    // step 57. Halves and quarters are exact in a double, so plain equality holds.
    double y = 200, v = -5;
    for (int step = 1; step <= 80; ++step) {
        v += 0.5;
        if (y > 710) {
            y = 710;
            v = 10;
        }
        y += v;
        r.step();
        ASSERT_EQ(drop->y, y) << step;
        if (step <= 10) {
            EXPECT_LE(drop->vspeed(), 0) << "still rising at " << step;
        }
    }
    EXPECT_EQ(drop->y, 720) << "set back to 710 and moved on by 10 each step";
    EXPECT_EQ(drop->blink_count, 0);
    EXPECT_TRUE(drop->alive()) << "a parked drop waits";
}

TEST(DropMotion, ABossModulesDropFallsAtASteadyTen) {
    ShipRig r;
    r.stat("l_f", "4");
    auto* drop = r.c().world.create<obj_prestige_drop>(300, 100);
    // Overrides both the opening rise and the 3.5 that l_f would give.
    drop->slow = 1;
    for (int step = 1; step <= 20; ++step) {
        r.step();
        ASSERT_EQ(drop->y, 100 + 10 * step);
    }
}

TEST(DropMotion, AParkedDropBobs32UnitsOverTwentySteps) {
    ShipRig r;
    r.stat("l_f", "1");
    auto* drop = r.c().world.create<obj_gold_new>(300, 711);
    const rt::SpriteId coin = r.c().assets.sprite("spr_gold_coin");
    for (int parked = 0; parked < 40; ++parked) {
        r.step();
        // Starting at 711 parks the drop on the first step, at the low end of the bob: 720 + 32 =
        // 752. Ten steps later it is drawn at 688, while y itself stays at 720.
        const double bob = std::cos(parked * std::numbers::pi / 10) * 32;
        EXPECT_NEAR(drop->bob(), bob, 1e-9) << parked;
        const test::Calls drawn = test::sprite_calls(r.t.platform().renderer.frame(), coin);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_NEAR(drawn[0]->y, 720 + bob, 1e-9) << parked;
    }
}

TEST(DropMotion, IsGoneBelowTheViewOrWhenItCanNeverFallOnceItsHeightAboveTheView) {
    struct Case {
        const char* l_f;
        double y;
        int steps;
        bool alive;
    };
    ShipRig probe;
    const double below = probe.g().view_height + 1;
    // An l_f of 0.5 leaves no acceleration, so the drop climbs 5 a step: from 100 it is at -45
    // after 29 steps and at -55 after 31, on either side of the limit. With 0.6 it reaches about
    // -143 but survives, because it will fall back.
    for (const Case k :
         {Case{"1", below, 1, false}, Case{"1", below - 2, 1, true}, Case{"0.5", 100, 29, true},
          Case{"0.5", 100, 31, false}, Case{"0.2", 100, 40, false}, Case{"0.6", -40, 30, true}}) {
        SCOPED_TRACE(std::string(k.l_f) + " from " + std::to_string(k.y));
        ShipRig r;
        r.stat("l_f", k.l_f);
        auto* drop = r.c().world.create<obj_gold_new>(300, k.y);
        const rt::InstanceId id = drop->id();
        r.step(k.steps);
        EXPECT_EQ(r.c().world.find(id) != nullptr, k.alive);
    }
}

} // namespace
