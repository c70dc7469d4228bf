/*
 * Adds what the new enemy and the powerup enemies do beyond the base, and builds the placeholder
 * of an empty cell. Each `on_create` runs the base set-up first and then sets its own fields. The
 * frame timer works beside the base's stack timer, so other timers must be passed on.
 */
#include "battle/level/enemies/obj_enemies.h"

#include "core/state/globals.h"
#include "runtime/context.h"

namespace {

constexpr int kFrameSteps = 2;
constexpr int kSecondPairLevel = 260;

} // namespace

void obj_new_enemy::on_create(rt::Context& c) {
    obj_enemy_base::on_create(c);
    image_speed = 0;
    image_index = c.g->level < kSecondPairLevel ? 0 : 2;
    set_timer(kFrameTimer, kFrameSteps);
}

void obj_new_enemy::on_timer(rt::Context& c, int timer) {
    if (timer != kFrameTimer) {
        obj_enemy_base::on_timer(c, timer);
        return;
    }
    const double first = c.g->level < kSecondPairLevel ? 0 : 2;
    // From level 260 this alternates frames 2 and 3; any frame other than `first` returns to
    // `first`.
    image_index = image_index == first ? first + 1 : first;
    set_timer(kFrameTimer, kFrameSteps);
}

void obj_powerup_base::on_create(rt::Context& c) {
    obj_enemy_base::on_create(c);
    shadow = kPowerupShadow;
}

// Replaces the base removal without calling it, so the overlay has to be ended here.
void obj_powerup_base::on_destroy(rt::Context& c) {
    end_cross_attack(c);
    if (const char* drop = drop_type()) c.world.create(drop, x, y);
    if (last_of_family(c) && inside_view(c)) queue_level_clear(c);
}

obj_enemy_a* make_empty_cell_placeholder(rt::Context& c) {
    auto* cell = c.world.create<obj_enemy_a>(0, 2000);
    cell->target_y = 1200;
    // Column -1 matches no lane in `on_step` and fails the kill-sharing test on removal.
    cell->column = -1;
    cell->row = 0;
    cell->_hp = 1;
    cell->_hp_max = 1;
    cell->move_towards(0, 1300, 100);
    return cell;
}
