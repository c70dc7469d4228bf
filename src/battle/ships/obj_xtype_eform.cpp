/*
 * Flies a ship that takes its basic behaviour from obj_ship_base but has its own set-up, launcher,
 * drag and end. Timers drive it: housekeeping and the launcher rearm themselves, while the end
 * timer destroys the form and checks whether the fight is lost. Operations pass through a list,
 * and one that is not on it does nothing instead of reaching the base. A drag only records lanes
 * while held; the release turns them into a move.
 */
#include "battle/ships/obj_xtype_eform.h"

#include "battle/ships/input/drag_rules.h"
#include "battle/ships/munitions/missile_launch.h"
#include "battle/ships/munitions/missile_rules.h"
#include "core/net/net_senders.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "core/state/stat_readers.h"

namespace {

constexpr const char* kBossFamily = "obj_kd_boss";

} // namespace

obj_ship_base* obj_xtype_eform::parent_ship(rt::Context& c) const {
    // An id of 0 or less counts as no parent and is not looked up, so callers must be ready for
    // null.
    return _parent_ship > 0 ? c.world.find_as<obj_ship_base>(_parent_ship) : nullptr;
}

void obj_xtype_eform::on_create(rt::Context& c) {
    obj_ship_base::on_create(c);
    sprite_index = c.assets.sprite(kPicture);
}

void obj_xtype_eform::report_lane(rt::Context& c, int lane) {
    gEformMoveNetworkInput(c, lane);
}

void obj_xtype_eform::set_up_form(rt::Context& c) {
    set_timer(kHousekeepingTimer, kHousekeepingSteps);
    make_arms_package(c, false, true);
    read_owner_settings(c);
    c.world.call(id(), ship_ops::kToRearRank, this);
    player_name = getPlayerString(c, "userName", _owner);
}

void obj_xtype_eform::housekeeping(rt::Context& c) {
    set_timer(kHousekeepingTimer, kHousekeepingSteps);
    arm_fire_timers(housekeeping_fire_timers(stat(c, "a_f"), timer_armed(kAutoFireTimer)));
}

void obj_xtype_eform::launcher(rt::Context& c) {
    // Armed before the tests below, so the launcher keeps ticking while the form is destroyed or
    // has no X-type, and can launch again later. With m_type 0 this interval is replaced by the
    // idle one.
    set_timer(kMissileTimer,
              missile_rules::unreduced_interval(missile_cell(c, _owner, kMissileIntervalColumn)));
    if (destroyed == 1) return;
    if (stat(c, "m_type") == 0) {
        set_timer(kMissileTimer, missile_rules::kIdleSteps);
        return;
    }
    if (obj_ship_base* xtype = parent_ship(c)) launch_volley(c, *xtype, 1, false);
}

void obj_xtype_eform::end(rt::Context& c) {
    // Destroying comes first: the loss test that follows must no longer find this form among the
    // flying ships.
    c.world.call(id(), ship_ops::kDestroyed, this);
    if (rt::Instance* boss = c.world.first(kBossFamily)) {
        c.world.call(boss->id(), boss_ops::kLossCheck, this);
        return;
    }
    if (!any_ship_flying(c)) gNetworkInput(c, "sm_resetBoss");
}

void obj_xtype_eform::on_timer(rt::Context& c, int timer) {
    switch (timer) {
    case kMissileTimer:
        launcher(c);
        break;
    case kHousekeepingTimer:
        housekeeping(c);
        break;
    case kEndTimer:
        end(c);
        break;
    default:
        obj_ship_base::on_timer(c, timer);
        break;
    }
}

void obj_xtype_eform::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    switch (op) {
    case ship_ops::kSetUp:
        set_up_form(c);
        break;
    case ship_ops::kFire:
    case ship_ops::kLaneLeft:
    case ship_ops::kLaneRight:
    case ship_ops::kToRearRank:
    case ship_ops::kDestroyed:
    case ship_ops::kRespawn:
        obj_ship_base::on_operation(c, op, caller);
        break;
    default:
        // No drones, no arms rebuild, no rank of its own, no fly-in.
        break;
    }
}

void obj_xtype_eform::on_global_hold(rt::Context& c, double px, double py) {
    // While held, only the marked lane follows the pointer. An open menu or dialog freezes the
    // mark where it is but does not end the drag.
    if (dragging_already == 1) {
        if (!drag_blocked(c)) draw_lane = pointer_lane(px, lanes());
        return;
    }
    if (!drag_reaches(px, py, x, y)) return;
    // The test above 0 keeps a form without a parent from matching a local_ship that is unset as
    // well.
    const bool local_form = _parent_ship > 0 && _parent_ship == c.g->local_ship;
    if (!local_form || checkpoint_showing(c) || drag_blocked(c)) return;
    dragging_already = 1;
    move_burst_progress = kBurstStart;
    // Kept for the release, which compares it with the lane marked last.
    start_lane = form_start_lane(x, distance_remaining, lanes());
    draw_lane = start_lane;
}

void obj_xtype_eform::on_global_release(rt::Context& c, double, double) {
    if (dragging_already != 1 || checkpoint_showing(c)) return;
    dragging_already = 0;
    const FormRelease release = form_release(x, lanes(), start_lane, draw_lane);
    // Timer, lane and operation are each skipped when 0, so a release that asks for no move sends
    // nothing and leaves the form where it is.
    if (release.second_timer != 0) set_timer(release.second_timer, kSecondStepSteps);
    if (release.lane != 0) report_lane(c, release.lane);
    if (release.operation != 0) c.world.call(id(), release.operation, this);
    // Cleared last because form_release works from it; cleared earlier, the chosen lane would be
    // lost.
    draw_lane = -1;
}

void obj_xtype_eform::on_draw(rt::Context& c) {
    // The local player's own form goes without a name label; only partners' forms show one.
    if (c.g->local_ship != _parent_ship) draw_name_label(c);
    draw_lane_marks(c);
    c.draw.sprite_ext(sprite_index, image_index, x, y + flyin_y, image_xscale, image_yscale, image_angle,
                      image_blend, kAlpha);
    draw_shields(c);
}
