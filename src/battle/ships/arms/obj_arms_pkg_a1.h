// The arms package: the weapon holder of every ship, drone and evangel bit.
//
// Its carrier makes it, fills the fields below and runs its set-up; from then on the carrier's orders
// (fire, a lane glide, a rank change, the respawn) reach it by the package operations of
// `core/state/ship_ops.h`, and it passes each on to its centre gun and its pods. A package whose gun has
// gone removes itself; removing it removes the gun and the pods. Pods are made at the set-up of a player's
// ship's package whose owner has premium arms (`obj_arms_premium.h`); they get the fire and the one-lane
// glides, never the two-lane glides, the rank changes or the respawn's move.
#pragma once

#include <string>

#include "runtime/context.h"
#include "runtime/instance.h"

class obj_arms_pkg_a1 : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_arms_pkg_a1";

    std::string _owner;                    // stat owner of the carrier: "self" or a player class
    rt::InstanceId _ship = 0;              // the carrier
    rt::InstanceId _center_vulcan = 0;     // its gun
    rt::InstanceId _premium_arms = 0;      // its premium pods, or none
    int spawns_prem_arms = 0;              // 1 on a player ship: only then are pods made
    int _no_levels = 0;                    // 1: the gun fires one bullet whatever the owner's level
    rt::Target obj_to_x_snap = rt::kNoone; // whose x the gun takes after a lane glide; none: its ship

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_draw(rt::Context&) override {}
    void on_destroy(rt::Context& c) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;

    // Package and gun to x at once, glides stopped, no charge, no beam; the pods stop where they are.
    void stop_at(rt::Context& c, double to_x);

private:
    void set_up(rt::Context& c);
    void make_pods(rt::Context& c);
};
