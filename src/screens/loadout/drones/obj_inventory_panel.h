// The inventory panel: one of the player's inventories (drones, fighters or cosmetic items) as a grid of
// icons with their quantities, where the DRONE and FIGHTER screens pick what goes into a slot.
//
// The panel copies its inventory from the globals every step once the server has sent it, and shows
// "Please Wait..." until then. The grid has six 50-unit cells a row and does not scroll: rows below the
// panel's bottom are drawn but cannot be tapped. A pick acts only while a computer panel shows its normal
// view; it goes into the drone strip or the fighter strip, whichever exists, and without a computer the
// computer's "upgrade" button shakes instead. A cosmetic item opens its item dialog over the panel. The
// panel never changes the inventory and sends nothing.
#pragma once

#include <string>
#include <vector>

#include "screens/loadout/drones/slot_picker.h"
#include "ui/obj_tappable_panel.h"

class obj_inventory_panel : public obj_tappable_panel {
public:
    static constexpr const char* kTypeName = "obj_inventory_panel";
    static constexpr int kDrones = 0, kFighters = 1, kItems = 2;
    static constexpr int kShakeSteps = 35;
    static constexpr int kDepthInFront = -65;

    int inventory_type = kDrones;
    int inventory_length = -1;
    std::vector<int> inventory_items, inventory_quantities;
    int zazz_time = 0, zazz_gold = 0;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    // The tap: a press inside the panel picks the entry under it.
    void on_global_press(rt::Context& c, double px, double py) override;
    void on_draw(rt::Context& c) override;

    // The entry under a press at (px, py), or -1.
    [[nodiscard]] int entry_at(double px, double py) const;

private:
    void copy_source(rt::Context& c);
    void draw_entry(rt::Context& c, int index, double shake);
};

// A drone or fighter picked from an inventory: into the drone strip when one exists, else the DRONE
// screen's computer shakes without a computer; the same for the fighter strip, which also takes the
// picked fighter's fuel text for its slot. Acts only while a computer panel shows its normal view.
void pick_inventory_item(rt::Context& c, drones::SlotPicker* drone_strip, drones::SlotPicker* fighter_strip,
                         double id);
