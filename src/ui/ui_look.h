// What the toolkit's widgets share: the view width they lay out against, the pulsing highlight colour,
// and the names of the pictures and font roles they draw with.
#pragma once

#include <string_view>

#include "runtime/context.h"

namespace ui {

// Picture names (data/sprites/sprites.csv).
inline constexpr std::string_view kButtonWindow = "spr_button_window";
inline constexpr std::string_view kLargeButtonWindow = "spr_large_button_window";
inline constexpr std::string_view kDialogWindow = "spr_dialog_window";
inline constexpr std::string_view kPictureFrame = "spr_picture_frame";
inline constexpr std::string_view kNamePlate = "spr_name_plate";
inline constexpr std::string_view kScrollPanelWindow = "spr_scroll_panel_window";
inline constexpr std::string_view kPanelWindow = "spr_panel_window";
inline constexpr std::string_view kDialogClose = "spr_dialog_close";
inline constexpr std::string_view kDialogPicture = "spr_dialog_picture";
inline constexpr std::string_view kMenuClose = "spr_menu_close";
inline constexpr std::string_view kMenuBgFixed = "spr_menu_bg_fixed";
inline constexpr std::string_view kMenuBgSlider = "spr_menu_bg_slider";
inline constexpr std::string_view kMenuNameplate = "spr_menu_nameplate";
inline constexpr std::string_view kBackButton = "spr_back_button";
inline constexpr std::string_view kDetailsButton = "spr_details_button";
inline constexpr std::string_view kTreeIcon = "spr_tree_icon";
inline constexpr std::string_view kDividerOr = "spr_divider_or";
inline constexpr std::string_view kDividerVertical = "spr_divider_vertical";

// Font roles (data/fonts/fonts.csv).
inline constexpr std::string_view kButtonFont = "fnt_button";
inline constexpr std::string_view kSmallestTextFont = "fnt_text_smallest";
inline constexpr std::string_view kSmallTextFont = "fnt_text_small";
inline constexpr std::string_view kSmallTitleFont = "fnt_title_small";
inline constexpr std::string_view kMenuBarFont = "fnt_menu_bar";
inline constexpr std::string_view kBackButtonFont = "fnt_back_button";
inline constexpr std::string_view kSmallNumberFont = "fnt_number_small";

inline constexpr std::string_view kClickSound = "snd_button_click";

// The text state every renderer of a row or a node starts from (the draw state lasts from one handler to
// the next): white, opaque, top left; the font is the renderer's to set.
inline constexpr rt::TextStyle kRendererStart{
    .color = rt::c_white, .halign = rt::HAlign::Left, .valign = rt::VAlign::Top, .alpha = 1};

// The second colour of the highlight pulse: crimson (RGB BF0032).
inline constexpr int kPulseCrimson = rt::make_color(0xBF, 0x00, 0x32);
// Steps up the pulse's blend factor by 0.05, restarting at 0 once it reaches 1: a 20-step cycle however
// the twentieths round.
[[nodiscard]] inline double advance_pulse(double merge) {
    merge += 0.05;
    return merge > 1 - 1e-9 ? 0 : merge;
}

// The width of the view that screens span: the width fixed at start-up, or before that the camera's
// (or the surface's) width.
[[nodiscard]] double view_width(rt::Context& c);

// True once the server has started the game (ordinary buttons work only from then on).
[[nodiscard]] bool game_started(rt::Context& c);

} // namespace ui
