#include "battle/level/enemies/obj_enemy_base.h"

void obj_enemy_base::on_step(rt::Context&) {
    if (_flash_ticks > 0) --_flash_ticks;
}

void obj_enemy_base::on_destroy(rt::Context&) {}
