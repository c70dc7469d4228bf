// The FIGHTER screen's slot panel: the strip of eight hangar slots (mode 0), the detail of one slot
// (mode 1), where the player installs the picked fighter, summons the slot's fighter into the level or
// sends it away, and the harvest choice (mode 2) with its preview.
//
// The panel reads the slots from the stats at its set-up and every 10 steps (`f_flvl<j>`, `f_type<j>`);
// while the detail is open the active slot's entry of `fighter_type` is the candidate shown, which the
// inventory panel may change. Every step, in every mode and also while hidden, it counts the running
// harvests down on the hangar clock and asks the server for the result of each one that has run out
// ("sm_getFR", every step until the result or new hangar data changes the slot). Summoning and sending
// away do nothing while a boss or the mini boss is in the level.
#pragma once

#include <array>
#include <string>

#include "screens/loadout/drones/slot_picker.h"
#include "screens/loadout/drones/slot_strip.h"
#include "ui/obj_tappable_panel.h"

class obj_nufighter_panel : public obj_tappable_panel, public drones::SlotPicker {
public:
    static constexpr const char* kTypeName = "obj_nufighter_panel";
    // Operations: build and remove the controls of the current mode, open the detail of `active_slot`.
    static constexpr int kBuildControlsOp = 1, kRemoveControlsOp = 2, kOpenDetailOp = 3;
    static constexpr int kRefreshTimer = 0;
    static constexpr int kRefreshSteps = 10;
    static constexpr double kStripHeight = 230, kDetailGrowth = 132;
    static constexpr int kStrip = 0, kDetail = 1, kHarvestChoice = 2;
    static constexpr int kFuelShakeSteps = 30;
    // Frames of the slot buttons: install, filled, busy; of the detail buttons: join, leave, install, harvest
    // (each followed by its pressed look).
    static constexpr int kInstallLook = 0, kFilledLook = 2, kBusyLook = 4;
    static constexpr int kJoinLook = 0, kLeaveLook = 2, kInstallDetailLook = 4, kHarvestLook = 6;
    static constexpr int kNoMission = -1, kInLevel = 7;

    int panel_mode = kStrip;
    std::array<double, drones::kSlots> fighter_level{};
    std::array<double, drones::kSlots> fighter_type{-1, -1, -1, -1, -1, -1, -1, -1};
    std::array<int, drones::kSlots> mission_icons{-1, -1, -1, -1, -1, -1, -1, -1};
    std::array<std::string, drones::kSlots> mission_amount{}, mission_time_string{};
    drones::SlotStrip strip;
    rt::InstanceId ok_button = -1, harvest_button = -1, my_cancel_button = -1;
    std::array<rt::InstanceId, 6> resource_button{-1, -1, -1, -1, -1, -1};
    int harvest_resource = -1;
    int zazz_fuel = 0;
    double sz_x = 3, sz_y = 58, sz_width = 0, sz_height = 148;

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_global_hold(rt::Context& c, double px, double py) override;
    void on_global_release(rt::Context& c, double px, double py) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_draw(rt::Context& c) override;

    [[nodiscard]] std::string_view type_stat() const override { return "f_type"; }
    [[nodiscard]] std::string_view level_stat() const override { return "f_flvl"; }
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
    void count_missions(rt::Context& c);
    void build_controls(rt::Context& c);
    void build_strip(rt::Context& c);
    void build_detail(rt::Context& c);
    void build_choice(rt::Context& c);
    void remove_controls(rt::Context& c);
    void open_detail_view(rt::Context& c);
    void back_to_strip(rt::Context& c);
    void handle_action(rt::Context& c, const std::string& action);
    void join(rt::Context& c);
    void leave(rt::Context& c);
    void install(rt::Context& c);
    void harvest(rt::Context& c);
    void start_harvest(rt::Context& c);
    void draw_strip(rt::Context& c);
    void draw_detail(rt::Context& c);
    void draw_choice(rt::Context& c);
};

// Sends the flying fighter away: no slot flies, the server is told and the AI fighter leaves the level.
void send_fighter_away(rt::Context& c);
// Whether a boss or the mini boss is in the level.
[[nodiscard]] bool boss_fight(rt::Context& c);
