/*
 * Switches one panel between the strip of slots and the detail of a single slot. A button's action
 * string arrives in handle_action, which opens the detail or runs install, uninstall or cancel;
 * each finished action leads through back_to_strip. Changing view alters the panel's height,
 * replaces its controls and hides or shows the computer panel, and these must stay paired.
 * Controls are chosen from the player's stats, whereas the drawing uses the panel's own arrays,
 * where the active entry may be a candidate not yet installed.
 */
#include "screens/loadout/drones/obj_nudrone_panel.h"

#include <string>

#include "base/number.h"
#include "core/net/net_senders.h"
#include "core/state/globals.h"
#include "core/state/stat_commands.h"
#include "core/state/stat_readers.h"
#include "screens/loadout/arms/obj_upgrade_confirm_panel.h"
#include "screens/loadout/arms/purchase.h"
#include "screens/loadout/drones/obj_computer_panel.h"
#include "screens/loadout/drones/obj_inventory_panel.h"
#include "screens/loadout/drones/panel_drawing.h"
#include "ui/button_fields.h"
#include "ui/drawing.h"
#include "ui/ui_look.h"

namespace {

// The slot frames: open and closed, then the mega slots' (5 to 7) open and closed.
constexpr const char* kSlotFrame = "spr_drone_slot_frame";
constexpr const char* kSlotButtonPicture = "spr_drone_slot_button";
constexpr int kFirstMegaSlot = 5;
constexpr double kDetailButtonLeft = 8, kDetailButtonTop = 52;
// The button starts 62 above the panel's bottom and is 58 high, which leaves 4 units below it.
constexpr double kCancelWidth = 240, kCancelHeight = 58, kCancelAboveBottom = 62;
// The detail: the slot frame at three quarters under the install button, the figure lines beside it and
// the uninstall price beside the button.
constexpr double kFrameScale = 0.75, kFrameLeft = 8, kFrameTop = 108;
constexpr double kLinesLeft = 100, kLinesTop = 118, kLineGap = 22;
constexpr double kPriceLeft = 124;

// Joins prefix and slot number, so "d_type" and 3 give "d_type3".
std::string slot_stat(std::string_view prefix, int slot) {
    return std::string(prefix) + std::to_string(slot);
}

int slot_frame(int slot, bool open) {
    // Mega slots start two frames later and a closed slot adds one: slot 2 open gives 0, slot 6
    // closed gives 3.
    return (slot >= kFirstMegaSlot ? 2 : 0) + (open ? 0 : 1);
}

} // namespace

void show_computer_panel(rt::Context& c, std::string_view level_stat, bool show) {
    // Only live panels with the given level stat are touched. The controls and the hide flag
    // change together, so a hidden panel keeps no buttons that could still be pressed.
    c.world.for_each(obj_computer_panel::kTypeName, [&](rt::Instance& i) {
        auto* p = dynamic_cast<obj_computer_panel*>(&i);
        if (!p || !p->alive() || p->computer_stat != level_stat) return;
        p->on_operation(
            c, show ? obj_computer_panel::kBuildControlsOp : obj_computer_panel::kRemoveControlsOp, nullptr);
        p->hide = show ? 0 : 1;
    });
}

const char* obj_nudrone_panel::slot_button_picture() const {
    return kSlotButtonPicture;
}

void obj_nudrone_panel::on_step(rt::Context& c) {
    step_shake(c);
    if (zazz_time > 0) --zazz_time;
    // The flag ends with the timer, so a later shake has to set both again.
    if (zazz_time == 0) zazz_gold = 0;
}

void obj_nudrone_panel::build_controls(rt::Context& c) {
    // Old controls go first, so building twice does not leave doubled buttons.
    remove_controls(c);
    if (panel_mode == 0) {
        std::array<drones::SlotLook, drones::kSlots> looks{};
        for (int j = 0; j < drones::kSlots; ++j) {
            // Reads the stat and not drone_type, so an install or uninstall must write the stat
            // before the strip is rebuilt.
            const bool filled = getPlayerStat(c, slot_stat("d_type", j), "self") >= 1;
            looks[static_cast<std::size_t>(j)] = {filled ? kFilledLook : kInstallLook,
                                                  getPlayerStat(c, slot_stat("d_dlvl", j), "self") != 0};
        }
        strip.build(c, id(), x, y, "drone", looks, x + sz_x, y + sz_y, x + sz_x + sz_width,
                    y + sz_y + sz_height);
        return;
    }
    // The stat decides here too: picking another candidate over an installed drone does not turn
    // "uninstall" into "install".
    const bool filled = getPlayerStat(c, slot_stat("d_type", active_slot), "self") > 0;
    ok_button = drones::make_panel_button(c, id(), x + kDetailButtonLeft, y + kDetailButtonTop,
                                          drones::SlotStrip::kButtonWidth, drones::SlotStrip::kButtonHeight,
                                          filled ? "uninstall" : "install", kSlotButtonPicture,
                                          filled ? kUninstallLook : kInstallLook);
    my_cancel_button =
        drones::make_panel_button(c, id(), x + width / 2 - kCancelWidth / 2, y + height - kCancelAboveBottom,
                                  kCancelWidth, kCancelHeight, "cancel", kCancelPicture);
}

void obj_nudrone_panel::open_detail_view(rt::Context& c) {
    // Refusing when the detail is already open keeps the height from growing twice, since
    // back_to_strip takes the growth off only once.
    if (active_slot < 0 || active_slot >= drones::kSlots || panel_mode == 1) return;
    // The height grows before the controls are built because the cancel button is placed from the
    // panel's bottom edge.
    height += kDetailGrowth;
    remove_controls(c);
    panel_mode = 1;
    build_controls(c);
    show_computer_panel(c, "d_cmp", false);
}

// Reverses open_detail_view and must run only from the detail view, which handle_action ensures;
// otherwise the height would shrink without having grown. The mode is set before build_controls,
// which chooses its buttons by it.
void obj_nudrone_panel::back_to_strip(rt::Context& c) {
    height -= kDetailGrowth;
    active_slot = -1;
    remove_controls(c);
    panel_mode = 0;
    build_controls(c);
    show_computer_panel(c, "d_cmp", true);
}

void obj_nudrone_panel::handle_action(rt::Context& c, const std::string& action) {
    // The length test admits a single character after "drone": "drone3" gives '3' - '0' = 3, while
    // "drone8" gives 8 and is turned away by the range check.
    if (action.rfind("drone", 0) == 0 && action.size() == 6 && panel_mode == 0) {
        const int slot = action[5] - '0';
        if (slot < 0 || slot >= drones::kSlots) return;
        active_slot = slot;
        open_detail_view(c);
        return;
    }
    if (panel_mode != 1 || active_slot < 0) return;
    if (action == "install") install(c);
    if (action == "uninstall") uninstall(c);
    if (action == "cancel") back_to_strip(c);
}

void obj_nudrone_panel::install(rt::Context& c) {
    const int slot = active_slot;
    const double candidate = drone_type[static_cast<std::size_t>(slot)];
    // Without a candidate nothing is sent and the detail stays open; the inventory panel shakes
    // instead to show where to pick one.
    if (candidate < 1) {
        if (auto* inventory = c.world.first_as<obj_inventory_panel>()) {
            inventory->zazz_time = obj_inventory_panel::kShakeSteps;
            inventory->zazz_gold = 1;
        }
        return;
    }
    // The local write comes before back_to_strip, whose rebuilt strip reads this stat and so shows
    // the slot as filled at once.
    bhv_sps(c, slot_stat("d_type", slot), candidate, "setup");
    // The request counts drones from 0 while the stat counts from 1: candidate 3 is stored as 3
    // and sent as "2".
    purchase::send_buy_upgrade(c, "P", base::format_number(candidate - 1), "Drone", std::to_string(slot));
    back_to_strip(c);
}

void obj_nudrone_panel::uninstall(rt::Context& c) {
    const int slot = active_slot;
    // With too low a d_lvl nothing is sent or changed; the price beside the button shakes and the
    // detail stays open.
    if (getPlayerStat(c, "d_lvl", "self") < drones::kUninstallPowerupsNeeded) {
        zazz_time = kShakeSteps;
        zazz_gold = 1;
        return;
    }
    gNetworkInput(c, "sm_unst," + std::to_string(slot));
    // Writing 0 marks the slot as empty before the strip is rebuilt from the stats.
    bhv_sps(c, slot_stat("d_type", slot), 0.0, "setup");
    back_to_strip(c);
}

void obj_nudrone_panel::on_draw(rt::Context& c) {
    if (hide == 1) return;
    draw_panel(c);
    if (panel_mode == 0)
        draw_strip(c);
    else
        draw_detail(c);
}

void obj_nudrone_panel::draw_strip(rt::Context& c) {
    drones::draw_panel_title(c, x, y, width, "Drone Slots");
    strip.draw(
        c, x + sz_x, y + sz_y, sz_width, sz_height, kSlotFrame,
        [&](int j) { return slot_frame(j, drone_level[static_cast<std::size_t>(j)] > 0); },
        [&](int j, double wx) {
            const double type = drone_type[static_cast<std::size_t>(j)];
            if (type > 0) drones::draw_drone_icon(c, type, wx + 55, 50, 2);
        },
        x + 8, width - 16);
}

void obj_nudrone_panel::draw_detail(rt::Context& c) {
    // Relies on mode 1, in which active_slot is a valid index; open_detail_view and back_to_strip
    // change the two together.
    const auto slot = static_cast<std::size_t>(active_slot);
    const double candidate = drone_type[slot];
    const base::Table& table = c.g->drone_data;
    // A candidate of 1 or more that has no table row gets an empty title instead of a read outside
    // the table.
    const bool known = drones::row_named(table, candidate).has_value();
    const std::string title = candidate < 1
                                  ? "Install Drone"
                                  : (known ? table.at(static_cast<long long>(candidate), drones::kName) : "");
    drones::draw_panel_title(c, x, y, width, title);
    const double fx = x + kFrameLeft, fy = y + kFrameTop;
    c.draw.sprite_ext(c.assets.sprite(kSlotFrame), slot_frame(active_slot, true), fx, fy, kFrameScale,
                      kFrameScale, 0, rt::c_white, 1);
    // Without a candidate only the title and the empty frame are drawn.
    if (candidate <= 0) return;
    // The icon's offset and size shrink with the frame: 55 and 50 become 41.25 and 37.5, and scale
    // 2 becomes 1.5.
    drones::draw_drone_icon(c, candidate, fx + 55 * kFrameScale, fy + 50 * kFrameScale, 2 * kFrameScale);
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallestTextFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Middle,
                           .alpha = 1});
    const std::vector<std::string> lines =
        drones::detail_lines(table, candidate, getPlayerStat(c, "d_cmp", "self"));
    // Lines are 22 apart, so the third starts at 118 + 44 = 162 below the panel's top. Each is
    // fitted to the width left beside the frame, less a margin of 8.
    for (std::size_t i = 0; i < lines.size(); ++i)
        drones::draw_fitted_text(c, x + kLinesLeft, y + kLinesTop + kLineGap * static_cast<double>(i),
                                 lines[i], width - kLinesLeft - 8);
    // The price follows the stat, like the uninstall button, so a candidate for an empty slot
    // shows none.
    if (getPlayerStat(c, slot_stat("d_type", active_slot), "self") > 0) {
        const double shake = zazz_time > 0 && zazz_gold == 1 ? 4.0 * (zazz_time % 2) : 0;
        const double px = x + kPriceLeft, py = y + kDetailButtonTop + 1;
        c.draw.sprite_stretched(c.assets.sprite(drones::kPriceFrame), 0, px + 40, py + 4, 80, 40);
        // Only the icon and its text take the shake; the price frame behind them stays still.
        drones::draw_icon_text(c, drones::kPowerupIcons, drones::kDronePowerupIcon, px + shake, py, 1,
                               "x" + base::format_number(drones::kUninstallPriceShown), rt::c_white);
    }
}
