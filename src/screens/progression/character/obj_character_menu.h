// The older, single-page character screen, which only the server opens: the pilot and the ship, the
// auto-fire box, the sound and music switches, the cosmetics inventory panel, and the name entry, the
// scrap dialog and the item stats.
//
// It asks for the clothes list as it opens and builds its controls one step later. Every 10 steps it
// takes the name, drops "Enter Name" and shows the ship once a name is chosen, and re-reads the looks;
// "Change Avatar" (the server picks a new face) waits until a new face has arrived. "Sell" and "Stats"
// close the screen and open their dialogs, which outlive it. It rests at y 128 and its controls move with
// it while it slides up.
#pragma once

#include <vector>

#include "screens/progression/character/character_look.h"
#include "ui/obj_menu.h"

class obj_character_menu : public obj_menu, public character::CharacterCopies {
public:
    static constexpr const char* kTypeName = "obj_character_menu";
    static constexpr int kBuildTimer = 4, kRefreshTimer = 5;
    static constexpr double kRefreshSteps = 10;
    static constexpr double kRestY = 128;
    static constexpr double kBoxFromRight = 158, kBoxTop = 252;
    static constexpr double kPanelLeft = 54, kPanelTop = 346, kPanelHeight = 430;

    int ship_shown = 0;
    double avatar_before = 0; // the face read at the refresh before the last
    bool refreshed = false;
    double pointer_x = 0, pointer_y = 0; // the last pointer position, for the layout readout
    rt::InstanceId name_button = 0, avatar_button = 0, inventory_panel = 0;
    std::vector<rt::InstanceId> my_buttons;

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_global_press(rt::Context& c, double px, double py) override;
    void on_global_hold(rt::Context& c, double px, double py) override;
    void on_draw(rt::Context& c) override;

private:
    void build(rt::Context& c);
    void refresh(rt::Context& c);
    rt::InstanceId add_button(rt::Context& c, double left, double top, double w, std::string_view label,
                              std::string_view action, bool to_music = false);
    void act(rt::Context& c, const std::string& action);
    [[nodiscard]] double box_left() const;
};
