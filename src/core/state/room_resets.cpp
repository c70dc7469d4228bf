/*
 * Small set-up steps that act on the shared globals, the world and the platform.
 */
#include "core/state/room_resets.h"

#include "core/state/globals.h"

void setDualGlobals(rt::Context& c) {
    Globals& g = *c.g;
    g.numbers_count = 0;
    g.damage_min = 0;
    g.dark_energy = 0;
    g.target_matrix = 0;
}

void scr_hideReconnectButton(rt::Context& c) {
    if (rt::Instance* b = c.world.find(c.g->reconnect_button)) c.world.destroy(b);
}

void hide_room_keyboard(rt::Context& c) {
    // A platform without a keyboard object is skipped.
    if (c.platform.keyboard) c.platform.keyboard->hide();
}
