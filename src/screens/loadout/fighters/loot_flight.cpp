/*
 * Animates credited loot and a summoned fighter as short-lived instances that destroy themselves.
 * fly_loot picks the target and picture for a kind of loot, and the spawner creates icons that
 * scatter, turn once and expire on a timer. The instances touch no resource totals, so skipping or
 * cutting short a flight loses nothing.
 */
#include "screens/loadout/fighters/loot_flight.h"

#include <algorithm>
#include <cmath>

#include "base/whole.h"
#include "core/state/globals.h"
#include "screens/loadout/arms/obj_upgrade_confirm_panel.h"
#include "ui/ui_look.h"

namespace {

constexpr double kMaxIcons = 20;
constexpr std::size_t kFighterSlot = 2; // "delta", the AI fighter

struct LootPicture {
    const char* sprite;
    double frame;
    double scale;
};

LootPicture picture_of(LootKind kind) {
    switch (kind) {
    case LootKind::Gold:
        return {"spr_hud_gold", 0, 2};
    case LootKind::Stardust:
        return {"spr_hud_stardust", 0, 1};
    case LootKind::Arms:
        return {"spr_hud_powerups", 0, 1};
    case LootKind::Missile:
        return {"spr_hud_powerups", 1, 1};
    case LootKind::Drone:
        return {"spr_hud_powerups", 2, 1};
    case LootKind::Fighter:
        return {"spr_hud_powerups", 3, 1};
    }
    // Reached only by a value outside the listed kinds; it keeps the function returning a drawable
    // picture.
    return {"spr_hud_gold", 0, 1};
}

} // namespace

// The target is not known yet, since the spawner assigns it after creation. It is first read when
// the turn timer fires, ten steps later.
void obj_mass_loot::on_create(rt::Context& c) {
    set_motion(static_cast<double>(c.random.irandom(360)), kScatterSpeed);
    set_timer(kTurnTimer, kScatterSteps);
}

void obj_mass_loot::on_timer(rt::Context& c, int timer) {
    if (timer == kRemoveTimer) {
        c.world.destroy(this);
        return;
    }
    if (timer != kTurnTimer) return;
    move_towards(target_x, target_y, kHomingSpeed);
    // The removal time is the distance divided by the speed: 300 units at speed 30 take 10 steps.
    // No arrival test is made during the flight.
    const double steps = std::hypot(target_x - x, target_y - y) / kHomingSpeed;
    // Within one step of the target the timer could not be armed: the icon is there already.
    if (base::to_whole(steps) < 1) {
        c.world.destroy(this);
        return;
    }
    set_timer(kRemoveTimer, steps);
}

void obj_fighter_fly_in::on_create(rt::Context& c) {
    // The start height comes from the view, which is why the creator can pass 0 for y.
    y = static_cast<double>(c.g->view_height) + kBelowView;
    image_speed = 0;
    image_xscale = image_yscale = kScale;
}

void obj_fighter_fly_in::on_step(rt::Context& c) {
    y -= kRise;
    // In a view 800 high the ship starts at 940 and is removed on its 14th step, at -110.
    if (y < kGoneAbove) c.world.destroy(this);
}

void scr_spawnFighterLoots(rt::Context& c, double count, double target_x, double target_y,
                           std::string_view picture, double frame, double scale) {
    // The cap bounds the instances created by a large cargo. A count of 0 or less creates none,
    // and 2.4 creates three, because i is compared with the fraction.
    count = std::min(count, kMaxIcons);
    double sx = ui::view_width(c) / 2, sy = static_cast<double>(c.g->view_height);
    if (rt::Instance* fighter = c.world.find(c.g->network_ship[kFighterSlot])) {
        sx = fighter->x;
        sy = fighter->y;
    }
    const rt::SpriteId sprite = c.assets.sprite(picture);
    for (int i = 0; i < count; ++i) {
        auto* icon = c.world.create<obj_mass_loot>(sx, sy);
        if (!icon) return;
        icon->target_x = target_x;
        icon->target_y = target_y;
        icon->sprite_index = sprite;
        icon->image_index = frame;
        // The powerup sheet holds one kind a frame, so its icons keep theirs.
        icon->image_speed = frame > 0 || picture == "spr_hud_powerups" ? 0 : 1;
        icon->image_xscale = icon->image_yscale = scale;
    }
}

void fly_loot(rt::Context& c, LootKind kind, double count) {
    const bool currency = kind == LootKind::Gold || kind == LootKind::Stardust;
    // The display is checked before its position is asked for, and currencies and powerups have
    // different displays.
    if (!c.world.any(currency ? "obj_resource_display" : "obj_powerup_display")) return;
    const auto [tx, ty] = loot_target(c, kind);
    const LootPicture p = picture_of(kind);
    scr_spawnFighterLoots(c, count, tx, ty, p.sprite, p.frame, p.scale);
}

void start_fighter_fly_in(rt::Context& c, double frame) {
    auto* fly_in = c.world.create<obj_fighter_fly_in>(ui::view_width(c) / 2, 0);
    if (!fly_in) return;
    fly_in->sprite_index = c.assets.sprite("spr_fighter_body");
    // The frame picks the fighter's body; it stays put because on_create stopped the animation.
    fly_in->image_index = frame;
}
