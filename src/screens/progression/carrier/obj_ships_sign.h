// The bay's sign to the showroom: a press on it moves the camera to the prestige ships.
#pragma once

#include "screens/progression/carrier/carrier_sign.h"

class obj_ships_sign : public carrier::CarrierSign {
public:
    static constexpr const char* kTypeName = "obj_ships_sign";
    void on_create(rt::Context& c) override;
    void on_global_press(rt::Context& c, double px, double py) override;
    void on_draw(rt::Context& c) override;
};
