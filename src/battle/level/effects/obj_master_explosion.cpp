/*
 * Picks one kind of explosion at creation and lets the timers or the step carry it out, with the
 * bursts themselves made as separate objects. The delayed kind lives on its timers, the large one
 * ends within creation, and the streak runs on steps alone.
 */
#include "battle/level/effects/obj_master_explosion.h"

#include "battle/level/effects/obj_px_explosion.h"
#include "runtime/context.h"

namespace {

void burst(rt::Context& c, double x, double y, const char* sprite) {
    auto* e = c.world.create<obj_px_explosion>(x, y);
    // Set after creation, because the burst's own on_create assigns the default picture; null
    // keeps that default.
    if (e && sprite) e->sprite_index = c.assets.sprite(sprite);
}

} // namespace

void obj_master_explosion::on_create(rt::Context& c) {
    const long long r = c.random.irandom(kCases);
    if (r <= kLastDelayedCase) {
        // A delay of 0 arms nothing: this explosion makes no burst at all.
        set_timer(kBurstTimer, static_cast<double>(c.random.irandom(kMaxDelay)));
        // The longest delay is 15, so a pending burst fires before the end at 16.
        set_timer(kEndTimer, kDelayedLifeSteps);
    } else if (r < kStreakCase) {
        burst(c, x, y, obj_px_explosion::kLargeSprite);
        c.world.destroy(this);
    } else {
        streak = 1;
        set_motion(static_cast<double>(c.random.irandom(360)), kStreakSpeed);
    }
}

void obj_master_explosion::on_step(rt::Context& c) {
    // Delayed explosions get steps too and must not leave a trail.
    if (streak != 1) return;
    burst(c, x, y, obj_px_explosion::kSmallSprite);
    if (--bursts <= 0) c.world.destroy(this);
}

void obj_master_explosion::on_timer(rt::Context& c, int timer) {
    if (timer == kBurstTimer) {
        // The draw is 0 to 40, so 0 gives x - 20 and 40 gives x + 20.
        const double bx =
            x - kScatter + static_cast<double>(c.random.irandom(2 * static_cast<long long>(kScatter)));
        const double by =
            y - kScatter + static_cast<double>(c.random.irandom(2 * static_cast<long long>(kScatter)));
        burst(c, bx, by, nullptr);
    } else if (timer == kEndTimer) {
        c.world.destroy(this);
    }
}
