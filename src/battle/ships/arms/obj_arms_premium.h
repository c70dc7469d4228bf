// The premium pods: a row of one to three extra guns hanging under a player's ship, by its owner's
// premium arms level `pt_al` (the rules in `pod_rules.h`).
//
// The arms package makes them 40 below itself when its carrier is a player's ship and the level is above
// 0, and passes them the same fire and lane orders as its centre gun. They fire as the gun does, in the
// owner's mode (bullets, or a beam released at the same charge as the gun's, so both beams leave
// together), from their own offsets and with their own damage. They bob at the height they were made at,
// whatever rank their ship moves to; they glide across a lane in 4 steps as the gun does and otherwise
// stand on the lane nearest their ship. A destroyed ship's pods are not drawn and stand still until it
// comes back. They go with their package, and on their own once their ship is gone.
#pragma once

#include <span>

#include "battle/ships/arms/obj_arms_universal.h"

class obj_arms_premium : public obj_arms_universal {
public:
    static constexpr const char* kTypeName = "obj_arms_premium";
    static constexpr int kGlowFrames = 8; // the overlay's pulse, one turn of the bob

    double bob_phase = 0; // radians

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
    // The gun's snap to its ship's x, except while the ship is down.
    void on_timer(rt::Context& c, int timer) override;
    // rt::kActionOp is the pods' own set-up; fire and the lane glides are the gun's.
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;

protected:
    [[nodiscard]] double munition_damage(rt::Context& c, bool beam) const override;
    [[nodiscard]] std::span<const double> row_offsets() const override;

private:
    [[nodiscard]] bool ship_down(rt::Context& c) const;
};
