// The DRONE screen's slot panel: the strip of eight drone slots (mode 0) and the detail of one slot
// (mode 1), where the player installs the picked drone or uninstalls the one there.
//
// The panel reads the slots from the stats every 10 steps (`d_dlvl<j>`, `d_type<j>`), and fills both arrays
// at its set-up, so it never draws a step of closed, empty slots. While the detail is open, the entry of
// the active slot in `drone_type` is the candidate shown, which the inventory panel may change. An
// install or uninstall writes the slot's `d_type<j>` locally at once and sends the request; the server's
// stats replace it later. While the computer panel's purchase view covers it the panel is hidden: no
// controls, no drawing, no drag, no refresh.
#pragma once

#include <array>

#include "screens/loadout/drones/slot_picker.h"
#include "screens/loadout/drones/slot_strip.h"
#include "ui/obj_tappable_panel.h"

class obj_nudrone_panel : public obj_tappable_panel, public drones::SlotPicker {
public:
    static constexpr const char* kTypeName = "obj_nudrone_panel";
    // Operations: build and remove the controls of the current mode, open the detail of `active_slot`.
    static constexpr int kBuildControlsOp = 1, kRemoveControlsOp = 2, kOpenDetailOp = 3;
    static constexpr int kRefreshTimer = 0;
    static constexpr int kRefreshSteps = 10;
    static constexpr double kDetailGrowth = 132;
    static constexpr int kShakeSteps = 35;
    // Frames of the slot button picture: install, filled, uninstall (each followed by its pressed look).
    static constexpr int kInstallLook = 0, kFilledLook = 2, kUninstallLook = 4;

    int panel_mode = 0; // 0 the strip, 1 the detail of `active_slot`
    std::array<double, drones::kSlots> drone_level{};
    std::array<double, drones::kSlots> drone_type{-1, -1, -1, -1, -1, -1, -1, -1};
    drones::SlotStrip strip;
    rt::InstanceId ok_button = -1, my_cancel_button = -1;
    int zazz_time = 0, zazz_gold = 0;
    double sz_x = 3, sz_y = 58, sz_width = 0, sz_height = 148;

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_global_hold(rt::Context& c, double px, double py) override;
    void on_global_release(rt::Context& c, double px, double py) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_draw(rt::Context& c) override;

    [[nodiscard]] std::string_view type_stat() const override { return "d_type"; }
    [[nodiscard]] std::string_view level_stat() const override { return "d_dlvl"; }
    void set_candidate(int slot, double id) override;
    void open_detail(rt::Context& c) override { on_operation(c, kOpenDetailOp, nullptr); }
    void show(rt::Context& c, bool shown) override {
        on_operation(c, shown ? kBuildControlsOp : kRemoveControlsOp, nullptr);
        hide = shown ? 0 : 1;
    }

    // Sizes the strip window to the panel's width (the creator sets the width after the set-up).
    void fit_window(rt::Context& c);

private:
    void read_slots(rt::Context& c);
    void build_controls(rt::Context& c);
    void remove_controls(rt::Context& c);
    void open_detail_view(rt::Context& c);
    // Back to the strip after an install, an uninstall or a cancel: the computer panel shows again.
    void back_to_strip(rt::Context& c);
    void handle_action(rt::Context& c, rt::Instance* caller);
    void install(rt::Context& c);
    void uninstall(rt::Context& c);
    void draw_strip(rt::Context& c);
    void draw_detail(rt::Context& c);
};

// The computer panel of a level stat ("d_cmp", "f_cmp"), hidden or shown with its controls, as a slot
// panel's detail opens or closes.
void show_computer_panel(rt::Context& c, std::string_view level_stat, bool show);
