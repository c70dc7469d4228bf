// The older DRONE screen, which only the server opens (and its own cancel panel reopens at y 128): the
// drone computer and the first four drone slots as scrolling rows, their purchases through the
// confirmation panels, and the drone inventory, which takes no taps here.
//
// A computer level below 0 reads as 0 here ("No Drone Computer", the prices of row 1), except in the
// confirmation's question. After a purchase the rows come back from the server's stats 15 steps later and
// the inventory 30 steps later; nothing is written locally. The pull-back after a drag is measured from
// the screen's resting top, so it holds at any height the screen stands at; on arrival the inventory
// panel is put 550 below that top, where a purchase rebuilds it.
#pragma once

#include <vector>

#include "runtime/instance.h"
#include "ui/obj_menu.h"

class obj_drone_upgrade_panel;

class obj_drone_menu : public obj_menu {
public:
    static constexpr const char* kTypeName = "obj_drone_menu";
    static constexpr int kTitlePlate = 2;
    static constexpr int kConfirmOp = 0, kRemoveRowsOp = 2, kBuildRowsOp = 3, kInventoryOp = 4,
                         kAfterPurchaseOp = 6, kRowsHomeOp = 7;
    static constexpr int kPullUpTimer = 0, kPullDownTimer = 1, kRowsTimer = 2, kInventoryTimer = 3;
    static constexpr int kRowsSteps = 15, kInventorySteps = 30;
    static constexpr double kPullStep = 16, kFirstRowLimit = 64, kLastRowLimit = 256;
    static constexpr double kRowLeft = 8, kRowTop = 48, kRowPitch = 200, kRowHeight = 192;
    static constexpr double kInventoryTop = 550, kInventoryHeight = 216;
    static constexpr int kShakeSteps = 35;

    int active_slot = -1;
    std::vector<rt::InstanceId> scroll_group;
    int current_choice = -1;
    double my_arms = 0;
    double the_level = 0;

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;

    // A press in a row's button area.
    void row_action(rt::Context& c, obj_drone_upgrade_panel& row);

private:
    void build_rows(rt::Context& c);
    void remove_rows(rt::Context& c);
    void rows_home(rt::Context& c);
    void make_inventory(rt::Context& c);
    void open_confirmation(rt::Context& c);
    void build_confirmation(rt::Context& c);
    [[nodiscard]] std::vector<obj_drone_upgrade_panel*> rows(rt::Context& c) const;
    obj_drone_upgrade_panel* make_row(rt::Context& c, double top);
};
