// The player's own page: the pilot and the ship, the auto-fire box, and the sub-panels for the faces,
// hats and masks, the ship paints, sound and music, the stats, the chat invitation and, for a player who
// has not chosen a name yet, the name entry.
//
// The screen shows copies of the pilot's looks and the auto-fire mode, read at set-up and every 10 steps,
// so what the server accepts (a name, a cosmetic, a mode) shows within 10 steps. Each panel is built
// whole on a change: its buttons, the cosmetics grid for the two Change panels and a back button for
// every sub-panel. The auto-fire box is no button: a press on its region of the main panel steps the mode
// (or offers auto-fire when it is not owned) without click or delay. The screen rests at y 128 on either
// road, and its controls move with it while it slides up.
#pragma once

#include <string>
#include <vector>

#include "screens/progression/character/character_look.h"
#include "ui/obj_menu.h"

class obj_nucharacter_menu : public obj_menu, public character::CharacterCopies {
public:
    static constexpr const char* kTypeName = "obj_nucharacter_menu";
    static constexpr int kRefreshTimer = 4;
    static constexpr double kRefreshSteps = 10;
    static constexpr double kRestY = 128;
    static constexpr int kBuildPanelOp = 0;
    // The auto-fire box, from the screen's top left.
    static constexpr double kBoxLeft = 57, kBoxTop = 553;
    enum Panel { kMain, kAvatar, kScrapItem, kShip, kScrapShip, kOptions, kStats };

    int panel_mode = kMain;
    std::vector<rt::InstanceId> my_buttons;
    rt::InstanceId back_button = 0;
    rt::InstanceId grid = 0;
    std::vector<std::string> stat_string;

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_global_press(rt::Context& c, double px, double py) override;
    void on_draw(rt::Context& c) override;

private:
    [[nodiscard]] double pilot_size() const;
    void clear_panel(rt::Context& c);
    void build_panel(rt::Context& c);
    void build_main(rt::Context& c);
    void build_avatar(rt::Context& c);
    void build_options(rt::Context& c);
    void make_grid(rt::Context& c, int mode);
    void add_button(rt::Context& c, double left, double top, double w, std::string_view label,
                    std::string_view action, bool to_music = false);
    void act(rt::Context& c, const std::string& action);
    void shift_controls(rt::Context& c, double dy);
    void hold_buttons_under_dialog(rt::Context& c);
    void draw_stats(rt::Context& c);
    void draw_description(rt::Context& c);
};
