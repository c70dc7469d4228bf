/*
 * Runs the fly-off from three timers armed together at creation, where the battle is also marked
 * as in transition and cleared of its interface. Only the tick timer rearms itself; the other two
 * fire once, first lifting the transition mark and later removing the object.
 */
#include "battle/level/effects/obj_leave_game.h"

#include "battle/level/effects/fly_off.h"
#include "battle/level/effects/view_overlay.h"
#include "battle/level/enemies/obj_enemy_base.h"
#include "battle/ships/arms/obj_arms_universal.h"
#include "core/state/globals.h"
#include "runtime/context.h"
#include "ui/obj_gui_basis.h"

namespace {

constexpr const char* kEnemyShadowType = "obj_enemy_shadow";
constexpr const char* kNamePlateType = "obj_player_profile";
constexpr const char* kDisplayType = "obj_display_base";
} // namespace

void obj_leave_game::on_create(rt::Context& c) {
    c.g->in_transition = 1;
    set_timer(kTickTimer, kFirstTickSteps);
    set_timer(kTransitionTimer, kTransitionSteps);
    set_timer(kEndTimer, kEndSteps);
    for (const char* family :
         {obj_gui_basis::kTypeName, kNamePlateType, kDisplayType, obj_arms_universal::kTypeName})
        c.world.destroy_all(family);
}

void obj_leave_game::on_timer(rt::Context& c, int timer) {
    switch (timer) {
    case kTickTimer:
        tick(c);
        // Ticks fall on steps 1, 6, 11 and so on to 36, eight before the end at 40.
        set_timer(kTickTimer, kTickSteps);
        break;
    case kTransitionTimer:
        c.g->in_transition = 0;
        break;
    case kEndTimer:
        c.world.destroy(this);
        break;
    default:
        break;
    }
}

void obj_leave_game::tick(rt::Context& c) {
    --ttl;
    // Raised before use, so the first tick pushes with 2 and the eighth with 9.
    ship_accel += 1;
    fly_out_tick(c, ship_accel);
    // Repeated every tick, so enemies that appear during the fly-off are hidden too.
    for (const char* family : {obj_enemy_base::kTypeName, kEnemyShadowType})
        c.world.for_each(family, [](rt::Instance& i) { i.visible = false; });
}

void obj_leave_game::on_draw(rt::Context& c) {
    if (ttl_start <= 0) return;
    // Eight ticks leave ttl at 12, and (20 - 12) / 20 gives 0.4.
    draw_view_overlay(c, rt::c_black, static_cast<double>(ttl_start - ttl) / ttl_start);
}
