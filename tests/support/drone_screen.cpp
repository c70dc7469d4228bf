/*
 * Opens the drone screen on a connected client and works it with pointer gestures, spreading each
 * press or drag over several steps. Panels are looked up in the world at each call instead of
 * being cached, so they can be asked for again after the screen changes.
 */
#include "support/drone_screen.h"

#include "core/net/dispatch.h"
#include "core/state/globals.h"
#include "screens/loadout/drones/obj_computer_panel.h"
#include "screens/loadout/drones/obj_inventory_panel.h"
#include "screens/loadout/drones/obj_nudrone_menu.h"
#include "screens/loadout/drones/obj_nudrone_panel.h"
#include "ui/obj_kd_scrolling_button.h"

namespace test {

DroneScreenRig::DroneScreenRig(const std::vector<std::pair<std::string, std::string>>& stats) : w("beta") {
    w.g().start_received = 1; // the buttons work once the game has started
    for (const auto& [key, value] : stats)
        w.stat(key, value);
}

void DroneScreenRig::command(const std::vector<std::string>& fields) {
    run_script_command(c(), fields);
}

void DroneScreenRig::server_sends(const std::string& bytes) {
    // The bytes go out as given, so the caller includes the closing "#" and steps the client
    // afterwards. command() runs its fields at once instead.
    w.n.server().send(bytes);
}

obj_nudrone_menu* DroneScreenRig::open() {
    auto* menu = c().world.create<obj_nudrone_menu>(0, obj_menu::kOpeningY);
    step(12);
    return menu;
}

obj_nudrone_panel* DroneScreenRig::slots() {
    return c().world.first_as<obj_nudrone_panel>();
}
obj_computer_panel* DroneScreenRig::computer() {
    return c().world.first_as<obj_computer_panel>();
}
obj_inventory_panel* DroneScreenRig::inventory() {
    return c().world.first_as<obj_inventory_panel>();
}

void DroneScreenRig::press_at(double x, double y) {
    pointer_down(c(), x, y);
    // Gives the press a step of its own before the release; nine steps run in all.
    step();
    pointer_up(c(), x, y);
    step(8);
}

bool DroneScreenRig::press(rt::InstanceId button) {
    auto* b = c().world.find_as<obj_kd_button>(button);
    if (!b) return false;
    press_at(b->x + b->width / 2, b->y + b->height / 2);
    return true;
}

void DroneScreenRig::drag(double y, const std::vector<double>& xs) {
    // front() and back() need at least one point. With 100, 140, 180 the pointer goes down at 100,
    // moves twice and lifts at 180, in four steps.
    if (xs.empty()) return;
    pointer_down(c(), xs.front(), y);
    step();
    for (std::size_t i = 1; i < xs.size(); ++i) {
        pointer_move(c(), xs[i], y);
        step();
    }
    pointer_up(c(), xs.back(), y);
    step();
}

void DroneScreenRig::press_entry(int i) {
    obj_inventory_panel* p = inventory();
    if (!p) return;
    // Entries fill rows of six in cells of 50, and the 25 aims at a cell's middle. Entry 8 is
    // column 2, row 1, so the press lands at (137, 118) from the panel's corner.
    press_at(p->x + 12 + 50 * (i % 6) + 25, p->y + 43 + 50 * (i / 6) + 25);
}

std::vector<std::string> DroneScreenRig::sent(const std::string& prefix) {
    std::vector<std::string> out;
    // Searches the whole list of sent messages, including any from before the screen opened.
    for (const std::string& m : w.texts())
        if (m.rfind(prefix, 0) == 0) out.push_back(m);
    return out;
}

int DroneScreenRig::slot_buttons() {
    return c().world.count(obj_kd_scrolling_button::kTypeName);
}

} // namespace test
