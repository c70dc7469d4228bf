/*
 * Counts ttl down once a step and draws black at the share left: 15 of 20 gives opacity 0.75.
 */
#include "battle/level/effects/obj_fade_in.h"

#include "battle/level/effects/view_overlay.h"
#include "runtime/context.h"

void obj_fade_in::on_step(rt::Context& c) {
    --ttl;
    // Zero is still drawn as nothing; removal comes on the 21st step.
    if (ttl < 0) c.world.destroy(this);
}

void obj_fade_in::on_draw(rt::Context& c) {
    if (ttl_start <= 0) return;
    draw_view_overlay(c, rt::c_black, static_cast<double>(ttl) / ttl_start);
}
