/*
 * Plays the upgrade screens through pointer input: find a live object by action or index, press
 * its middle, then step until the press has been delivered. The open, pick and confirm helpers
 * chain such presses, and each needs the previous screen or dialog to have built its buttons. Sent
 * texts are compared with a mark, so a test can look at one action's traffic alone.
 */
#include "support/prestige_rig.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/level/hud/obj_powerup_display.h"
#include "screens/loadout/bar/obj_menu_bar.h"
#include "screens/progression/prestige/obj_prestige_menu.h"
#include "screens/progression/prestige/obj_prestige_tree_item.h"
#include "screens/progression/social/social_alert_actions.h"
#include "support/pointer.h"
#include "ui/obj_kd_button.h"

namespace test {

PrestigeRig::PrestigeRig(int view_width, const std::string& stardust, const std::string& gems)
    : AlertRig(view_width) {
    r.stat("c_pr", stardust);
    r.stat("c_pm", gems);
    c().world.create<obj_menu_bar>(0, 0);
    c().world.create<obj_powerup_display>(88, 92);
    r.step(2);
}

void PrestigeRig::open_chooser() {
    scr_prestigeStart(c(), {});
    r.step(12);
}

// The press result is not checked here: without a "prestige" button no press happens, and the
// return value is whatever menu exists, or null.
obj_prestige_menu* PrestigeRig::open_prestige() {
    open_chooser();
    press("prestige");
    return prestige();
}

obj_premium_menu* PrestigeRig::open_premium() {
    open_chooser();
    press("premium");
    return premium();
}

obj_prestige_menu* PrestigeRig::prestige() {
    return c().world.first_as<obj_prestige_menu>();
}

obj_premium_menu* PrestigeRig::premium() {
    return c().world.first_as<obj_premium_menu>();
}

obj_upgrade_tree_item* PrestigeRig::node(long long index, bool premium_tree) {
    obj_upgrade_tree_item* found = nullptr;
    const char* type = premium_tree ? obj_premium_tree_item::kTypeName : obj_prestige_tree_item::kTypeName;
    // A later match replaces an earlier one, so with duplicate icons the last one visited is
    // returned.
    c().world.for_each(type, [&](rt::Instance& i) {
        if (auto* n = dynamic_cast<obj_upgrade_tree_item*>(&i); n && n->icon == index) found = n;
    });
    return found;
}

void PrestigeRig::tap_node(long long index, bool premium_tree) {
    obj_upgrade_tree_item* n = node(index, premium_tree);
    ASSERT_NE(n, nullptr) << index;
    // The node's x and y are its top left corner, and 32 is half of its square.
    tap(n->x + 32, n->y + 32);
}

bool PrestigeRig::press(const std::string& action) {
    obj_kd_button* found = nullptr;
    c().world.for_each(obj_kd_button::kTypeName, [&](rt::Instance& i) {
        if (auto* b = dynamic_cast<obj_kd_button*>(&i); b && b->action == action) found = b;
    });
    if (!found) return false;
    const double x = found->x + found->width / 2, y = found->y + found->height / 2;
    pointer_down(c(), x, y);
    r.step();
    pointer_up(c(), x, y);
    // The button acts some steps after the release, so returning earlier would let a test look
    // before the action has run.
    r.step(obj_kd_button::kDeliverSteps);
    return true;
}

void PrestigeRig::pick(long long index, const std::string& action, bool premium_tree) {
    tap_node(index, premium_tree);
    r.step(); // the dialog builds its buttons one step after it opens
    EXPECT_TRUE(press(action)) << index << " " << action;
}

void PrestigeRig::confirm(const std::string& action) {
    ASSERT_TRUE(press("confirm_prestige"));
    r.step();
    ASSERT_TRUE(press(action)) << action;
}

// Steps three times before reading, so texts sent during those steps count as well. With a mark of
// 4 and six texts, the last two are returned.
std::vector<std::string> PrestigeRig::sent_since_mark() {
    r.step(3);
    std::vector<std::string> all = texts();
    if (mark_ >= all.size()) return {};
    return {all.begin() + static_cast<long>(mark_), all.end()};
}

// Splits the wait into chunks with a server message ahead of each: wait(450) runs 200, 200 and 50
// steps. Awaiting the event first makes sure the message is there for the chunk's first step.
void PrestigeRig::wait(long long steps) {
    constexpr long long kSpeakSteps = 200;
    for (long long done = 0; done < steps; done += kSpeakSteps) {
        r.n.server().send("Ka#");
        r.n.await_event();
        r.step(static_cast<int>(std::min(kSpeakSteps, steps - done)));
    }
}

bool PrestigeRig::has_button(const std::string& action) {
    bool found = false;
    c().world.for_each(obj_kd_button::kTypeName, [&](rt::Instance& i) {
        if (auto* b = dynamic_cast<obj_kd_button*>(&i); b && b->alive() && b->action == action) found = true;
    });
    return found;
}

} // namespace test
