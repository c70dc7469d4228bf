// A prestige ship on show: its class look bobbing gently over its shadow. A press inside its box tells
// the controller which ship the player chose, with its story phase.
#pragma once

#include "runtime/instance.h"

class obj_showroom_ship : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_showroom_ship";
    static constexpr double kBobUnits = 5;
    static constexpr double kBobPeriod = 120; // steps
    static constexpr double kShadowDrop = 34; // the shadow's place below the ship

    rt::SpriteId shadow = rt::kNone;
    int description_phase = 0;
    int ship_number = 0;

    // Shows ship n's class look with its shadow.
    void show_ship(rt::Context& c, int number, int phase);

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_global_press(rt::Context& c, double px, double py) override;
    void on_draw(rt::Context& c) override;
};
