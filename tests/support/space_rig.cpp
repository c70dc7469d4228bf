/*
 * Opens the SPACE screen on a loopback client and works it through server messages, marker taps
 * and button presses. The constructor sets the level and the random seed before the screen is
 * made, so the screen opens with both in place. Passing `open` as false leaves that step to the
 * test, which can prepare more first. Messages sent by the client are read through one running
 * position, `seen_`, that only `fresh` moves.
 */
#include "support/space_rig.h"

#include <gtest/gtest.h>

#include "core/state/globals.h"
#include "screens/progression/social/obj_map.h"
#include "screens/progression/social/obj_map_item.h"
#include "screens/progression/social/obj_social_menu.h"
#include "support/pointer.h"
#include "ui/obj_kd_button.h"

namespace test {

SpaceRig::SpaceRig(int level, int view_width, bool open) : k(view_width) {
    g().level = level;
    // A fixed seed gives the local generator the same sequence in each run.
    c().random.seed(7);
    if (open) open_screen();
}

void SpaceRig::open_screen() {
    auto* s = c().world.create<obj_social_menu>(0, 576);
    ASSERT_NE(s, nullptr);
    // At most 40 steps are spent waiting for `extended` to leave 0. The request is then awaited
    // without moving `seen_`, so the first `fresh` call still returns it.
    for (int i = 0; i < 40 && s->extended == 0; ++i)
        k.r.step();
    k.r.step(); // the network controller sends the queued request
    (void)texts(seen_ + 1);
}

obj_social_menu* SpaceRig::screen() {
    return c().world.first_as<obj_social_menu>();
}

obj_map* SpaceRig::map() {
    return c().world.first_as<obj_map>();
}

obj_map_item* SpaceRig::marker(const std::string& tag) {
    // With duplicate tags the first marker in the world's order is returned.
    for (obj_map_item* m : markers())
        if (m->game_tag == tag) return m;
    return nullptr;
}

std::vector<obj_map_item*> SpaceRig::markers() {
    std::vector<obj_map_item*> out;
    c().world.for_each(obj_map_item::kTypeName, [&](rt::Instance& i) {
        if (auto* m = dynamic_cast<obj_map_item*>(&i)) out.push_back(m);
    });
    return out;
}

int SpaceRig::count(const char* type) {
    return c().world.count(type);
}

void SpaceRig::list(const std::string& games) {
    k.send("bhv_map," + games);
}

void SpaceRig::tap(const obj_map_item& m) {
    k.tap(m.x, m.y);
}

void SpaceRig::press(rt::InstanceId target, const std::string& action) {
    obj_kd_button* found = nullptr;
    c().world.for_each(obj_kd_button::kTypeName, [&](rt::Instance& i) {
        auto& b = static_cast<obj_kd_button&>(i);
        // Both target and action must match, as windows and the screen may use the same action. If
        // several buttons match, the last one visited is pressed.
        if (b.the_object == target && b.action == action) found = &b;
    });
    ASSERT_NE(found, nullptr) << action;
    const double x = found->x + found->width / 2, y = found->y + found->height / 2;
    pointer_down(c(), x, y);
    k.r.step();
    pointer_up(c(), x, y);
    k.r.step(obj_kd_button::kDeliverSteps);
}

std::vector<std::string> SpaceRig::fresh(std::size_t count) {
    // `texts` counts from when the rig was ready, so the wait needs a total: with 3 seen and
    // `count` 2 it asks for 5 and returns those from index 3 on. The `min` keeps the start inside
    // the list if it is shorter than `seen_`.
    std::vector<std::string> all = texts(count == 0 ? 0 : seen_ + count);
    std::vector<std::string> out(all.begin() + static_cast<std::ptrdiff_t>(std::min(seen_, all.size())),
                                 all.end());
    seen_ = all.size();
    return out;
}

} // namespace test
