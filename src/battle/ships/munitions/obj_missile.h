// A missile, and the test missile.
//
// A missile drops back from its ship, turns and climbs, speeding up for 19 steps, with a sideways
// wobble, and wraps from the top of the view to just below its bottom (at its ship's x plus its own
// offset) until it meets an enemy. It is removed instead at the top when it may not wrap (the
// devastator's volley, a prestige run starting, the checkpoint showing), below the field, and as soon
// as its ship is gone. The missile that hits takes its ship's overflow bank with it. A missile that
// raised its ship's live count (`counted_ship`) lowers it again when it ends; the others never touch
// it, so the count cannot fall below the missiles really in flight.
#pragma once

#include "battle/ships/munitions/obj_shot_base.h"

class obj_missile : public obj_shot_base {
public:
    static constexpr const char* kTypeName = "obj_missile";
    static constexpr int kClimbTimer = 0;
    static constexpr int kRemoveTimer = 1;
    static constexpr double kCriticalScale = 2;

    rt::SpriteId missile_sprite = rt::kNone; // the missile sheet unless the maker gives its own
    double original_x = 0;                   // offset from its ship's x where it wraps in again
    int no_wrap = 0;
    int accel = 0;                   // 0 until the climb, then 1 to 20
    double wobble_phase = 0;         // radians
    rt::InstanceId counted_ship = 0; // the ship whose live count this missile raised

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_contact(rt::Context& c, rt::Instance& other) override;
    void on_draw(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
};

// A straight-up test shot: leaves downward at 15 a step, turns and speeds up to 41 upward; its first
// hit plays its sound.
class obj_test_missile : public obj_munition_base {
public:
    static constexpr const char* kTypeName = "obj_test_missile";
    static constexpr double kStartSpeed = 15;
    static constexpr double kTopSpeed = 40;
    static constexpr double kGain = 2;

    int sounded = 0;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_contact(rt::Context& c, rt::Instance& other) override;
};
