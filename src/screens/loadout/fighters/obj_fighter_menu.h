// The older FIGHTER screen, which only the server opens (and its own cancel panel re-makes at y 128): the
// eight hangar slots as tall scrolling rows with each fighter's cargo, fuel, Join or Leave and Upgrade,
// the fighter inventory below them and a "?" button that opens the Fighter Academy.
//
// It stands on the older DRONE screen's row list: the same scroll group, pull-back and after-purchase
// timers. A row's place follows its slot, so closed slots between open ones leave gaps that scroll with
// the list; a run of closed slots shows as one "No Fighter Slot" row. The pull-back limits are measured
// from the screen's resting top (at y 128 the first row stops 70 and the last 166 below it), and on
// arrival the inventory and the "?" button move to their places below that top, so a screen the server
// opened at y 576 does not keep them under the view.
//
// As the game has always had it: Join has no boss test, does not mark the slot and sends "sm_rf" again
// when pressed twice; Leave refuses only in a fight with a boss that is not the mini boss; Upgrade runs on
// the press and again on the tap; the gem panel asks the full powerup price in gems.
#pragma once

#include "screens/loadout/drones/row_list_menu.h"

class obj_fighter_upgrade_panel;

class obj_fighter_menu : public RowListMenu {
public:
    static constexpr const char* kTypeName = "obj_fighter_menu";
    static constexpr int kTitlePlate = 3;
    static constexpr double kRowPitch = 294, kRowHeight = 294;
    static constexpr double kUpgradeTop = 240, kUpgradeBottom = 276;
    static constexpr double kFirstRowLimit = 70, kLastRowLimit = 166;
    static constexpr int kInventoryDepth = -65;
    static constexpr double kHelpSize = 36, kHelpRight = 80, kHelpTop = 4;
    // The confirmation view: its top row, the two payment panels and the cancel panel.
    static constexpr double kConfirmHeight = 192, kPowerupsTop = 288, kGemsTop = 448, kPaymentHeight = 128,
                            kCancelTop = 608, kCancelHeight = 64;
    static constexpr int kSlots = 8;
    // From this slot level on, Upgrade does nothing; from the last listed level on the prices read "max".
    static constexpr double kLastUpgradeLevel = 8, kMaxLevel = 17;

    rt::InstanceId help_button = -1;

    obj_fighter_menu();
    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;

    // A row's Upgrade and its Join or Leave.
    void upgrade(rt::Context& c, obj_fighter_upgrade_panel& row);
    void join_or_leave(rt::Context& c, obj_fighter_upgrade_panel& row);

protected:
    void build_rows(rt::Context& c) override;
    void build_confirmation(rt::Context& c) override;
    void place_on_arrival(rt::Context& c) override;
    void make_inventory(rt::Context& c) override;
};

// Whether a boss other than the mini boss is in the level.
[[nodiscard]] bool big_boss_fight(rt::Context& c);
