// The shadow under a drone: a soft outline of its drone type 48 units below it, drawn behind the ships.
//
// Its maker sets `our_drone` and the frame (the drone type less one). Every step it takes its drone's
// drawn position; once the drone is gone it ends.
#pragma once

#include "runtime/context.h"
#include "runtime/instance.h"

class obj_drone_shadow : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_drone_shadow";
    static constexpr const char* kSprite = "spr_drone_shadow";

    rt::InstanceId our_drone = 0;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
};
