/*
 * Runs the life of a scrolling row list around two hooks that a child supplies, build_rows and
 * build_confirmation. Operations and timers both lead to the same few steps: rows are removed,
 * built again, or replaced by a confirmation, and the inventory is made separately. The ids in
 * scroll_group are the shared record of the rows, and every step that walks the list looks them up
 * again through rows(). Removal therefore has to clear that record together with the instances,
 * before the next build adds to it.
 */
#include "screens/loadout/drones/row_list_menu.h"

#include <algorithm>

#include "screens/loadout/arms/obj_upgrade_confirm_panel.h"
#include "screens/loadout/drones/obj_inventory_panel.h"
#include "ui/ui_look.h"

// The rows and both kinds of panel are destroyed by type, not by stored id, so this takes every
// instance of those types in the world.
void RowListMenu::on_destroy(rt::Context& c) {
    obj_menu::on_destroy(c);
    c.world.destroy_all<obj_inventory_panel>();
    c.world.destroy_all<obj_upgrade_confirm_panel>();
    c.world.destroy_all(list_.row_type);
}

std::vector<obj_scrollable_panel*> RowListMenu::rows(rt::Context& c) const {
    std::vector<obj_scrollable_panel*> out;
    // An id that no longer finds a row is skipped, so the result can be shorter than scroll_group
    // and an index into one need not fit the other.
    for (rt::InstanceId id : scroll_group)
        if (auto* row = c.world.find_as<obj_scrollable_panel>(id)) out.push_back(row);
    return out;
}

obj_scrollable_panel* RowListMenu::make_row(rt::Context& c, double top) {
    auto* row = c.world.create_as<obj_scrollable_panel>(list_.row_type, x + kRowLeft, top);
    if (!row) return nullptr;
    const double vw = ui::view_width(c);
    row->width = vw - 2 * kRowLeft;
    row->height = list_.height;
    row->parent_menu = id();
    // Every row gets the same value here, the top of the whole list, whatever its own `top` is.
    row->y_start = y + kRowTop;
    // A view 800 wide gives b = 350 and a tap area from 342 to 440. A view 500 wide would give
    // 200, so the floor of 240 applies and the area runs from 232 to 330.
    const double b = std::max(vw / 2 - 50, 240.0);
    row->button_left = b - 8;
    row->button_right = b + 90;
    row->button_top = list_.button_top;
    row->button_bottom = list_.button_bottom;
    // Sent last, once the size and the tap edges are set.
    row->on_operation(c, obj_scrollable_panel::kHitAreaOp, nullptr);
    return row;
}

void RowListMenu::finish_group(rt::Context& c) {
    for (obj_scrollable_panel* row : rows(c))
        row->my_scroll_group = scroll_group;
}

void RowListMenu::remove_rows(rt::Context& c) {
    c.world.destroy_all(list_.row_type);
    scroll_group.clear();
}

void RowListMenu::rows_home(rt::Context& c) {
    const std::vector<obj_scrollable_panel*> list = rows(c);
    // r counts only the rows still found, so a vanished row leaves no gap: with a pitch of 100 the
    // rows stand at 48, 148 and 248 below the screen's top.
    for (std::size_t r = 0; r < list.size(); ++r)
        list[r]->y = y + kRowTop + list_.pitch * static_cast<double>(r);
}

void RowListMenu::make_inventory(rt::Context& c) {
    if (auto* inventory = c.world.create<obj_inventory_panel>(x + kRowLeft, y + kInventoryTop)) {
        inventory->width = ui::view_width(c) - 2 * kRowLeft;
        inventory->height = kInventoryHeight;
        inventory->inventory_type = list_.inventory_type;
        if (list_.inventory_depth != 0) inventory->depth = list_.inventory_depth;
    }
}

void RowListMenu::place_on_arrival(rt::Context& c) {
    if (auto* inventory = c.world.first_as<obj_inventory_panel>()) inventory->y = y + kInventoryTop;
}

void RowListMenu::make_confirm_panel(rt::Context& c, int kind, double top, double panel_height,
                                     const char* upgrade_type, double card, double powerups,
                                     const std::string& gold_text) {
    auto* p = c.world.create<obj_upgrade_confirm_panel>(x + kRowLeft, y + top);
    if (!p) return;
    p->width = ui::view_width(c) - 2 * kRowLeft;
    p->height = panel_height;
    p->menu_choice = kind;
    p->my_upgrade_type = upgrade_type;
    p->slot = active_slot;
    p->my_arms = card;
    p->arms_powerups = powerups;
    p->arms_cost_string = gold_text;
}

void RowListMenu::open_confirmation(rt::Context& c) {
    remove_rows(c);
    // Set before the operation runs, so build_confirmation already sees mode 2.
    menu_mode = 2;
    on_operation(c, kConfirmOp, nullptr);
    c.world.destroy_all<obj_inventory_panel>();
}

void RowListMenu::on_timer(rt::Context& c, int timer) {
    const std::vector<obj_scrollable_panel*> list = rows(c);
    // Each run moves the whole list one step and sets the timer again, so the pull ends by itself
    // once the limit is met. The last step can pass the limit by less than 16: with a limit of 48
    // and the first row at 70, the row goes to 54 and then to 38. An empty list is ruled out
    // before front() is read.
    if (timer == kPullUpTimer && !list.empty() && list.front()->y > y + list_.first_row_limit) {
        for (obj_scrollable_panel* row : list)
            row->y -= kPullStep;
        set_timer(kPullUpTimer, 1);
    }
    if (timer == kPullDownTimer && !list.empty() && list.back()->y < y + list_.last_row_limit) {
        for (obj_scrollable_panel* row : list) {
            row->y += kPullStep;
            row->drag_offsetY = 0;
        }
        set_timer(kPullDownTimer, 1);
    }
    if (timer == kRowsTimer) build_rows(c);
    if (timer == kInventoryTimer) make_inventory(c);
}

void RowListMenu::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    switch (op) {
    case kConfirmOp:
        build_confirmation(c);
        return;
    case kRemoveRowsOp:
        remove_rows(c);
        return;
    case kBuildRowsOp:
        // The rows come first, because place_on_arrival is meant to run on a finished list and a
        // child may override it.
        build_rows(c);
        place_on_arrival(c);
        return;
    case kInventoryOp:
        make_inventory(c);
        return;
    case kAfterPurchaseOp:
        remove_rows(c);
        fade_remaining = 1;
        set_timer(kRowsTimer, kRowsSteps);
        set_timer(kInventoryTimer, kInventorySteps);
        return;
    default:
        obj_menu::on_operation(c, op, caller);
    }
}
