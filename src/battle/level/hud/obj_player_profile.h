// A player's name plate in a level room, for now only the fields its maker sets.
//
// A level room makes the own plate at the bottom left and, with a returning wingmate, the wingmate's at
// the bottom right: whose plate it is (`owner`), the avatar frame (`image_index`, from the owner's stat
// `avr`), the name and its alignment. The plate's drawing comes with the HUD displays; until then it
// carries its fields and draws nothing.
#pragma once

#include <string>

#include "runtime/instance.h"

class obj_player_profile : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_player_profile";

    std::string owner = "self";
    std::string player_name;
    int text_align = 0; // 0 left, 2 right

    obj_player_profile() { image_speed = 0; } // the avatar frame stays as set

    void on_draw(rt::Context&) override {}
};
