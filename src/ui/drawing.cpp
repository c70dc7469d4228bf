/*
 * Draws stretched windows and shadowed text, and can bake a window into a sprite of its own.
 * nine_slice_axis cuts each axis into at most three slices, and draw_sprite_rectangle draws every
 * column slice against every row slice; scr_createWindowSprite runs that same drawing on a
 * temporary surface. Both text functions go through outlined, which puts the shadow down first and
 * then restores the drawing colour.
 */
#include "ui/drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/common/utilities.h"

namespace {

// One slice of a nine-slice axis: a band of the image and where (and how stretched) it lands.
struct Slice {
    // src and len are measured in the image and dst in the target; scale is target length over
    // image length.
    double src = 0, len = 0, dst = 0, scale = 1;
};

struct Axis {
    std::array<Slice, 3> slices{};
    int count = 0;
    void add(Slice s) {
        // Slices without length or scale are dropped, so the drawing loops meet only visible ones.
        // An axis gets at most three adds, which the array relies on.
        if (s.len > 0 && s.scale > 0) slices[static_cast<std::size_t>(count++)] = s;
    }
};

// The slices along one axis for a target span a1..a2 (inclusive) of an image `size` long.
Axis nine_slice_axis(double a1, double a2, double lo, double hi, double size) {
    Axis axis;
    lo = std::max(0.0, lo);
    hi = std::max(0.0, hi);
    // Both ends are included: 0 to 99 is a span of 100.
    const double span = a2 - a1 + 1;
    if (!(span > 0)) return axis;
    if (span < lo + hi) {
        // Too small for both corners: each corner keeps its share, the outer edges stay visible.
        const double near = std::floor(span * lo / (lo + hi));
        // Taking the remainder makes the two pieces fill the span exactly despite the rounding.
        // For a span of 20 with corners 10 and 20, near is floor(6.67) = 6 and far is 14.
        const double far = span - near;
        axis.add({0, near, a1, 1});
        axis.add({size - far, far, a1 + near, 1});
        return axis;
    }
    const double inner_src = size - hi - lo;
    // For a span of 0 to 99 with corners of 18, the middle covers 64; an image 64 long has 28
    // between its corners, so the middle is stretched by 64 / 28, about 2.29.
    const double inner_dst = (a2 - hi + 1) - (a1 + lo);
    axis.add({0, lo, a1, 1});
    // Corners that use up the whole image leave no middle band, and the test also prevents a
    // division by zero.
    if (inner_src > 0) axis.add({lo, inner_src, a1 + lo, inner_dst / inner_src});
    axis.add({size - hi, hi, a2 - hi + 1, 1});
    return axis;
}

constexpr int kBakeLimit = 8192; // no window is larger than a few screens

} // namespace

int draw_sprite_rectangle(rt::Context& c, rt::SpriteId sprite, double frame, double x1, double y1, double x2,
                          double y2, double left, double top, double right, double bottom) {
    const rt::SpriteInfo* info = c.assets.sprite_info(sprite);
    if (!info) return 0;
    // One infinite or NaN coordinate or margin cancels the whole drawing before any slice is
    // computed.
    for (double v : {x1, y1, x2, y2, left, top, right, bottom})
        if (!std::isfinite(v)) return 0;
    const Axis ax = nine_slice_axis(x1, x2, left, right, info->width);
    const Axis ay = nine_slice_axis(y1, y2, top, bottom, info->height);
    for (int j = 0; j < ay.count; ++j) {
        const Slice& sy = ay.slices[static_cast<std::size_t>(j)];
        for (int i = 0; i < ax.count; ++i) {
            const Slice& sx = ax.slices[static_cast<std::size_t>(i)];
            // Corners keep scale 1 on both axes, edges stretch along one and the centre along
            // both.
            c.draw.sprite_part(sprite, frame, sx.src, sy.src, sx.len, sy.len, sx.dst, sy.dst, sx.scale,
                               sy.scale, rt::c_white, 1);
        }
    }
    return 0;
}

int window_sprite_margin(rt::Context& c, rt::SpriteId window) {
    const rt::SpriteInfo* info = c.assets.sprite_info(window);
    if (!info) return 15;
    if (info->name == "spr_large_button_window") return 17;
    if (info->name == "spr_tag_window" || info->name == "spr_icon_frame") return 10;
    if (info->name == "spr_scroll_panel_window") return 16;
    return 15;
}

rt::SpriteId scr_createWindowSprite(rt::Context& c, rt::SpriteId window, double frame, int width,
                                    int height) {
    const int margin = window_sprite_margin(c, window);
    // Three margins leave a middle at least as long as one corner: 45 for a margin of 15, 51 for
    // 17.
    const int least = 3 * margin;
    if (width < least || height < least) {
        trace(c, "incorrect patch_size, see scr_createWindow: " + std::to_string(width) + " x " +
                     std::to_string(height) + " raised to at least " + std::to_string(least));
    }
    width = std::clamp(width, least, kBakeLimit);
    height = std::clamp(height, least, kBakeLimit);
    const rt::SurfaceId surface = c.draw.create_surface(width, height);
    c.draw.push_target(surface);
    // Clearing to zero alpha keeps the pixels the window does not cover transparent in the baked
    // sprite.
    c.draw.clear(rt::c_black, 0);
    draw_sprite_rectangle(c, window, frame, 0, 0, width, height, margin, margin, margin, margin);
    c.draw.pop_target();
    // The target is popped before the surface is read, and the surface is freed only once the
    // sprite has been made from it.
    const rt::SpriteId baked = c.draw.sprite_from_surface(surface, 0, 0, width, height, 0, 0);
    c.draw.free_surface(surface);
    return baked;
}

std::string outline_text_lines(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), '#', '\n');
    return out;
}

namespace {

void outlined(rt::Context& c, double x, double y, std::string_view text, double offset, int shadow,
              const rt::TextBlockOptions& opt) {
    // Most texts have no "#": those are drawn as they are, without a copy.
    std::string broken;
    if (text.find('#') != std::string_view::npos) broken = outline_text_lines(text);
    const std::string_view lines = broken.empty() ? text : std::string_view(broken);
    // The offset is the diagonal distance, so each axis gets its share: 2 moves the shadow about
    // 1.41 right and 1.41 down.
    const double shift = offset * std::cos(std::numbers::pi / 4);
    const int kept = c.draw.color();
    c.draw.set_color(shadow);
    c.draw.text_ext(x + shift, y + shift, lines, opt);
    c.draw.set_color(kept);
    c.draw.text_ext(x, y, lines, opt);
}

} // namespace

void draw_text_outline(rt::Context& c, double x, double y, std::string_view text, double offset, int shadow) {
    outlined(c, x, y, text, offset, shadow, {});
}

void draw_text_outline_ext(rt::Context& c, double x, double y, std::string_view text, double offset,
                           int shadow, double separation, double wrap_width) {
    rt::TextBlockOptions opt;
    opt.separation = separation;
    opt.wrap_width = wrap_width;
    outlined(c, x, y, text, offset, shadow, opt);
}

void drawRotatedPanel(rt::Context& c, rt::SpriteId texture, double centre_x, double top_y, double half_width,
                      double height) {
    const double l = centre_x - half_width, r = centre_x + half_width, b = top_y + height;
    const double a = c.draw.alpha();
    // Two triangles share the diagonal from top left to bottom right, with the texture coordinates
    // running from 0 to 1 over the whole panel. A centre of 100, half width 40, top 10 and height
    // 50 cover 60 to 140 across and 10 to 60 down. The current alpha goes into every vertex, so
    // the panel fades with it.
    const std::vector<rt::Vertex> quad = {
        {l, top_y, 0, 0, rt::c_white, a}, {r, top_y, 1, 0, rt::c_white, a}, {r, b, 1, 1, rt::c_white, a},
        {l, top_y, 0, 0, rt::c_white, a}, {r, b, 1, 1, rt::c_white, a},     {l, b, 0, 1, rt::c_white, a},
    };
    c.draw.triangles(texture, 0, quad);
    c.draw.set_color(rt::c_white);
}
