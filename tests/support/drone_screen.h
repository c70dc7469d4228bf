// Fixtures for the DRONE screen's tests: a client on the loopback server, signed in as "beta", with the
// game started, that opens the DRONE screen over a set of drone stats and presses its controls like a
// player (down, up a step later, then the steps until a button delivers).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/ship_rig.h"

class obj_nudrone_menu;
class obj_nudrone_panel;
class obj_computer_panel;
class obj_inventory_panel;

namespace test {

class DroneScreenRig {
public:
    // The stats are set as the server sends them ("setup"); gold goes to "c_g".
    explicit DroneScreenRig(const std::vector<std::pair<std::string, std::string>>& stats = {});

    [[nodiscard]] rt::Context& c() { return w.c(); }
    void step(int n = 1) { w.step(n); }
    // A server command run as the dispatcher runs it.
    void command(const std::vector<std::string>& fields);
    // Commands sent by the loopback server, taken by the client in the next step's network phase.
    void server_sends(const std::string& bytes);
    // Opens the screen at the bar's height and steps until it has arrived and laid out its panels.
    obj_nudrone_menu* open();

    [[nodiscard]] obj_nudrone_panel* slots();
    [[nodiscard]] obj_computer_panel* computer();
    [[nodiscard]] obj_inventory_panel* inventory();

    // A press and release at a room point, then the steps until a button pressed there delivers.
    void press_at(double x, double y);
    // The same at a button's middle; false when it does not exist.
    bool press(rt::InstanceId button);
    // Holds the pointer down at the first x and moves it through the others at height y, one step each,
    // then lets go.
    void drag(double y, const std::vector<double>& xs);
    // Presses the centre of inventory entry i.
    void press_entry(int i);

    // The messages sent so far that start with `prefix`.
    [[nodiscard]] std::vector<std::string> sent(const std::string& prefix);
    // Live slot buttons (of the strip).
    [[nodiscard]] int slot_buttons();

    ShipWireRig w;
};

} // namespace test
