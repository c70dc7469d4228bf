/*
 * Runs an enemy from set-up to removal. `on_create` fills the fields and stores the overlay's id,
 * the stack timer re-arms itself after each decay, and `on_step` settles position, hit point text,
 * flash and wobble before `on_draw` reads them. Other objects are reached by id or type name
 * through the world and looked up again at each use. `on_destroy` ends the overlay first, then
 * handles the coin, the level reports, the drones and the shared kill.
 */
#include "battle/level/enemies/obj_enemy_base.h"

#include <bit>

#include "battle/level/commands/level_formulas.h"
#include "battle/level/effects/obj_cross_attack.h"
#include "battle/level/enemies/enemy_rules.h"
#include "battle/level/flow/formation_rules.h"
#include "battle/ships/drops/obj_drops.h"
#include "core/common/utilities.h"
#include "core/net/net_senders.h"
#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "runtime/context.h"

namespace {

constexpr const char* kDroneType = "obj_drone";
constexpr int kRed = rt::make_color(255, 0, 0);

} // namespace

void obj_enemy_base::on_create(rt::Context& c) {
    const int level = c.g->level;
    _hp = enemy_hit_points(getBalanceStat(c, "e_hp"), level, level);
    _hp_max = _hp;
    _hp_string = getNumberString(_hp);
    gold_val = enemy_gold_scale(level);
    emp_stax = 0;
    bleed_stax = 0;
    set_timer(kStackTimer, 1);
    auto* overlay = c.world.create<obj_cross_attack>(x, y);
    overlay->my_enemy = id();
    my_cross_attack = overlay->id();
    _flash_ticks = 0;
    x_phase = static_cast<double>(c.random.irandom(360));
    y_phase = static_cast<double>(c.random.irandom(360));
    target_y = 0;
    sprite_index = c.assets.sprite(picture());
}

void obj_enemy_base::on_timer(rt::Context&, int timer) {
    if (timer != kStackTimer) return;
    emp_stax = decayed_stack(emp_stax);
    bleed_stax = decayed_stack(bleed_stax);
    set_timer(kStackTimer, kStackDecaySteps);
}

void obj_enemy_base::on_step(rt::Context& c) {
    const Globals& g = *c.g;
    // The lane is read again each step, so an enemy follows a lane that moves; a column outside 0
    // to 2 leaves x alone.
    if (column == 0) x = g.left_lane;
    if (column == 1) x = g.center_lane;
    if (column == 2) x = g.right_lane;
    if (y < -1000) {
        c.world.destroy(this);
        return;
    }
    // The text is made from one more than `_hp`, so an `_hp` of 0 is shown as 1.
    show_hit_points(_hp + 1);
    // The count drops before drawing: 4 set before this step becomes 3, the first red step.
    if (_flash_ticks > 0) --_flash_ticks;
    x_phase = next_wobble_phase(x_phase);
    y_phase = next_wobble_phase(y_phase);
    x_drift = wobble_drift(x_phase);
    y_drift = wobble_drift(y_phase);
    // y grows downwards, so this catches an enemy that has passed its row and puts it back exactly
    // on it.
    if (y > target_y) {
        set_speed(0);
        y = target_y;
    }
    // Tested after the clamp, so this removes an enemy only when its row itself lies below the
    // view.
    if (y > g.view_height) {
        c.world.destroy(this);
        return;
    }
    // Moved last, so the overlay gets the clamped position; the wobble is not included.
    if (rt::Instance* overlay = c.world.find(my_cross_attack)) {
        overlay->x = x;
        overlay->y = y;
    }
}

void obj_enemy_base::on_draw(rt::Context& c) {
    if (sprite_index == rt::kNone) return;
    const int tint = flash_is_red(_flash_ticks) ? kRed : rt::c_white;
    c.draw.sprite_ext(sprite_index, image_index, x + x_drift, draw_y() + y_drift, 1, 1, image_angle, tint,
                      image_alpha);
}

bool obj_enemy_base::last_of_family(rt::Context& c) {
    return !c.world.any(kEnemyFamilyType);
}

bool obj_enemy_base::inside_view(rt::Context& c) const {
    return y < c.g->view_height;
}

void obj_enemy_base::queue_level_clear(rt::Context& c) const {
    gNetworkInput(c, "sm_LC," + std::to_string(c.g->level));
}

// Both removal paths call this, so the overlay goes with the enemy instead of waiting for its own
// next step.
void obj_enemy_base::end_cross_attack(rt::Context& c) {
    c.world.destroy(c.world.find(my_cross_attack));
    my_cross_attack = 0;
}

void obj_enemy_base::on_destroy(rt::Context& c) {
    end_cross_attack(c);
    c.world.create<obj_gold_new>(x, y)->gold_val = gold_val;
    if (last_of_family(c)) {
        if (inside_view(c) && c.g->send_LC == 1) queue_level_clear(c);
        // Outside the view test, so the warning can play even when the last enemy was removed
        // below the view.
        if (plays_band_warning(c.g->level, level_bands(c))) play_sound(c, c.assets.sound("snd_warning"));
    }
    reset_drones_and_share_kill(c);
}

void obj_enemy_base::reset_drones_and_share_kill(rt::Context& c) {
    if (c.world.any(kDroneType)) c.world.call(kDroneType, kDroneChooseLaneOp, this);
    if (column > -1 && is_boss_module == 0 && dont_share == 0)
        gNetworkInput(c, "b_EC," + std::to_string(column) + "," + std::to_string(row));
}

void obj_enemy_base::show_hit_points(double value) {
    // Comparing bits lets a NaN match itself, which a comparison of doubles would not, and keeps 0
    // and -0 apart.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    if (shown_ && bits == shown_value_bits_ && _hp_string == shown_text_) return;
    _hp_string = getNumberString(value);
    shown_value_bits_ = bits;
    shown_text_ = _hp_string;
    shown_ = true;
}
