#include "screens/loadout/drones/obj_drone_menu.h"

#include <algorithm>
#include <string>

#include "base/number.h"
#include "base/whole.h"
#include "core/net/net_senders.h"
#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "screens/loadout/arms/obj_upgrade_confirm_panel.h"
#include "screens/loadout/drones/obj_drone_upgrade_panel.h"
#include "screens/loadout/drones/obj_inventory_panel.h"
#include "screens/loadout/renderers/drone_renderers.h"
#include "ui/ui_look.h"

namespace {

constexpr int kSlotRows = 4;
constexpr double kLastPricedLevel = 9, kMaxDroneLevel = 18;
constexpr int kGoldColumn = 0, kPowerupColumn = 1;
constexpr double kButtonTop = 140, kButtonBottom = 176;

double own(rt::Context& c, const std::string& key) {
    return getPlayerStat(c, key, "self");
}

// The computer level as this screen reads it: none counts as 0.
double computer_level(rt::Context& c) {
    return std::max(0.0, own(c, "d_cmp"));
}

const std::string& cost_cell(rt::Context& c, double level, int column) {
    return c.g->drone_cost_data.at(base::to_whole(level) + 1, column);
}

} // namespace

void obj_drone_menu::on_create(rt::Context& c) {
    obj_menu::on_create(c);
    nameplate_sprite = kTitlePlate;
    gNetworkInput(c, "sm_ui,d");
    build_rows(c);
    make_inventory(c);
}

void obj_drone_menu::on_destroy(rt::Context& c) {
    obj_menu::on_destroy(c);
    c.world.destroy_all<obj_inventory_panel>();
    c.world.destroy_all<obj_upgrade_confirm_panel>();
    c.world.destroy_all<obj_drone_upgrade_panel>();
}

std::vector<obj_drone_upgrade_panel*> obj_drone_menu::rows(rt::Context& c) const {
    std::vector<obj_drone_upgrade_panel*> out;
    for (rt::InstanceId id : scroll_group)
        if (auto* row = c.world.find_as<obj_drone_upgrade_panel>(id)) out.push_back(row);
    return out;
}

obj_drone_upgrade_panel* obj_drone_menu::make_row(rt::Context& c, double top) {
    auto* row = c.world.create<obj_drone_upgrade_panel>(x + kRowLeft, top);
    if (!row) return nullptr;
    const double vw = ui::view_width(c);
    row->width = vw - 2 * kRowLeft;
    row->height = kRowHeight;
    row->parent_menu = id();
    row->y_start = y + kRowTop;
    const double b = std::max(vw / 2 - 50, 240.0);
    row->button_left = b - 8;
    row->button_right = b + 90;
    row->button_top = kButtonTop;
    row->button_bottom = kButtonBottom;
    row->on_operation(c, obj_scrollable_panel::kHitAreaOp, nullptr);
    return row;
}

void obj_drone_menu::build_rows(rt::Context& c) {
    remove_rows(c);
    const double computer = computer_level(c);
    if (auto* row = make_row(c, y + kRowTop)) {
        row->gfx_script = gfx_droneComputerDraw;
        row->item_type = computer;
        row->slot = -1;
        if (computer < kLastPricedLevel)
            row->powerup_cost = base::to_number(cost_cell(c, computer, kPowerupColumn));
        else
            row->powerup_text = "?";
        scroll_group.push_back(row->id());
    }
    bool locked_listed = false;
    for (int j = 0; j < kSlotRows; ++j) {
        const std::string n = std::to_string(j);
        const double type = own(c, "d_type" + n), level = own(c, "d_dlvl" + n);
        if (type < 0 && locked_listed) continue;
        locked_listed = locked_listed || type < 0;
        auto* row = make_row(c, y + kRowTop + kRowPitch * static_cast<double>(scroll_group.size()));
        if (!row) continue;
        row->gfx_script = gfx_droneDraw;
        row->item_type = type;
        row->level = level;
        row->slot = j;
        if (type == 0) row->cost_string = getNumberString(base::to_number(cost_cell(c, 0, kGoldColumn)));
        if (type > 0) {
            row->cost_string = level < kMaxDroneLevel
                                   ? getNumberString(base::to_number(cost_cell(c, level + 1, kGoldColumn)))
                                   : "max";
            row->damage_string = scr_getDroneString(c, type, level);
        }
        scroll_group.push_back(row->id());
    }
    for (obj_drone_upgrade_panel* row : rows(c))
        row->my_scroll_group = scroll_group;
}

void obj_drone_menu::remove_rows(rt::Context& c) {
    c.world.destroy_all<obj_drone_upgrade_panel>();
    scroll_group.clear();
}

void obj_drone_menu::rows_home(rt::Context& c) {
    const std::vector<obj_drone_upgrade_panel*> list = rows(c);
    for (std::size_t r = 0; r < list.size(); ++r)
        list[r]->y = y + kRowTop + kRowPitch * static_cast<double>(r);
}

void obj_drone_menu::make_inventory(rt::Context& c) {
    if (auto* inventory = c.world.create<obj_inventory_panel>(x + kRowLeft, y + kInventoryTop)) {
        inventory->width = ui::view_width(c) - 2 * kRowLeft;
        inventory->height = kInventoryHeight;
        inventory->inventory_type = obj_inventory_panel::kDrones;
    }
}

void obj_drone_menu::on_timer(rt::Context& c, int timer) {
    const std::vector<obj_drone_upgrade_panel*> list = rows(c);
    if (timer == kPullUpTimer && !list.empty() && list.front()->y > y + kFirstRowLimit) {
        for (obj_drone_upgrade_panel* row : list)
            row->y -= kPullStep;
        set_timer(kPullUpTimer, 1);
    }
    if (timer == kPullDownTimer && !list.empty() && list.back()->y < y + kLastRowLimit) {
        for (obj_drone_upgrade_panel* row : list) {
            row->y += kPullStep;
            row->drag_offsetY = 0;
        }
        set_timer(kPullDownTimer, 1);
    }
    if (timer == kRowsTimer) build_rows(c);
    if (timer == kInventoryTimer) make_inventory(c);
}

void obj_drone_menu::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    switch (op) {
    case kConfirmOp:
        build_confirmation(c);
        return;
    case kRemoveRowsOp:
        remove_rows(c);
        return;
    case kBuildRowsOp:
        build_rows(c);
        // Arrived: the inventory stands 550 below the resting top.
        if (auto* inventory = c.world.first_as<obj_inventory_panel>()) inventory->y = y + kInventoryTop;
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
    case kRowsHomeOp:
        rows_home(c);
        return;
    default:
        obj_menu::on_operation(c, op, caller);
    }
}

void obj_drone_menu::row_action(rt::Context& c, obj_drone_upgrade_panel& row) {
    const auto shake = [](obj_scrollable_panel& r, bool gold) {
        r.zazz_time = kShakeSteps;
        (gold ? r.zazz_gold : r.zazz_powerups) = 1;
    };
    if (row.slot < 0) {
        const double price = base::to_number(cost_cell(c, computer_level(c), kPowerupColumn));
        if (price > own(c, "d_lvl") && price > own(c, "c_pm")) {
            shake(row, false);
            return;
        }
        active_slot = current_choice = -1;
        my_arms = -2;
        open_confirmation(c);
        return;
    }
    if (row.item_type < 0) {
        shake(row, true);
        return;
    }
    if (row.item_type == 0) {
        if (auto* inventory = c.world.first_as<obj_inventory_panel>()) {
            inventory->zazz_time = obj_inventory_panel::kShakeSteps;
            inventory->zazz_gold = 1;
        }
        return;
    }
    if (row.level >= kLastPricedLevel) return;
    const double gold_price = base::to_number(cost_cell(c, row.level + 1, kGoldColumn));
    if (gold_price <= c.g->gold && row.level + 2 > own(c, "d_cmp")) {
        rows_home(c);
        if (const std::vector<obj_drone_upgrade_panel*> list = rows(c); !list.empty())
            shake(*list.front(), true);
        return;
    }
    if (gold_price > c.g->gold) {
        shake(row, true);
        return;
    }
    active_slot = current_choice = static_cast<int>(row.slot);
    my_arms = row.item_type;
    open_confirmation(c);
}

void obj_drone_menu::open_confirmation(rt::Context& c) {
    remove_rows(c);
    menu_mode = 2;
    on_operation(c, kConfirmOp, nullptr);
    c.world.destroy_all<obj_inventory_panel>();
}

void obj_drone_menu::build_confirmation(rt::Context& c) {
    const double d_cmp = own(c, "d_cmp");
    const bool computer = active_slot < 0;
    the_level = computer ? d_cmp : d_cmp + 1;
    const double w = ui::view_width(c) - 2 * kRowLeft;
    if (auto* top = make_row(c, y + kRowTop)) {
        top->scrollable = 0;
        top->gfx_script = computer ? gfx_droneComputerConfirmDraw : gfx_droneConfirmDraw;
        top->item_type = computer ? d_cmp : my_arms;
        top->level = computer ? d_cmp : the_level;
        if (!computer) top->damage_string = scr_getDroneString(c, my_arms, the_level);
        top->slot = active_slot;
    }
    const double priced = computer ? computer_level(c) : the_level;
    const double price = base::to_number(cost_cell(c, priced, kPowerupColumn));
    const auto panel = [&](int kind, double top, double h) {
        auto* p = c.world.create<obj_upgrade_confirm_panel>(x + kRowLeft, y + top);
        if (!p) return;
        p->width = w;
        p->height = h;
        p->menu_choice = kind;
        p->my_upgrade_type = "Drone";
        p->slot = active_slot;
        p->my_arms = computer ? -1 : 0;
        p->arms_powerups = price;
        if (!computer)
            p->arms_cost_string = getNumberString(base::to_number(cost_cell(c, priced, kGoldColumn)));
    };
    if (computer) {
        panel(obj_upgrade_confirm_panel::kPowerups, 288, 128);
        panel(obj_upgrade_confirm_panel::kGems, 448, 128);
    } else {
        panel(obj_upgrade_confirm_panel::kUntested, 288, 128);
    }
    panel(obj_upgrade_confirm_panel::kCancel, 608, 64);
}
