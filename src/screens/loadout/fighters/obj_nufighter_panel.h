// The FIGHTER screen's slot panel: the strip of eight hangar slots (mode 0), the detail of one slot
// (mode 1), where the player installs the picked fighter, summons the slot's fighter into the level or
// sends it away, and the harvest choice (mode 2) with its preview.
//
// The panel reads the slots from the stats at its set-up and every 10 steps (`f_flvl<j>`, `f_type<j>`);
// while the detail is open the active slot's entry of `fighter_type` is the candidate shown, which the
// inventory panel may change. Every step, in every mode and also while hidden, it counts the running
// harvests down on the hangar clock and asks the server for the result of each one that has run out
// ("sm_getFR", every step until the result or new hangar data changes the slot). Summoning and sending
// away do nothing while a boss or the mini boss is in the level. The set-up, the refresh and the drag are
// the slot panel base's (drones/slot_panel.h), which the DRONE screen's slot panel shares.
#pragma once

#include <array>
#include <string>

#include "screens/loadout/drones/slot_panel.h"

class obj_nufighter_panel : public SlotPanel {
public:
    static constexpr const char* kTypeName = "obj_nufighter_panel";
    static constexpr int kStrip = 0, kDetail = 1, kHarvestChoice = 2;
    static constexpr int kFuelShakeSteps = 30;
    // Frames of the slot buttons: install, filled, busy; of the detail buttons: join, leave, install, harvest
    // (each followed by its pressed look).
    static constexpr int kInstallLook = 0, kFilledLook = 2, kBusyLook = 4;
    static constexpr int kJoinLook = 0, kLeaveLook = 2, kInstallDetailLook = 4, kHarvestLook = 6;
    static constexpr int kNoMission = -1, kInLevel = 7;

    std::array<double, drones::kSlots> fighter_level{};
    std::array<double, drones::kSlots> fighter_type{-1, -1, -1, -1, -1, -1, -1, -1};
    std::array<int, drones::kSlots> mission_icons{-1, -1, -1, -1, -1, -1, -1, -1};
    std::array<std::string, drones::kSlots> mission_amount{}, mission_time_string{};
    rt::InstanceId harvest_button = -1;
    std::array<rt::InstanceId, 6> resource_button{-1, -1, -1, -1, -1, -1};
    int harvest_resource = -1;
    int zazz_fuel = 0;

    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;

    [[nodiscard]] std::string_view type_stat() const override { return "f_type"; }
    [[nodiscard]] std::string_view level_stat() const override { return "f_flvl"; }

protected:
    [[nodiscard]] std::array<double, drones::kSlots>& slot_levels() override { return fighter_level; }
    [[nodiscard]] std::array<double, drones::kSlots>& slot_types() override { return fighter_type; }
    [[nodiscard]] const char* slot_button_picture() const override;
    void build_controls(rt::Context& c) override;
    void remove_controls(rt::Context& c) override;
    void open_detail_view(rt::Context& c) override;
    void handle_action(rt::Context& c, const std::string& action) override;

private:
    void count_missions(rt::Context& c);
    void build_strip(rt::Context& c);
    void build_detail(rt::Context& c);
    void build_choice(rt::Context& c);
    void back_to_strip(rt::Context& c);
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
