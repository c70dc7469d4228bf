/*
 * Moves the station to its resting place, feeds its charge, and grows and paints the blast from
 * the step and draw callbacks. fire_gamma_blast joins the two types by reading the station's
 * position at the moment of firing, so the blast stays put if the station moves afterwards.
 */
#include "battle/level/story/obj_battle_station.h"

#include <algorithm>

#include "battle/level/story/charge_particles.h"
#include "core/common/easing.h"
#include "core/common/utilities.h"
#include "ui/ui_look.h"

namespace {

constexpr const char* kStationSprite = "spr_battle_station";
constexpr const char* kBlastSound = "snd_gamma_blast";

} // namespace

void obj_battle_station::on_create(rt::Context& c) {
    sprite_index = c.assets.sprite(kStationSprite);
    image_speed = 0.25;
}

void obj_battle_station::on_step(rt::Context& c) {
    y = kRestY;
    // At a fixed view width the slide takes 67 steps from view width + 132 and ends at view width
    // - 203, because the last step passes the limit by 3.
    if (x > ui::view_width(c) - kRestInset) x -= kSlide;
    if (active != 1) return;
    if (auto* spark = c.world.create<obj_ds_charge_particle>(x, y)) spark->source = id();
}

void obj_ds_gamma_blast::on_create(rt::Context& c) {
    play_sound(c, c.assets.sound(kBlastSound));
}

void obj_ds_gamma_blast::on_step(rt::Context&) {
    ++ticks;
    // The cap holds the half-width at 2000 while ticks keeps counting.
    distance = std::min(kReach, scr_CubeEaseIn(ticks, 0, kReach, kGrowSteps));
}

void obj_ds_gamma_blast::on_draw(rt::Context& c) {
    c.draw.set_color(rt::c_white);
    c.draw.set_alpha(1);
    c.draw.ellipse(x - distance, y - distance / 2, x + distance, y + distance / 2, false);
}

rt::Instance* fire_gamma_blast(rt::Context& c) {
    double x = ui::view_width(c) - obj_battle_station::kRestInset;
    double y = obj_battle_station::kRestY;
    if (const rt::Instance* station = c.world.first(obj_battle_station::kTypeName)) {
        x = station->x;
        y = station->y;
    }
    return c.world.create<obj_ds_gamma_blast>(x, y + obj_ds_gamma_blast::kBelowStation);
}
