// The base of every enemy: plain formation enemies, powerup enemies, boss modules and mini-boss turrets.
//
// An enemy carries its hit points, its hit flash and the two cross-attack stacks that the ships' damage
// rules read and write through `EnemyFields`; whoever makes an enemy gives it its hit points. A hit
// starts the flash, which runs down by one a step. Shots kill an enemy by destroying it, and its removal
// handler is where the coin, the shared kill and the level clear will go; for now it does nothing.
#pragma once

#include <string_view>

#include "core/state/enemy_fields.h"
#include "runtime/instance.h"

class obj_enemy_base : public rt::Instance, public EnemyFields {
public:
    static constexpr const char* kTypeName = "obj_enemy_base";

    void on_step(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
};

static_assert(std::string_view(obj_enemy_base::kTypeName) == kEnemyFamilyType);
