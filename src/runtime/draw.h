// The drawing front that game code calls.
//
// It keeps the current colour, alpha, font and alignment that drawing routines set, lays out text (only
// a line feed breaks a line; a wrap width breaks at spaces), wraps sprite frames by their frame count
// and forwards complete commands to the backend. A text is laid out once for its font and wrap width and
// the layout kept (a bounded cache, the least recently used dropped first), so a text drawn every step
// is not measured again every step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/assets.h"
#include "runtime/render.h"

namespace rt {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

inline constexpr int c_white = 0xFFFFFF;
inline constexpr int c_black = 0x000000;

// Game colours: red in the low byte, blue in the high byte.
[[nodiscard]] constexpr int make_color(int red, int green, int blue) {
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}
[[nodiscard]] constexpr int color_red(int c) {
    return c & 0xFF;
}
[[nodiscard]] constexpr int color_green(int c) {
    return (c >> 8) & 0xFF;
}
[[nodiscard]] constexpr int color_blue(int c) {
    return (c >> 16) & 0xFF;
}
// Blends two colours: t 0 gives a, 1 gives b.
[[nodiscard]] int merge_color(int a, int b, double t);

// The parts of the text state a routine sets in one call, with designated initializers; the parts left
// out stay as they are:  c.draw.set_text_style({.font = f, .color = c_white, .halign = HAlign::Center});
struct TextStyle {
    std::optional<FontId> font{};
    std::optional<int> color{};
    std::optional<HAlign> halign{};
    std::optional<VAlign> valign{};
    std::optional<double> alpha{};
};

struct TextBlockOptions {
    double separation = -1; // line distance; -1: the font's line height
    double wrap_width = -1; // -1: no wrapping
    double xscale = 1, yscale = 1, angle = 0;
};

// A text's lines and the width of each, unscaled.
struct TextLayout {
    std::vector<std::string> lines;
    std::vector<double> widths;
};

class Draw {
public:
    // Layouts kept, and the longest text kept (a longer one is laid out at every call).
    static constexpr std::size_t kLayoutsKept = 256;
    static constexpr std::size_t kLongestKeptText = 8 * 1024;

    Draw(Assets& assets, RenderBackend& backend) : assets_(&assets), backend_(&backend) {}

    [[nodiscard]] RenderBackend& backend() { return *backend_; }
    [[nodiscard]] Assets& assets() { return *assets_; }

    // State.
    void set_color(int c) { color_ = c; }
    [[nodiscard]] int color() const { return color_; }
    void set_alpha(double a) { alpha_ = a; }
    [[nodiscard]] double alpha() const { return alpha_; }
    void set_font(FontId f) { font_ = f; }
    [[nodiscard]] FontId font() const { return font_; }
    void set_halign(HAlign h) { halign_ = h; }
    void set_valign(VAlign v) { valign_ = v; }
    [[nodiscard]] HAlign halign() const { return halign_; }
    [[nodiscard]] VAlign valign() const { return valign_; }
    // Back to white, opaque, no font, top left: the state a context starts with.
    void reset_state();
    void set_text_style(const TextStyle& s);

    // Sprites. Frames wrap by the sprite's frame count; a negative frame reads as 0.
    void sprite(SpriteId s, double frame, double x, double y);
    void sprite_ext(SpriteId s, double frame, double x, double y, double xscale, double yscale, double angle,
                    int tint, double alpha);
    void sprite_part(SpriteId s, double frame, double left, double top, double width, double height, double x,
                     double y, double xscale = 1, double yscale = 1, int tint = c_white, double alpha = 1);
    // Stretched so that the frame covers width x height from (x, y), ignoring the origin.
    void sprite_stretched(SpriteId s, double frame, double x, double y, double width, double height,
                          int tint = c_white, double alpha = 1);
    [[nodiscard]] int frame_of(SpriteId s, double frame) const;

    // Text in the current font, colour, alpha and alignment.
    void text(double x, double y, std::string_view text);
    void text_ext(double x, double y, std::string_view text, const TextBlockOptions& opt);
    void text_colored(double x, double y, std::string_view text, const TextBlockOptions& opt, int color,
                      double alpha);
    [[nodiscard]] double text_width(std::string_view text, const TextBlockOptions& opt = {});
    [[nodiscard]] double text_height(std::string_view text, const TextBlockOptions& opt = {});
    // The lines a text is laid out in (line feeds, then wrapping at spaces).
    [[nodiscard]] std::vector<std::string> layout_lines(std::string_view text, double wrap_width);
    // How many times a text was laid out rather than taken from the kept layouts.
    [[nodiscard]] std::uint64_t layout_count() const { return layout_count_; }

    // Shapes in the current colour and alpha.
    void line(double x1, double y1, double x2, double y2, double width = 1);
    void rect(double x1, double y1, double x2, double y2, bool outline);
    void rect_colored(double x1, double y1, double x2, double y2, bool outline, int color, double alpha);
    void circle(double x, double y, double r, bool outline);
    void ellipse(double x1, double y1, double x2, double y2, bool outline);
    void triangles(SpriteId texture, double frame, const std::vector<Vertex>& vertices);

    // Render targets.
    SurfaceId create_surface(int width, int height) { return backend_->create_surface(width, height); }
    void free_surface(SurfaceId s) { backend_->free_surface(s); }
    [[nodiscard]] bool surface_exists(SurfaceId s) const { return backend_->surface_exists(s); }
    void push_target(SurfaceId s);
    void pop_target();
    [[nodiscard]] int target_depth() const { return target_depth_; }
    void clear(int color, double alpha) { backend_->clear(color, alpha); }
    void surface(SurfaceId s, double x, double y) {
        backend_->draw_surface(s, x, y, 1, 1, 0, 0, 0, 0, c_white, alpha_);
    }
    void surface_ext(SurfaceId s, double x, double y, double xscale, double yscale, int tint, double alpha) {
        backend_->draw_surface(s, x, y, xscale, yscale, 0, 0, 0, 0, tint, alpha);
    }
    void surface_part(SurfaceId s, double left, double top, double width, double height, double x, double y) {
        backend_->draw_surface(s, x, y, 1, 1, left, top, width, height, c_white, alpha_);
    }
    // Makes a new sprite from a rectangle of a surface, with its origin and a collision box covering it.
    SpriteId sprite_from_surface(SurfaceId s, int x, int y, int width, int height, double origin_x,
                                 double origin_y);
    // Removes a run-time sprite (baked or added in code) and lets the backend free its image; the id reads
    // as no sprite from then on. Sprites of the data files are shared by everything that draws them and
    // stay; unknown ids are ignored.
    void free_sprite(SpriteId s);

    void tiled_through_mask(SpriteId tile, double tile_frame, double tile_x, double tile_y, SpriteId mask,
                            double mask_frame, double x, double y);

private:
    // The layout of a text in the current font; valid until the next call.
    const TextLayout& layout(std::string_view text, double wrap_width);
    [[nodiscard]] TextLayout lay_out(std::string_view text, double wrap_width);

    struct KeptLayout {
        std::string key;
        TextLayout layout;
    };

    Assets* assets_;
    RenderBackend* backend_;
    int color_ = c_white;
    double alpha_ = 1;
    FontId font_ = kNone;
    HAlign halign_ = HAlign::Left;
    VAlign valign_ = VAlign::Top;
    int target_depth_ = 0;
    std::uint64_t layout_count_ = 0;
    std::list<KeptLayout> kept_; // most recently used first
    std::unordered_map<std::string_view, std::list<KeptLayout>::iterator> kept_index_; // keys into kept_
    TextLayout uncached_;
};

} // namespace rt
