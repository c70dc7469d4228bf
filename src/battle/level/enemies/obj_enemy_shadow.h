// An enemy's shadow, drawn behind the enemies: frame `shadow` of the shadow sheet (the variant's outline,
// 10 for the powerup enemies), 48 below its enemy with the enemy's wobble. It follows its enemy every
// step and removes itself once the enemy is gone, or in its first step when it was never given one.
#pragma once

#include "runtime/instance.h"

class obj_enemy_shadow : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_enemy_shadow";
    static constexpr const char* kSheet = "spr_enemy_shadow";
    // How far below its enemy a shadow falls.
    static constexpr double kDrop = 48;
    rt::InstanceId my_enemy = 0;
    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
};
