// The four powerup counts under the top bar: arms, missile, drone and fighter, each a whole count and a
// badge of sixths for the fraction collected towards the next one.
//
// The view is cut in four cells whatever the display's x, so the counts spread over any width. The texts
// refresh every 10 steps from the own stats, and one step after the server changes one of the four (the
// stat command starts timer 0 then).
#pragma once

#include <array>
#include <string>

#include "battle/level/hud/obj_display_base.h"

class obj_powerup_display : public obj_display_base {
public:
    static constexpr const char* kTypeName = "obj_powerup_display";
    static constexpr std::array<const char*, 4> kStats = {"s_lvl", "m_lvl", "d_lvl", "f_lvl"};

    std::string arms_string = "0", missile_string = "0", drone_string = "0", fighter_string = "0";
    int arms_thirds = 0, missile_thirds = 0, drone_thirds = 0, fighter_thirds = 0;
    double arms_width = 0, missile_width = 0, drone_width = 0, fighter_width = 0;

    void on_draw(rt::Context& c) override;

    void refresh(rt::Context& c) override;

    // The kind's fields (0 arms, 1 missile, 2 drone, 3 fighter).
    struct Kind {
        std::string* count;
        int* frame;
        double* width;
    };
    [[nodiscard]] Kind kind(int k);
};
