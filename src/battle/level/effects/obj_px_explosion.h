// One burst of an explosion: an animation played once where it was made, with a bang.
//
// It plays the default burst unless its creator gives it the large or the small one right after making
// it; one of the three explosion sounds goes off at set-up, picked at random, at a slightly varied
// pitch so that a chain of bursts never sounds like one sample repeated. It is gone when its animation
// ends. Everything random here is local: no other client needs to agree on it.
#pragma once

#include <array>

#include "runtime/instance.h"

class obj_px_explosion : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_px_explosion";
    static constexpr const char* kDefaultSprite = "spr_pix_explosion";
    static constexpr const char* kLargeSprite = "spr_pix_large_explosion";
    static constexpr const char* kSmallSprite = "spr_pix_small_explosion";
    static constexpr std::array<const char*, 3> kSounds = {"snd_explosion_1", "snd_explosion_2",
                                                           "snd_explosion_3"};
    // Up to this much higher or lower than the sound's own pitch.
    static constexpr double kPitchJitter = 0.3;
    // Frames a step: the bursts last about half a second.
    static constexpr double kFrameSpeed = 0.5;

    void on_create(rt::Context& c) override;
    void on_animation_end(rt::Context& c) override;
};
