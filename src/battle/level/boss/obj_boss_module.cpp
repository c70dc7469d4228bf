/*
 * Runs one module of the wall from its creation until a wreck takes its place. The step handler
 * prepares the state that drawing reads: the resting row, the warning flag and the blink counter.
 * The boss decides when the module shoots and calls the fire operation, which lowers the warning
 * again. Removal ends by handing the module's place from the boss's live list to its dead list,
 * which the boss's step counts to learn whether the fight is won.
 */
#include "battle/level/boss/obj_boss_module.h"

#include <string>

#include "battle/level/boss/boss_rules.h"
#include "battle/level/boss/obj_boss_parts.h"
#include "battle/level/boss/obj_kd_boss.h"
#include "battle/level/enemies/enemy_rules.h"
#include "battle/ships/drops/obj_drops.h"
#include "core/net/net_senders.h"
#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "runtime/context.h"

namespace {

constexpr const char* kShipFamily = "obj_ship_base";
constexpr int kBlue = rt::make_color(0, 0, 255);
constexpr int kRed = rt::make_color(255, 0, 0);
constexpr int kWarningDepth = -10;
constexpr int kBlinkSteps = 12;
constexpr int kBlinkOn = 4; // blue on the blink steps divisible by this

} // namespace

void obj_boss_module::on_create(rt::Context& c) {
    obj_enemy_base::on_create(c);
    // Scales whatever the base creation left in _hp, so it must follow that call; the maximum and
    // the text are taken from the doubled value.
    _hp *= 2;
    _hp_max = _hp;
    _hp_string = getNumberString(_hp);
    is_boss_module = 1;
    is_dead_module = 0;
    image_speed = 0;
    if (const auto* boss = c.world.first_as<obj_kd_boss>())
        sprite_index = c.assets.sprite(boss_module_sprite(boss->look()));
}

void obj_boss_module::on_step(rt::Context& c) {
    if (_flash_ticks > 0) --_flash_ticks;
    // A module already below the view is left alone instead of being pulled back up to its row.
    if (y >= target_y && y < c.g->view_height && vspeed() >= 0) {
        y = target_y;
        set_speed(0);
    }
    const auto* boss = c.world.find_as<obj_kd_boss>(my_boss);
    if (boss) {
        const auto slot = static_cast<std::size_t>(boss->current_cannon) % boss->cannons.size();
        // Raised here and lowered in fire(), so the warning holds until the module's turn is
        // taken.
        if (boss->cannons[slot] == id()) pre_fire = 1;
    }
    depth = pre_fire == 1 ? kWarningDepth : 0;
    pre_fire_blink = pre_fire_blink + 1 >= kBlinkSteps ? 0 : pre_fire_blink + 1;
    show_hit_points(_hp);
    if (rt::Instance* overlay = c.world.find(my_cross_attack)) {
        overlay->x = x;
        overlay->y = y;
    }
}

void obj_boss_module::on_draw(rt::Context& c) {
    if (sprite_index == rt::kNone) return;
    int tint = rt::c_white;
    // Counter values 0, 4 and 8 are blue; on the steps between, a red hit flash can still show.
    if (pre_fire == 1 && pre_fire_blink % kBlinkOn == 0)
        tint = kBlue;
    else if (flash_is_red(_flash_ticks))
        tint = kRed;
    c.draw.sprite_ext(sprite_index, image_index, x + x_drift, y + y_drift, 1, 1, 0, tint, image_alpha);
}

void obj_boss_module::on_operation(rt::Context& c, int op, rt::Instance*) {
    if (op == kFireOp) fire(c);
}

void obj_boss_module::fire(rt::Context& c) {
    // Cleared before the prison test, so a prison module uses up its turn without a shot and
    // without a lingering warning.
    pre_fire = 0;
    if (static_cast<int>(image_index) == kPrisonFrame) return;
    fire_boss_shot(c, x, y, shot_accel);
}

void obj_boss_module::on_destroy(rt::Context& c) {
    end_cross_attack(c);
    if (address >= 0) gNetworkInput(c, "bhv_BMD," + std::to_string(address));
    gold_val *= 2;
    c.world.create<obj_gold_new>(x, y)->gold_val = gold_val;
    if (y >= kGoneY || !c.world.find_as<obj_kd_boss>(my_boss)) return;
    leave_wreck(c);
}

void obj_boss_module::leave_wreck(rt::Context& c) {
    auto* boss = c.world.find_as<obj_kd_boss>(my_boss);
    const bool prisoners = static_cast<int>(image_index) == kPrisonFrame;
    auto* wreck = c.world.create<obj_dead_boss_module>(x, y);
    wreck->my_boss = my_boss;
    wreck->sprite_index = sprite_index;
    wreck->set_motion(direction(), speed());
    wreck->target_y = target_y;
    wreck->image_index = prisoners ? 0 : image_index - 1;
    // A loot module at frame 3 gives wreck frame 2 and gets a drop; a cannon at 5 gives 4 and gets
    // none.
    if (static_cast<int>(wreck->image_index) == kLootFrame - 1) {
        const bool stardust = loot_drops_stardust(boss_seed);
        wreck->drop_sprite = c.assets.sprite(stardust ? "spr_boss_stardust_icon" : "spr_boss_golden_icon");
        wreck->drop_object = stardust ? obj_prestige_drop::kTypeName : obj_gold_drop::kTypeName;
    }
    if (prisoners) free_prisoners(c);
    // The boss may have gone while the ships came back; the lists go with it.
    boss = c.world.find_as<obj_kd_boss>(my_boss);
    if (!boss) return;
    std::erase(boss->live_modules, id());
    boss->dead_modules.push_back(wreck->id());
}

void obj_boss_module::free_prisoners(rt::Context& c) {
    // The next prison is requested before the ships return. Their ids are gathered first, so a
    // respawn cannot disturb the walk over the family.
    c.world.call(my_boss, obj_kd_boss::kChoosePrisonOp, this);
    std::vector<rt::InstanceId> ships;
    c.world.for_each(kShipFamily, [&](rt::Instance& ship) { ships.push_back(ship.id()); });
    for (rt::InstanceId ship : ships) {
        c.world.call(ship, ship_ops::kRespawn, this);
        gNetworkInput(c, "sm_resPlayer");
    }
}
