/*
 * Stamps an alert with the level it was added at and checks its age on a repeating timer.
 */
#include "battle/level/hud/obj_alert.h"

#include "battle/level/hud/alert_bar_fields.h"
#include "core/state/globals.h"
#include "runtime/context.h"

void obj_alert::on_create(rt::Context& c) {
    if (c.g) add_level = c.g->level;
    set_timer(kLifetimeTimer, kLifetimeSteps);
}

void obj_alert::on_timer(rt::Context& c, int timer) {
    if (timer != kLifetimeTimer) return;
    set_timer(kLifetimeTimer, kLifetimeSteps);
    // With ttl 2, an alert added at level 40 stays through 42 and goes at 43.
    if (c.g && ttl > 0 && add_level + ttl < c.g->level) remove_alerts(c, type);
}

bool obj_alert::holds(double px, double py) const {
    return drawn && tap_x <= px && px < tap_x + kSide && tap_y <= py && py < tap_y + kSide;
}
