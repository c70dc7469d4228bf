// An evangel bit: a small ship of the evangel's swarm.
//
// The evangel makes it on a kill (its operation 14), sets its owner and ship and runs its set-up; the
// bit then lives 300 steps. It is a ship of the ship family that is neither the local ship nor automatic,
// so the lane tests, the all-lost test and the loot see it as a ship, but it runs a creation of its own:
// no shadow, no fly-in, its own launcher. It flies in its evangel's lane at the drone rank, bobbing and
// drifting on its own phases, and takes the evangel's lane moves (the ship's glide, 16 a step). It fires
// one shot through its own gun whenever the evangel fires and on the owner's auto-fire; the shot's
// critical level is that of the owner's main ship, whose gun's ship it is. Its launcher sends one missile
// a period against the evangel's live count and limit, banking the damage with the evangel when full.
// It carries copies of the owner's drones, which stay on the centre lane and end with it.
//
// When it ends, for whatever reason, it takes its own entry out of its evangel's list.
#pragma once

#include "battle/ships/obj_ship_base.h"

class obj_evangel_bit : public obj_ship_base {
public:
    static constexpr const char* kTypeName = "obj_evangel_bit";
    static constexpr const char* kSprite = "spr_evangel_bit";

    // Timers besides the ship's flicker (4), auto-fire (7), its restart every 30 steps (8, the
    // housekeeping timer, which has nothing else to do on a bit) and shield check (11).
    static constexpr int kLaunchTimer = kMissileTimer;
    static constexpr int kLifeTimer = 6;
    static constexpr int kLaunchFirstSteps = 30;
    static constexpr int kLifeSteps = 300;
    static constexpr int kLaunchIdleSteps = 30;

    rt::InstanceId my_ship = 0; // the evangel, as `_parent_ship`
    double _x_cycle = 0, _y_cycle = 0;
    double x_drift = 0;
    double appear_anim = 0;

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    // The ship's operations, with a set-up (5) and an arms rebuild (3) of its own.
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;

private:
    void set_up(rt::Context& c);
    void make_gun(rt::Context& c);
    void launch(rt::Context& c);
    void place_gun(rt::Context& c);
    [[nodiscard]] double owner_stat(rt::Context& c, const char* key) const;
};
