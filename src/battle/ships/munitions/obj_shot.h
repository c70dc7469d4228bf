// A bullet of a gun in shot mode: one frame of its sheet, flying straight up; a critical bullet is drawn
// twice the size (its collision box stays that of the picture).
#pragma once

#include "battle/ships/munitions/obj_shot_base.h"

class obj_shot : public obj_shot_base {
public:
    static constexpr const char* kTypeName = "obj_shot";
    static constexpr double kCriticalScale = 2;

    rt::SpriteId shot_sprite = rt::kNone; // the bullet sheet; the fighter's gun has its own

    void on_draw(rt::Context& c) override;
};
