/*
 * Builds a level with an alert bar and drives it as a player and a server would: lines go in
 * through the loopback server, taps through the pointer, each followed by steps. The constructor
 * counts the messages sent during the start in skip_, and texts() leaves them out, so tests see
 * only what their own actions caused. The finders return null or an empty list when the bar is
 * gone.
 */
#include "support/alert_rig.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/level/hud/obj_alert.h"
#include "core/state/globals.h"
#include "support/level_rig.h"
#include "ui/obj_kd_button.h"
#include "ui/obj_modal_dialog.h"

namespace test {

AlertRig::AlertRig(int view_width, const std::string& player_class) : r(player_class) {
    // Types must be defined before finalize, which returns the problems it found.
    c().types.define_as<QuickAlertProbe>(kQuickAlertType);
    EXPECT_TRUE(c().types.finalize().empty());
    set_level_bands(r.n.t(), 10, 30, 60, 20); // level 1 is below the character alert's start
    g().level = 1;
    g().view_width = view_width;
    g().start_received = 1;
    c().world.create<obj_alert_display>(140, 818);
    r.step();
    // Counted after the bar's first step, so its start-up messages are skipped too.
    skip_ = r.texts().size();
}

// Callers leave out the closing #.
void AlertRig::send(const std::string& line) {
    r.n.server().send(line + "#");
    r.n.take();
}

// Press and release fall in separate steps, so the game sees both.
void AlertRig::tap(double x, double y) {
    pointer_down(c(), x, y);
    r.step();
    pointer_up(c(), x, y);
    r.step();
}

// The alert may be gone afterwards; do not use the reference again.
void AlertRig::tap_alert(const obj_alert& a) {
    tap(a.tap_x + obj_alert::kSide / 2, a.tap_y + obj_alert::kSide / 2);
}

obj_alert* AlertRig::alert(int type) {
    obj_alert_display* b = bar();
    return b ? b->alert_of(c(), type) : nullptr;
}

std::vector<int> AlertRig::kinds() {
    std::vector<int> out;
    if (obj_alert_display* b = bar())
        for (const obj_alert* a : b->alerts(c()))
            out.push_back(a->type);
    return out;
}

obj_modal_dialog* AlertRig::dialog() {
    return dynamic_cast<obj_modal_dialog*>(c().world.first(obj_modal_dialog::kTypeName));
}

void AlertRig::press_dialog(const std::string& action) {
    r.step(); // the dialog builds its buttons one step after it opens
    obj_modal_dialog* d = dialog();
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_NE(d, nullptr);
    obj_kd_button* found = nullptr;
    c().world.for_each(obj_kd_button::kTypeName, [&](rt::Instance& i) {
        auto& b = static_cast<obj_kd_button&>(i);
        // Matching the owner keeps out buttons of other screens with the same action.
        if (b.the_object == d->id() && b.action == action) found = &b;
    });
    ASSERT_NE(found, nullptr) << action;
    const double x = found->x + found->width / 2, y = found->y + found->height / 2;
    pointer_down(c(), x, y);
    r.step();
    pointer_up(c(), x, y);
    // The button delivers its action only after these steps.
    r.step(obj_kd_button::kDeliverSteps);
}

std::vector<std::string> AlertRig::notices() {
    std::vector<std::string> out;
    c().world.for_each(kQuickAlertType, [&](rt::Instance& i) {
        if (auto* f = dynamic_cast<QuickAlertFields*>(&i)) out.push_back(f->alert_text);
    });
    return out;
}

std::vector<std::string> AlertRig::texts(std::size_t count) {
    // With skip_ at 2, a count of 1 asks for 3 messages and returns the third.
    std::vector<std::string> all = r.texts(count == 0 ? 0 : skip_ + count);
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(skip_, all.size())), all.end()};
}

} // namespace test
