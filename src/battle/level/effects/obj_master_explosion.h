// The explosion a kill leaves where the enemy stood.
//
// For now it is a stand-in that ends in its first step, so every kill makes one and nothing lingers;
// the burst of sparks and its sound replace it later on the same type.
#pragma once

#include <string_view>

#include "core/state/enemy_fields.h"
#include "runtime/instance.h"

class obj_master_explosion : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_master_explosion";

    void on_step(rt::Context& c) override;
};

static_assert(std::string_view(obj_master_explosion::kTypeName) == kKillExplosionType);
