/*
 * Gives the shared fields their starting values: not a drone, not generous, no fly-in running.
 */
#include "battle/ships/player_base.h"

void player_base::on_create(rt::Context&) {
    player_base_setup();
}

void player_base::player_base_setup() {
    is_drone = 0;
    generous_mode = 0;
    flyin_ticks = 0;
}
