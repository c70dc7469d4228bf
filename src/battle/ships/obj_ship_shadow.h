// The shadow under every ship: a soft outline of its hull 48 units below it, drawn behind the ships.
//
// Its picture is chosen once, one step after it is made (when the ship's class and owner are settled),
// by `shadow_sprite_name`. Every step it takes its ship's x, y + 48 and frame (not the picture's fly-in
// drop); in its first step without its ship it ends, so it outlives the ship by one step.
#pragma once

#include "runtime/context.h"
#include "runtime/instance.h"

class obj_ship_shadow : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_ship_shadow";
    static constexpr int kChooseTimer = 0; // the picture, one step after creation

    rt::Target my_ship = rt::kUnset;

    void on_create(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_step(rt::Context& c) override;
};
