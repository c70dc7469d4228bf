// The DRONE screen's slot panel: the strip of eight drone slots (mode 0) and the detail of one slot
// (mode 1), where the player installs the picked drone or uninstalls the one there.
//
// The panel reads the slots from the stats every 10 steps (`d_dlvl<j>`, `d_type<j>`), and fills both arrays
// at its set-up, so it never draws a step of closed, empty slots. While the detail is open, the entry of
// the active slot in `drone_type` is the candidate shown, which the inventory panel may change. An
// install or uninstall writes the slot's `d_type<j>` locally at once and sends the request; the server's
// stats replace it later. While the computer panel's purchase view covers it the panel is hidden: no
// controls, no drawing, no drag, no refresh. The set-up, the refresh and the drag are the slot panel
// base's (slot_panel.h), which the FIGHTER screen's slot panel shares.
#pragma once

#include <array>
#include <string>

#include "screens/loadout/drones/slot_panel.h"

class obj_nudrone_panel : public SlotPanel {
public:
    static constexpr const char* kTypeName = "obj_nudrone_panel";
    static constexpr int kShakeSteps = 35;
    // Frames of the slot button picture: install, filled, uninstall (each followed by its pressed look).
    static constexpr int kInstallLook = 0, kFilledLook = 2, kUninstallLook = 4;

    std::array<double, drones::kSlots> drone_level{};
    std::array<double, drones::kSlots> drone_type{-1, -1, -1, -1, -1, -1, -1, -1};
    int zazz_time = 0, zazz_gold = 0;

    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;

    [[nodiscard]] std::string_view type_stat() const override { return "d_type"; }
    [[nodiscard]] std::string_view level_stat() const override { return "d_dlvl"; }

protected:
    [[nodiscard]] std::array<double, drones::kSlots>& slot_levels() override { return drone_level; }
    [[nodiscard]] std::array<double, drones::kSlots>& slot_types() override { return drone_type; }
    [[nodiscard]] const char* slot_button_picture() const override;
    void build_controls(rt::Context& c) override;
    void open_detail_view(rt::Context& c) override;
    void handle_action(rt::Context& c, const std::string& action) override;

private:
    // Back to the strip after an install, an uninstall or a cancel: the computer panel shows again.
    void back_to_strip(rt::Context& c);
    void install(rt::Context& c);
    void uninstall(rt::Context& c);
    void draw_strip(rt::Context& c);
    void draw_detail(rt::Context& c);
};

// The computer panel of a level stat ("d_cmp", "f_cmp"), hidden or shown with its controls, as a slot
// panel's detail opens or closes.
void show_computer_panel(rt::Context& c, std::string_view level_stat, bool show);
