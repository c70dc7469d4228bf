/*
 * Moves a drop, draws it and pays it out on touch. Each step loads the instance's height and speed
 * into `motion_`, lets `step_drop` advance them and writes them back. A contact runs the derived
 * type's `credit` and then removes the drop.
 */
#include "battle/ships/drops/obj_loot_base.h"

#include "battle/ships/player_base.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "runtime/context.h"

namespace {

constexpr int kBlinkTimer = 0;
constexpr int kRemoveTimer = 1;
constexpr int kBlinkShowEvery = 8;

} // namespace

void obj_loot_base::on_create(rt::Context& c) {
    image_speed = 0;
    sprite_index = c.assets.sprite(picture());
    set_vspeed(kDropStartSpeed);
    acceleration = drop_acceleration(getHighestPlayerStat(c, "l_f"));
    // Without a registered player type, `contact_families` keeps the value it had.
    if (const rt::TypeId touchers = c.types.find(player_base::kTypeName); touchers != rt::kNoType)
        contact_families = {touchers};
}

void obj_loot_base::on_step(rt::Context& c) {
    motion_.y = y;
    motion_.vspeed = vspeed();
    const rt::SpriteInfo* picture = c.assets.sprite_info(sprite_index);
    const DropStepInput in{.acceleration = acceleration,
                           .slow = slow == 1,
                           .view_height = static_cast<double>(c.g->view_height),
                           .own_height = picture ? static_cast<double>(picture->height) : 0.0};
    if (!step_drop(motion_, in)) {
        // Returning here leaves the height and speed of a drop that has ended unwritten.
        c.world.destroy(this);
        return;
    }
    y = motion_.y;
    set_vspeed(motion_.vspeed);
    if (blinking != 0) blink_count += 1;
}

void obj_loot_base::on_draw(rt::Context& c) {
    // While blinking, counts 0, 8 and 16 draw the picture and the seven counts between hide it.
    if (blinking != 0 && blink_count % kBlinkShowEvery != 0) return;
    // The bob shifts only the picture; `y` itself stays on the path that `step_drop` computes.
    c.draw.sprite(sprite_index, image_index, x, y + motion_.bob);
}

void obj_loot_base::on_timer(rt::Context& c, int timer) {
    if (timer == kBlinkTimer) blinking = 1;
    if (timer == kRemoveTimer) c.world.destroy(this);
}

void obj_loot_base::on_contact(rt::Context& c, rt::Instance& other) {
    const auto* toucher = dynamic_cast<const player_base*>(&other);
    if (!toucher || toucher->flyin_ticks > 0) return;
    credit(c, *toucher);
    c.world.destroy(this);
}
