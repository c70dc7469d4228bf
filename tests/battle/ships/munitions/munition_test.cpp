// Bullets and beam segments: how they fly, where they end, how they meet enemies and how they look.
#include <gtest/gtest.h>

#include "battle/ships/munitions/obj_beam.h"
#include "battle/ships/munitions/obj_shot.h"
#include "core/state/globals.h"
#include "platform/headless/headless_platform.h"
#include "support/frame_calls.h"
#include "support/ship_rig.h"

namespace {

using test::ShipRig;

// Makes a munition of type T in the rig's world, gives it the named sprite and sends it along
// direction 90, which is up the screen: a positive speed lowers y by that much each step, a
// negative one raises it. The world owns the result, so a test that outlives the munition must
// hold its id, not the pointer.
template <class T> T* fire(ShipRig& r, const char* sprite, double x, double y, double speed) {
    auto* m = r.c().world.create<T>(x, y);
    m->sprite_index = r.c().assets.sprite(sprite);
    m->set_motion(90, speed);
    return m;
}

TEST(Munitions, FlyUpAndEndOutsideTheField) {
    struct Case {
        double y, speed;
        int steps_alive; // steps after which it still exists
    };
    // Traced: 660 - 40 x 16 = 20 is still inside, and two more steps give -60. 100 - 90 = 10 is
    // inside, then -170 is not. The last is looked at before its first step and is gone by 1180.
    const Case cases[] = {{660, 40, 16}, {100, 90, 1}, {1100, -40, 0}}; // the last starts too low and falls
    for (const Case& k : cases) {
        ShipRig r;
        obj_shot* shot = fire<obj_shot>(r, "spr_shots", 300, k.y, k.speed);
        // Taken while the munition exists, because the pointer must not be read once the world has
        // removed it. The lookup by id then gives null.
        const rt::InstanceId id = shot->id();
        r.step(k.steps_alive);
        ASSERT_NE(r.c().world.find(id), nullptr) << k.y;
        EXPECT_EQ(shot->y, k.y - k.speed * k.steps_alive);
        r.step(2);
        EXPECT_EQ(r.c().world.find(id), nullptr) << k.y;
    }
}

TEST(Munitions, ABulletEndsAtItsFirstEnemyAndABeamSegmentFliesOn) {
    ShipRig r;
    // The enemies stand in separate columns, 300 and 500, so each munition can meet just its own
    // target.
    auto* shot_target = test::make_enemy(r.c(), 300, 400, 100);
    auto* beam_target = test::make_enemy(r.c(), 500, 400, 100);
    obj_shot* shot = fire<obj_shot>(r, "spr_shots", 300, 480, 40);
    obj_beam* beam = fire<obj_beam>(r, "spr_beams", 500, 560, 90);
    // With a damage of 1 against 100 hit points, the points lost equal the number of hits.
    shot->_damage = 1;
    beam->_damage = 1;
    const rt::InstanceId shot_id = shot->id(), beam_id = beam->id();
    r.step();
    EXPECT_EQ(r.c().world.find(shot_id), nullptr);
    ASSERT_NE(r.c().world.find(beam_id), nullptr);
    // The segment goes 560, 470, 380, 290 over the three steps, so it crosses the enemy at 400 and
    // ends above it.
    r.step(2);
    EXPECT_NE(r.c().world.find(beam_id), nullptr) << "past the enemy";
    EXPECT_EQ(r.c().world.count(test::test_enemy::kTypeName), 2);
    // The segment touched its enemy over several steps and hurt it once.
    EXPECT_EQ(shot_target->_hp, 99);
    EXPECT_EQ(beam_target->_hp, 99);
}

TEST(Munitions, CriticalsAreDrawnLargerWithTheSameBox) {
    for (const double critical : {0.0, 1.0, 3.0}) {
        ShipRig r;
        r.g().beam_frame = 1;
        // Speed 0 keeps both munitions in place for the one step that draws them.
        obj_shot* shot = fire<obj_shot>(r, "spr_shots", 200, 500, 0);
        shot->shot_sprite = shot->sprite_index;
        shot->image_index = 5;
        shot->critical = critical;
        obj_beam* beam = fire<obj_beam>(r, "spr_beams", 400, 500, 0);
        beam->beam_index = 6;
        beam->critical = critical;
        // Measured before the drawing step, so that a scale left behind on the instance by drawing
        // would show up as a wider box afterwards.
        const rt::Area box = shot->box(r.c().assets);
        r.step();
        const auto& frame = r.t.platform().renderer.frame();
        const auto bullets = test::sprite_calls(frame, shot->sprite_index);
        const auto segments = test::sprite_calls(frame, beam->sprite_index);
        ASSERT_EQ(bullets.size(), 1u);
        ASSERT_EQ(segments.size(), 1u);
        // The level itself does not matter, just whether it is zero: 3.0 is drawn at twice the
        // size, like 1.0. A beam segment grows in width alone and its yscale stays 1.
        const double big = critical != 0 ? 2 : 1;
        EXPECT_EQ(bullets[0]->frame, 5);
        EXPECT_EQ(bullets[0]->xscale, big);
        EXPECT_EQ(bullets[0]->yscale, big);
        EXPECT_EQ(segments[0]->frame, 7) << "its base plus the shared beam frame";
        EXPECT_EQ(segments[0]->xscale, big);
        EXPECT_EQ(segments[0]->yscale, 1);
        const rt::Area after = shot->box(r.c().assets);
        EXPECT_EQ(after.right - after.left, box.right - box.left);
    }
}

} // namespace
