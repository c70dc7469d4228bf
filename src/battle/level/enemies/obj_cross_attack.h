// The cross-attack overlay of an enemy, made at the enemy's set-up. For now a stand-in: its enemy moves
// it along every step, it draws nothing, and it ends with its enemy.
#pragma once

#include "runtime/instance.h"

class obj_cross_attack : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_cross_attack";
    rt::InstanceId my_enemy = 0;
    void on_step(rt::Context& c) override;
    void on_draw(rt::Context&) override {}
};
