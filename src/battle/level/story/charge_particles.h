// The charge particles: sparks that fly along a random diagonal towards a centre or away from it, their
// distance from it following a cubic ease.
//
// The battle station draws its sparks in while it charges the gamma blast (they shrink and turn opaque
// as they arrive), the core room's background throws sparks out of the core (they fade as they go), and
// a boss charge particle closes on the object it was made for and grows. Each picks its angle (a whole
// degree from -180 to 180) and the signs of its two offsets once; every position after its first step
// sits 30 lower than the diagonal, as the charge glows below the centre of its source.
#pragma once

#include "runtime/context.h"
#include "runtime/instance.h"

// What the three kinds share: the diagonal and the placement round a centre.
class ChargeParticle : public rt::Instance {
public:
    static constexpr double kDrop = 30; // added below the diagonal from the first step on

    double angle = 0;   // whole degrees, -180 to 180
    double sign_x = -1; // -1 or +1
    double sign_y = -1;
    double r = 0;  // distance from the centre along the diagonal
    int ticks = 0; // steps lived

    // Draws the angle and the two signs from the local generator.
    void pick_diagonal(rt::Context& c);
    // Puts the particle at distance `r` from (cx, cy), lowered by kDrop once it has lived a step.
    void place(double cx, double cy);
};

class obj_ds_charge_particle : public ChargeParticle {
public:
    static constexpr const char* kTypeName = "obj_ds_charge_particle";
    static constexpr double kStart = 300;
    static constexpr int kLife = 45;

    rt::InstanceId source = 0; // the station it converges on

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
};

class obj_core_charge_particle : public ChargeParticle {
public:
    static constexpr const char* kTypeName = "obj_core_charge_particle";
    static constexpr double kReach = 300;
    static constexpr int kLife = 45;
    static constexpr int kFrames = 6;

    int counter = kLife;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
};

class obj_boss_charge_particle : public ChargeParticle {
public:
    static constexpr const char* kTypeName = "obj_boss_charge_particle";
    static constexpr int kStartOp = 0; // picks the diagonal and places the particle at kStart
    static constexpr double kStart = 300;
    static constexpr double kReach = 100;
    static constexpr int kLife = 10;

    rt::InstanceId target_object = 0;

    void on_create(rt::Context& c) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_step(rt::Context& c) override;
};
