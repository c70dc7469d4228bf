// What both character screens show and share: the pilot with its hat and mask, the ship by its class or
// paint, a framed box, and the auto-fire box with its press.
//
// The auto-fire box is no button: a press on its region counts at once, without click or delay. It acts
// on the stored mode, not on the copy the screen shows, so quick presses step the cycle one mode each:
// 1 and 2 swap, 3 to 5 cycle, and a player without auto-fire (0) gets the Ultimate offer (the upgrade
// once Remove Ads is bought, otherwise the pack, whose close offers plain auto-fire).
#pragma once

#include <string_view>
#include <vector>

#include "runtime/context.h"

namespace character {

inline constexpr double kAutoFireWidth = 98, kAutoFireHeight = 80;
// The icons of the Face, Hair and Other tabs (frames 0 to 2) and of the sound and music switches (0, 1).
inline constexpr const char* kTabIcons = "spr_character_tabs";
inline constexpr const char* kAudioIcons = "spr_audio_icons";
inline constexpr int kSoundIcon = 0, kMusicIcon = 1;

// The copies of the own looks and auto-fire mode that both screens show, read from the stat store; a
// hat or mask stat the store does not hold (or an empty one) reads as none (-1).
class CharacterCopies {
public:
    double player_avatar = 0, avatar_hat = -1, avatar_mask = -1;
    double ship_skin = 0; // the paint base plus the ship level
    double autofire_index = 0;

    void read_copies(rt::Context& c);
};

// What a screen button of either character screen is: its place, width and height, label and action.
struct ScreenButton {
    double left, top, width, height;
    std::string_view label, action;
    bool to_music = false;      // the sound and music switches target the music controller, not the screen
    std::string_view icon = {}; // drawn left of the label; none when empty
    int icon_frame = 0;
};
// Makes the button for the screen `owner` and notes it in `buttons`; its id, 0 when none was made.
rt::InstanceId add_screen_button(rt::Context& c, rt::InstanceId owner, std::vector<rt::InstanceId>& buttons,
                                 const ScreenButton& b);

struct PilotLooks {
    double avatar = 0, mask = -1, hat = -1;
};

void draw_framed_box(rt::Context& c, double left, double top, double w, double h);
// The pilot stretched to size x size in a framed box: the face, then the mask and the hat when worn.
void draw_pilot_picture(rt::Context& c, PilotLooks looks, double left, double top, double size);
// The ship in a framed box: the class picture for classes 1 to 4, otherwise the skin of `ship_skin`.
void draw_ship_picture(rt::Context& c, double ship_skin, double left, double top, double w, double h);
// The box at (left, top) with the picture of a mode 0 to 5; no picture for any other value.
void draw_auto_fire_box(rt::Context& c, double left, double top, double mode);

// Whether a press lies on the box at (left, top): left and top edges in, right and bottom out.
[[nodiscard]] bool in_auto_fire_box(double px, double py, double left, double top);
// A press on the box: the next mode written at once and sent, or the offer; `shown` takes the new mode.
void press_auto_fire_box(rt::Context& c, double& shown);

} // namespace character
