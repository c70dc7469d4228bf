#include "battle/level/effects/obj_white_fade.h"

#include "battle/level/effects/view_overlay.h"
#include "runtime/context.h"

void obj_white_fade::on_create(rt::Context&) {
    set_timer(kEndTimer, kLifeSteps);
}

void obj_white_fade::on_step(rt::Context&) {
    // Once past full white it only falls; the climb ends one tick above full.
    if (alpha_ticks > kFullTicks) tick_delta = kFall;
    alpha_ticks += tick_delta;
}

void obj_white_fade::on_timer(rt::Context& c, int timer) {
    if (timer == kEndTimer) c.world.destroy(this);
}

void obj_white_fade::on_draw(rt::Context& c) {
    draw_view_overlay(c, rt::c_white, static_cast<double>(alpha_ticks) / kFullTicks);
}
