#include "battle/level/effects/obj_px_explosion.h"

#include "core/common/utilities.h"
#include "runtime/context.h"

void obj_px_explosion::on_create(rt::Context& c) {
    sprite_index = c.assets.sprite(kDefaultSprite);
    image_speed = kFrameSpeed;
    // The pick is drawn whether or not sounds are on, so a run draws the same numbers either way.
    const auto pick = static_cast<std::size_t>(c.random.irandom(static_cast<long long>(kSounds.size()) - 1));
    play_sound_jitter(c, c.assets.sound(kSounds[pick]), kPitchJitter);
}

void obj_px_explosion::on_animation_end(rt::Context& c) {
    c.world.destroy(this);
}
