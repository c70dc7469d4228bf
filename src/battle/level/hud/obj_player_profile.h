// A player's badge at a bottom corner of a level room: the avatar with its mask and hat.
//
// A level room makes the own badge at the bottom left and, with a wingmate, the wingmate's at the bottom
// right (`owner` its class). The maker sets the avatar frame as the badge's current frame and the name and
// alignment (the badge draws no text). One step after it is made, and every 10 steps after, the badge
// reads the owner's `avr`, `a_msk` and `a_hat`; a mask or hat the owner has not chosen (an empty text)
// shows none (-1), not the first picture of the sheet.
#pragma once

#include <string>

#include "battle/level/hud/obj_display_base.h"

class obj_player_profile : public obj_display_base {
public:
    static constexpr const char* kTypeName = "obj_player_profile";

    std::string owner = "self";
    std::string player_name;
    int text_align = 0;        // 0 left, 2 right
    double player_avatar = -1; // -1 until the first refresh: the frame the maker set is shown
    double avatar_mask = -1;
    double avatar_hat = -1;

    obj_player_profile() { image_speed = 0; } // the avatar frame stays as set

    void on_create(rt::Context& c) override;
    void on_draw(rt::Context& c) override;

    void refresh(rt::Context& c) override;
};

// Makes the wingmate's badge at the bottom right (view width - 80, view height - 130) for a partner's
// class: its avatar frame, name and right alignment, kept in `wingmate_profile`. Null when none was made.
obj_player_profile* make_wingmate_badge(rt::Context& c, const std::string& owner);

// A look stat of a badge: the number, or -1 for an empty or non-numeric text.
[[nodiscard]] double badge_look(const std::string& text);
