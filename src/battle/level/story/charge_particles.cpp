/*
 * Drives three kinds of spark that share one scheme: pick a diagonal once, then each step count
 * on, work out the distance r by a cubic ease and call place to turn it into a position. Ticks
 * must be raised before place, which adds the drop only from the first step on. Alpha or scale
 * follows from the same r, so look and distance stay together.
 */
#include "battle/level/story/charge_particles.h"

#include <algorithm>

#include "core/common/easing.h"
#include "core/state/globals.h"
#include "runtime/geometry.h"
#include "ui/ui_look.h"

namespace {

constexpr const char* kDsSprite = "spr_ds_charge_particle";
constexpr const char* kCoreSprite = "spr_core_charge_particle";
constexpr const char* kBossSprite = "spr_boss_charge_particle";

// A sign that starts at -1 and turns +1 when a draw from 0 to 100 is even.
double random_sign(rt::Context& c) {
    // Of the 101 possible draws 51 are even, so +1 comes up slightly more often than -1.
    return c.random.irandom(100) % 2 == 0 ? 1 : -1;
}

} // namespace

void ChargeParticle::pick_diagonal(rt::Context& c) {
    angle = static_cast<double>(c.random.irandom(360)) - 180;
    sign_x = random_sign(c);
    sign_y = random_sign(c);
}

void ChargeParticle::place(double cx, double cy) {
    x = cx + sign_x * rt::lengthdir_x(r, angle);
    y = cy + sign_y * rt::lengthdir_y(r, angle) + (ticks > 0 ? kDrop : 0);
}

void obj_ds_charge_particle::on_create(rt::Context& c) {
    sprite_index = c.assets.sprite(kDsSprite);
    image_speed = 0;
    pick_diagonal(c);
    r = kStart;
    // The creation point serves as the centre; it is passed by value, so overwriting x does not
    // disturb it.
    place(x, y);
}

void obj_ds_charge_particle::on_step(rt::Context& c) {
    ++ticks;
    r = scr_CubeEaseIn(ticks, kStart, -kStart, kLife);
    // If the station is gone the spark keeps its last position but still fades in, shrinks and
    // ends on time.
    if (const rt::Instance* station = c.world.find(source)) place(station->x, station->y);
    // At r 150 both alpha and scale are 0.5; at r 0 the spark is opaque and has shrunk to nothing.
    image_alpha = 1 - r / kStart;
    image_xscale = image_yscale = r / kStart;
    if (ticks >= kLife) c.world.destroy(this);
}

void obj_ds_charge_particle::on_draw(rt::Context& c) {
    c.draw.sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, 0, rt::c_white, image_alpha);
}

void obj_core_charge_particle::on_create(rt::Context& c) {
    sprite_index = c.assets.sprite(kCoreSprite);
    image_speed = 0;
    image_index = static_cast<double>(c.random.irandom(kFrames - 1));
    pick_diagonal(c);
    r = 0;
    place(ui::view_width(c) / 2, c.g->view_height / 2);
}

void obj_core_charge_particle::on_step(rt::Context& c) {
    ++ticks;
    --counter;
    if (counter < 0) {
        c.world.destroy(this);
        return;
    }
    // The ease is fed the falling counter, so it runs backwards: r grows from near 0 to 300 as the
    // counter reaches 0, and the next step destroys the spark.
    r = scr_CubeEaseIn(counter, kReach, -kReach, kLife);
    place(ui::view_width(c) / 2, c.g->view_height / 2);
    image_alpha = 1 - r / kReach;
}

void obj_core_charge_particle::on_draw(rt::Context& c) {
    c.draw.sprite_ext(sprite_index, image_index, x, y, 1, 1, 0, rt::c_white, image_alpha);
}

void obj_boss_charge_particle::on_create(rt::Context& c) {
    sprite_index = c.assets.sprite(kBossSprite);
    image_speed = 0;
}

void obj_boss_charge_particle::on_operation(rt::Context& c, int op, rt::Instance*) {
    // The diagonal waits for this operation rather than on_create, because placing needs
    // target_object to be set.
    if (op != kStartOp) return;
    pick_diagonal(c);
    r = kStart;
    if (const rt::Instance* target = c.world.find(target_object)) place(target->x, target->y);
}

void obj_boss_charge_particle::on_step(rt::Context& c) {
    ++ticks;
    r = scr_CubeEaseIn(ticks, kReach, -kReach, kLife);
    if (const rt::Instance* target = c.world.find(target_object)) place(target->x, target->y);
    // The scale runs from 0.5 at r 100 through 1 at r 50 to 1.5 at the centre.
    image_xscale = image_yscale = 0.5 + (kReach - r) / kReach;
    if (ticks >= kLife) c.world.destroy(this);
}
