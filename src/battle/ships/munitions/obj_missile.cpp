/*
 * Flies a missile from launch to hit or removal. The climb timer starts the ascent by setting
 * accel, and on_step then handles the missing ship, the wrap, the lower bound, the speed-up and
 * the wobble, in that order. on_contact empties the ship's overflow bank into the damage, and
 * on_destroy gives the live place back. The test missile shares only the munition base and ends at
 * its first contact.
 */
#include "battle/ships/munitions/obj_missile.h"

#include <cmath>
#include <numbers>

#include "battle/ships/munitions/missile_rules.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/common/utilities.h"
#include "core/state/globals.h"

namespace {

constexpr const char* kPrestigeRunStart = "obj_prestige_begin";
constexpr const char* kCheckpointScreen = "obj_checkpoint_transition";
constexpr double kWobbleStep = std::numbers::pi / 5;

obj_ship_base* owner_ship(rt::Context& c, const obj_munition_base& m) {
    return ship_from_class(c, m._owner);
}

} // namespace

void obj_missile::on_create(rt::Context& c) {
    obj_munition_base::on_create(c);
    missile_sprite = c.assets.sprite("spr_missiles");
    sprite_index = missile_sprite; // its box
}

void obj_missile::on_timer(rt::Context& c, int timer) {
    if (timer == kClimbTimer) {
        set_motion(90, 1);
        accel = 1;
    } else if (timer == kRemoveTimer) {
        c.world.destroy(this); // off when a missile is made; a maker may arm it
    }
}

void obj_missile::on_step(rt::Context& c) {
    using namespace missile_rules;
    // Looked up each step, and before the wrap, which needs the ship's x.
    const obj_ship_base* ship = owner_ship(c, *this);
    if (!ship) {
        c.world.destroy(this);
        return;
    }
    if (y < kWrapAbove) {
        if (no_wrap != 0 || c.world.any(kPrestigeRunStart) || c.world.any(kCheckpointScreen)) {
            c.world.destroy(this);
            return;
        }
        // 30 below the view is still inside the 200 allowed by the next test, so a wrapped missile
        // is not removed at once.
        y = c.g->view_height + kWrapBelow;
        x = ship->x + original_x;
    }
    if (y > c.g->view_height + kBelowView) {
        c.world.destroy(this);
        return;
    }
    // Up is negative: from -1 at the turn, 19 steps of 2 bring vspeed to -39. accel then stays at
    // 20, which ends the gain but keeps the wobble going.
    if (accel >= 1 && accel < kLastAccel) {
        ++accel;
        set_vspeed(vspeed() - kClimbGain);
    }
    if (accel != 0) {
        // A tenth of a turn a step, so the sideways moves cancel out every ten steps and the
        // missile does not drift.
        wobble_phase += kWobbleStep;
        x += kWobble * std::sin(wobble_phase);
    }
}

void obj_missile::on_contact(rt::Context& c, rt::Instance& other) {
    obj_ship_base* ship = owner_ship(c, *this);
    if (!ship) return;
    if (ship->missile_overflow_damage > 0) {
        _damage += ship->missile_overflow_damage;
        // Emptied before the hit, so the banked damage is dealt by one missile only.
        ship->missile_overflow_damage = 0;
    }
    obj_shot_base::on_contact(c, other);
}

void obj_missile::on_draw(rt::Context& c) {
    const double scale = critical != 0 ? kCriticalScale : 1;
    c.draw.sprite_ext(missile_sprite, image_index, x, y, scale, scale, 0, rt::c_white, 1);
}

void obj_missile::on_destroy(rt::Context& c) {
    // Goes by the id recorded at launch, not by _owner, so the place returns to the ship that was
    // charged for it.
    auto* ship = c.world.find_as<obj_ship_base>(counted_ship);
    if (ship && ship->current_missiles > 0) ship->current_missiles -= 1;
    counted_ship = 0;
}

void obj_test_missile::on_create(rt::Context& c) {
    obj_munition_base::on_create(c);
    sprite_index = c.assets.sprite("spr_test_missile");
    set_motion(270, kStartSpeed);
}

void obj_test_missile::on_step(rt::Context& c) {
    // From 15 downward, 28 steps of 2 reach 41 upward: at 39 the test still passes once more.
    if (-vspeed() < kTopSpeed) set_vspeed(vspeed() - kGain);
    obj_munition_base::on_step(c);
}

void obj_test_missile::on_contact(rt::Context& c, rt::Instance& other) {
    if (sounded == 0) {
        sounded = 1;
        play_sound_jitter(c, c.assets.sound("snd_test_missile_hit"), 0.25);
    }
    hit(c, other);
    c.world.destroy(this);
}
