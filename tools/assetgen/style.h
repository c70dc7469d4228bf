// The house style: the palette and the painters every picture is made with.
//
// Dark space blues for fills, bright cyan and accent colours for rims and glows, glossy bevelled
// buttons. A painter takes a shape (a signed distance function) and lays one layer of the look on the
// canvas; a picture is a stack of such layers, from the outer glow inwards. Window images keep every
// detail inside their nine-slice margins and a centre that only varies from top to bottom, so that
// they stretch to any size without smearing.
#pragma once

#include "assetgen/canvas.h"
#include "assetgen/lettering.h"

#include <cstdint>
#include <functional>

namespace assetgen {

using Sdf = std::function<double(double, double)>;

namespace palette {
inline constexpr std::uint32_t kInk = 0x040814;       // outlines
inline constexpr std::uint32_t kSpaceDeep = 0x070b1a; // deepest background
inline constexpr std::uint32_t kSpaceNavy = 0x0d1630;
inline constexpr std::uint32_t kPanel = 0x15224a;
inline constexpr std::uint32_t kPanelLight = 0x213a70;
inline constexpr std::uint32_t kCyan = 0x38d8ff;
inline constexpr std::uint32_t kCyanGlow = 0x8af3ff;
inline constexpr std::uint32_t kIce = 0xe4fcff;
inline constexpr std::uint32_t kMagenta = 0xff3fa8;
inline constexpr std::uint32_t kGold = 0xffc834;
inline constexpr std::uint32_t kOrange = 0xff8a2a;
inline constexpr std::uint32_t kGreen = 0x3ff08a;
inline constexpr std::uint32_t kRed = 0xff3b4e;
inline constexpr std::uint32_t kPurple = 0xa86bff;
inline constexpr std::uint32_t kSteel = 0x8ea4c4;
} // namespace palette

// Base colours of the six button styles; frame 2k is style k released, 2k + 1 pressed.
[[nodiscard]] Rgba button_style_colour(int style);

// Soft light outside the shape, fading over `radius` pixels.
void paint_glow(Canvas& c, const Sdf& sdf, const Rgba& colour, double radius);
// The shape filled with a top-to-bottom gradient between y0 and y1.
void paint_fill(Canvas& c, const Sdf& sdf, const Rgba& top, const Rgba& bottom, double y0, double y1);
// A band `width` wide just inside the shape's edge (starting `inset` pixels in).
void paint_rim(Canvas& c, const Sdf& sdf, const Rgba& colour, double width, double inset = 0);
// Light on the edges facing up, shade on those facing down, in a band `width` wide inside the edge.
void paint_bevel(Canvas& c, const Sdf& sdf, double width, double light, double shade, double inset = 0);
// A white sheen over the upper part of the shape, strongest at y0, gone at y1.
void paint_gloss(Canvas& c, const Sdf& sdf, double y0, double y1, double strength);

// A framed window as the interface uses it for nine-slice drawing.
struct WindowLook {
    double inset = 2;  // from the image edge to the frame's outer edge (room for the glow)
    double radius = 8; // corner rounding; with `chamfer` > 0 the corners are cut instead
    double chamfer = 0;
    Rgba fill_top, fill_bottom; // inside; alpha below 1 lets the battle show through
    Rgba rim;                   // bright line round the edge
    double rim_width = 2;
    Rgba glow;
    double glow_radius = 2;
    double bevel = 2;        // width of the inner bevel, 0 for none
    bool hollow = false;     // a frame that goes over a picture: the centre stays clear
    double hollow_inset = 8; // from the frame's outer edge to the clear centre
    Rgba accent;             // corner brackets, alpha 0 for none
    double accent_length = 0;
    double header = 0; // height of a lighter band along the top (keep it inside the top margin)
};
void paint_window(Canvas& c, const WindowLook& look);

// A glossy button face of the given size and colour, pressed or not.
void paint_button(Canvas& c, const Rgba& base, bool pressed, double inset = 2, double radius = 9);

// Text filled with a vertical gradient, with a dark outline and a soft drop shadow: captions in pictures.
void paint_caption(Canvas& c, const Sdf& text, const Rgba& top, const Rgba& bottom, double y0, double y1,
                   double outline, double shadow_offset);

// A button's word in lettering, centred on the face and sunk a unit when pressed, in the captions' ice
// gradient (greyer when pressed).
void paint_button_word(Canvas& c, std::string_view text, const LetterStyle& style, bool pressed);

} // namespace assetgen
