// A client on the loopback server with a live alert bar in the quiet room: the game started, the view at
// a chosen width, server commands sent over the wire, tap gestures at room points, the dialogs' buttons
// pressed as a player would, and the quick notices caught by a probe that carries their fields.
#pragma once

#include <string>
#include <vector>

#include "battle/level/hud/obj_alert_display.h"
#include "battle/level/hud/quick_alert_fields.h"
#include "support/ship_rig.h"

class obj_alert;
class obj_modal_dialog;

namespace test {

// Stands in for the quick notice: the fields its openers set, nothing drawn.
class QuickAlertProbe : public rt::Instance, public QuickAlertFields {
public:
    void on_draw(rt::Context&) override {}
};

class AlertRig {
public:
    explicit AlertRig(int view_width = 522, const std::string& player_class = "beta");
    [[nodiscard]] rt::Context& c() { return r.c(); }
    [[nodiscard]] Globals& g() { return r.g(); }
    [[nodiscard]] obj_alert_display* bar() { return c().world.first_as<obj_alert_display>(); }
    // The server sends the line (without its "#") and the client takes it.
    void send(const std::string& line);
    // A tap gesture at a room point: press, release one step later.
    void tap(double x, double y);
    // A tap at the middle of the alert's square as last drawn.
    void tap_alert(const obj_alert& a);
    // The alert of the kind on the bar, or null.
    [[nodiscard]] obj_alert* alert(int type);
    // The kinds on the bar, in list order.
    [[nodiscard]] std::vector<int> kinds();
    // The open dialog, or null.
    [[nodiscard]] obj_modal_dialog* dialog();
    // Waits for the dialog's buttons and presses the one with that action, up to its delivery.
    void press_dialog(const std::string& action);
    // The texts of the live quick notices.
    [[nodiscard]] std::vector<std::string> notices();
    // What the client sent since the rig was ready, waiting for at least `count` of them.
    [[nodiscard]] std::vector<std::string> texts(std::size_t count = 0);

    ShipWireRig r;

private:
    std::size_t skip_ = 0;
};

} // namespace test
