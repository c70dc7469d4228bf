/*
 * Runs a short-lived ship that leans on the ship base for gliding and common operations but sets
 * its own height, gun and launcher. Creation only fills in defaults and timers; the set-up
 * operation makes the gun and needs the owner to be set by then. Each step runs the base, puts the
 * height back, checks that the evangel and the gun still exist, then moves the bit and its gun.
 * Missiles are charged to the evangel, so the launcher looks it up again for every launch.
 */
#include "battle/ships/drones/obj_evangel_bit.h"

#include <string>

#include "battle/ships/arms/gun_rules.h"
#include "battle/ships/arms/obj_arms_pkg_a1.h"
#include "battle/ships/drones/drone_rules.h"
#include "battle/ships/drones/evangel_bit_rules.h"
#include "battle/ships/munitions/missile_launch.h"
#include "battle/ships/munitions/missile_rules.h"
#include "battle/ships/obj_evangel.h"
#include "battle/ships/ship_rules.h"
#include "core/common/utilities.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "core/state/stat_readers.h"

namespace {

constexpr int kDrift = 360; // the drift phases start at a random whole number up to this

} // namespace

double obj_evangel_bit::owner_stat(rt::Context& c, const char* key) const {
    return getPlayerStat(c, key, _owner);
}

void obj_evangel_bit::on_create(rt::Context& c) {
    const Globals& g = *c.g;
    trace(c, "SHIP BEING CREATED FOR " + std::to_string(id()));
    play_sound(c, c.assets.sound("snd_ship_spawn"));
    player_base_setup();
    is_auto = 0;
    destroyed = 0;
    ship_center = g.center_lane;
    left_lane = g.left_lane;
    right_lane = g.right_lane;
    x = g.center_lane;
    sprite_index = c.assets.sprite(kSprite);
    image_speed = 0;
    image_index = 0;
    missile_lvl = 1;
    _x_cycle = static_cast<double>(c.random.irandom(kDrift));
    _y_cycle = static_cast<double>(c.random.irandom(kDrift));
    x_drift = 0;
    set_timer(kLaunchTimer, kLaunchFirstSteps);
    set_timer(kFlickerTimer, kFlickerSteps);
    set_timer(kLifeTimer, kLifeSteps);
    set_timer(kShieldTimer, kShieldFirstSteps);
}

void obj_evangel_bit::on_destroy(rt::Context& c) {
    obj_ship_base::on_destroy(c);
    // The evangel may be the reason the bit is ending, so it can be gone by now.
    if (auto* evangel = c.world.find_as<obj_evangel>(_parent_ship)) evangel->forget_bit(id());
}

// Used by both set-up and the arms rebuild. If no package can be made, _arms_pkg keeps its earlier
// id, and on_step ends the bit when that id leads to nothing.
void obj_evangel_bit::make_gun(rt::Context& c) {
    auto* package = c.world.create<obj_arms_pkg_a1>(x, y - kPackageAboveShip);
    if (!package) return;
    package->_owner = _owner;
    package->_ship = id();
    package->_no_levels = 1; // one shot a fire, whatever the owner's extra shots
    _arms_pkg = package->id();
    // Owner, ship and the one-shot flag are filled in before this call, so the package's set-up
    // can already read them.
    c.world.call(package->id(), package_ops::kSetUp, this);
}

void obj_evangel_bit::set_up(rt::Context& c) {
    c.world.call(id(), ship_ops::kCreateDrones, this);
    set_timer(kHousekeepingTimer, kHousekeepingSteps);
    make_gun(c);
    generous_mode = generous_mode_after(static_cast<int>(generous_mode), owner_stat(c, "m_g"));
    missile_lvl = 1;
    arm_fire_timers(c, true);
    c.world.call(id(), ship_ops::kToRearRank, this);
    player_name = getPlayerString(c, "userName", _owner);
}

void obj_evangel_bit::launch(rt::Context& c) {
    const double interval =
        missile_rules::unreduced_interval(missile_cell(c, _owner, kMissileIntervalColumn));
    if (destroyed == 1) {
        // A destroyed bit launches nothing but keeps its period going.
        set_timer(kLaunchTimer, interval);
        return;
    }
    // Without a missile type the stat is looked at again every 30 steps, so one gained later is
    // picked up. The negated test also sends a NaN this way.
    if (!(owner_stat(c, "m_type") > 0)) {
        set_timer(kLaunchTimer, kLaunchIdleSteps);
        return;
    }
    set_timer(kLaunchTimer, interval);
    // The evangel's count and limit, and its bank: the bit has none of its own.
    auto* evangel = c.world.find_as<obj_evangel>(_parent_ship);
    // The timer was armed just before, so a failed lookup costs this launch only and does not stop
    // the launcher.
    if (!evangel) return;
    const double damage = plain_missile_damage(c, _owner);
    const MissileOrder order{.x = x,
                             .y = y,
                             .owner = _owner,
                             .damage = damage,
                             .direction = 270,
                             .speed = missile_rules::kVolleySpeed,
                             .climb_steps = missile_rules::kClimbSteps,
                             .original_x = 0};
    // When the launch is refused, its damage goes to the evangel's overflow instead of being lost.
    if (!launch_counted_missile(c, *evangel, order)) evangel->missile_overflow_damage += damage;
}

void obj_evangel_bit::on_timer(rt::Context& c, int timer) {
    switch (timer) {
    case kLaunchTimer:
        launch(c);
        break;
    case kLifeTimer:
        c.world.destroy(this);
        break;
    // Caught here so that they do not reach the base class through the default case.
    case kSecondLeftTimer:
    case kSecondRightTimer:
        break; // a bit takes its lanes from its evangel and reports none
    default:
        obj_ship_base::on_timer(c, timer);
        break;
    }
}

void obj_evangel_bit::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    switch (op) {
    case ship_ops::kSetUp:
        set_up(c);
        break;
    case ship_ops::kFire:
        // The gun rests on the lane between orders; the shot leaves from the bit where it drifts now.
        place_gun(c);
        obj_ship_base::on_operation(c, op, caller);
        break;
    case ship_ops::kRebuildArms:
        // The old package has to go before make_gun overwrites _arms_pkg, or nothing here would
        // hold its id any more. Doing both in one operation also means the next step finds a gun.
        if (rt::Instance* package = c.world.find(_arms_pkg)) c.world.destroy(package);
        make_gun(c);
        break;
    default:
        obj_ship_base::on_operation(c, op, caller);
        break;
    }
}

void obj_evangel_bit::place_gun(rt::Context& c) {
    auto* package = c.world.find_as<obj_arms_pkg_a1>(_arms_pkg);
    if (!package) return;
    package->x = x + x_drift;
    package->y = y;
    if (rt::Instance* gun = c.world.find(package->_center_vulcan)) {
        gun->x = package->x;
        gun->y = package->y;
    }
}

void obj_evangel_bit::on_step(rt::Context& c) {
    // The ship's glide and snap; its height is the bit's own, whatever a rank order asked.
    const double height = y;
    obj_ship_base::on_step(c);
    // Restored before the early returns below, so that during a checkpoint, when no new height is
    // worked out, the bit does not take on the height the base gave it.
    y = height;
    if (!c.world.find(_parent_ship) || !c.world.find(_arms_pkg)) {
        c.world.destroy(this);
        return;
    }
    _x_cycle = drone_rules::cycle_after(_x_cycle);
    // Height, drift, gun and the appear count all wait for the checkpoint to end, so the flash
    // pauses instead of running out unseen.
    if (checkpoint_showing(c)) return;
    _y_cycle = drone_rules::cycle_after(_y_cycle);
    y = c.g->drone_rank + evangel_bit_rules::bob_of(_y_cycle);
    x_drift = evangel_bit_rules::x_drift_of(_x_cycle);
    place_gun(c);
    // Counts down and rests at 0, where on_draw shows the sprite. From 45 the disc is drawn for
    // the counts 45 to 1.
    if (appear_anim > 0) appear_anim -= 1;
}

void obj_evangel_bit::on_draw(rt::Context& c) {
    using namespace evangel_bit_rules;
    // Disc and sprite exclude each other: the bit's picture first appears when the disc has gone.
    if (!shows_disc(appear_anim)) {
        c.draw.sprite_ext(sprite_index, image_index, x + x_drift, y, image_xscale, image_yscale, image_angle,
                          image_blend, image_alpha);
        return;
    }
    c.draw.set_color(rt::c_white);
    c.draw.set_alpha(1);
    c.draw.circle(x, y, disc_radius(appear_anim), false);
    if (const double length = line_length(appear_anim, c.g->view_width); length > 0) {
        // The line shrinks evenly towards the middle of the view, not towards the bit. In a view
        // 600 wide at count 40 the length is 400, from 100 to 500.
        const double mid = c.g->view_width / 2.0;
        c.draw.line(mid - length / 2, y, mid + length / 2, y, kLineWidth);
    }
}
