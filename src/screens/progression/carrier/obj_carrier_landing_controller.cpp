/*
 * Drives the hangar visit through its step, its three timers and the player's taps. Creation finds
 * the ship, starts its climb and fixes the camera on it; the step watches the ship's height to end
 * the landing and later to report the departure. `phase` selects the story line, `is_landing` and
 * `dont_launch` gate the launch, and the ship's own speed tells standing from flying. Every entry
 * point first checks `active_`, which stays false when creation finds the wrong room or no ship.
 */
#include "screens/progression/carrier/obj_carrier_landing_controller.h"

#include <string>

#include "core/common/utilities.h"
#include "core/net/net_senders.h"
#include "core/state/globals.h"
#include "core/state/resolution_fields.h"
#include "runtime/context.h"
#include "screens/progression/carrier/carrier_look.h"
#include "screens/progression/carrier/carrier_rules.h"
#include "screens/progression/carrier/carrier_story.h"
#include "screens/progression/carrier/obj_landing_ship.h"
#include "ui/drawing.h"

namespace {

// The screen's width over its height, as the resolution controller measured it; the view's own
// proportion when it measured nothing.
double aspect_ratio_of(rt::Context& c) {
    // A ratio of 0 counts as not measured. At the last fallback of 0.75 the 672 wide camera
    // becomes 896 high.
    if (const auto* r = dynamic_cast<const ResolutionFields*>(c.world.first(kResolutionControllerType));
        r && r->aspect_ratio > 0)
        return r->aspect_ratio;
    const Globals& g = *c.g;
    // The cast keeps this from being an integer division, which would give 0 for any view taller
    // than wide.
    return g.view_width > 0 && g.view_height > 0 ? static_cast<double>(g.view_width) / g.view_height : 0.75;
}

} // namespace

// Looked up by id at each use rather than kept as a pointer, so callers must handle null once the
// ship is gone.
obj_landing_ship* obj_carrier_landing_controller::landing_ship(rt::Context& c) const {
    return c.world.find_as<obj_landing_ship>(ship_);
}

void obj_carrier_landing_controller::on_create(rt::Context& c) {
    // Slot 0 stays unused. The arrays hold five entries, so kShipCount can be at most 4, and each
    // number up to it must be in the price table because the result isn't checked.
    for (int n = 1; n <= carrier::kShipCount; ++n) {
        const carrier::PrestigeShip* s = carrier::prestige_ship(n);
        scrap_cost[static_cast<std::size_t>(n)] = s->scrap_cost;
        crystal_cost[static_cast<std::size_t>(n)] = s->crystal_cost;
        core_cost[static_cast<std::size_t>(n)] = s->core_cost;
    }
    auto* ship = c.world.first_as<obj_landing_ship>();
    if (c.room_name() != kRoomName || !ship) {
        trace(c, "carrier: a landing controller in " + c.room_name() +
                     (ship ? "" : " without a landing ship") + " does nothing");
        return;
    }
    // Set only after both checks passed; everything below relies on the ship being there.
    active_ = true;
    ship_ = ship->id();
    ship->climb(kLandingSpeed);
    ship->image_index = 0;
    rt::View& v = c.view(0);
    v.cam_w = kCameraWidth;
    v.cam_h = kCameraWidth / aspect_ratio_of(c);
    v.cam_x = ship->x - v.cam_w / 2;
    v.cam_y = ship->y - v.cam_h / 2;
    v.follow = ship_;
    phase = 0;
    dont_launch = 0;
    is_landing = 1;
    set_timer(kBrakeTimer, kBrakeFirstSteps);
}

// Stops the ship where it is, which may be a little above the stop line, without moving it back.
void obj_carrier_landing_controller::land(rt::Context&, obj_landing_ship& ship) {
    ship.climb(0);
    is_landing = 0;
    set_timer(kBrakeTimer, 0);
    // A line already showing is kept.
    if (phase == 0) phase = carrier::kWelcomePhase;
}

void obj_carrier_landing_controller::on_step(rt::Context& c) {
    if (!active_) return;
    // A new phase restarts the typing and then types its first character in the same step.
    if (phase != typed_phase_) {
        typed_phase_ = phase;
        typed_ = 0;
    }
    if (const carrier::StoryLine* line = carrier::story_line(phase);
        line && typed_ < static_cast<int>(line->text.size()))
        ++typed_;
    obj_landing_ship* ship = landing_ship(c);
    if (!ship) return;
    // The test is "at or past" because a step covers many units: from 5740 at a speed of 30 the
    // ship goes to 5710 and never equals 5730.
    if (is_landing != 0 && ship->y <= carrier::kStopY) land(c, *ship);
    // The flag keeps the message to one; without it each further step above the room's top would
    // send it again.
    if (end_prestige_sent == 0 && ship->y < 0) {
        gNetworkInput(c, "sm_completePrestige#");
        end_prestige_sent = 1;
    }
}

void obj_carrier_landing_controller::launch_firing(rt::Context& c) {
    // A blocked firing isn't re-armed, so the player has to tap again. This also absorbs the tap
    // that presses the launch sign: its firing comes after 5 steps, while the release takes 15.
    if (dont_launch != 0) return;
    obj_landing_ship* ship = landing_ship(c);
    if (!ship) return;
    // From standing the climb goes 0, 5, 6.25, 7.81 and so on, one stage every 20 steps.
    ship->climb(carrier::next_launch_speed(ship->speed()));
    phase = 0;
    set_timer(kLaunchTimer, kLaunchSteps);
}

void obj_carrier_landing_controller::on_timer(rt::Context& c, int timer) {
    if (!active_) return;
    switch (timer) {
    case kBrakeTimer:
        // Braking multiplies, 40 to 37.2 to 34.6, so it never reaches 0 and the ship always gets
        // to the line, where land() stops it. The height check keeps a firing from slowing the
        // launch.
        if (obj_landing_ship* ship = landing_ship(c); ship && ship->y > carrier::kStopY)
            ship->climb(ship->speed() * kBrake);
        set_timer(kBrakeTimer, kBrakeSteps);
        break;
    case kLaunchTimer:
        launch_firing(c);
        break;
    case kReleaseTimer:
        dont_launch = 0;
        break;
    default:
        break;
    }
}

void obj_carrier_landing_controller::on_global_tap(rt::Context& c, double, double) {
    if (!active_ || is_landing != 0) return;
    // A flying ship ignores taps, which would otherwise restart the timer and disturb the launch's
    // rhythm. `dont_launch` isn't tested here but when the timer fires.
    if (const obj_landing_ship* ship = landing_ship(c); ship && ship->speed() == 0)
        set_timer(kLaunchTimer, kLaunchArmSteps);
}

void obj_carrier_landing_controller::refit(rt::Context& c) {
    obj_landing_ship* ship = landing_ship(c);
    // Without a new look the ship keeps its present one; passing kNone on would switch it to the
    // basic look.
    if (ship && c.g->prestige_ship_new_sprite != rt::kNone) ship->take_look(c, c.g->prestige_ship_new_sprite);
}

void obj_carrier_landing_controller::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    if (!active_) return;
    switch (op) {
    case kRefitOp:
        refit(c);
        break;
    case kPurchaseOp:
        complete_purchase(c);
        break;
    case rt::kActionOp:
        act(c, caller);
        break;
    default:
        break;
    }
}

void obj_carrier_landing_controller::on_draw(rt::Context& c) {
    if (!active_) return;
    // Drawn before the story so that the panel covers the hint where they overlap.
    draw_launch_hint(c);
    draw_story(c);
}

void obj_carrier_landing_controller::draw_launch_hint(rt::Context& c) {
    const obj_landing_ship* ship = landing_ship(c);
    // The same conditions as in on_global_tap, so the hint shows just when a tap would arm the
    // launch. Comparing with exactly 0 works because land() sets that value.
    if (!ship || is_landing != 0 || ship->speed() != 0) return;
    c.draw.set_text_style({.font = c.assets.font(carrier::kSignFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Center,
                           .valign = rt::VAlign::Top,
                           .alpha = 1});
    draw_text_outline(c, ship->x, ship->y + 76, "Tap to launch.", 3, rt::c_black);
}

void obj_carrier_landing_controller::draw_story(rt::Context& c) {
    const carrier::StoryLine* line = carrier::story_line(phase);
    if (!line) return;
    const rt::View& v = c.view(0);
    // Positions are in room units, so each is offset from the camera to keep the panel at the
    // bottom of the view. The text starts at 192 and wraps at 480, which together fill the
    // camera's 672.
    const double top = v.cam_y + v.cam_h - carrier::kStoryPanelHeight;
    const rt::SpriteId panel = c.assets.sprite(carrier::kStoryPanelSprite);
    if (panel != rt::kNone)
        draw_sprite_rectangle(c, panel, 0, v.cam_x, top, v.cam_x + v.cam_w, v.cam_y + v.cam_h, 24, 24, 24,
                              24);
    else
        c.draw.rect_colored(v.cam_x, top, v.cam_x + v.cam_w, v.cam_y + v.cam_h, false, rt::c_black, 0.8);
    const rt::SpriteId portraits = c.assets.sprite(carrier::kPortraitSprite);
    if (portraits != rt::kNone)
        c.draw.sprite_ext(portraits, static_cast<int>(line->portrait), v.cam_x + 16, top + 16, 1, 1, 0,
                          rt::c_white, 1);
    c.draw.set_text_style({.font = c.assets.font(carrier::kStoryFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Top,
                           .alpha = 1});
    // A phase changed since this step's typing starts from nothing.
    const int typed = phase == typed_phase_ ? typed_ : 0;
    // `typed` counts bytes, so a character of several bytes would be cut in the middle while it is
    // being typed.
    const std::string_view shown = line->text.substr(0, static_cast<std::size_t>(typed));
    draw_text_outline_ext(c, v.cam_x + carrier::kStoryTextLeft, top + 22, shown, 2, rt::c_black,
                          carrier::kStoryLineGap, carrier::kStoryWrap);
}
