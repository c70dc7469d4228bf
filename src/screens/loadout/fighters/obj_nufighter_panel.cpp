/*
 * Drives the slot panel through its three modes: a slot button opens the detail, "harvest" leads
 * on to the resource choice, and cancel, install or starting a harvest returns to the strip.
 * handle_action reads button texts according to panel_mode, and build_controls makes the buttons
 * of that mode, so the mode must be set before the controls are built. active_slot names the slot
 * being worked on and is -1 in the strip. The harvest state lives in the globals, indexed by slot,
 * and count_missions turns it into icons and times on each step.
 */
#include "screens/loadout/fighters/obj_nufighter_panel.h"

#include <string>

#include "base/number.h"
#include "base/whole.h"
#include "battle/level/boss/obj_kd_boss.h"
#include "core/net/net_senders.h"
#include "core/state/globals.h"
#include "core/state/stat_commands.h"
#include "core/state/stat_readers.h"
#include "screens/loadout/arms/obj_upgrade_confirm_panel.h"
#include "screens/loadout/arms/purchase.h"
#include "screens/loadout/drones/obj_inventory_panel.h"
#include "screens/loadout/drones/obj_nudrone_panel.h"
#include "screens/loadout/drones/panel_drawing.h"
#include "screens/loadout/fighters/fighter_rules.h"
#include "screens/loadout/fighters/hangar_clock.h"
#include "screens/loadout/fighters/obj_fighter_help.h"
#include "ui/obj_kd_button.h"
#include "ui/obj_menu.h"

namespace {

constexpr std::size_t kFighterSlot = 2; // "delta", the AI fighter
constexpr const char* kSlotButtonPicture = "spr_fighter_slot_button";
constexpr const char* kDetailButtonPicture = "spr_fighter_detail_button";
constexpr const char* kHarvestIcons = "spr_fighter_harvest_icons";
constexpr double kFirstButtonLeft = 8, kDetailButtonTop = 170, kHarvestRight = 114;
constexpr double kCancelWidth = 240, kCancelHeight = 58, kCancelAboveBottom = 62;
constexpr double kResourceSize = 48, kResourcePitch = 52, kResourceTop = 96, kStartAboveBottom = 130;

std::string slot_stat(std::string_view prefix, int slot) {
    return std::string(prefix) + std::to_string(slot);
}

double installed(rt::Context& c, int slot) {
    return getPlayerStat(c, slot_stat("f_type", slot), "self");
}

} // namespace

bool boss_fight(rt::Context& c) {
    return c.world.any(obj_kd_boss::kTypeName);
}

// Clears the active slot whether or not the ship is still in the level; only an existing ship is
// destroyed. Both fighter screens leave through here, and harvest uses it too.
void send_fighter_away(rt::Context& c) {
    c.g->active_fighter_slot = -1;
    gNetworkInput(c, "sm_fleave");
    if (rt::Instance* fighter = c.world.find(c.g->network_ship[kFighterSlot])) c.world.destroy(fighter);
}

const char* obj_nufighter_panel::slot_button_picture() const {
    return kSlotButtonPicture;
}

// The code is the resource number plus one, as start_harvest writes it: resource 2 is stored as
// "3" and comes back here as icon 2. A slot without a running harvest skips the rest and keeps its
// old amount and time texts, so mission_icons alone tells whether they are current.
void obj_nufighter_panel::count_missions(rt::Context& c) {
    const Globals& g = *c.g;
    for (int j = 0; j < drones::kSlots; ++j) {
        const auto sj = static_cast<std::size_t>(j);
        const std::string& code = g.fighter_mission_strings[sj];
        if (!hangar::mission_running(code)) {
            mission_icons[sj] = code == "7" ? kInLevel : kNoMission;
            continue;
        }
        mission_icons[sj] = base::to_int(base::to_number(code)) - 1;
        mission_amount[sj] = g.fighter_amount_strings[sj];
        const double left = hangar::remaining_ms(c, j);
        mission_time_string[sj] = hangar::hrs_min_sec(left);
        // An empty field would be dropped on the way, and the server would read the next one as the amount.
        const std::string amount = mission_amount[sj].empty() ? "0" : mission_amount[sj];
        // The result is asked for only below zero, so a harvest with exactly 0 ms left waits for a
        // later step.
        if (left < 0) gNetworkInput(c, "sm_getFR," + std::to_string(j) + "," + amount);
    }
}

void obj_nufighter_panel::on_step(rt::Context& c) {
    step_shake(c);
    if (zazz_fuel > 0) --zazz_fuel;
    count_missions(c);
}

void obj_nufighter_panel::build_controls(rt::Context& c) {
    remove_controls(c);
    if (panel_mode == kStrip) build_strip(c);
    if (panel_mode == kDetail) build_detail(c);
    if (panel_mode == kHarvestChoice) build_choice(c);
}

// The look comes from the stats and the mission codes, not from fighter_type. A running harvest
// wins over the slot's contents; otherwise a type below 1 shows install and any other type filled.
void obj_nufighter_panel::build_strip(rt::Context& c) {
    std::array<drones::SlotLook, drones::kSlots> looks{};
    for (int j = 0; j < drones::kSlots; ++j) {
        const bool idle = !hangar::mission_running(c.g->fighter_mission_strings[static_cast<std::size_t>(j)]);
        looks[static_cast<std::size_t>(j)] = {idle ? (installed(c, j) < 1 ? kInstallLook : kFilledLook)
                                                   : kBusyLook,
                                              getPlayerStat(c, slot_stat("f_flvl", j), "self") != 0, idle};
    }
    strip.build(c, id(), x, y, "fighter", looks, x + sz_x, y + sz_y, x + sz_x + sz_width,
                y + sz_y + sz_height);
}

// The first button follows the installed type, not the picked candidate, so an empty slot keeps
// offering install while the player tries fighters from the inventory.
void obj_nufighter_panel::build_detail(rt::Context& c) {
    const double type = installed(c, active_slot);
    const bool flying = c.g->active_fighter_slot == active_slot;
    const char* first = type > 0 ? (flying ? "leave" : "join") : "install";
    const int look = type > 0 ? (flying ? kLeaveLook : kJoinLook) : kInstallDetailLook;
    ok_button = drones::make_panel_button(c, id(), x + kFirstButtonLeft, y + kDetailButtonTop,
                                          drones::SlotStrip::kButtonWidth, drones::SlotStrip::kButtonHeight,
                                          first, kDetailButtonPicture, look);
    // The first button is disabled whatever it does, so install is blocked during a boss fight as
    // well. Harvest and cancel stay usable.
    if (boss_fight(c))
        if (auto* b = c.world.find_as<obj_kd_button>(ok_button)) b->enabled = 0;
    if (type > 0)
        harvest_button = drones::make_panel_button(
            c, id(), x + width - kHarvestRight, y + kDetailButtonTop, drones::SlotStrip::kButtonWidth,
            drones::SlotStrip::kButtonHeight, "harvest", kDetailButtonPicture, kHarvestLook);
    my_cancel_button =
        drones::make_panel_button(c, id(), x + width / 2 - kCancelWidth / 2, y + height - kCancelAboveBottom,
                                  kCancelWidth, kCancelHeight, "cancel", kCancelPicture);
}

// Button i starts 52 * (i - 3) from the panel's middle: the first is 156 to the left, the sixth
// 104 to the right. The frame is 2 * i because each icon is followed by its pressed look.
// ok_button now holds the start button.
void obj_nufighter_panel::build_choice(rt::Context& c) {
    for (int i = 0; i < fighters::kResources; ++i)
        resource_button[static_cast<std::size_t>(i)] = drones::make_panel_button(
            c, id(), x + width / 2 + kResourcePitch * (i - 3), y + kResourceTop, kResourceSize, kResourceSize,
            "harvest" + std::to_string(i), kHarvestIcons, 2 * i);
    my_cancel_button =
        drones::make_panel_button(c, id(), x + width / 2 - kCancelWidth / 2, y + height - kCancelAboveBottom,
                                  kCancelWidth, kCancelHeight, "cancel", kCancelPicture);
    ok_button = drones::make_panel_button(c, id(), x + width - kHarvestRight, y + height - kStartAboveBottom,
                                          drones::SlotStrip::kButtonWidth, drones::SlotStrip::kButtonHeight,
                                          "start_harvest", kDetailButtonPicture, kHarvestLook);
}

// Every id goes back to -1 after its button is destroyed, so a second call finds nothing to
// remove. build_controls relies on this, as its callers have often cleared the controls already.
void obj_nufighter_panel::remove_controls(rt::Context& c) {
    SlotPanel::remove_controls(c);
    c.world.destroy(c.world.find(harvest_button));
    harvest_button = -1;
    for (rt::InstanceId& b : resource_button) {
        c.world.destroy(c.world.find(b));
        b = -1;
    }
}

// Works only from the strip and with a valid slot. The computer panel is hidden while this panel
// is taller, and back_to_strip shows it again.
void obj_nufighter_panel::open_detail_view(rt::Context& c) {
    if (active_slot < 0 || active_slot >= drones::kSlots || panel_mode != kStrip) return;
    height = kStripHeight + kDetailGrowth;
    remove_controls(c);
    panel_mode = kDetail;
    build_controls(c);
    show_computer_panel(c, "f_cmp", false);
}

void obj_nufighter_panel::back_to_strip(rt::Context& c) {
    // The height shrinks only while it is above the strip's, so returning twice cannot make the
    // panel too small.
    if (height > kStripHeight) height -= kDetailGrowth;
    remove_controls(c);
    panel_mode = kStrip;
    active_slot = -1;
    // The candidate is dropped: the strip shows what the slots hold.
    read_slots(c);
    build_controls(c);
    show_computer_panel(c, "f_cmp", true);
}

// Slot and resource buttons carry their number as the eighth character: "fighter3" is slot 3 and
// "harvest4" resource 4. The length test keeps the plain "harvest" of the detail, seven characters
// long, apart from a resource.
void obj_nufighter_panel::handle_action(rt::Context& c, const std::string& action) {
    if (action == "fighter_help") {
        open_fighter_help(c, false);
        close_every_menu(c);
        return;
    }
    if (panel_mode == kStrip) {
        if (action.rfind("fighter", 0) != 0 || action.size() != 8) return;
        const int slot = action[7] - '0';
        if (slot < 0 || slot >= drones::kSlots) return;
        active_slot = slot;
        open_detail_view(c);
        return;
    }
    if (active_slot < 0) return;
    // After this the mode is the strip, so neither of the tests below matches and the call ends.
    if (action == "cancel") back_to_strip(c);
    if (panel_mode == kDetail) {
        if (action == "join") join(c);
        if (action == "leave") leave(c);
        if (action == "install") install(c);
        if (action == "harvest") harvest(c);
        // harvest has already changed panel_mode by now; returning here keeps the same action from
        // being read again as a resource choice.
        return;
    }
    if (panel_mode != kHarvestChoice) return;
    if (action.rfind("harvest", 0) == 0 && action.size() == 8) {
        const int resource = action[7] - '0';
        if (resource >= 0 && resource < fighters::kResources) harvest_resource = resource;
    }
    if (action == "start_harvest") start_harvest(c);
}

// Marks the slot as active before telling the server, so a detail built afterwards offers leave
// instead of join.
void obj_nufighter_panel::join(rt::Context& c) {
    const int slot = active_slot;
    // Only a fighter the panel holds for the slot is summoned; nothing here buys a slot.
    if (boss_fight(c) || fighter_type[static_cast<std::size_t>(slot)] <= 0) return;
    c.g->active_fighter_slot = slot;
    gNetworkInput(c, "sm_rf," + std::to_string(slot));
    start_fighter_fly_in(c, fighters::fighter_cell(c, installed(c, slot), fighters::kBodyFrame));
    close_every_menu(c);
}

void obj_nufighter_panel::leave(rt::Context& c) {
    if (boss_fight(c)) return;
    send_fighter_away(c);
    close_every_menu(c);
}

// Without a candidate the inventory shakes to show where to pick one. The stat holds the type
// counted from 1, while the purchase is sent counted from 0: candidate 5 is stored as "5" and
// bought as "4". Both happen before back_to_strip, which reads the slots anew and drops the
// candidate.
void obj_nufighter_panel::install(rt::Context& c) {
    const int slot = active_slot;
    const double candidate = fighter_type[static_cast<std::size_t>(slot)];
    if (candidate < 1) {
        if (auto* inventory = c.world.first_as<obj_inventory_panel>()) {
            inventory->zazz_time = obj_inventory_panel::kShakeSteps;
            inventory->zazz_gold = 1;
        }
        return;
    }
    bhv_sps(c, slot_stat("f_type", slot), base::format_number(candidate), "setup");
    purchase::send_buy_upgrade(c, "P", base::format_number(candidate - 1), "Fighter", std::to_string(slot));
    back_to_strip(c);
}

// Without fuel only the fuel display shakes. A fighter flying from this slot is sent away first.
// No resource is chosen beforehand, so start_harvest does nothing until one is pressed. The panel
// keeps its detail height in this mode.
void obj_nufighter_panel::harvest(rt::Context& c) {
    const int slot = active_slot;
    // An empty fuel text (no hangar data yet) reads as no fuel.
    if (base::to_number(c.g->fighter_fuel_strings[static_cast<std::size_t>(slot)]) <= 0) {
        zazz_fuel = kFuelShakeSteps;
        return;
    }
    if (c.g->active_fighter_slot == slot) send_fighter_away(c);
    harvest_resource = -1;
    remove_controls(c);
    panel_mode = kHarvestChoice;
    build_controls(c);
}

// The harvest is entered in the globals without waiting for the server, so the strip built at the
// end already shows the slot as busy. The slot number is copied first because active_slot is reset
// on the way.
void obj_nufighter_panel::start_harvest(rt::Context& c) {
    if (harvest_resource < 0) return;
    const int slot = active_slot;
    const std::string code = std::to_string(harvest_resource + 1);
    gNetworkInput(c, "sm_startHarvest," + std::to_string(slot) + "," + code);
    remove_controls(c);
    panel_mode = kStrip;
    height = kStripHeight;
    active_slot = -1;
    // All slots share one start time, fighter_mission_timer, which is moved to now below. The
    // other slots' times must be brought up to date before that: a harvest with 60000 ms noted
    // 10000 ms ago would otherwise count from 60000 again.
    hangar::rebase(c);
    Globals& g = *c.g;
    g.fighter_mission_time[static_cast<std::size_t>(slot)] = getBalanceStat(c, "fg_pu");
    g.fighter_mission_timer = static_cast<double>(c.clock().now_ms());
    g.fighter_mission_strings[static_cast<std::size_t>(slot)] = code;
    read_slots(c);
    build_controls(c);
    show_computer_panel(c, "f_cmp", true);
}
