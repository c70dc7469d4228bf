/*
 * Turns the universal gun into a row of pods by replacing its set-up, offsets, damage, movement
 * and drawing. Firing, charging and beam release stay in the base class, which calls row_offsets
 * and munition_damage here whenever it builds a row. While the ship is marked destroyed, drawing
 * and both ways of snapping to its x are held back.
 */
#include "battle/ships/arms/obj_arms_premium.h"

#include <numbers>

#include "battle/ships/arms/gun_rules.h"
#include "battle/ships/arms/pod_rules.h"
#include "battle/ships/input/lane_rules.h"
#include "battle/ships/ship_spawning.h"
#include "core/state/ship_fields.h"

void obj_arms_premium::on_create(rt::Context& c) {
    obj_arms_universal::on_create(c);
    sprite_index = c.assets.sprite("spr_premium_arms");
    // The phase starts anywhere in a full turn, so rows made together need not bob in step.
    bob_phase = c.random.uniform(-std::numbers::pi, std::numbers::pi);
}

void obj_arms_premium::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    // Set-up is not passed on to the base class, which would count shots by a_x instead of pt_al.
    if (op != rt::kActionOp) {
        obj_arms_universal::on_operation(c, op, caller);
        return;
    }
    _ship = getShipFromClass(c, _owner);
    shots_lvl = pod_count(stat(c, "pt_al"), _no_levels == 1);
}

std::span<const double> obj_arms_premium::row_offsets() const {
    return pod_offsets(shots_lvl);
}

double obj_arms_premium::munition_damage(rt::Context& c, bool beam) const {
    // The base class says whether the row is a beam; pod_damage takes the opposite flag, true for
    // bullets.
    return pod_damage(stat(c, "s_lvl"), stat(c, "s_dmg"), stat(c, "pt_al"), stat(c, "ad_x"), !beam);
}

bool obj_arms_premium::ship_down(rt::Context& c) const {
    const auto* ship = c.world.find_as<ShotCarrier>(_ship);
    // A ship that cannot be found counts as not down; removed_as_orphan deals with that case.
    return ship && ship->destroyed == 1;
}

void obj_arms_premium::on_timer(rt::Context& c, int timer) {
    if (!ship_down(c)) obj_arms_universal::on_timer(c, timer);
}

void obj_arms_premium::on_step(rt::Context& c) {
    if (removed_as_orphan(c)) return;
    const PodBob bob = pod_bob(bob_phase);
    bob_phase = bob.phase;
    // The bob adds a difference to y and keeps no base height, so any other write to y would shift
    // the row for good.
    y += bob.dy;
    const LaneXs lanes{left_lane, ship_center, right_lane};
    // The glide and the snap exclude each other: a snap during a glide would overwrite the x the
    // glide has just reached.
    if (distance_remaining != 0) {
        const LateralGlide glide = lateral_glide(x, distance_remaining, kGunGlideSpeed, lanes, false);
        x = glide.x;
        distance_remaining = glide.remaining;
    } else if (!ship_down(c)) {
        if (const rt::Instance* ship = c.world.find(_ship)) x = snap_at_rest(ship->x, lanes);
    }
    charge_step(c);
}

void obj_arms_premium::on_draw(rt::Context& c) {
    if (ship_down(c)) return;
    const rt::SpriteId glow = c.assets.sprite("spr_premium_arms_overlay");
    const auto glow_frame = static_cast<double>(pod_glow_frame(bob_phase, kGlowFrames));
    for (const PodPlace& p : pod_places(shots_lvl)) {
        c.draw.sprite(sprite_index, 0, x + p.dx, y + p.dy);
        c.draw.sprite(glow, glow_frame, x + p.dx, y + p.dy);
    }
}
