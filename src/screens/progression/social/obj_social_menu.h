// The SPACE screen: the planet map of the games running in one band of levels, polled every 90 steps.
//
// On its arrival it asks the server for the band's games and builds "More Planets" (the next band), "My
// Role" (the player's rating role, which closes the screen) and "Toggle Awards" (the boss award markers
// on and off). Key M steps through every band without asking at once. Closing it, by whatever road,
// takes the map, the markers (each leaving an explosion), the marker table and the game windows along.
#pragma once

#include <array>
#include <string>

#include "screens/progression/social/obj_map.h"
#include "ui/obj_menu.h"

class obj_social_menu : public obj_menu, public MapViewFields {
public:
    static constexpr const char* kTypeName = "obj_social_menu";
    static constexpr int kPollTimer = 0;
    static constexpr int kPollSteps = 90;

    rt::InstanceId map = 0;
    std::array<rt::InstanceId, 3> buttons{};

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_key(rt::Context& c, int code) override;

private:
    void ask_for_games(rt::Context& c);
    void build_buttons(rt::Context& c);
    void show_my_role(rt::Context& c);
    void toggle_awards(rt::Context& c);
    void change_view(rt::Context& c, bool from_key);
    void toggle_generous_mode(rt::Context& c);
};

// Adds the SPACE screen's types and the server commands it answers.
void register_space(rt::Context& c);
