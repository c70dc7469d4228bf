// The ship's lanes and ranks: its glides every step, the drag of the local ship, the autopilot and the
// AI lane choice, and the lane highlight and burst. The rules are those of `input/lane_rules.h`,
// `input/drag_rules.h` and `autopilot_rules.h`; this file applies them to the ship.
#include "battle/ships/autopilot_rules.h"
#include "battle/ships/drones/ai_lane_tests.h"
#include "battle/ships/input/drag_rules.h"
#include "battle/ships/input/gfx_draw_hex.h"
#include "battle/ships/obj_ship_base.h"
#include "core/common/utilities.h"
#include "core/net/net_senders.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "core/state/stat_readers.h"
#include "ui/obj_menu.h"
#include "ui/obj_modal_dialog.h"

namespace {

// The screen is looked up by its type name, so its header is not needed here.
constexpr const char* kCheckpointScreen = "obj_checkpoint_transition";
// Flicker swaps 2 with 3 and 4 with 5, so a ship set to one of these frames stays banked while its
// engine flickers, until the glide's end puts it back to 0.
constexpr int kBankLeftFrame = 2;
constexpr int kBankRightFrame = 4;

} // namespace

bool drag_blocked(rt::Context& c) {
    return any_menu_open(c) || c.world.any(obj_modal_dialog::kTypeName);
}

bool checkpoint_showing(rt::Context& c) {
    return c.world.any(kCheckpointScreen);
}

void obj_ship_base::lane_glide(rt::Context& c, int op) {
    const bool left = op == ship_ops::kLaneLeft;
    // The snap must come first: the distance set next is one whole lane spacing, counted from a
    // lane's own x. Without it, a move begun in the middle of a glide would end between two lanes.
    x = snap_to_closest_lane(x, lanes());
    distance_remaining = left ? -kLaneSpacing : kLaneSpacing;
    image_index = left ? kBankLeftFrame : kBankRightFrame;
    c.world.call(_arms_pkg, left ? package_ops::kLaneLeft : package_ops::kLaneRight, this);
}

void obj_ship_base::movement(rt::Context& c) {
    if (checkpoint_showing(c)) draw_lane = -1;
    move_burst_progress = lane_burst_after_step(move_burst_progress);
    const LateralGlide glide = lateral_glide(x, distance_remaining, kShipGlideSpeed, lanes(), destroyed == 0);
    x = glide.x;
    distance_remaining = glide.remaining;
    // Levels the ship out again, undoing the banking frame that lane_glide set.
    if (glide.ended) image_index = 0;
    // Sideways and rank glides keep separate remaining distances, so a ship can change lane and
    // rank in the same step.
    const RankGlide rank = rank_glide(y, v_distance_remaining, c.g->front_rank, c.g->rear_rank);
    y = rank.y;
    v_distance_remaining = rank.remaining;
}

void obj_ship_base::autopilot(rt::Context& c) {
    const bool ai_ship = is_auto == 1;
    const bool local = is_local_ship(c);
    // The timer is rearmed only past this test, so once a ship no longer qualifies, its autopilot
    // stays quiet until something else arms it.
    if (!autopilot_acts(ai_ship, local)) return;
    if (const int again = autopilot_rearm(ai_ship, local, stat(c, "a_f")); again > 0)
        set_timer(kAutopilotTimer, again);

    AutopilotView view;
    view.lanes = lanes();
    view.x = x;
    view.ai_ship = ai_ship;
    // Lanes count from 1 and the view's arrays from 0, so lane 3 fills index 2. The result of
    // lane_x is used without a test, which relies on 1 to 3 being real lanes.
    for (int lane = 1; lane <= 3; ++lane) {
        const auto k = static_cast<std::size_t>(lane - 1);
        view.shot_y[k] = ai_shot_coming(c, lane);
        view.holds_enemy[k] = ai_enemy_at(c, *lane_x(lane, view.lanes));
    }
    const AutopilotDecision decision = autopilot_decide(view);
    if (decision.choice == AutopilotChoice::Dodge)
        trace(c, "DODGING! moving to safe: " + std::to_string(decision.lane));
    // An operation of 0 means the ship stays. A move across two lanes makes its first step now and
    // leaves the second to the timer named by second_step.
    if (decision.move.operation != 0) c.world.call(id(), decision.move.operation, this);
    if (decision.move.second_step != 0) set_timer(decision.move.second_step, kSecondStepDelay);
    if (const std::string message = autopilot_message(decision, ai_ship); !message.empty())
        gNetworkInput(c, message);
}

// The first hold that reaches the local ship only starts the drag; later holds steer it. The ship
// moves while the pointer is still down, by the same lane operations the autopilot uses.
void obj_ship_base::drag_hold(rt::Context& c, double px, double py) {
    if (dragging_already == 1) {
        if (drag_blocked(c)) return;
        const LaneStep step = drag_step(x, lanes(), pointer_lane(px, lanes()));
        // Stops before anything is marked or sent, so a message goes out only together with a
        // move.
        if (step.operation == 0) return;
        draw_lane = step.lane;
        gMoveNetworkInput(c, step.lane);
        c.world.call(id(), step.operation, this);
        return;
    }
    if (!drag_reaches(px, py, x, y)) return;
    if (!is_local_ship(c) || checkpoint_showing(c) || drag_blocked(c)) return;
    dragging_already = 1;
    move_burst_progress = kBurstStart;
    start_lane = heading_lane(x, distance_remaining, lanes(), start_lane);
    draw_lane = start_lane;
}

void obj_ship_base::on_global_hold(rt::Context& c, double px, double py) {
    drag_hold(c, px, py);
}

// Nothing is moved or sent here, because drag_hold has already done both during the hold; letting
// go only ends the drag and clears the mark.
void obj_ship_base::on_global_release(rt::Context& c, double, double) {
    if (dragging_already != 1 || checkpoint_showing(c)) return;
    dragging_already = 0;
    draw_lane = -1;
}

void obj_ship_base::draw_lane_marks(rt::Context& c) {
    c.draw.set_color(kLaneGlowColor);
    if (move_burst_progress > 0) {
        c.draw.set_alpha(lane_burst_alpha(move_burst_progress));
        gfx_drawHex(c, x, y, lane_burst_radius(move_burst_progress));
    }
    // Letting go sets draw_lane to -1, for which lane_x gives no lane, so no bar is drawn.
    if (const auto lane = lane_x(draw_lane, lanes())) {
        c.draw.set_alpha(kLaneBarAlpha);
        c.draw.rect(*lane - kLaneBarHalfWidth, 0, *lane + kLaneBarHalfWidth, c.g->view_height, false);
    }
    // Colour and alpha are shared drawing state; left changed, they would tint whatever is drawn
    // next.
    c.draw.set_alpha(1);
    c.draw.set_color(rt::c_white);
}
