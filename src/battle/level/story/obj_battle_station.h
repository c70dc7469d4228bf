// The battle station of the opening tutorial and the gamma blast it fires.
//
// The station slides in from beyond the right edge of the view to its resting point (view width - 200,
// 400), 5 units a step; once the story makes it active it draws a charge particle into itself every
// step. The gamma blast is a white ellipse that grows from the station's mouth until it covers the
// whole view within 20 steps; while it exists the story panel is not drawn, and the room changes under
// it 30 steps after it appeared.
#pragma once

#include "runtime/context.h"
#include "runtime/instance.h"

class obj_battle_station : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_battle_station";
    static constexpr double kArrivalOffset = 132; // made this far beyond the view's right edge
    static constexpr double kRestInset = 200;     // comes to rest this far inside it
    static constexpr double kRestY = 400;
    static constexpr double kSlide = 5;

    int active = 0;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
};

class obj_ds_gamma_blast : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_ds_gamma_blast";
    static constexpr double kReach = 2000;
    static constexpr double kGrowSteps = 20;
    static constexpr double kBelowStation = 30; // the blast leaves the station this far below its centre

    int ticks = 0;
    double distance = 0;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
};

// Fires a gamma blast below the station when there is one, else below its resting point; returns it.
rt::Instance* fire_gamma_blast(rt::Context& c);
