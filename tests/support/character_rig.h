// A client on the loopback server with the character screen at hand: the alert rig's room, the own
// looks and clothes set as the server sets them, the screen opened as the character alert opens it, its
// actions run as its buttons run them, and presses and taps at points relative to the screen.
#pragma once

#include <string>
#include <vector>

#include "support/alert_rig.h"

class obj_nucharacter_menu;
class obj_nu_inventory;

namespace test {

class CharacterRig : public AlertRig {
public:
    explicit CharacterRig(int view_width = 522);
    // Opens the screen at (0, 128) and steps once.
    obj_nucharacter_menu* open();
    [[nodiscard]] obj_nucharacter_menu* screen();
    [[nodiscard]] obj_nu_inventory* grid();
    // Runs one of the screen's actions as its button delivers it.
    void act(const std::string& action);
    // A press (and its release one step later) at a point from the screen's top left.
    void press_at(double dx, double dy);
    // What the client sent since the screen opened, after a few more steps.
    [[nodiscard]] std::vector<std::string> sent_since_open();

private:
    std::size_t opened_at_ = 0;
};

} // namespace test
