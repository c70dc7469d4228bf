/*
 * Makes the shop's three tab buttons and swaps the list shown with them. The build operation only
 * starts a timer, whose end makes the buttons and opens the first tab. Later presses return as
 * action operations with the button as caller, and the action text is matched against kTabActions.
 * A tab's place in that array is its number throughout, so the labels and plate frames must keep
 * the same order.
 */
#include "store/obj_store_menu.h"

#include <string_view>

#include "core/net/net_senders.h"
#include "store/obj_tab_panel.h"
#include "ui/button_fields.h"
#include "ui/caller_fields.h"
#include "ui/obj_kd_button_toggle.h"
#include "ui/ui_look.h"

namespace {

constexpr std::array<std::string_view, 3> kTabActions = {"items", "gems", "boosts"};
constexpr std::array<std::string_view, 3> kTabLabels = {"Bundles", "Gems", "Boosts"};
constexpr int kTabButtonDepth = -50;

} // namespace

void obj_store_menu::on_create(rt::Context& c) {
    obj_menu::on_create(c);
    gNetworkInput(c, "wm_lookedPD,store#");
}

void obj_store_menu::on_destroy(rt::Context& c) {
    obj_menu::on_destroy(c);
    for (rt::InstanceId b : tab_buttons)
        c.world.destroy(c.world.find(b));
    // Removed by type, not through tab_panel, so no panel outlives the screen whatever that id
    // holds.
    c.world.destroy_all<obj_tab_panel>();
}

void obj_store_menu::on_timer(rt::Context& c, int timer) {
    if (timer == kTabsTimer) make_tabs(c);
}

void obj_store_menu::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    if (op == kBuildFirstOp) {
        set_timer(kTabsTimer, kTabsSteps);
        return;
    }
    if (op != rt::kActionOp) return;
    const std::string action = caller_text(caller, "action");
    for (std::size_t k = 0; k < kTabActions.size(); ++k)
        if (action == kTabActions[k]) open_tab(c, static_cast<int>(k));
}

void obj_store_menu::make_tabs(rt::Context& c) {
    // With x 0 and width 480 the left edges are 56, 194.5 and 333: the outer two keep the side
    // margin, the middle one is centred.
    const double lefts[3] = {x + kTabSide, x + (width - kTabWidth) / 2, x + width - kTabSide - kTabWidth};
    for (std::size_t k = 0; k < kTabActions.size(); ++k) {
        // Removing the earlier button first keeps a second run from leaving duplicates.
        c.world.destroy(c.world.find(tab_buttons[k]));
        auto* b = ui::make_button<obj_kd_button_toggle>(c, {.x = lefts[k],
                                                            .y = y + kTabsTop,
                                                            .width = kTabWidth,
                                                            .height = kTabHeight,
                                                            .the_object = id(),
                                                            .action = kTabActions[k],
                                                            .label = kTabLabels[k],
                                                            .depth = kTabButtonDepth});
        tab_buttons[k] = b ? b->id() : 0;
    }
    open_tab(c, start_on_items == 0 ? 1 : 0);
}

void obj_store_menu::open_tab(rt::Context& c, int tab) {
    for (std::size_t k = 0; k < tab_buttons.size(); ++k)
        if (auto* b = c.world.find_as<obj_kd_button_toggle>(tab_buttons[k]))
            b->button_state = static_cast<int>(k) == tab ? 0 : 1;
    nameplate_sprite = kFirstTabPlate + tab;
    // The old panel is not destroyed here; the new one does that in its own on_create.
    auto* panel = c.world.create<obj_tab_panel>(x + kPanelLeft, y + kPanelTop);
    if (!panel) return;
    panel->depth = depth - 1;
    // Must be set before the build call below, which reads it to choose the table and the
    // renderer.
    panel->shop_tab = std::string(kTabActions[static_cast<std::size_t>(tab)]);
    tab_panel = panel->id();
    c.world.call(panel->id(), obj_tab_panel::kBuildRowsOp, this);
}
