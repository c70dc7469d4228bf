/*
 * Runs the fly-off as a countdown on one timer: creation clears the screens and guns, each firing
 * pushes the scenery and ships harder, and the last one empties the battle and changes room.
 * `countdown` decides both when to leave and how dark the cover is, while the step only holds the
 * local ship's old look.
 */
#include "screens/progression/carrier/obj_prestige_begin.h"

#include <algorithm>

#include "battle/level/effects/fly_off.h"
#include "battle/level/effects/view_overlay.h"
#include "battle/ships/arms/obj_arms_universal.h"
#include "battle/ships/obj_ship_base.h"
#include "core/common/utilities.h"
#include "core/state/globals.h"
#include "runtime/context.h"
#include "ui/obj_gui_basis.h"

namespace {

constexpr const char* kDisplayFamily = "obj_display_base";
constexpr const char* kMunitionFamily = "obj_munition_base";
constexpr const char* kDroneType = "obj_drone";
constexpr const char* kCarrierRoom = "lvl_carrier";

} // namespace

void obj_prestige_begin::on_create(rt::Context& c) {
    // The count includes this instance. Leaving before anything is set keeps the running fly-off's
    // state untouched.
    if (c.world.count(kTypeName) > 1) {
        // A second confirmation or a server's fly-off on top of ours: the first one carries on alone.
        trace(c, "prestige fly-off already running, the new one leaves");
        c.world.destroy(this);
        return;
    }
    countdown = kTicks;
    acceleration = 1;
    c.g->in_transition = 1;
    for (const char* family : {obj_gui_basis::kTypeName, kDisplayFamily, obj_arms_universal::kTypeName})
        c.world.destroy_all(family);
    set_timer(kTickTimer, kFirstTickSteps);
}

void obj_prestige_begin::on_step(rt::Context& c) {
    // The ship refreshes its own picture in its timers, before the steps: this look wins.
    const rt::SpriteId look = c.g->prestige_ship_sprite;
    // Without a valid picture the ship's own sprite stays as it is.
    if (!c.assets.sprite_info(look)) return;
    if (auto* ship = c.world.find_as<obj_ship_base>(c.g->local_ship)) ship->sprite_index = look;
}

void obj_prestige_begin::on_timer(rt::Context& c, int timer) {
    if (timer == kTickTimer) tick(c);
}

void obj_prestige_begin::tick(rt::Context& c) {
    --countdown;
    // Raised before the tick, so the first push is 2.
    acceleration += 1;
    fly_out_tick(c, acceleration);
    // The test is below 0, so the firing that reaches 0 still re-arms and shows the full black
    // before the room changes.
    if (countdown < 0)
        arrive(c);
    else
        set_timer(kTickTimer, kTickSteps);
}

void obj_prestige_begin::arrive(rt::Context& c) {
    for (const char* family :
         {kMunitionFamily, kDroneType, obj_ship_base::kTypeName, obj_arms_universal::kTypeName})
        c.world.destroy_all(family);
    c.g->enemy_level = -1;
    c.goto_room(kCarrierRoom);
}

void obj_prestige_begin::on_draw(rt::Context& c) {
    // The cover is 0 at a countdown of 20, 0.5 at 10 and 1 at 0; the clamp catches -1, which would
    // give 1.05.
    draw_view_overlay(c, rt::c_black,
                      std::clamp((kTicks - countdown) / static_cast<double>(kTicks), 0.0, 1.0));
}
