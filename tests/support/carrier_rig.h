// A "beta" player on the loopback server, sent into the carrier hangar at a chosen view width: the
// room's objects found by type, the landing waited for, presses and taps as a player makes them (through
// the room's own pointer mapping), and what went out since the entry.
//
// The server speaks now and then while the rig steps, as a real one does, so a long stay never times
// the connection out.
#pragma once

#include <string>
#include <vector>

#include "support/ship_rig.h"

class obj_carrier_landing_controller;
class obj_landing_ship;
class obj_kd_button;
class obj_kd_button_toggle;
class obj_showroom_ship;

namespace test {

class CarrierRig {
public:
    explicit CarrierRig(int view_width = 522);
    [[nodiscard]] rt::Context& c() { return r.c(); }
    [[nodiscard]] Globals& g() { return r.g(); }
    void stat(const std::string& key, const std::string& value) { r.stat(key, value); }

    // Goes to the carrier room and runs its first step.
    void enter();
    void step(long long n = 1);
    // Steps until the ship has stopped (false when it never did within `max_steps`).
    bool land(int max_steps = 2000);

    [[nodiscard]] obj_carrier_landing_controller* controller();
    [[nodiscard]] obj_landing_ship* ship();
    [[nodiscard]] obj_showroom_ship* showroom_ship(int number);
    [[nodiscard]] obj_kd_button* button(const std::string& action);

    // A press and its release one step later at a room point.
    void tap(double x, double y);
    // A tap at the middle of an instance's box.
    void tap_box(rt::Instance& i);
    // A tap at the middle of the button with that action, then the steps up to its delivery (the last
    // step run).
    void press(const std::string& action);

    // The messages sent since the entry that start with one of the carrier's commands.
    [[nodiscard]] std::vector<std::string> carrier_sent();

    ShipWireRig r;

private:
    long long spoke_ = 0;
    std::size_t entered_at_ = 0;
};

} // namespace test
