// The windows a tap on the map opens: a player's game, with "Join Game" when it can be joined, and an AI
// fighter, with "Call Fighter".
//
// The game window opens on the server's answer to a tapped marker (`bhv_gmdata`) and shows who plays
// there; the fighter window opens at once on a fighter marker's tap. Both close on their cross (the map
// then takes taps again), with the SPACE screen, and on `bhv_jfail`. No window ever starts a purchase:
// "Join Game" only asks the server to move the player into that game.
#pragma once

#include <array>
#include <string>

#include "runtime/context.h"
#include "runtime/instance.h"

class obj_map_window : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_map_window";
    static constexpr int kDepth = -110; // over the screen's own buttons
    static constexpr int kBuildOp = 0;
    static constexpr double kWidth = 286, kHeight = 306;

    double width = kWidth, height = kHeight;
    int joinable = 0; // 0 nothing to join, 1 "Join Game", 2 "Call Fighter"
    rt::InstanceId active_item = 0;
    std::string game_tag, game_level;
    std::string player_1_name, player_2_name;
    int player_1_avatar = -1, player_1_mask = -1, player_1_hat = -1;
    int player_2_avatar = -1, player_2_mask = -1, player_2_hat = -1;
    rt::InstanceId close_button = 0, join_button = 0;

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_draw(rt::Context& c) override;

protected:
    void draw_frame(rt::Context& c);
    virtual void build(rt::Context& c);
    virtual void handle_action(rt::Context& c, const std::string& action);
};

class obj_map_fighter_window : public obj_map_window {
public:
    static constexpr const char* kTypeName = "obj_map_fighter_window";
    static constexpr double kFighterHeight = 380;

    int fighter_type = -1;
    int fighter_sprite = -1; // body frame
    int fighter_level = -1;
    int level_index = -1;

    void on_draw(rt::Context& c) override;

protected:
    void build(rt::Context& c) override;
    void handle_action(rt::Context& c, const std::string& action) override;
};

// The numeral a fighter's level adds to its name (" I" for 0 to " IX" for 8; nothing otherwise).
[[nodiscard]] std::string fighter_numeral(int level);

// Opens the window of a fighter of that type and level over the map.
void open_fighter_window(rt::Context& c, int fighter_type, int level_index);
// Closes every game and fighter window with its buttons.
void close_map_windows(rt::Context& c);

// bhv_gmdata(data, tag, level) and bhv_jfail().
void bhv_gmdata(rt::Context& c, const rt::ScriptArgs& a);
void bhv_jfail(rt::Context& c, const rt::ScriptArgs& a);

// Adds the window types and their server commands.
void register_map_windows(rt::Context& c);
