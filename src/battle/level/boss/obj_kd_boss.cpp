/*
 * Drives the fight from the body. Each step hands the drift to the wall and compares the surviving
 * wrecks with core_max, while separate timers pass the cannon turn on and raise the pressure
 * counters. A kill only begins the ending: explosions repeat until the end timer reports the level
 * and removes everything. The modules edit the two id lists from their own removal, so loops that
 * remove pieces walk a gathered copy instead of the lists.
 */
#include "battle/level/boss/obj_kd_boss.h"

#include <array>
#include <string>

#include "battle/level/boss/boss_rules.h"
#include "battle/level/boss/obj_boss_module.h"
#include "battle/level/boss/obj_boss_parts.h"
#include "battle/level/commands/level_formulas.h"
#include "battle/level/effects/obj_master_explosion.h"
#include "battle/level/effects/obj_white_fade.h"
#include "battle/level/enemies/enemy_rules.h"
#include "battle/level/hud/alert_bar_fields.h"
#include "battle/ships/obj_ship_base.h"
#include "core/common/utilities.h"
#include "core/net/net_senders.h"
#include "core/rules/award_rules.h"
#include "core/state/globals.h"
#include "core/state/ship_fields.h"
#include "core/state/stat_readers.h"
#include "runtime/context.h"

namespace {

constexpr const char* kMissileType = "obj_missile";
constexpr double kWallGoneY = 3000;

// The ids of a list, taken before any is removed, so removals cannot disturb the walk.
template <class T> std::vector<T*> alive_of(rt::Context& c, const std::vector<rt::InstanceId>& ids) {
    // Ids whose instance is gone or is of another type are left out, so the result can be shorter
    // than the list. The step relies on this to count only wrecks that still exist.
    std::vector<T*> out;
    for (rt::InstanceId id : ids)
        if (T* i = c.world.find_as<T>(id)) out.push_back(i);
    return out;
}

} // namespace

const char* boss_module_sprite(int look) {
    constexpr std::array<const char*, 4> sets = {"spr_boss_modules", "spr_boss_modules_ice",
                                                 "spr_boss_modules_jungle", "spr_boss_modules_alien"};
    // Adding 4 after the first remainder keeps negative looks in range: -1 becomes 3, and 5
    // becomes 1.
    return sets[static_cast<std::size_t>(((look % 4) + 4) % 4)];
}

void obj_kd_boss::on_create(rt::Context& c) {
    // Must come before the frame is chosen, because look() is computed from this index.
    boss_index = scr_getBossFromLevel(c);
    sprite_index = c.assets.sprite(kBossSprite);
    image_speed = 0;
    image_index = 2 * look();
    remove_alerts(c, kReturnAlertKind);
    set_timer(kCannonTimer, kFirstCannonSteps);
    set_timer(kPressureTimer, kPressureSteps);
    // Separate random phases keep the axes apart; from equal phases both would get the same drift
    // on every step.
    _x_cycle = static_cast<double>(c.random.irandom(360));
    _y_cycle = static_cast<double>(c.random.irandom(360));
}

void obj_kd_boss::on_destroy(rt::Context& c) {
    // The lists hold ids, so clearing them removes nothing from the world. Callers that want the
    // wall gone must remove it before the body.
    live_modules.clear();
    dead_modules.clear();
    remove_alerts(c, kGrindAlertKind);
}

void obj_kd_boss::on_timer(rt::Context& c, int timer) {
    switch (timer) {
    case kCannonTimer:
        fire_cannon(c);
        break;
    case kPressureTimer:
        // The first counter enters the next cannon interval and the second is handed to the firing
        // module as shot_accel. After 300 steps both stand at 10.
        ++shot_interval_reduce;
        ++shot_speed_increase;
        set_timer(kPressureTimer, kPressureSteps);
        break;
    case kExplosionTimer: {
        const rt::SpriteInfo* picture = c.assets.sprite_info(sprite_index);
        // A missing picture gives a size of 0 and puts the explosion at the body's position. A
        // width of 200 spreads it from x - 100 to x + 100.
        const double w = picture ? picture->width : 0, h = picture ? picture->height : 0;
        const double ex = x - w / 2 + static_cast<double>(c.random.irandom(static_cast<long long>(w)));
        const double ey = y - h / 2 + static_cast<double>(c.random.irandom(static_cast<long long>(h)));
        c.world.create<obj_master_explosion>(ex, ey);
        set_timer(kExplosionTimer, kExplosionSteps);
        break;
    }
    case kEndTimer:
        gNetworkInput(c, "sm_LC," + std::to_string(c.g->level));
        end_fight(c);
        break;
    default:
        break;
    }
}

void obj_kd_boss::fire_cannon(rt::Context& c) {
    const int count = wall_cannon_count(c.g->level);
    // The remainder keeps the index inside the nine-entry array.
    const std::size_t slot = static_cast<std::size_t>(current_cannon) % cannons.size();
    if (auto* cannon = c.world.find_as<obj_boss_module>(cannons[slot])) {
        // Set before the call, because the module's fire operation reads it at once.
        cannon->shot_accel = shot_speed_increase;
        c.world.call(cannon->id(), obj_boss_module::kFireOp, this);
    }
    // The turn passes and the timer is armed even when the cannon is gone, so a lost cannon leaves
    // a pause in the rhythm. With a count of 4 the slots run 0, 1, 2, 3, 0.
    current_cannon = current_cannon + 1 >= count ? 0 : current_cannon + 1;
    set_timer(kCannonTimer, static_cast<double>(cannon_timer_steps(getHighestPlayerStat(c, "b_si"),
                                                                   c.g->level, shot_interval_reduce, count)));
}

void obj_kd_boss::on_step(rt::Context& c) {
    const int k = look();
    // Alternates the two frames of the look: look 2 switches between 4 and 5 on successive steps.
    image_index = image_index == 2 * k ? 2 * k + 1 : 2 * k;
    _x_cycle = next_wobble_phase(_x_cycle);
    _y_cycle = next_wobble_phase(_y_cycle);
    x_drift = wobble_drift(_x_cycle);
    y_drift = wobble_drift(_y_cycle);

    int wrecks = 0;
    for (obj_dead_boss_module* wreck : alive_of<obj_dead_boss_module>(c, dead_modules)) {
        wreck->x_drift = x_drift;
        wreck->y_drift = y_drift;
        ++wrecks;
    }
    // The dead test makes the kill run once, although the wrecks remain and keep matching core_max
    // until the end timer.
    if (wrecks == core_max && dead == 0) {
        kill(c);
    } else {
        for (obj_boss_module* module : alive_of<obj_boss_module>(c, live_modules)) {
            module->x_drift = x_drift;
            module->y_drift = y_drift;
        }
    }
    if (vspeed() > 0 && y >= target_y) {
        y = target_y;
        set_speed(0);
    }
}

void obj_kd_boss::on_draw(rt::Context& c) {
    c.draw.sprite_ext(sprite_index, image_index, x + x_drift, y + y_drift, 1, 1, 0, rt::c_white, 1);
}

void obj_kd_boss::kill(rt::Context& c) {
    remove_alerts(c, kGrindAlertKind);
    c.g->just_killed_boss = 1;
    // Also turns shots still in the air harmless, since their contact handler stops at a dead
    // boss.
    dead = 1;
    c.world.create<obj_white_fade>(0, 0);
    c.world.destroy_all(kMissileType);
    // Starting at 1 brings the first explosion on the next step instead of after the usual 5; the
    // handler then re-arms itself, giving steps 1, 6, 11 and so on.
    set_timer(kExplosionTimer, 1);
    for (obj_dead_boss_module* wreck : alive_of<obj_dead_boss_module>(c, dead_modules))
        c.world.call(wreck->id(), obj_dead_boss_module::kReleaseOp, this);
    set_timer(kEndTimer, kEndSteps);
}

void obj_kd_boss::remove_wall(rt::Context& c) {
    for (obj_dead_boss_module* wreck : alive_of<obj_dead_boss_module>(c, dead_modules)) {
        wreck->y = kWallGoneY;
        c.world.destroy(wreck);
    }
    for (obj_boss_module* module : alive_of<obj_boss_module>(c, live_modules)) {
        // The move has to precede the removal: 3000 lies beyond kGoneY, so the module's removal
        // leaves no new wreck, and its coin is created down there too.
        module->y = kWallGoneY;
        c.world.destroy(module);
    }
}

void obj_kd_boss::end_fight(rt::Context& c) {
    // Modules go before wrecks because a module's removal can add a wreck to the dead list, which
    // is therefore gathered only after this loop.
    for (obj_boss_module* module : alive_of<obj_boss_module>(c, live_modules))
        c.world.destroy(module);
    for (obj_dead_boss_module* wreck : alive_of<obj_dead_boss_module>(c, dead_modules))
        c.world.destroy(wreck);
    c.world.destroy(this);
}

// The loop does not stop at the first match, so the choice ends on the last id of the live list.
// With 7, 8, 9 and 7 current it moves to 8, then 9; with 9 current it goes 7, 8, 9. An empty list
// keeps the old choice.
void obj_kd_boss::choose_prison(rt::Context& c) {
    // Every module of the list that differs from the current choice becomes it in turn; the dying
    // module is still on the list when its own removal asks, so the choice may stay on it.
    for (rt::InstanceId module : live_modules) {
        if (module == prison_module) continue;
        prison_module = module;
        trace(c, "PRISON MODULE SELECTED");
    }
    trace(c, "PRISON MODULE FAILED, respawning for it");
}

void obj_kd_boss::on_operation(rt::Context& c, int op, rt::Instance*) {
    switch (op) {
    case kRemoveWallOp:
        remove_wall(c);
        break;
    case kEndOp:
        end_fight(c);
        break;
    case kChoosePrisonOp:
        choose_prison(c);
        break;
    case kLossCheckOp:
        boss_loss_check(c);
        break;
    default:
        break;
    }
}

void boss_loss_check(rt::Context& c) {
    if (!c.world.any(obj_kd_boss::kTypeName)) return;
    // The caller must have put the lost ship down already, or that ship would still count as
    // flying.
    if (any_ship_flying(c)) return;
    std::vector<rt::Instance*> bosses;
    // Gathered first, so that removing a boss does not disturb the walk over the family.
    c.world.for_each(obj_kd_boss::kTypeName, [&](rt::Instance& boss) { bosses.push_back(&boss); });
    for (rt::Instance* boss : bosses) {
        // The wall goes before the body, whose removal clears the lists this operation needs.
        c.world.call(boss->id(), obj_kd_boss::kRemoveWallOp, nullptr);
        c.world.destroy(boss);
    }
    gNetworkInput(c, "sm_resetBoss");
}

void end_bosses_quietly(rt::Context& c, rt::Instance* caller) {
    c.world.for_each(obj_boss_module::kTypeName, [](rt::Instance& i) {
        if (auto* module = dynamic_cast<obj_boss_module*>(&i)) module->address = -1;
    });
    c.world.for_each(obj_kd_boss::kTypeName, [&](rt::Instance& boss) {
        c.world.call(boss.id(), obj_kd_boss::kRemoveWallOp, caller);
        c.world.destroy(&boss);
    });
}
