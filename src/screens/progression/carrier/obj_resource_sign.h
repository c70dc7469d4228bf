// The showroom's board of the player's own Megadust (as a compact number), crystals and cores, read when
// it is made and again every 10 steps.
#pragma once

#include <array>
#include <string>

#include "screens/progression/carrier/carrier_sign.h"

class obj_resource_sign : public carrier::CarrierSign {
public:
    static constexpr const char* kTypeName = "obj_resource_sign";
    static constexpr int kReadTimer = 0;
    static constexpr int kReadSteps = 10;

    std::array<std::string, 3> amounts; // as shown

    void on_create(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_draw(rt::Context& c) override;

private:
    void read(rt::Context& c);
};
