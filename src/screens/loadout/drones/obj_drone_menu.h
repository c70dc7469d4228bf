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

#include "screens/loadout/drones/row_list_menu.h"

class obj_drone_upgrade_panel;

class obj_drone_menu : public RowListMenu {
public:
    static constexpr const char* kTypeName = "obj_drone_menu";
    static constexpr int kTitlePlate = 2;
    static constexpr int kRowsHomeOp = 7;
    static constexpr double kRowPitch = 200, kRowHeight = 192;

    double the_level = 0;

    obj_drone_menu();
    void on_create(rt::Context& c) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;

    // A press in a row's button area.
    void row_action(rt::Context& c, obj_drone_upgrade_panel& row);

protected:
    void build_rows(rt::Context& c) override;
    void build_confirmation(rt::Context& c) override;
};
