// What the DRONE screen's panels draw alike: a title in its frame at the top of a panel, an icon with a
// price beside it, and the drone icons.
#pragma once

#include <string_view>

#include "runtime/context.h"

namespace drones {

// The panels' own buttons are drawn in front of every panel.
inline constexpr int kPanelButtonDepth = -180;
// A panel's button aimed at `target`: a picture (frame `style`) stretched to the rectangle, in front of
// the panels. Its id, or -1 when it could not be made.
rt::InstanceId make_panel_button(rt::Context& c, rt::InstanceId target, double x, double y, double width,
                                 double height, std::string_view action, std::string_view picture,
                                 int style = 0);

// Pictures the panels share (data/sprites/sprites.csv).
inline constexpr const char* kDroneIcons = "spr_kd_drones"; // frame (type - 1) x 2
inline constexpr double kDroneIconScale = 0.8;              // a 48-unit icon at normal size
inline constexpr const char* kPowerupIcons = "spr_hud_powerups";
inline constexpr int kDronePowerupIcon = 2, kFighterPowerupIcon = 3;
inline constexpr const char* kGoldIcon = "spr_hud_gold";
inline constexpr const char* kGemIcon = "spr_hud_gems";
inline constexpr const char* kDamageIcon = "spr_damage_icon";
inline constexpr const char* kPriceFrame = "spr_price_frame";

// The title centred at the panel's top, in the name plate frame.
void draw_panel_title(rt::Context& c, double panel_x, double panel_y, double panel_width,
                      std::string_view title);
// A 48-unit icon (drawn at `scale` of its size, top left at (x, y)) and, 8 right of it, the text centred on
// the icon's middle, in `color`.
void draw_icon_text(rt::Context& c, const char* sprite, int frame, double x, double y, double scale,
                    std::string_view text, int color);
// Text in the current style with a dark shadow, shrunk to fit `max_width` when it is wider.
void draw_fitted_text(rt::Context& c, double x, double y, std::string_view text, double max_width);
// A drone type's icon centred at (x, y) at `size` times the normal size; nothing for a type with no row.
void draw_drone_icon(rt::Context& c, double type, double x, double y, double size, double alpha = 1);

} // namespace drones
