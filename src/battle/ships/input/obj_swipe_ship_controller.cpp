#include "battle/ships/input/obj_swipe_ship_controller.h"

#include "base/whole.h"
#include "battle/ships/arms/deal_damage.h"
#include "battle/ships/input/drag_rules.h"
#include "battle/ships/input/second_form_ship.h"
#include "battle/ships/input/tap_rules.h"
#include "core/net/net_senders.h"
#include "core/rules/award_rules.h"
#include "core/state/globals.h"
#include "core/state/ship_fields.h"
#include "core/state/ship_ops.h"
#include "core/state/stat_readers.h"
#include "runtime/context.h"
#include "runtime/input.h"
#include "ui/obj_gui_basis.h"
#include "ui/obj_modal_dialog.h"

namespace {

// The enemies live above the ships; Q clears them by their family's name.
constexpr const char* kEnemyFamily = "obj_enemy_base";
constexpr const char* kCarrierRoom = "lvl_carrier";
constexpr const char* kCheckpointScreen = "obj_checkpoint_transition";
constexpr long long kDebugDrawTop = 100; // the debug critical draws 0 to 100

rt::Instance* local_ship(rt::Context& c) {
    return c.world.find(c.g->local_ship);
}

// The player's own critical chance in percent.
double own_critical_chance(rt::Context& c) {
    return getPlayerStat(c, "c_ch", "self");
}

// Sends the tap and fires the ship: the server hears of it first, also while the ship is down, since
// only the ship's own fire order knows that.
void send_and_fire(rt::Context& c, rt::Instance& ship, int critical, rt::Instance* caller) {
    gTapNetworkInput(c, critical);
    c.world.call(ship.id(), ship_ops::kFire, caller);
}

} // namespace

void obj_swipe_ship_controller::on_create(rt::Context&) {
    set_timer(kBeamFrameTimer, kBeamFrameSteps);
}

void obj_swipe_ship_controller::on_timer(rt::Context& c, int timer) {
    if (timer == kBeamFrameTimer) {
        c.g->beam_frame = next_beam_frame(c.g->beam_frame);
        set_timer(kBeamFrameTimer, kBeamFrameSteps);
    } else if (timer == kDebugShotTimer) {
        debug_shot(c);
    }
}

void obj_swipe_ship_controller::on_global_hold(rt::Context& c, double, double press_y) {
    rt::Instance* ship = local_ship(c);
    const TapView tap{c.g->start_received == 1,
                      clicked_up == 1,
                      ship != nullptr,
                      any_screen_open(c) || c.world.any(obj_modal_dialog::kTypeName),
                      press_y,
                      static_cast<double>(c.g->view_height)};
    const TapOutcome outcome = tap_outcome(tap);
    if (outcome == TapOutcome::Nothing) return;
    clicked_up = 0;
    if (outcome != TapOutcome::Fires) return;

    const int critical = scr_rollCritical(c, own_critical_chance(c));
    if (auto* carrier = dynamic_cast<ShotCarrier*>(ship)) carrier->_critical = critical;
    send_and_fire(c, *ship, critical, this);
    // An X-type's second form fires once more here, on top of the ship's own fire order.
    if (auto* link = dynamic_cast<SecondFormShip*>(ship))
        if (c.world.find(link->my_eform) != nullptr) c.world.call(link->my_eform, ship_ops::kFire, this);
}

void obj_swipe_ship_controller::on_global_release(rt::Context&, double, double) {
    clicked_up = 1;
}

void obj_swipe_ship_controller::on_key(rt::Context& c, int code) {
    if (code == rt::key::space) {
        auto_fire = auto_fire == 1 ? 0 : 1;
        set_timer(kDebugShotTimer, 1);
    } else if (code == rt::key::left) {
        debug_lane_step(c, -1);
    } else if (code == rt::key::right) {
        debug_lane_step(c, +1);
    } else if (code == 'Q') {
        // The wave is cleared as if its boss had died, and the checkpoint screen opens (with no rolls and
        // no grand prestige).
        c.world.destroy_all(kEnemyFamily);
        c.world.create(kCheckpointScreen, 0, 0);
    } else if (code == 'X') {
        c.g->prestige_ship_sprite = scr_getShipSkinSprite(c, 0);
        c.goto_room(kCarrierRoom);
    }
}

void obj_swipe_ship_controller::debug_shot(rt::Context& c) {
    // Re-armed before anything else, so switching it off still lets this one shot go.
    if (auto_fire == 1) set_timer(kDebugShotTimer, kDebugAutoFireSteps);
    rt::Instance* ship = local_ship(c);
    if (ship == nullptr) return;
    auto* carrier = dynamic_cast<ShotCarrier*>(ship);
    const int current = carrier ? base::to_int(carrier->_critical) : 0;
    const int critical = debug_critical(current, c.random.irandom(kDebugDrawTop), own_critical_chance(c));
    if (carrier) carrier->_critical = critical;
    send_and_fire(c, *ship, critical, this);
}

void obj_swipe_ship_controller::debug_lane_step(rt::Context& c, int direction) {
    rt::Instance* ship = local_ship(c);
    auto* lanes = dynamic_cast<LaneShip*>(ship);
    if (lanes == nullptr || lanes->distance_remaining != 0) return;
    const LaneStep step =
        arrow_step(ship->x, {lanes->left_lane, lanes->ship_center, lanes->right_lane}, direction);
    if (step.lane != 0) gMoveNetworkInput(c, step.lane);
    c.world.call(ship->id(), step.operation, this);
}
