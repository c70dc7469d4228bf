// A showroom ship's price sign: "Owned" for good once `pr_inv` says the ship is owned (checked 1 step
// after the room starts, then every 10 steps), otherwise the ship's three prices beside their currency
// icons, as compact numbers. A sign for a ship outside the price table shows nothing but its board.
#pragma once

#include "screens/progression/carrier/carrier_sign.h"

class obj_buy_sign : public carrier::CarrierSign {
public:
    static constexpr const char* kTypeName = "obj_buy_sign";
    static constexpr int kCheckTimer = 0;
    static constexpr int kFirstCheckSteps = 1;
    static constexpr int kCheckSteps = 10;

    int ship_number = 0;
    int owned = 0;

    void on_create(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_draw(rt::Context& c) override;
};
