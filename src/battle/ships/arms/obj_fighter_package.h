// The AI fighter's arms package, on the fighter and on each of its drones.
//
// An arms package whose gun is the fighter's own (`obj_fighter_arms`) and that never makes premium pods.
// Its maker gives it the fighter's type and look; its set-up hands the gun its owner and look and sets
// the gun's shots per fire from the type's vulcan level (none for a type the table lacks). Every other
// order (lane glides, ranks, the respawn, drone mode) it passes on as every package does.
#pragma once

#include "battle/ships/arms/obj_arms_pkg_a1.h"

class obj_fighter_package : public obj_arms_pkg_a1 {
public:
    static constexpr const char* kTypeName = "obj_fighter_package";

    double fighter_type = 0;
    double fighter_sprite = 0;

    void on_create(rt::Context& c) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;

private:
    void set_up(rt::Context& c);
};
