/*
 * Opens the character screen through its menu script, then works it by direct action calls or by
 * taps placed relative to the screen. Opening marks the count of messages sent so far, and
 * sent_since_open() returns those after the mark.
 */
#include "support/character_rig.h"

#include "screens/progression/character/obj_nu_inventory.h"
#include "screens/progression/character/obj_nucharacter_menu.h"
#include "screens/progression/social/social_alert_actions.h"
#include "support/pointer.h"
#include "ui/obj_kd_button.h"

namespace test {

CharacterRig::CharacterRig(int view_width) : AlertRig(view_width) {}

obj_nucharacter_menu* CharacterRig::open() {
    opened_at_ = texts().size();
    scr_characterMenu(c(), {});
    r.step();
    return screen();
}

obj_nucharacter_menu* CharacterRig::screen() {
    return c().world.first_as<obj_nucharacter_menu>();
}

obj_nu_inventory* CharacterRig::grid() {
    return c().world.first_as<obj_nu_inventory>();
}

void CharacterRig::act(const std::string& action) {
    // A stand-alone button outside the world, with only its action set; it lives just for this
    // call. Without a screen the step still runs.
    obj_kd_button caller;
    caller.action = action;
    if (obj_nucharacter_menu* s = screen()) c().world.call(s->id(), rt::kActionOp, &caller);
    r.step();
}

void CharacterRig::press_at(double dx, double dy) {
    obj_nucharacter_menu* s = screen();
    const double x = (s ? s->x : 0) + dx, y = (s ? s->y : 0) + dy;
    tap(x, y);
}

std::vector<std::string> CharacterRig::sent_since_open() {
    r.step(3);
    std::vector<std::string> all = texts();
    if (opened_at_ >= all.size()) return {};
    return {all.begin() + static_cast<long>(opened_at_), all.end()};
}

} // namespace test
