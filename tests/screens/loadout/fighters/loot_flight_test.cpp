// The hangar's pictures: loot icons scattering, homing and vanishing at their target, their start at the
// AI fighter or the bottom centre, the cap of 20, and a summoned fighter's fly-in across the view.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/state/globals.h"
#include "screens/loadout/arms/obj_upgrade_confirm_panel.h"
#include "screens/loadout/fighters/loot_flight.h"
#include "support/drone_screen.h"

namespace {

// The world owns the icons: these pointers are good only until a step removes one. Everything made
// under the obj_mass_loot name is listed, including an instance a test created itself.
std::vector<obj_mass_loot*> icons(rt::Context& c) {
    std::vector<obj_mass_loot*> out;
    c.world.for_each(obj_mass_loot::kTypeName,
                     [&](rt::Instance& i) { out.push_back(dynamic_cast<obj_mass_loot*>(&i)); });
    return out;
}

TEST(LootFlight, IconsStartAtTheAiFighterOrTheBottomCentre) {
    for (const bool fighter : {true, false}) {
        test::DroneScreenRig r;
        Globals& g = r.w.g();
        // The start is looked up through the id in network_ship[2]. The fighter here is itself an
        // obj_mass_loot, so it heads the list of icons and is taken out again below before
        // counting.
        if (fighter) g.network_ship[2] = r.c().world.create("obj_mass_loot", 123, 456)->id();
        scr_spawnFighterLoots(r.c(), 2.5, 10, 10, "spr_hud_gold", 0, 2);
        std::vector<obj_mass_loot*> made = icons(r.c());
        if (fighter) made.erase(made.begin());
        ASSERT_EQ(made.size(), 3u) << "a fraction is one more icon";
        for (obj_mass_loot* i : made) {
            EXPECT_DOUBLE_EQ(i->x, fighter ? 123 : g.view_width / 2.0);
            EXPECT_DOUBLE_EQ(i->y, fighter ? 456 : g.view_height);
            EXPECT_DOUBLE_EQ(i->image_xscale, 2);
            EXPECT_DOUBLE_EQ(i->image_yscale, 2);
            EXPECT_DOUBLE_EQ(i->speed(), 8);
            EXPECT_EQ(i->depth, -10);
        }
    }
}

// The count is rounded up, then held between 0 and 20: 0.2 still makes one icon, while 0 and -3
// make none.
TEST(LootFlight, AtMostTwentyIconsFlyAndNoneForNothing) {
    struct Case {
        double count;
        int made;
    } cases[] = {{50, 20}, {20, 20}, {0, 0}, {-3, 0}, {0.2, 1}};
    for (const Case& k : cases) {
        test::DroneScreenRig r;
        scr_spawnFighterLoots(r.c(), k.count, 10, 10, "spr_hud_gold", 0, 1);
        EXPECT_EQ(r.c().world.count(obj_mass_loot::kTypeName), k.made) << k.count;
    }
}

TEST(LootFlight, AnIconScattersTenStepsThenHomesAtThirtyAndVanishesAtItsTarget) {
    test::DroneScreenRig r;
    scr_spawnFighterLoots(r.c(), 1, 0, 0, "spr_hud_gold", 0, 1);
    obj_mass_loot* icon = icons(r.c()).at(0);
    // The id outlives the icon. Once it is removed the pointer dangles, so the loop below asks the
    // world by id.
    const rt::InstanceId id = icon->id();
    // Made between two steps, its 10-step timer counts from the next one.
    r.step(11);
    ASSERT_NE(r.c().world.find(id), nullptr);
    EXPECT_DOUBLE_EQ(icon->speed(), 30);
    // The target is (0, 0), so the distance left is the hypotenuse of the position. At 30 a step,
    // 950 would take 31.67 steps, and the timer holds the whole part, 31.
    const double steps = std::hypot(icon->x, icon->y) / 30;
    EXPECT_EQ(icon->timer_left(obj_mass_loot::kRemoveTimer), static_cast<long long>(steps));
    int flown = 0;
    // The limit of 100 makes an icon that is never removed fail the test instead of hanging it.
    while (r.c().world.find(id) && flown < 100) {
        r.step();
        ++flown;
    }
    EXPECT_NEAR(flown, steps, 1) << "removed at about the target";
}

// The target is the very point where icons start when there is no AI fighter. With no distance
// left when it turns, the whole number of homing steps is 0, and the icon must go at once rather
// than wait on a timer of 0.
TEST(LootFlight, AnIconWithinOneStepOfItsTargetVanishesAtOnce) {
    test::DroneScreenRig r;
    Globals& g = r.w.g();
    scr_spawnFighterLoots(r.c(), 1, g.view_width / 2.0, g.view_height, "spr_hud_gold", 0, 1);
    obj_mass_loot* icon = icons(r.c()).at(0);
    icon->set_speed(0); // it scatters nowhere, so it turns within a step of its target
    r.step(11);
    EXPECT_EQ(r.c().world.count(obj_mass_loot::kTypeName), 0);
}

TEST(FighterFlyIn, ItRisesFromBelowTheViewAndLeavesAboveItInSixteenSteps) {
    test::DroneScreenRig r;
    Globals& g = r.w.g();
    // The flight's length in steps depends on the view's height, so the height is fixed before the
    // fly-in starts. From 928 + 140 = 1068 the fighter has to cover the whole view within 16
    // steps.
    g.view_height = 928;
    start_fighter_fly_in(r.c(), 5);
    auto* fly = r.c().world.first_as<obj_fighter_fly_in>();
    ASSERT_NE(fly, nullptr);
    EXPECT_DOUBLE_EQ(fly->x, g.view_width / 2.0);
    EXPECT_DOUBLE_EQ(fly->y, 928 + 140);
    EXPECT_DOUBLE_EQ(fly->image_index, 5);
    // Zero keeps the picture on the frame chosen by the argument, 5 here, instead of animating
    // through the others.
    EXPECT_DOUBLE_EQ(fly->image_speed, 0);
    EXPECT_DOUBLE_EQ(fly->image_xscale, 2);
    EXPECT_EQ(fly->depth, -30);
    r.step(15);
    ASSERT_TRUE(r.c().world.any(obj_fighter_fly_in::kTypeName));
    r.step();
    EXPECT_FALSE(r.c().world.any(obj_fighter_fly_in::kTypeName));
}

} // namespace
