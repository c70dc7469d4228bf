/*
 * Handles the pieces around the wall. A shot that touches a ship leads through the shield test to
 * the shared loss helper, which can leave a rescue pod, and the pod steers for whichever module
 * the boss currently names as its prison. Shot, pod and shadow look the boss up again when they
 * need it: without one, the shot does no damage and the other two remove themselves. Wrecks stay
 * passive until the boss calls their release operation.
 */
#include "battle/level/boss/obj_boss_parts.h"

#include "battle/level/boss/boss_rules.h"
#include "battle/level/boss/obj_boss_module.h"
#include "battle/level/boss/obj_kd_boss.h"
#include "battle/level/effects/obj_master_explosion.h"
#include "battle/ships/drops/obj_loot_base.h"
#include "battle/ships/obj_ship_base.h"
#include "core/common/utilities.h"
#include "core/net/net_senders.h"
#include "core/rules/award_rules.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "core/state/stat_readers.h"
#include "runtime/context.h"
#include "runtime/geometry.h"

namespace {

constexpr const char* kShotSprite = "spr_boss_shot";
constexpr const char* kCannonSound = "snd_boss_cannon";
constexpr const char* kRescuePodSprite = "spr_rescue_module";

// Stops at its row once it has passed it, while still above the view's bottom.
void rest_at_row(rt::Context& c, rt::Instance& i, double target_y) {
    // Stays true for a piece already at rest, which just gets the same values again.
    if (i.y >= target_y && i.y < c.g->view_height && i.vspeed() >= 0) {
        i.y = target_y;
        i.set_speed(0);
    }
}

} // namespace

// --- wreck -------------------------------------------------------------------------------------------

void obj_dead_boss_module::on_create(rt::Context&) {
    image_speed = 0;
}

void obj_dead_boss_module::on_step(rt::Context& c) {
    rest_at_row(c, *this, target_y);
}

void obj_dead_boss_module::on_draw(rt::Context& c) {
    c.draw.sprite_ext(sprite_index, image_index, x + x_drift, y + y_drift, 1, 1, 0, rt::c_white, 1);
    // The icon stands in for the pick-up and vanishes once the release has set boss_dead.
    if (boss_dead == 0 && drop_sprite != rt::kNone) c.draw.sprite(drop_sprite, 0, x + x_drift, y + y_drift);
}

void obj_dead_boss_module::on_operation(rt::Context& c, int op, rt::Instance*) {
    if (op != kReleaseOp) return;
    // A wreck without a drop skips this block but is still marked dead and fading below.
    if (drop_object) {
        if (auto* drop = dynamic_cast<obj_loot_base*>(c.world.create(drop_object, x, y))) {
            drop->slow = 1;
            // Compared as text, because pointers to equal names need not be equal. A golden drop
            // keeps the value it was created with.
            if (std::string_view(drop_object) == "obj_prestige_drop")
                drop->gold_val = stardust_drop_value(scr_getPrestigeAward(scr_getBossFromLevel(c)));
            my_drop = drop->id();
        }
    }
    boss_dead = 1;
    boss_fading = 1;
}

// --- shot --------------------------------------------------------------------------------------------

void obj_boss_shot_new::on_create(rt::Context& c) {
    sprite_index = c.assets.sprite(kShotSprite);
    image_speed = 0;
    if (const rt::TypeId ships = c.types.find("obj_ship_base"); ships != rt::kNoType)
        contact_families = {ships};
}

void obj_boss_shot_new::on_step(rt::Context& c) {
    if (y > c.g->view_height + kBelowView) c.world.destroy(this);
}

void obj_boss_shot_new::on_contact(rt::Context& c, rt::Instance& other) {
    // The shot is spent on contact before anything is judged, so it also disappears on an
    // indestructible ship or on one that the partner's client judges.
    c.world.destroy(this);
    auto* ship = dynamic_cast<obj_ship_base*>(&other);
    if (!ship || ship->indestructible == 1) return;
    const auto* boss = c.world.first_as<obj_kd_boss>();
    if (!boss || boss->dead == 1) return;
    const bool local = ship->id() == c.g->local_ship;
    if (!local && ship->is_auto != 1) return; // the partner's client judges its own ship
    const std::string whose = local ? "self" : "other";
    // One point absorbs one hit whatever the shot's speed: a ship with 1 shield drops to 0 and
    // survives, and the next hit destroys it.
    if (ship->current_shields > 0) {
        ship->current_shields -= 1;
        ship->shield_impact = obj_ship_base::kShieldFlashSteps;
        gNetworkInput(c, "sm_shieldImpact," + whose);
        return;
    }
    gNetworkInput(c, "sm_playerDestroyed," + whose);
    lose_ship_in_fight(c, *boss, ship->id(), x, y);
    // Must follow the ship's destroyed operation, since the check asks whether a ship is still
    // flying. It can remove the boss, so the boss pointer must not be used after it.
    boss_loss_check(c);
}

void fire_boss_shot(rt::Context& c, double x, double y, double accel) {
    play_sound(c, c.assets.sound(kCannonSound));
    const double v = boss_shot_speed(getLowestPlayerStat(c, "b_ss"), c.g->level, accel);
    // Aiming at the shot's own x keeps the path vertical. The aim point uses the same margin as
    // the shot's removal test, which needs the shot to pass that point.
    if (auto* shot = c.world.create<obj_boss_shot_new>(x, y))
        shot->move_towards(x, c.g->view_height + obj_boss_shot_new::kBelowView, v);
}

// --- rescue pod --------------------------------------------------------------------------------------

void obj_rescue_module::on_create(rt::Context& c) {
    image_speed = 0;
    image_index = obj_boss_module::kPrisonFrame;
    sprite_index = c.assets.sprite(kRescuePodSprite);
}

void obj_rescue_module::on_step(rt::Context& c) {
    auto* boss = c.world.first_as<obj_kd_boss>();
    if (!boss) {
        c.world.destroy(this);
        return;
    }
    auto* prison = c.world.find_as<obj_boss_module>(boss->prison_module);
    if (!prison) {
        // The request changes the boss's choice; the pod reads the new id on its next step.
        c.world.call(boss->id(), obj_kd_boss::kChoosePrisonOp, this);
        return;
    }
    // Aimed afresh each step, so the pod follows a module that moves or a choice that changes.
    move_towards(prison->x, prison->y, kSpeed);
    if (rt::instance_distance(*this, *prison, c.assets) < kDockReach) {
        // The frame is more than a picture: it replaces the module's former kind, stops it from
        // firing and makes its death bring the ships back.
        prison->image_index = obj_boss_module::kPrisonFrame;
        c.world.destroy(this);
    }
}

// --- shadow ------------------------------------------------------------------------------------------

void obj_boss_shadow::on_create(rt::Context& c) {
    sprite_index = c.assets.sprite(kBossShadowSprite);
    image_speed = 0;
    // Each look owns two frames, so look 3 starts at frame 6. The shadow stays on the first of its
    // pair while the body alternates.
    if (const auto* boss = c.world.first_as<obj_kd_boss>()) image_index = 2 * boss->look();
}

void obj_boss_shadow::on_step(rt::Context& c) {
    const auto* boss = c.world.find_as<obj_kd_boss>(my_enemy);
    if (!boss) {
        c.world.destroy(this);
        return;
    }
    // The drift goes into the real position because the shadow has no draw handler that could add
    // it.
    x = boss->x + boss->x_drift;
    y = boss->y + obj_kd_boss::kShadowBelow + boss->y_drift;
}

void lose_ship_in_fight(rt::Context& c, const obj_kd_boss& boss, rt::InstanceId ship, double x, double y) {
    c.world.create<obj_master_explosion>(x, y);
    if (boss.is_mini != 1) {
        if (auto* pod = c.world.create<obj_rescue_module>(x, y)) pod->target_module = boss.prison_module;
    }
    c.world.call(ship, ship_ops::kDestroyed, nullptr);
}
