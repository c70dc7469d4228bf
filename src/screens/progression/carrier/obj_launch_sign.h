// The showroom's sign back to the bay: a press on it brings the camera back to the ship and lets a tap
// launch it again 15 steps later.
#pragma once

#include "screens/progression/carrier/carrier_sign.h"

class obj_launch_sign : public carrier::CarrierSign {
public:
    static constexpr const char* kTypeName = "obj_launch_sign";
    void on_create(rt::Context& c) override;
    void on_global_press(rt::Context& c, double px, double py) override;
    void on_draw(rt::Context& c) override;
};
