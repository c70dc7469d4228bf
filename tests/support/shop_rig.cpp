/*
 * Drives the SHOP as a player would: it opens the menu, steps until rows exist, and presses points
 * worked out from the rows and buttons in the world. Rows, menu and controller are looked up
 * afresh on each call instead of being stored, so a result reflects the world at that moment.
 * Pointers from an earlier call should not be kept across steps that may destroy their instances.
 * Code can also be run from inside a step through a one-shot instance.
 */
#include "support/shop_rig.h"

#include <gtest/gtest.h>

#include "core/state/globals.h"
#include "store/obj_monetization_controller.h"
#include "store/obj_store_item_panel.h"
#include "store/obj_store_menu.h"
#include "store/obj_tab_panel.h"
#include "support/pointer.h"
#include "ui/obj_kd_button.h"

namespace test {

namespace {

class StepRunner : public rt::Instance {
public:
    static constexpr const char* kTypeName = "test_shop_step_runner";
    std::function<void()> run;
    // The instance destroys itself after its first step, so the function runs once.
    void on_step(rt::Context& c) override {
        if (run) run();
        c.world.destroy(this);
    }
};

} // namespace

void ShopRig::in_step(std::function<void()> run) {
    // The type is registered on first use only; later calls in the same client find it and go
    // straight to making the instance.
    if (c().types.find(StepRunner::kTypeName) == rt::kNoType) {
        c().types.declare(StepRunner::kTypeName);
        c().types.define<StepRunner>();
        EXPECT_TRUE(c().types.finalize().empty());
    }
    // The function is set before the step begins, as an instance without one would just destroy
    // itself.
    c().world.create<StepRunner>(0, 0)->run = std::move(run);
    r.step();
}

ShopRig::ShopRig(int view_width, const std::string& platform) : AlertRig(view_width) {
    c().settings.set("platform", platform);
    // A controller already in the world is kept, so the rig does not add a second one.
    if (!c().world.first_as<obj_monetization_controller>())
        c().world.create<obj_monetization_controller>(0, 0);
}

obj_monetization_controller* ShopRig::money() {
    return c().world.first_as<obj_monetization_controller>();
}

obj_store_menu* ShopRig::open_shop(int start_on_items) {
    auto* s = c().world.create<obj_store_menu>(0, 576);
    s->menu_title = "SHOP";
    s->start_on_items = start_on_items;
    // The wait ends after 40 steps even if no row came, so a test that needs rows checks `rows()`.
    // The steps that follow give the rows found time to reach their states.
    for (int k = 0; k < 40 && rows().empty(); ++k)
        r.step();
    r.step(static_cast<int>(obj_store_item_panel::kStateSteps));
    return s;
}

obj_store_menu* ShopRig::shop() {
    return c().world.first_as<obj_store_menu>();
}

std::vector<obj_store_item_panel*> ShopRig::rows() {
    std::vector<obj_store_item_panel*> out;
    // Ids that no longer lead to a row are skipped, so the result can be shorter than the panel's
    // own list, and it is empty without a panel.
    if (auto* panel = c().world.first_as<obj_tab_panel>())
        for (rt::InstanceId id : panel->rows)
            if (auto* row = c().world.find_as<obj_store_item_panel>(id)) out.push_back(row);
    return out;
}

std::vector<std::string> ShopRig::products() {
    std::vector<std::string> out;
    for (const obj_store_item_panel* row : rows())
        out.push_back(row->product_id);
    return out;
}

void ShopRig::press(double x, double y) {
    pointer_down(c(), x, y);
    r.step();
    pointer_up(c(), x, y);
    r.step();
}

void ShopRig::press_buy(const obj_store_item_panel& row) {
    // The point is measured from the row's far corner: a row at (0, 100) sized 500 x 120 is
    // pressed at (440, 186).
    press(row.x + row.width - 60, row.y + row.height - 34);
}

void ShopRig::press_tab(const std::string& action) {
    obj_kd_button* found = nullptr;
    c().world.for_each(obj_kd_button::kTypeName, [&](rt::Instance& i) {
        auto& b = static_cast<obj_kd_button&>(i);
        // Other screens may have a button with the same action, so the target must be this SHOP;
        // without a SHOP nothing matches. No step runs before the search, so the button must
        // already exist.
        if (shop() && b.the_object == shop()->id() && b.action == action) found = &b;
    });
    ASSERT_NE(found, nullptr) << action;
    press(found->x + found->width / 2, found->y + found->height / 2);
    r.step(obj_kd_button::kDeliverSteps);
}

} // namespace test
