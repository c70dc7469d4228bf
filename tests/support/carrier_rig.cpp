/*
 * Drives a client through the carrier room and finds its objects by type, number or action. Entry,
 * landing, taps and presses advance through the rig's own step(), which also has the server speak
 * at intervals. Entering the room also marks the sent messages, and carrier_sent() filters what
 * follows that mark.
 */
#include "support/carrier_rig.h"

#include <gtest/gtest.h>

#include "screens/progression/carrier/obj_carrier_landing_controller.h"
#include "screens/progression/carrier/obj_landing_ship.h"
#include "screens/progression/carrier/obj_showroom_ship.h"
#include "support/pointer.h"
#include "ui/obj_kd_button_toggle.h"

namespace test {

namespace {
constexpr long long kSpeakSteps = 120;
constexpr int kDeliverySteps = 7; // after the press
} // namespace

CarrierRig::CarrierRig(int view_width) : r("beta", "screen=" + std::to_string(view_width) + "x928") {
    EXPECT_TRUE(r.signed_in);
    g().start_received = 1;
}

void CarrierRig::enter() {
    // Taken before the room change, so messages sent by the entry itself are counted.
    entered_at_ = r.texts().size();
    c().goto_room("lvl_carrier");
    step();
    spoke_ = c().step_number();
}

void CarrierRig::step(long long n) {
    for (long long k = 0; k < n; ++k) {
        // Tested before each single step, so one long call still gets its server lines: step(300)
        // straight after enter() sends them after 120 and 240 steps. The event is awaited before
        // stepping so that the step can take it.
        if (c().step_number() - spoke_ >= kSpeakSteps) {
            r.n.server().send("Ka#");
            r.n.await_event();
            spoke_ = c().step_number();
        }
        r.n.step();
    }
}

bool CarrierRig::land(int max_steps) {
    for (int k = 0; k < max_steps; ++k) {
        const obj_carrier_landing_controller* ctl = controller();
        // The controller must exist to count as landed. A ship already down returns true without a
        // step.
        if (ctl && ctl->is_landing == 0) return true;
        step();
    }
    return false;
}

obj_carrier_landing_controller* CarrierRig::controller() {
    return c().world.first_as<obj_carrier_landing_controller>();
}

obj_landing_ship* CarrierRig::ship() {
    return c().world.first_as<obj_landing_ship>();
}

obj_showroom_ship* CarrierRig::showroom_ship(int number) {
    obj_showroom_ship* found = nullptr;
    c().world.for_each(obj_showroom_ship::kTypeName, [&](rt::Instance& i) {
        auto& s = static_cast<obj_showroom_ship&>(i);
        if (s.ship_number == number) found = &s;
    });
    return found;
}

obj_kd_button* CarrierRig::button(const std::string& action) {
    obj_kd_button* found = nullptr;
    c().world.for_each(obj_kd_button::kTypeName, [&](rt::Instance& i) {
        auto& b = static_cast<obj_kd_button&>(i);
        // Keeps the first match visited, while showroom_ship() keeps the last.
        if (!found && b.action == action) found = &b;
    });
    return found;
}

void CarrierRig::tap(double x, double y) {
    pointer_down(c(), x, y);
    step();
    pointer_up(c(), x, y);
    step();
}

void CarrierRig::tap_box(rt::Instance& i) {
    const rt::Area a = i.box(c().assets);
    tap((a.left + a.right) / 2, (a.top + a.bottom) / 2);
}

void CarrierRig::press(const std::string& action) {
    obj_kd_button* b = button(action);
    // A missing button records a test failure and leaves this function, so nothing is tapped.
    ASSERT_NE(b, nullptr) << action;
    tap(b->x + b->width / 2, b->y + b->height / 2);
    // The release step inside tap() is the first of the seven, leaving six here.
    step(kDeliverySteps - 1); // the release step ran already; the last step run delivers
}

std::vector<std::string> CarrierRig::carrier_sent() {
    std::vector<std::string> out;
    const std::vector<std::string> all = r.texts();
    for (std::size_t k = entered_at_; k < all.size(); ++k)
        for (const char* command : {"sm_completePrestige", "sm_buyShip", "sm_changeShip"})
            if (all[k].rfind(command, 0) == 0) out.push_back(all[k]);
    return out;
}

} // namespace test
