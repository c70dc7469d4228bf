/*
 * Carries a formation enemy from creation to removal, along with the overlay and shadow that
 * accompany it. Creation sizes it from the level and links enemy and overlay by id; each step
 * settles lane, wobble and row before moving the overlay. The wobble stays in its own drift fields
 * and is never written into the enemy's x and y, so the formation position remains exact. Removal
 * takes the overlay down first, then handles the coin, the level clear, the drones and the shared
 * kill.
 */
#include "battle/level/enemies/enemy_member.h"

#include "battle/level/enemies/enemy_rules.h"
#include "battle/level/flow/formation_rules.h"
#include "battle/level/flow/level_rules.h"
#include "battle/ships/drops/obj_drops.h"
#include "core/common/utilities.h"
#include "core/net/net_senders.h"
#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "runtime/context.h"

namespace {

constexpr int kStackTimer = 0;
// Operation 4 of a drone: lane mode back to 0, the lane chosen again later.
constexpr int kDroneChooseLaneOp = 4;
constexpr const char* kDroneType = "obj_drone";
constexpr double kShadowDrop = 48;
constexpr int kRed = rt::make_color(255, 0, 0);

LevelBands level_bands(rt::Context& c) {
    // The values are matched to the fields of LevelBands by position, so their order must follow
    // that struct.
    return {getBalanceStat(c, "m_strt"), getBalanceStat(c, "d_strt"), getBalanceStat(c, "f_strt"),
            getBalanceStat(c, "b_e")};
}

} // namespace

void enemy_member::on_create(rt::Context& c) {
    const int level = c.g->level;
    _hp = enemy_hit_points(getBalanceStat(c, "e_hp"), level, level);
    _hp_max = _hp;
    _hp_string = getNumberString(_hp);
    gold_val = enemy_gold_scale(level);
    emp_stax = 0;
    bleed_stax = 0;
    // The first decay pass comes after one step and finds both stacks at 0; on_timer then rearms
    // it at the regular interval.
    set_timer(kStackTimer, 1);
    auto* overlay = c.world.create<obj_cross_attack>(x, y);
    overlay->my_enemy = id();
    my_cross_attack = overlay->id();
    _flash_ticks = 0;
    x_phase = static_cast<double>(c.random.irandom(360));
    y_phase = static_cast<double>(c.random.irandom(360));
    // This overwrites any earlier value, so the row's y has to be assigned after creation; until
    // then an enemy below 0 is put back to 0.
    target_y = 0;
    sprite_index = c.assets.sprite(picture());
    image_angle = 180; // the placeholder picture is a ship, turned to face the ships
}

void enemy_member::on_timer(rt::Context&, int timer) {
    if (timer != kStackTimer) return;
    emp_stax = decayed_stack(emp_stax);
    bleed_stax = decayed_stack(bleed_stax);
    set_timer(kStackTimer, kStackDecaySteps);
}

void enemy_member::on_step(rt::Context& c) {
    const Globals& g = *c.g;
    // Lanes are read afresh each step, so the enemy follows if they move. A column outside 0 to 2
    // leaves x alone.
    if (column == 0) x = g.left_lane;
    if (column == 1) x = g.center_lane;
    if (column == 2) x = g.right_lane;
    if (y < -1000) {
        c.world.destroy(this);
        return;
    }
    _hp_string = getNumberString(_hp + 1);
    if (_flash_ticks > 0) --_flash_ticks;
    x_phase = next_wobble_phase(x_phase);
    y_phase = next_wobble_phase(y_phase);
    x_drift = wobble_drift(x_phase);
    y_drift = wobble_drift(y_phase);
    // A fast enemy can overshoot its row between steps: at y 103 with target 100 it stops and is
    // set back to exactly 100.
    if (y > target_y) {
        set_speed(0);
        y = target_y;
    }
    // y has just been capped at target_y, so this holds only for a target below the view. Such an
    // enemy is outside the view when removed and queues no level clear.
    if (y > g.view_height) {
        c.world.destroy(this);
        return;
    }
    // Comes after the cap, so the overlay gets the settled position rather than an overshoot.
    if (rt::Instance* overlay = c.world.find(my_cross_attack)) {
        overlay->x = x;
        overlay->y = y;
    }
}

void enemy_member::on_draw(rt::Context& c) {
    if (sprite_index == rt::kNone) return;
    const int tint = flash_is_red(_flash_ticks) ? kRed : rt::c_white;
    c.draw.sprite_ext(sprite_index, image_index, x + x_drift, draw_y() + y_drift, 1, 1, image_angle, tint,
                      image_alpha);
}

bool enemy_member::last_of_family(rt::Context& c) {
    return !c.world.any(kEnemyFamilyType);
}

bool enemy_member::inside_view(rt::Context& c) const {
    return y < c.g->view_height;
}

void enemy_member::queue_level_clear(rt::Context& c) const {
    gNetworkInput(c, "sm_LC," + std::to_string(c.g->level));
}

void enemy_member::end_cross_attack(rt::Context& c) {
    c.world.destroy(c.world.find(my_cross_attack));
    my_cross_attack = 0;
}

// The coin drops however the enemy ended, leaving the view included.
void enemy_member::on_destroy(rt::Context& c) {
    end_cross_attack(c);
    c.world.create<obj_gold_new>(x, y)->gold_val = gold_val;
    if (last_of_family(c)) {
        // Only the level clear depends on the view and on send_LC; the warning sound below needs
        // just the last of the family to go.
        if (inside_view(c) && c.g->send_LC == 1) queue_level_clear(c);
        if (plays_band_warning(c.g->level, level_bands(c))) play_sound(c, c.assets.sound("snd_warning"));
    }
    if (c.world.any(kDroneType)) c.world.call(kDroneType, kDroneChooseLaneOp, this);
    // An enemy without a column has no cell to report, and boss modules and those marked
    // dont_share are kept out. Column 1, row 3 sends "b_EC,1,3".
    if (column > -1 && is_boss_module == 0 && dont_share == 0)
        gNetworkInput(c, "b_EC," + std::to_string(column) + "," + std::to_string(row));
}

void obj_cross_attack::on_step(rt::Context& c) {
    if (c.world.find(my_enemy) == nullptr) c.world.destroy(this);
}

void obj_enemy_shadow::on_create(rt::Context&) {
    image_speed = 0; // its frame is its enemy's; the shadow sheet is still to come, so it shows nothing
}

void obj_enemy_shadow::on_step(rt::Context& c) {
    if (my_enemy == 0) return; // never given an enemy: nothing to follow or outlive
    const auto* enemy = c.world.find_as<obj_enemy_base>(my_enemy);
    if (enemy == nullptr) {
        c.world.destroy(this);
        return;
    }
    // The wobble belongs to enemy_member, so an enemy of another class gets a shadow with no
    // drift.
    const auto* member = dynamic_cast<const enemy_member*>(enemy);
    const double dx = member ? member->x_drift : 0;
    const double dy = member ? member->y_drift : 0;
    image_index = enemy->shadow;
    x = enemy->x + dx;
    // An enemy at y 200 with a drift of 3 puts its shadow at 251.
    y = enemy->y + kShadowDrop + dy;
}
