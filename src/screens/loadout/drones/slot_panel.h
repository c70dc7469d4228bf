// What the DRONE and FIGHTER screens' slot panels share over their slot strip: the set-up (the panel
// 116 narrower than the view and 230 high, the strip's window fitted to it, the slots read from the stats
// at once so that no step shows closed, empty slots, the controls of the strip built, the refresh
// started), the refresh every 10 steps, the drag on the global hold and release, the shake of every slot
// button, the operations, showing and hiding, and the candidate of a slot.
//
// The refresh is skipped while the panel is hidden or outside its strip; it re-reads the slots and
// disables the closed ones, and never enables a button again. A child names its slot arrays, its strip's
// button picture, builds the controls of its modes and handles their actions.
#pragma once

#include <array>
#include <string>

#include "screens/loadout/drones/slot_picker.h"
#include "screens/loadout/drones/slot_strip.h"
#include "ui/obj_tappable_panel.h"

class SlotPanel : public obj_tappable_panel, public drones::SlotPicker {
public:
    // Operations: build and remove the controls of the current mode, open the detail of `active_slot`.
    static constexpr int kBuildControlsOp = 1, kRemoveControlsOp = 2, kOpenDetailOp = 3;
    static constexpr int kRefreshTimer = 0;
    static constexpr int kRefreshSteps = 10;
    static constexpr double kStripHeight = 230, kDetailGrowth = 132;
    static constexpr double kViewInset = 116;

    int panel_mode = 0; // 0 the strip; the child's other modes above it
    drones::SlotStrip strip;
    rt::InstanceId ok_button = -1, my_cancel_button = -1;
    double sz_x = 3, sz_y = 58, sz_width = 0, sz_height = 148;

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_global_hold(rt::Context& c, double px, double py) override;
    void on_global_release(rt::Context& c, double px, double py) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;

    void set_candidate(int slot, double id) override;
    void open_detail(rt::Context& c) override { on_operation(c, kOpenDetailOp, nullptr); }
    void show(rt::Context& c, bool shown) override {
        on_operation(c, shown ? kBuildControlsOp : kRemoveControlsOp, nullptr);
        hide = shown ? 0 : 1;
    }

    // Sizes the strip window to the panel's width (the creator sets the width after the set-up).
    void fit_window(rt::Context& c);

protected:
    // The slots' levels and contents as the panel holds them (the open detail's candidate included).
    [[nodiscard]] virtual std::array<double, drones::kSlots>& slot_levels() = 0;
    [[nodiscard]] virtual std::array<double, drones::kSlots>& slot_types() = 0;
    [[nodiscard]] virtual const char* slot_button_picture() const = 0;

    void read_slots(rt::Context& c);
    // One step of the shake of every slot button.
    void step_shake(rt::Context& c);
    virtual void build_controls(rt::Context& c) = 0;
    // Removes the strip and the detail's first and cancel buttons; children remove their own others.
    virtual void remove_controls(rt::Context& c);
    virtual void open_detail_view(rt::Context& c) = 0;
    virtual void handle_action(rt::Context& c, const std::string& action) = 0;
};
