/*
 * Carries the life of a ship from creation to removal. Creation gives it lane positions, first
 * timers and a shadow; the set-up operation then adds drones, an arms package and the owner's
 * settings. From there timers and outside orders meet in on_operation, since timers send fire and
 * lane moves to the ship's own id, which lets a descendant's override act on them too. The ship
 * holds its package and drones by id, looks them up before destroying them, and takes them along
 * when it is removed. Steps advance the animation counters and then the movement.
 */
#include "battle/ships/obj_ship_base.h"

#include <array>
#include <string_view>

#include "base/whole.h"
#include "battle/ships/arms/deal_damage.h"
#include "battle/ships/arms/gun_rules.h"
#include "battle/ships/arms/obj_arms_pkg_a1.h"
#include "battle/ships/drones/drone_making.h"
#include "battle/ships/obj_ship_shadow.h"
#include "battle/ships/ship_rules.h"
#include "battle/ships/ship_shadow_rules.h"
#include "core/common/utilities.h"
#include "core/net/net_senders.h"
#include "core/rules/award_rules.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "core/state/stat_readers.h"
#include "ui/drawing.h"
#include "ui/ui_look.h"

bool obj_ship_base::is_local_ship(const rt::Context& c) const {
    return c.g->local_ship == id();
}

rt::SpriteId obj_ship_base::skin_picture(rt::Context& c) const {
    return scr_getShipSkinSprite(c, base::to_whole(stat(c, "sh_sk") + stat(c, "sh_lvl")));
}

// A descendant that does not override this gets none, which show_own_picture takes as leave the
// sprite alone.
rt::SpriteId obj_ship_base::own_picture(rt::Context& c) const {
    return type_name() == kTypeName ? skin_picture(c) : rt::kNone;
}

void obj_ship_base::report_lane(rt::Context& c, int lane) {
    gMoveNetworkInput(c, lane);
}

// With no ship at all the answer is false, the same as when every ship is destroyed.
bool any_ship_flying(rt::Context& c) {
    bool flying = false;
    c.world.for_each(obj_ship_base::kTypeName, [&](rt::Instance& ship) {
        if (static_cast<const obj_ship_base&>(ship).destroyed == 0) flying = true;
    });
    return flying;
}

double obj_ship_base::stat(rt::Context& c, std::string_view key) const {
    return getPlayerStat(c, key, _owner);
}

void obj_ship_base::on_create(rt::Context& c) {
    Globals& g = *c.g;
    trace(c, "SHIP BEING CREATED FOR " + std::to_string(id()));
    player_base_setup();
    ship_center = g.center_lane;
    left_lane = g.left_lane;
    right_lane = g.right_lane;
    x = g.center_lane;
    image_speed = 0;
    image_index = 0;
    // The first launcher and shield ticks come from here, before any set-up has run, so their
    // handlers must cope with a ship that has no owner settings yet.
    set_timer(kShieldTimer, kShieldFirstSteps);
    set_timer(kMissileTimer, kMissileFirstSteps);
    set_timer(kFlickerTimer, kFlickerSteps);
    play_sound(c, c.assets.sound("snd_ship_spawn"));
    // Starts at 1 so that a missile level indexes its own row directly; row 0 stays empty.
    for (int level = 1; level < static_cast<int>(x_pos.size()); ++level) {
        const auto offsets = volley_offsets(level);
        x_pos[static_cast<std::size_t>(level)].assign(offsets.begin(), offsets.end());
    }
    // The shadow finds the ship through this id. The ship keeps no link back, and on_destroy does
    // not remove the shadow.
    if (auto* shadow = c.world.create<obj_ship_shadow>(x, y + kShadowBelow)) shadow->my_ship = id();
}

void obj_ship_base::on_destroy(rt::Context& c) {
    if (rt::Instance* package = c.world.find(_arms_pkg)) c.world.destroy(package);
    for (const rt::InstanceId drone : my_drone)
        if (rt::Instance* d = c.world.find(drone)) c.world.destroy(d);
}

void obj_ship_base::show_own_picture(rt::Context& c) {
    if (const rt::SpriteId picture = own_picture(c); picture != rt::kNone) sprite_index = picture;
}

// When creation fails, _arms_pkg keeps its earlier value.
void obj_ship_base::make_arms_package(rt::Context& c, bool premium, bool guns_follow) {
    auto* package = c.world.create<obj_arms_pkg_a1>(x, y - kPackageAboveShip);
    if (!package) return;
    package->_owner = _owner;
    package->_ship = id();
    package->spawns_prem_arms = premium ? 1 : 0;
    if (guns_follow) package->obj_to_x_snap = id();
    // Stored before the set-up call, so an order sent to the ship's package during that call
    // already reaches the new one.
    _arms_pkg = package->id();
    c.world.call(package->id(), package_ops::kSetUp, this);
}

// The order matters: the rank operation is passed on to the arms package, so the package must
// exist by then. Drones are made through an operation so that a descendant can put its own in
// place of them.
void obj_ship_base::set_up(rt::Context& c) {
    c.world.call(id(), ship_ops::kCreateDrones, this);
    set_timer(kHousekeepingTimer, kHousekeepingSteps);
    make_arms_package(c, is_player_ship == 1, is_player_ship == 1);
    show_own_picture(c);
    read_owner_settings(c);
    c.world.call(id(), is_local_ship(c) ? ship_ops::kToFrontRank : ship_ops::kToRearRank, this);
    player_name = getPlayerString(c, "userName", _owner);
    // A stat of 0 leaves draw_missiles unchanged here and in housekeeping, so pods once shown are
    // not cleared by it.
    if (const double pods = stat(c, "pt_ml"); pods > 0) draw_missiles = pods;
}

void obj_ship_base::read_owner_settings(rt::Context& c) {
    generous_mode = generous_mode_after(static_cast<int>(generous_mode), stat(c, "m_g"));
    missile_lvl = volley_level(stat(c, "m_x"));
    arm_fire_timers(c, true);
}

// The housekeeping rule is also told whether auto-fire is already pending, while the set-up rule
// looks at the stat alone.
void obj_ship_base::arm_fire_timers(rt::Context& c, bool at_set_up) {
    const double a_f = stat(c, "a_f");
    arm_fire_timers(at_set_up ? setup_fire_timers(a_f)
                              : housekeeping_fire_timers(a_f, timer_armed(kAutoFireTimer)));
}

void obj_ship_base::housekeeping(rt::Context& c) {
    // This timer arms itself again on each run, so one call from the set-up keeps it going for the
    // life of the ship.
    set_timer(kHousekeepingTimer, kHousekeepingSteps);
    show_own_picture(c);
    arm_fire_timers(c, false);
    if (const double pods = stat(c, "pt_ml"); pods > 0) draw_missiles = pods;
}

// A false flag does not stop a running timer; it just leaves it as it is.
void obj_ship_base::arm_fire_timers(const FireTimers& timers) {
    if (timers.auto_fire) set_timer(kAutoFireTimer, kAutoFireSteps);
    if (timers.autopilot) set_timer(kAutopilotTimer, 1);
}

void obj_ship_base::auto_fire(rt::Context& c) {
    // A pending two-lane move pauses auto-fire; the housekeeping timer starts it again.
    if (timer_armed(kSecondLeftTimer) || timer_armed(kSecondRightTimer)) return;
    // Outside auto-fire mode the timer is not armed again, so the shot below is the last of the
    // run.
    if (auto_fire_mode(stat(c, "a_f"))) set_timer(kAutoFireTimer, kAutoFireSteps);
    // Rolled before the fire operation, so the result is already in place when the package fires.
    _critical = scr_rollCritical(c, stat(c, "c_ch"));
    c.world.call(id(), ship_ops::kFire, this);
}

void obj_ship_base::on_timer(rt::Context& c, int timer) {
    switch (timer) {
    case kMissileTimer:
        missile_launcher(c);
        break;
    case kShieldTimer:
        shield_check(c);
        break;
    case kAutopilotTimer:
        autopilot(c);
        break;
    case kInvulnerableTimer:
        indestructible = 0;
        break;
    case kFlickerTimer:
        image_index = flicker_frame(static_cast<int>(image_index));
        set_timer(kFlickerTimer, kFlickerSteps);
        break;
    case kAutoFireTimer:
        auto_fire(c);
        break;
    case kHousekeepingTimer:
        housekeeping(c);
        break;
    case kSecondLeftTimer:
    case kSecondRightTimer:
        // Reported before the glide starts: a left step as 1, a right step as 3. The glide then
        // goes through the same operation as an ordered lane move.
        report_lane(c, timer == kSecondLeftTimer ? 1 : 3);
        c.world.call(id(), timer == kSecondLeftTimer ? ship_ops::kLaneLeft : ship_ops::kLaneRight, this);
        break;
    default:
        break;
    }
}

void obj_ship_base::fire(rt::Context& c) {
    // Stops the ship's own guns alone; a descendant's override of the fire operation still runs
    // the rest of its code.
    if (destroyed == 1) return;
    c.world.call(_arms_pkg, package_ops::kFire, this);
}

// Clearing distance_remaining ends a glide in progress, which would otherwise carry the ship away
// from kDestroyedX. The package is moved to the same x, so the two stay together.
void obj_ship_base::destroyed_op(rt::Context& c) {
    destroyed = 1;
    x = kDestroyedX;
    distance_remaining = 0;
    image_index = 0;
    if (auto* package = c.world.find_as<obj_arms_pkg_a1>(_arms_pkg)) package->stop_at(c, kDestroyedX);
}

void obj_ship_base::respawn(rt::Context& c) {
    // A respawn order for a ship that is still flying is ignored, so a repeated one neither moves
    // it to the centre nor refills its shields.
    if (destroyed != 1) return;
    destroyed = 0;
    x = c.g->center_lane;
    distance_remaining = 0;
    indestructible = 1;
    // The flag above is cleared by this timer, and a new respawn starts the full time over.
    set_timer(kInvulnerableTimer, kInvulnerableSteps);
    current_shields = stat(c, "shld_lv");
    c.world.call(_arms_pkg, package_ops::kRespawn, this);
}

void obj_ship_base::on_operation(rt::Context& c, int op, rt::Instance*) {
    switch (op) {
    case ship_ops::kFire:
        fire(c);
        break;
    case ship_ops::kLaneLeft:
    case ship_ops::kLaneRight:
        lane_glide(c, op);
        break;
    case ship_ops::kRebuildArms:
        // The old package goes first, so the ship never has two sets of guns at once.
        if (rt::Instance* package = c.world.find(_arms_pkg)) c.world.destroy(package);
        make_arms_package(c, is_player_ship == 1, is_player_ship == 1);
        break;
    case ship_ops::kParkBelow:
        x = kParkX;
        y = kParkY;
        break;
    case ship_ops::kSetUp:
        set_up(c);
        break;
    case ship_ops::kToRearRank:
        // Assigned, not added: a second order during a glide starts a full distance again instead
        // of lengthening what is left. The package gets its own order to move along.
        v_distance_remaining = -kRankGlide;
        c.world.call(_arms_pkg, package_ops::kToRearRank, this);
        break;
    case ship_ops::kToFrontRank:
        v_distance_remaining = kRankGlide;
        c.world.call(_arms_pkg, package_ops::kToFrontRank, this);
        break;
    case ship_ops::kDestroyed:
        destroyed_op(c);
        break;
    case ship_ops::kRespawn:
        respawn(c);
        break;
    case ship_ops::kFlyIn:
        flyin_y = 0;
        // Starts the countdown that on_step turns into a drawing offset; y itself is not changed.
        flyin_ticks = kFlyInSteps;
        break;
    case ship_ops::kCreateDrones:
        make_drones(c, *this);
        break;
    case ship_ops::kRecreateDrones:
        remake_drones(c, *this);
        break;
    default:
        // 9 and 14 are the classes' own.
        break;
    }
}

void obj_ship_base::on_key(rt::Context& c, int code) {
    switch (code) {
    case '1':
        current_shields += 1;
        break;
    case '2':
        current_shields -= 1;
        break;
    case '3':
        shield_impact = kShieldFlashSteps;
        break;
    case '4':
        c.world.call(id(), ship_ops::kRebuildArms, this);
        break;
    default:
        break;
    }
}

void obj_ship_base::on_step(rt::Context& c) {
    // The count runs past zero to -1, the resting value: from 2 the offset is taken at 1, 0 and
    // -1, and then this block is skipped.
    if (flyin_ticks >= 0) {
        flyin_ticks -= 1;
        flyin_y = flyin_offset(flyin_ticks);
    }
    if (shield_impact > 0) --shield_impact;
    // Cycles through 0 to 23, so a full turn takes 24 steps.
    shield_frame = shield_frame >= 23 ? 0 : shield_frame + 1;
    // A whole frame passes every four steps; the value grows without wrapping here.
    hunter_frame += 0.25;
    movement(c);
}

// Lane marks are drawn first and lie under the ship; shields and pods go over it. The fly-in
// offset is added to the drawn y alone.
void obj_ship_base::draw_ship(rt::Context& c) {
    draw_lane_marks(c);
    c.draw.sprite_ext(sprite_index, image_index, x, y + flyin_y, image_xscale, image_yscale, image_angle,
                      image_blend, image_alpha);
    draw_shields(c);
    draw_pods(c);
}

// The text style stays set on the drawing state afterwards, so later text must choose its own.
void obj_ship_base::draw_name_label(rt::Context& c) {
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallestTextFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Center,
                           .valign = rt::VAlign::Middle,
                           .alpha = 1});
    draw_text_outline(c, x, y - kNameLabelAbove, player_name, 2, rt::c_black);
}

void obj_ship_base::on_draw(rt::Context& c) {
    // The label is drawn before the ship, so the ship's picture covers it where they overlap.
    if (!is_local_ship(c) && is_fighter == 0) draw_name_label(c);
    draw_ship(c);
}
