// The drawing routines every window, button, panel, dialog and HUD text is drawn with.
//
// Screens are built from a few window images (a border drawn into the image, a plain inside) that must
// stretch to any rectangle without distorting their corners, and from texts that must stay readable over
// the moving battle field, so nearly every text gets a dark shadow. These routines hold no state; each
// draws at once into whatever target is current (the screen or an off-screen surface).
#pragma once

#include <string>
#include <string_view>

#include "runtime/context.h"

// Draws a frame of a window image stretched over the rectangle from (x1, y1) to (x2, y2), both corners
// inclusive (x2 - x1 + 1 pixels wide), with its corners unscaled and its edges and inside stretched. The
// frame is always opaque and untinted, so a dimmed widget keeps a solid frame. A rectangle narrower (or
// lower) than its two margins leaves out the stretched parts on that axis and clips the corners to it,
// each keeping its share of the rectangle. Returns 0.
int draw_sprite_rectangle(rt::Context& c, rt::SpriteId sprite, double frame, double x1, double y1, double x2,
                          double y2, double left, double top, double right, double bottom);

// The margin the window baker uses for a window image.
[[nodiscard]] int window_sprite_margin(rt::Context& c, rt::SpriteId window);

// Bakes one frame of a window image, stretched to width x height, into a new single-frame sprite with
// its origin at the top-left corner. A size below three margins is raised to three margins (with a debug
// line naming both sizes), so a badly sized caller gets a small window instead of a broken one. The
// caller owns the sprite: it frees it with `c.draw.free_sprite` when it bakes a replacement or is
// destroyed, or every rebuilt window leaks its image.
[[nodiscard]] rt::SpriteId scr_createWindowSprite(rt::Context& c, rt::SpriteId window, double frame,
                                                  int width, int height);

// Outlined text: the text once in the shadow colour, shifted offset / sqrt(2) right and down, then in
// the current colour at (x, y). "#" breaks a line as a line feed does. The current font and alignment
// are used and the current colour is left as it was.
void draw_text_outline(rt::Context& c, double x, double y, std::string_view text, double offset, int shadow);
// The same, wrapped: lines `separation` apart, broken before they exceed `wrap_width`.
void draw_text_outline_ext(rt::Context& c, double x, double y, std::string_view text, double offset,
                           int shadow, double separation, double wrap_width);

// A whole texture on the quad from (centre_x - half_width, top_y) to (centre_x + half_width, top_y +
// height), untinted; a card that turns about its vertical axis is a half-width that shrinks and grows.
// Leaves the drawing colour white.
void drawRotatedPanel(rt::Context& c, rt::SpriteId texture, double centre_x, double top_y, double half_width,
                      double height);

// The text with every "#" turned into a line feed.
[[nodiscard]] std::string outline_text_lines(std::string_view text);
