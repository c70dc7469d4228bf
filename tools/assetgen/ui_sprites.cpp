// The interface kit: window images for nine-slice drawing, buttons, the menu screen's background and
// name plate, close and back buttons, the dialogs' pictures, dividers and small icons.
//
// Margins (the corner size a caller passes to the nine-slice routine) are noted beside each window
// image; every detail of such an image lies inside its margins.
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/lettering.h"
#include "assetgen/picture_parts.h"
#include "assetgen/shapes.h"
#include "assetgen/style.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace assetgen {

namespace {

using namespace palette;

// The look callback is moved into the paint function and called when a frame is painted, not when
// the list is built. One sprite can so give each frame its own colours by testing the frame number
// inside the callback.
SpriteDef window(std::string name, int size_w, int size_h, int frames, std::function<WindowLook(int)> look) {
    return {std::move(name), size_w, size_h, frames, 0, 0, 3, [look = std::move(look)](Canvas& c, int frame) {
                paint_window(c, look(frame));
            }};
}

// Gives a window its shared colours: navy fills at the given alpha, an opaque rim and a glow of
// the rim's colour at 0.55. The alpha reaches the two fills only. Callers set sizes, and sometimes
// other fills, on the result, so those assignments have to come after this call.
WindowLook dark_glass(std::uint32_t rim, double alpha = 0.94) {
    WindowLook w;
    w.fill_top = rgb(kPanel, alpha);
    w.fill_bottom = rgb(kSpaceNavy, alpha);
    w.rim = rgb(rim);
    w.glow = rgb(rim, 0.55);
    return w;
}

} // namespace

// Paints a symbol in three passes from the back forwards: glow, dark outline, then the fill. The
// distances are read from one Field made of the sdf. The order matters, because the outline pass
// covers the whole grown shape, and only the fill on top of it turns that into a band `outline`
// pixels wide.
void paint_symbol(Canvas& c, const Sdf& sdf, const Rgba& fill, const Rgba& glow, double outline,
                  double reach) {
    const Field f(c, sdf);
    c.paint([&](const Sample& s) {
        const double d = f.at(s);
        if (d <= outline) return Rgba{};
        // Falls from 1 at the outline's edge to 0 `reach` pixels further out, and squaring it
        // makes the light die away softly. With an outline of 1.4 and a reach of 6, a sample at
        // distance 4.4 gets t = 0.5 and a factor of 0.6 * 0.25 = 0.15.
        const double t = 1 - (d - outline) / reach;
        return t > 0 ? glow.with_alpha(0.6 * t * t) : Rgba{};
    });
    c.paint([&](const Sample& s) { return rgb(kInk, 0.95).with_alpha(c.aa(f.at(s) - outline)); });
    c.paint([&](const Sample& s) { return fill.with_alpha(c.aa(f.at(s))); });
}

namespace {

// --- buttons -----------------------------------------------------------------------------------------

SpriteDef button_window() { // margin 15
    // Frames come in pairs: f / 2 picks one of six button styles and an odd f is the pressed look,
    // so frame 7 is style 3 pressed. Twelve frames need styles 0 to 5 to exist.
    return {"spr_button_window", 64, 64, 12, 0, 0, 3, [](Canvas& c, int f) {
                paint_button(c, button_style_colour(f / 2), f % 2 == 1, 2, 9);
            }};
}

SpriteDef large_button_window() { // margin 17
    // Uses the same pairing of style and pressed state as the ordinary button window, so a caller
    // can use one frame number for both sizes.
    return {"spr_large_button_window", 72, 72, 12, 0, 0, 3, [](Canvas& c, int f) {
                paint_button(c, button_style_colour(f / 2), f % 2 == 1, 3, 12);
                // The inner line sits 7.5 pixels in with corners of radius 7, so its curves end
                // 14.5 pixels from the edge. That is within the margin of 17, and a larger inset
                // or radius could push the curves into the part that is stretched.
                const double w = c.width();
                const double h = c.height();
                // A second, inner line marks the bigger buttons out from the ordinary ones.
                paint_rim(
                    c, [&](double x, double y) { return sd_round_rect(x, y, 7.5, 7.5, w - 7.5, h - 7.5, 7); },
                    rgb(0xffffff, f % 2 == 1 ? 0.35 : 0.22), 1.0);
            }};
}

// The link look: a pale glass plate for dark labels, dark blue with a white label while pressed.
SpriteDef link_window() { // margin 15
    return {"spr_link_window", 64, 42, 2, 0, 0, 3, [](Canvas& c, int f) {
                const double w = c.width();
                const double h = c.height();
                // The plate keeps 2 pixels clear on each side for the glow. Its corners end 2 + 8
                // = 10 pixels in, inside the margin of 15, so stretching does not distort them.
                const Sdf shape = [&](double x, double y) {
                    return sd_round_rect(x, y, 2, 2, w - 2, h - 2, 8);
                };
                // Distances are negative inside a shape, so adding 1.2 moves the edge inwards by
                // that much, and subtracting would grow it. The dark fill of `shape` then shows
                // round `face` as a border 1.2 pixels wide.
                const Sdf face = [&](double x, double y) { return shape(x, y) + 1.2; };
                paint_glow(c, shape, rgb(kCyan, f == 1 ? 0.8 : 0.45), 2.5);
                paint_fill(c, shape, rgb(kInk), rgb(kInk), 0, h);
                // The released plate is lightest at the top and has a bevel, so it looks raised.
                // The pressed one runs from dark to lighter and has no bevel, which makes it look
                // sunk.
                if (f == 0) {
                    paint_fill(c, face, rgb(0xf2fdff), rgb(0xa6dcef), 2, h - 2);
                    paint_bevel(c, face, 3, 0.7, 0.25);
                    paint_rim(c, face, rgb(kCyan, 0.9), 1.0);
                    paint_gloss(c, face, 2, h * 0.5, 0.45);
                } else {
                    paint_fill(c, face, rgb(0x12305e), rgb(0x1f5fa0), 2, h - 2);
                    paint_rim(c, face, rgb(kCyanGlow), 1.2);
                    paint_gloss(c, face, 2, h * 0.45, 0.12);
                }
            }};
}

// A round close button with a cross, in a button style colour.
void paint_close(Canvas& c, const Rgba& base, bool pressed) {
    // The disc is built from the canvas size, so the same code serves the 38 pixel menu button and
    // the 48 pixel dialog button. The ink disc goes first and the smaller face over it, which
    // leaves a dark edge.
    const double w = c.width();
    const double h = c.height();
    // Leaves 2.5 pixels round the disc for the glow: the radius is 16.5 on a 38 pixel canvas and
    // 21.5 on a 48 pixel one.
    const double r = std::min(w, h) / 2 - 2.5;
    const Sdf disc = [&](double x, double y) { return sd_circle(x, y, w / 2, h / 2, r); };
    const Sdf face = [&](double x, double y) { return disc(x, y) + 1.5; };
    paint_glow(c, disc, (pressed ? lighten(base, 0.5) : base).with_alpha(0.7), 3);
    paint_fill(c, disc, rgb(kInk), rgb(kInk), 0, h);
    // The pressed face is a much lighter tint without a bevel. The cross has to change to ink
    // along with it further down, since a white one would hardly show on that face.
    if (pressed) {
        paint_fill(c, face, lighten(base, 0.6), lighten(base, 0.25), 0, h);
    } else {
        paint_fill(c, face, lighten(base, 0.2), darken(base, 0.45), 2, h - 2);
        paint_bevel(c, face, 3, 0.55, 0.45);
    }
    paint_rim(c, face, lighten(base, 0.6).with_alpha(0.9), 1.0);
    paint_gloss(
        c, [&](double x, double y) { return face(x, y) + 1.5; }, 2, h * 0.55, pressed ? 0.15 : 0.35);
    // The cross scales with the disc. At r = 16.5 its arms reach about 6.9 pixels each way from
    // the centre and its strokes are about 3.6 wide, twice r * 0.11.
    const double a = r * 0.42;
    const double cx = w / 2;
    const double cy = h / 2 + (pressed ? 0.5 : 0);
    // The distance to the nearer of two segments, less half the stroke's width, gives two bars
    // with round ends. The smaller of two distances is the union of their shapes.
    const Sdf cross = [&](double x, double y) {
        return std::min(sd_segment(x, y, {cx - a, cy - a}, {cx + a, cy + a}),
                        sd_segment(x, y, {cx + a, cy - a}, {cx - a, cy + a})) -
               r * 0.11;
    };
    // The glow colour is passed with zero alpha because the disc already has its own glow. The
    // cross needs only its outline and fill.
    paint_symbol(c, cross, pressed ? rgb(kInk) : rgb(0xffffff), rgb(0xffffff, 0), 1.2);
}

SpriteDef menu_close() {
    return {"spr_menu_close", 38, 38, 2, 0, 0, 3, [](Canvas& c, int f) {
                // Style 3 is the red that the dialog close button shows in frames 6 and 7, so the
                // two kinds of close button match.
                paint_close(c, button_style_colour(3), f == 1);
            }};
}

// Frames 0-7: cyan, green, gold and red, each released and pressed; dialogs use the red pair (6, 7).
SpriteDef dialog_close() {
    // Eight frames cover styles 0 to 3 only, two frames to a style, while the button windows run
    // through six.
    return {"spr_dialog_close", 48, 48, 8, 0, 0, 3, [](Canvas& c, int f) {
                paint_close(c, button_style_colour(f / 2), f % 2 == 1);
            }};
}

// --- dialog pictures ---------------------------------------------------------------------------------

// An ellipse flattened enough that the plain radius ratio would blur its ends: the first-order distance
// (the level value over its gradient) keeps the edge one sample wide all the way round.
double sd_flat_ellipse(double x, double y, double cx, double cy, double rx, double ry) {
    // u and v measure the point in units of the two radii, so k is 1 on the edge, below 1 inside
    // and above 1 outside. Both radii must be non-zero.
    const double u = (x - cx) / rx;
    const double v = (y - cy) / ry;
    const double k = std::sqrt(u * u + v * v);
    // Dividing by the gradient turns the level value into pixels. With rx = 10.5, a point 11.5 to
    // the right of the centre has k = 1.095 and g = 0.104, so the result is 1.0, the true
    // distance. On the two axes the result is exact, elsewhere it is an approximation.
    const double g = std::sqrt((u / rx) * (u / rx) + (v / ry) * (v / ry));
    // At the centre k and g are both zero and the division would give NaN, so the depth along the
    // shorter radius is returned instead.
    if (g <= 1e-9) return -std::min(rx, ry);
    return (k - 1) * k / g;
}

} // namespace

// Colours the whole canvas, so it has to run before the picture that stands on it. The light and
// the gradient follow the canvas size, but the stars have fixed places that suit a canvas of 64 by
// 64.
void paint_picture_backdrop(Canvas& c, const Rgba& accent) {
    const double w = c.width();
    const double h = c.height();
    c.paint([&](const Sample& s) {
        Rgba col = mix(rgb(kSpaceNavy), rgb(kSpaceDeep), dm::clamp01(s.y / h));
        const double r = std::sqrt((s.x - w / 2) * (s.x - w / 2) + (s.y - h / 2) * (s.y - h / 2));
        // The accent light reaches zero at 0.6 of the width, 38.4 pixels on a 64 pixel canvas, so
        // the corners, about 45 pixels out, get none. Half way there light is 0.5 and the alpha
        // 0.55 * 0.25, about 0.14.
        const double light = dm::clamp01(1 - r / (0.6 * w));
        col = over(accent.with_alpha(0.55 * light * light), col);
        // Taking the floor first gives every sample within one pixel row the same answer, so each
        // third row is lightened as a whole and not in slivers.
        if (static_cast<int>(std::floor(s.y)) % 3 == 0) col = over(rgb(0xffffff, 0.025), col);
        return col;
    });
    // Each entry is the star's x, y and radius. The stars lie near the border, where the pictures
    // painted later leave most of them in view.
    for (const auto& st : {std::array<double, 3>{14, 15, 0.8}, std::array<double, 3>{49, 13, 1.0},
                           std::array<double, 3>{53, 40, 0.7}, std::array<double, 3>{12, 47, 0.7},
                           std::array<double, 3>{22, 53, 0.6}}) {
        c.paint([&](const Sample& s) {
            return rgb(kIce).with_alpha(0.75 * c.aa(sd_circle(s.x, s.y, st[0], st[1], st[2])));
        });
    }
}

namespace {

// A four-pointed glint.
void paint_glint(Canvas& c, double cx, double cy, double r) {
    // Four numbers are captured by value, so the shape does not depend on anything outside the
    // lambda. The glow grows with r, which keeps small and large glints in proportion.
    const Sdf star = [=](double x, double y) { return sd_sparkle(x, y, cx, cy, r, 0.2); };
    paint_glow(c, star, rgb(kCyanGlow, 0.8), r * 0.6);
    c.paint([&](const Sample& s) { return rgb(0xffffff).with_alpha(c.aa(star(s.x, s.y))); });
}

// Frame 0: a notice, "!" on an octagonal badge of cyan glass.
void paint_notice_emblem(Canvas& c) {
    // The square is 38 wide with corners cut by 11, so its straight sides are 16 long and its cuts
    // about 15.6. That is why it looks like a regular octagon.
    const Sdf badge = [](double x, double y) { return sd_chamfer_rect(x, y, 13, 13, 51, 51, 11); };
    const Sdf face = [&](double x, double y) { return badge(x, y) + 1.5; };
    paint_glow(c, badge, rgb(kCyan, 0.75), 5);
    paint_fill(c, badge, rgb(kInk), rgb(kInk), 0, 64);
    paint_fill(c, face, rgb(kPanelLight), rgb(kSpaceNavy), 14, 50);
    // Light welling up from the bottom of the glass.
    c.paint([&](const Sample& s) {
        // Multiplying by the face's coverage keeps the light within the glass. It starts at y = 34
        // and is full at y = 50; half way, at 42, the alpha is 0.35 * 0.5 = 0.175.
        const double cov = c.aa(face(s.x, s.y));
        return rgb(kCyan).with_alpha(0.35 * dm::smoothstep(34, 50, s.y) * cov);
    });
    paint_bevel(c, face, 3, 0.45, 0.4);
    // The wide rim goes first and a thinner, brighter one over it, so the edge looks like a lit
    // tube with a hot core. In the other order the wide one would cover the core.
    paint_rim(c, face, rgb(kCyan), 1.6);
    paint_rim(c, face, rgb(kCyanGlow, 0.6), 0.7);
    // The larger of two distances is the overlap of two shapes. Here the gloss is held 2 pixels
    // inside the face and above y = 31, so it ends in a straight line across the badge.
    paint_gloss(
        c, [&](double x, double y) { return std::max(face(x, y) + 2, y - 31); }, 15, 31, 0.32);
    // Taking 0.6 off the bar's distance grows it and rounds its corners, so its foot is at 36.6.
    // The dot starts at 42.3 - 2.9 = 39.4. The gap of 2.8 is twice the outline of 1.4, so the two
    // outlines just meet between bar and dot.
    const Sdf mark = [](double x, double y) {
        const double bar = sd_polygon(x, y, {{29.6, 20}, {34.4, 20}, {33.1, 36}, {30.9, 36}}) - 0.6;
        return std::min(bar, sd_circle(x, y, 32, 42.3, 2.9));
    };
    paint_symbol(c, mark, rgb(0xffffff), rgb(kCyanGlow, 0.9), 1.4);
}

// Frame 1: a cut gem, the premium currency, in magenta.
void paint_gem(Canvas& c) {
    // The gem's named corners, mirrored about x = 32. The outline, the facets and the bright edges
    // all use them, so moving one point moves everything that meets there.
    const Point t1{23, 17}, t2{41, 17}, g1{12, 28}, g2{52, 28}, p1{25, 28}, p2{39, 28}, m{32, 28},
        tip{32, 53};
    // The corners must go round the gem in order. Listed in any other way, the sides would cross
    // and the inside would change.
    const std::vector<Point> outline = {t1, t2, g2, tip, g1};
    const Sdf gem = [&](double x, double y) { return sd_polygon(x, y, outline); };
    const Rgba base = rgb(kMagenta);
    paint_glow(c, gem, base.with_alpha(0.7), 6);
    paint_fill(
        c, [&](double x, double y) { return gem(x, y) - 1.3; }, rgb(kInk), rgb(kInk), 0, 64);
    // A plain fill below the facets. Where two facets meet, both edges are only partly opaque, and
    // without this layer the ink beneath would show through as a dark seam.
    paint_fill(c, gem, darken(base, 0.3), darken(base, 0.5), 17, 53);
    // Facets, each its own tone: light falls from the upper left.
    const struct {
        std::vector<Point> pts;
        Rgba colour;
    } facets[] = {
        {{t1, p1, g1}, lighten(base, 0.3)},
        {{t1, t2, p2, p1}, lighten(base, 0.55)},
        {{t2, g2, p2}, base},
        {{g1, p1, tip}, darken(base, 0.1)},
        {{p1, m, tip}, lighten(base, 0.15)},
        {{m, p2, tip}, darken(base, 0.3)},
        {{p2, g2, tip}, darken(base, 0.5)},
    };
    // The seven facets together fill the outline: three above the line from g1 to g2 and four
    // below it that run to the tip. They share corners but do not overlap, so their order does not
    // matter much.
    for (const auto& facet : facets) {
        const Sdf shape = [&](double x, double y) {
            return std::max(sd_polygon(x, y, facet.pts), gem(x, y));
        };
        // The gradient runs over the gem's full height, 17 to 53, and not over the single facet,
        // so neighbouring facets darken at the same rate and still look like one stone.
        paint_fill(c, shape, lighten(facet.colour, 0.12), darken(facet.colour, 0.12), 17, 53);
    }
    // The facet edges catch the light.
    const Sdf edges = [&](double x, double y) {
        const double d =
            std::min({sd_segment(x, y, g1, g2), sd_segment(x, y, t1, p1), sd_segment(x, y, t2, p2),
                      sd_segment(x, y, p1, tip), sd_segment(x, y, m, tip), sd_segment(x, y, p2, tip)});
        return std::max(d - 0.45, gem(x, y) + 0.5);
    };
    c.paint([&](const Sample& s) { return rgb(0xffe0f2, 0.55).with_alpha(c.aa(edges(s.x, s.y))); });
    paint_gloss(
        c, [&](double x, double y) { return std::max(gem(x, y) + 1.5, y - 28); }, 17, 28, 0.35);
    paint_rim(c, gem, lighten(base, 0.6).with_alpha(0.85), 0.9);
    paint_glint(c, 24.5, 19.5, 5.5);
}

// Frame 2: two stacks of gold coins, the taller one behind.
void paint_coin_stacks(Canvas& c) {
    // Radii of a coin's face seen at a slant, and the height of its edge. The loops below raise
    // each coin by the same `thick`, which is what makes the coins sit exactly on one another.
    const double rx = 10.5, ry = 4.2, thick = 4.4;
    const Rgba gold = rgb(kGold);
    // One coin, its top face centred on (cx, cy).
    const auto coin = [&](double cx, double cy) {
        const Sdf face = [=](double x, double y) { return sd_flat_ellipse(x, y, cx, cy, rx, ry); };
        const Sdf body = [=](double x, double y) {
            // The side wall is a box from the centre line of the top face down to that of the
            // bottom one. Joined with both ellipses it gives the full outline of a short cylinder.
            const double side = std::max(std::fabs(x - cx) - rx, std::fabs(y - cy - thick / 2) - thick / 2);
            return std::min({face(x, y), side, sd_flat_ellipse(x, y, cx, cy + thick, rx, ry)});
        };
        // Every coin brings its own ink outline, 1.1 pixels wide. Drawn over the coin below, it
        // gives the dark line that separates the coins of a stack.
        paint_fill(
            c, [&](double x, double y) { return body(x, y) - 1.1; }, rgb(kInk), rgb(kInk), 0, 64);
        // The milled edge: dark towards the sides, ridged.
        c.paint([&](const Sample& s) {
            const double cov = c.aa(body(s.x, s.y));
            if (cov <= 0) return Rgba{};
            // Squaring keeps the front of the edge bright and leaves most of the darkening to the
            // sides: half way out the mix is only 0.25.
            const double across = dm::clamp01(std::fabs(s.x - cx) / rx);
            Rgba col = mix(rgb(0xffb020), rgb(0x9a4a10), across * across);
            // Ridges 1.6 pixels wide, every other one darker. At the middle of the coin 20 / 1.6 =
            // 12.5 gives band 12, which is even, so a dark ridge from -0.8 to 0.8 is centred on
            // the coin.
            if (static_cast<int>(std::floor((s.x - cx + 20) / 1.6)) % 2 == 0) col = darken(col, 0.12);
            return col.with_alpha(cov);
        });
        paint_fill(c, face, lighten(gold, 0.55), gold, cy - ry, cy + ry);
        paint_rim(
            c, [=](double x, double y) { return sd_flat_ellipse(x, y, cx, cy, rx * 0.7, ry * 0.7); },
            rgb(0xc06a14, 0.7), 0.9);
        paint_rim(c, face, rgb(0xfff6c8, 0.8), 0.7);
    };
    // Coins are painted from the bottom up, since each one hides part of the one below it. The
    // last of the five has its face at 47 - 4 * 4.4 = 29.4.
    for (int i = 0; i < 5; ++i)
        coin(39, 47 - thick * i);
    // The short stack must come second: it covers x from 12.5 to 33.5 and the tall one starts at
    // 28.5, so it stands in front where they overlap. Its top face is at 50 - 2 * 4.4 = 41.2.
    for (int i = 0; i < 3; ++i)
        coin(23, 50 - thick * i);
    // Both glints are placed by hand on the top coins' faces. A change to the number of coins or
    // to their thickness means moving these too.
    paint_glint(c, 44.5, 27.5, 5);
    paint_glint(c, 18, 40.5, 3.5);
}

// Frame 3: a loot crate, its lid lifting on the light inside.
void paint_loot_crate(Canvas& c) {
    // The body starts at y = 32 and the lid ends at 27.5. The lit seam between them runs from 27
    // to 32.5, half a pixel under each, so no dark gap can open at its edges.
    const Sdf body = [](double x, double y) { return sd_round_rect(x, y, 14, 32, 50, 52, 2.5); };
    const Sdf lid = [](double x, double y) { return sd_round_rect(x, y, 12, 18, 52, 27.5, 2.5); };
    const Sdf seam = [](double x, double y) { return sd_round_rect(x, y, 15, 27, 49, 32.5, 1); };
    // The light escaping from under the lid.
    paint_glow(c, seam, rgb(kCyanGlow, 0.9), 9);
    // Both outlines are laid down before the seam and the fills. An outline painted later would
    // darken the light in the gap or the part next to it.
    for (const Sdf& part : {body, lid}) {
        paint_fill(
            c, [&](double x, double y) { return part(x, y) - 1.2; }, rgb(kInk), rgb(kInk), 0, 64);
    }
    // The light is painted over the outlines and before the body and the lid, whose fills then
    // cover the half pixel by which it overlaps them.
    c.paint([&](const Sample& s) {
        const double cov = c.aa(seam(s.x, s.y));
        return mix(rgb(0xffffff), rgb(kCyanGlow), dm::clamp01((s.y - 28) / 3.5)).with_alpha(cov);
    });
    paint_fill(c, body, rgb(0x2c4682), rgb(0x14224a), 32, 52);
    paint_fill(c, lid, rgb(0x3a5a9c), rgb(0x1c3266), 18, 27.5);
    // Planks of the front, and a glowing band across the lid.
    c.paint([&](const Sample& s) {
        const double cov = c.aa(body(s.x, s.y) + 1);
        // Two lines at about a third and two thirds of the body's height, which is 32 to 52, each
        // 0.9 pixels thick. Multiplying by the body's coverage, taken one pixel in, keeps them off
        // the crate's edge.
        const double line = std::min(std::fabs(s.y - 38.7), std::fabs(s.y - 45.3)) - 0.45;
        return rgb(kInk, 0.6).with_alpha(c.aa(line) * cov);
    });
    const Sdf band = [](double x, double y) { return sd_round_rect(x, y, 16, 21.6, 48, 23.9, 1); };
    paint_glow(c, band, rgb(kCyan, 0.7), 2.5);
    paint_fill(c, band, rgb(kCyanGlow), rgb(kCyan), 21.6, 23.9);
    paint_bevel(c, body, 2, 0.45, 0.4);
    paint_bevel(c, lid, 2, 0.55, 0.4);
    // Steel corner guards.
    const Sdf guards = [&](double x, double y) {
        // Folds the picture about its middle at x = 32, so a guard described for the left side
        // appears on the right as well: x = 50 is treated as x = 14.
        const double fx = x < 32 ? x : 64 - x;
        // Each guard is the crate's own shape cut down, so it follows the rounded corners. From
        // the sides inwards the lid's guards are 5.5 pixels wide, the lower corners' 4.5 and the
        // posts' 3.
        const double top = std::max(lid(x, y), fx - 17.5);
        const double bottom = std::max(body(x, y), std::max(fx - 18.5, 47 - y));
        const double post = std::max(body(x, y), fx - 17);
        return std::min({top, bottom, post});
    };
    paint_fill(c, guards, rgb(0xd4e2f4), rgb(kSteel), 18, 52);
    paint_rim(c, guards, rgb(kInk, 0.5), 0.7);
    // The gold lock plate with its keyhole.
    const Sdf plate = [](double x, double y) { return sd_round_rect(x, y, 27.5, 33, 36.5, 43, 2); };
    paint_fill(
        c, [&](double x, double y) { return plate(x, y) - 1.1; }, rgb(kInk), rgb(kInk), 0, 64);
    paint_fill(c, plate, rgb(0xfff0b0), rgb(kOrange), 33, 43);
    paint_bevel(c, plate, 1.5, 0.6, 0.4);
    // A round hole joined with a narrow slot that starts at the circle's centre, so there is no
    // seam between the two parts.
    const Sdf hole = [](double x, double y) {
        return std::min(sd_circle(x, y, 32, 37, 1.6), sd_round_rect(x, y, 31.3, 37, 32.7, 40.5, 0.4));
    };
    paint_fill(c, hole, rgb(0x3a1a06), rgb(0x1c0c02), 35, 40.5);
    paint_gloss(
        c, [&](double x, double y) { return lid(x, y) + 1; }, 18, 25, 0.3);
    paint_glint(c, 47, 17, 4.5);
}

// The picture of a modal dialog, stretched into the box at its top right and chosen by the dialog's
// icon: 0 a notice, 1 a gem, 2 gold coins, 3 a loot crate.
SpriteDef dialog_picture() {
    return {"spr_dialog_picture", 64, 64, 4, 0, 0, 3, [](Canvas& c, int f) {
                // One accent colour per frame, indexed by the frame number, so a fifth frame needs
                // a fifth colour here as well as a case below.
                static constexpr std::array<std::uint32_t, 4> accents = {kCyan, kMagenta, kGold, kPurple};
                // The backdrop goes first because it fills the whole canvas and would hide the
                // emblem.
                paint_picture_backdrop(c, rgb(accents[static_cast<std::size_t>(f)]));
                switch (f) {
                case 1:
                    paint_gem(c);
                    break;
                case 2:
                    paint_coin_stacks(c);
                    break;
                case 3:
                    paint_loot_crate(c);
                    break;
                // Frame 0 has no case of its own and is drawn here, as any number without a case
                // would be.
                default:
                    paint_notice_emblem(c);
                    break;
                }
            }};
}

SpriteDef back_button() {
    return {"spr_back_button", 146, 54, 2, 0, 0, 3, [](Canvas& c, int f) {
                paint_button(c, button_style_colour(5), f == 1, 2, 10);
                // The pressed arrow moves down half a pixel, from 27 to 27.5, so that it seems to
                // give way with the button.
                const double cy = c.height() / 2 + (f == 1 ? 0.5 : 0);
                const Sdf chevron = [&](double x, double y) {
                    return std::min(sd_segment(x, y, {30, cy - 10}, {19, cy}),
                                    sd_segment(x, y, {19, cy}, {30, cy + 10})) -
                           2.6;
                };
                // On the pressed button the chevron turns dark and its glow gets zero alpha, the
                // same swap the close buttons make.
                paint_symbol(c, chevron, f == 1 ? rgb(kInk) : rgb(0xffffff),
                             rgb(kCyanGlow, f == 1 ? 0 : 0.8));
            }};
}

SpriteDef details_button() {
    return {"spr_details_button", 232, 54, 2, 0, 0, 3, [](Canvas& c, int f) {
                const bool pressed = f == 1;
                paint_button(c, button_style_colour(4), pressed, 2, 12);
                const double cy = c.height() / 2 + (pressed ? 0.5 : 0);
                // "i" in a ring.
                const Sdf info = [&](double x, double y) {
                    // The absolute value of a circle's distance is the distance to its line, so
                    // taking off 2.2 leaves a ring 4.4 pixels thick with its middle at radius 13.
                    const double ring = std::fabs(sd_circle(x, y, 32, cy, 13)) - 2.2;
                    const double stem = sd_segment(x, y, {32, cy - 2}, {32, cy + 6}) - 2.3;
                    const double dot = sd_circle(x, y, 32, cy - 7.5, 2.5);
                    return std::min({ring, stem, dot});
                };
                // The pressed "i" is filled directly with a dark gradient. paint_symbol would put
                // an ink outline round it, and a dark shape would merge with that and look
                // swollen.
                if (pressed)
                    paint_fill(c, info, rgb(0x2a1150), rgb(0x13062a), cy - 13, cy + 13);
                else
                    paint_symbol(c, info, rgb(0xffffff), rgb(kCyanGlow, 0.7));
                Lettering word("DETAILS", {18, 1.9, 0.12, 2.4});
                // The word is centred at 130 and not at the button's middle, 116, to make room for
                // the ring on the left, which reaches to about x = 47.
                word.centre_on(130, cy);
                paint_caption(
                    c, [&](double x, double y) { return word.sdf(x, y); },
                    pressed ? rgb(0x2a1150) : rgb(0xffffff), pressed ? rgb(0x13062a) : rgb(0xd9ccff), cy - 9,
                    cy + 9, pressed ? 0 : 1.6, pressed ? 0 : 1.5);
            }};
}

// --- window images -------------------------------------------------------------------------------------

std::vector<SpriteDef> windows() {
    // Each entry starts from dark_glass and overrides what differs. A size changed here has to
    // stay within the margin noted beside the window, or the nine-slice drawing will stretch part
    // of the corner.
    std::vector<SpriteDef> out;
    out.push_back(window("spr_dialog_window", 128, 128, 1, [](int) { // margin 38
        WindowLook w = dark_glass(kCyan, 0.97);
        w.inset = 4;
        w.chamfer = 16;
        w.rim_width = 2.5;
        w.glow_radius = 4;
        w.bevel = 3;
        w.accent = rgb(kCyanGlow);
        w.accent_length = 22;
        w.header = 30;
        return w;
    }));
    out.push_back(window("spr_store_row_window", 96, 96, 2, [](int f) { // margin 32; frame 1 a featured row
        WindowLook w = dark_glass(f == 1 ? kGold : kCyan, 0.95);
        w.inset = 3;
        w.chamfer = 12;
        w.accent = rgb(f == 1 ? 0xfff0b0 : kCyanGlow);
        w.accent_length = 16;
        return w;
    }));
    out.push_back(window("spr_picture_frame", 96, 96, 1, [](int) { // margin 24; goes over a picture
        WindowLook w = dark_glass(kCyan, 1.0);
        w.inset = 1.5;
        w.radius = 7;
        // Hollow leaves the middle open so that the picture beneath shows through, and
        // hollow_inset says how far in the opening starts. At 7 it is well inside the margin of
        // 24, so the stretched parts carry only straight border.
        w.hollow = true;
        w.hollow_inset = 7;
        w.glow_radius = 1.5;
        w.bevel = 1.5;
        w.accent = rgb(kCyanGlow);
        w.accent_length = 12;
        return w;
    }));
    out.push_back(window("spr_store_picture_frame", 96, 96, 1, [](int) { // margin 24
        WindowLook w = dark_glass(kGold, 1.0);
        // Repeats the sizes of spr_picture_frame and changes only the colours. Keep the two alike
        // if one frame is to stand in for the other without the layout shifting.
        w.fill_top = rgb(0x3a2a10);
        w.fill_bottom = rgb(0x1c1206);
        w.inset = 1.5;
        w.radius = 7;
        w.hollow = true;
        w.hollow_inset = 7;
        w.glow_radius = 1.5;
        w.bevel = 1.5;
        w.accent = rgb(0xfff0b0);
        w.accent_length = 12;
        return w;
    }));
    out.push_back(window("spr_name_plate", 96, 40, 1, [](int) { // margin 18
        WindowLook w = dark_glass(kCyan, 0.97);
        // A new fill replaces the colour together with the alpha that dark_glass put in it, so the
        // 0.97 has to be given again here.
        w.fill_top = rgb(kPanelLight, 0.97);
        w.fill_bottom = rgb(kPanel, 0.97);
        w.inset = 2;
        w.chamfer = 9;
        w.bevel = 2.5;
        return w;
    }));
    out.push_back(window("spr_story_panel", 96, 96, 1, [](int) { // margin 18
        WindowLook w = dark_glass(kCyan, 0.92);
        w.inset = 2;
        w.chamfer = 10;
        w.accent = rgb(kCyanGlow);
        w.accent_length = 9;
        return w;
    }));
    out.push_back(window("spr_store_title_plate", 96, 40, 1, [](int) { // margin 18
        WindowLook w = dark_glass(kGold, 0.97);
        // The shape is that of spr_name_plate, in the store's purple and gold. Here too the fills
        // repeat the alpha.
        w.fill_top = rgb(0x5a2a6a, 0.97);
        w.fill_bottom = rgb(0x2a1236, 0.97);
        w.inset = 2;
        w.chamfer = 9;
        w.bevel = 2.5;
        return w;
    }));
    out.push_back(window("spr_scroll_panel_window", 48, 48, 2, [](int f) { // margin 16; frame 1 selected
        WindowLook w = dark_glass(f == 1 ? kGold : kCyan, 0.93);
        w.inset = 2;
        w.radius = 8;
        return w;
    }));
    // Margin 15. Frames by what the notice tells: 0 a failure, 1 joining a player, 2 the default look,
    // 3 joining a fighter, 4 a partner who joined.
    out.push_back(window("spr_notice_window", 48, 48, 5, [](int f) {
        // Both tables are indexed by the frame number and must keep as many entries as the sprite
        // has frames, in the same order.
        constexpr std::uint32_t kRims[5] = {kRed, kCyan, kMagenta, kGold, kGreen};
        constexpr std::uint32_t kTops[5] = {0x40141e, 0x10304a, 0x2a1840, 0x3a2a10, 0x103a2a};
        WindowLook w = dark_glass(kRims[f], 0.95);
        w.fill_top = rgb(kTops[f], 0.95);
        w.fill_bottom = rgb(0x140a24, 0.95);
        w.inset = 2;
        w.chamfer = 8;
        return w;
    }));
    out.push_back(window("spr_panel_window", 48, 48, 2, [](int f) { // margin 12; frame 1 highlighted
        WindowLook w = dark_glass(f == 1 ? kGold : kCyan, 0.92);
        w.inset = 1.5;
        w.radius = 7;
        w.rim_width = 1.6;
        w.glow_radius = 1.5;
        w.bevel = 1.5;
        return w;
    }));
    out.push_back(window("spr_tag_window", 32, 32, 1, [](int) { // margin 10
        WindowLook w = dark_glass(kCyan, 1.0);
        w.fill_top = rgb(0x1d5c8e);
        w.fill_bottom = rgb(0x103460);
        w.inset = 1.5;
        w.radius = 6;
        w.rim_width = 1.4;
        w.glow_radius = 1.2;
        w.bevel = 1.5;
        return w;
    }));
    out.push_back(window("spr_icon_frame", 32, 32, 1, [](int) { // margin 10; goes over an icon
        WindowLook w = dark_glass(kCyan, 1.0);
        w.inset = 1;
        w.radius = 5;
        w.rim_width = 1.4;
        w.glow_radius = 1;
        w.bevel = 0;
        // Only the border of this frame is painted, and its bevel is set to 0 because the border
        // is so thin.
        w.hollow = true;
        w.hollow_inset = 4;
        return w;
    }));
    // The fill of the title screen's loading bar, margin 9: a bar of energy.
    out.push_back({"spr_loading_fill", 40, 35, 1, 0, 0, 3, [](Canvas& c, int) {
                       const double w = c.width();
                       const double h = c.height();
                       const Sdf bar = [&](double x, double y) {
                           // The bar stands one pixel in with corners of radius 6, so they end at
                           // 7, inside the margin of 9, and only the straight part grows with the
                           // loading.
                           return sd_round_rect(x, y, 1, 1, w - 1, h - 1, 6);
                       };
                       paint_fill(c, bar, rgb(0x0b3a2a), rgb(0x0b3a2a), 0, h);
                       paint_fill(
                           c, [&](double x, double y) { return bar(x, y) + 1; }, rgb(0xb6ffd8), rgb(0x12a86a),
                           1, h - 1);
                       // Adds a blue tint that grows from nothing at y = 10.5 towards 0.55 at the
                       // bottom, y = 35. The shape cuts it off at 0.62 * 35 = 21.7, so the full
                       // strength is not reached and the tint ends in a level edge across the bar.
                       paint_fill(
                           c, [&](double x, double y) { return std::max(bar(x, y) + 1, y - h * 0.62); },
                           rgb(0x3ff0a0, 0), rgb(0x20c8ff, 0.55), h * 0.3, h);
                       paint_gloss(
                           c, [&](double x, double y) { return bar(x, y) + 2.5; }, 2, h * 0.5, 0.55);
                       paint_rim(
                           c, [&](double x, double y) { return bar(x, y) + 1; }, rgb(0xe0fff0, 0.8), 1.0);
                   }});
    return out;
}

// --- menu screen -------------------------------------------------------------------------------------------

// The menu screen's background is two pieces: a wide left one drawn at the screen's left edge and a
// narrow right one anchored to the view's right edge. Away from their outer edges both pieces depend
// only on y, so wherever the right piece overlaps the left one the seam cannot be seen, at any view
// width up to the left piece's own.
constexpr int kMenuBgHeight = 928;

// The colours that differ between the two frames of the background. Shapes and sizes are the same
// for both, so a new theme needs only another set of these.
struct MenuTheme {
    Rgba rim, glow, head_top, head_bottom, body_top, body_bottom;
};

// Frame 1 gets its own set and any other frame number gets the blue one, so there is no invalid
// frame.
MenuTheme menu_theme(int frame) {
    if (frame == 1) // the SHOP
        return {rgb(kGold), rgb(kMagenta), rgb(0x3a1a50), rgb(0x24103a), rgb(0x1a0e30), rgb(0x090614)};
    return {rgb(kCyan), rgb(kCyan), rgb(0x1c3266), rgb(0x12224a), rgb(0x0f1a3a), rgb(0x060a18)};
}

// Colour of the inside at a given depth y: header band, dividing line, scan lines, vertical gradient.
Rgba menu_inside(const MenuTheme& t, double y) {
    // Nothing here may depend on x. The two background pieces overlap at a place that varies with
    // the view's width, and they match there only because equal y gives equal colour.
    const double head = 92;
    Rgba c = y < head ? mix(t.head_top, t.head_bottom, y / head)
                      : mix(t.body_top, t.body_bottom, dm::clamp01((y - head) / (kMenuBgHeight - head)));
    // The dividing line is at its full 0.55 within one pixel of y = 92 and gone at two. At 1.5
    // pixels away `line` is 0.5, so the alpha is 0.275.
    const double line = std::fabs(y - head) - 1.0;
    if (line < 1) c = over(t.rim.with_alpha(0.55 * dm::clamp01(1 - line)), c);
    // Light falling from the dividing line into the body only. It starts at 0.10 and drops to
    // about 0.037 after 24 pixels.
    if (y > head) c = over(t.glow.with_alpha(0.10 * dm::exp(-(y - head) / 24)), c);
    if (static_cast<int>(std::floor(y)) % 4 == 0) c = over(rgb(0xffffff, 0.018), c);
    // The rim along the top edge, with light falling from it.
    c = over(t.glow.with_alpha(0.25 * dm::exp(-y / 8)), c);
    // The top rim is centred at y = 2.2, full within half a pixel and gone at 1.5. The lighter,
    // narrower line that follows lies over its middle.
    c = over(t.rim.with_alpha(dm::clamp01(1.5 - std::fabs(y - 2.2))), c);
    c = over(lighten(t.rim, 0.6).with_alpha(0.7 * dm::clamp01(1 - std::fabs(y - 2.2))), c);
    return c;
}

// Edge decoration of a piece: `e` is the distance from the piece's outer side edge.
Rgba menu_edge(const MenuTheme& t, double e, double y, const Canvas& c) {
    // Starts from the same colour as the plain inside and only adds to it, so the decorated strip
    // runs into the rest of the piece without a step.
    Rgba col = menu_inside(t, y);
    // The cut runs along e + y = 30, and `cut` is the signed distance to it, positive in the
    // corner that is removed. At e = 10, y = 10 it is 10 / 1.414, about 7.1, so the point is left
    // out.
    const double chamfer = 30;
    // Cut corner at the top of the outer edge: nothing outside it.
    const double cut = (chamfer - (e + y)) / std::sqrt(2.0);
    // Rim along the outer edge and the cut (the top's comes with the inside).
    const double edge_d = std::min(e, -cut);
    col = over(t.glow.with_alpha(0.25 * dm::exp(-edge_d / 8)), col);
    // The rim follows the side and the cut at a depth of 2.2, the same as the rim along the top,
    // so the two lines join where the cut reaches the top edge.
    col = over(t.rim.with_alpha(c.aa(std::fabs(edge_d - 2.2) - 1.3)), col);
    col = over(lighten(t.rim, 0.6).with_alpha(0.7 * c.aa(std::fabs(edge_d - 2.2) - 0.5)), col);
    // A thin inner line and ruler ticks along the outer edge below the header.
    if (y > chamfer) col = over(t.rim.with_alpha(0.35 * c.aa(std::fabs(e - 9) - 0.5)), col);
    if (y > 120) {
        // Ticks repeat every 48 pixels from y = 120, and every fourth is long, starting with the
        // first. At y = 217 the index is 2 and the phase is 1, the middle of a short tick, which
        // runs from e = 13 to 18.
        const double phase = std::fmod(y - 120, 48.0);
        const bool major = static_cast<int>(std::floor((y - 120) / 48)) % 4 == 0;
        const double len = major ? 10 : 5;
        const double tick = std::max(std::fabs(phase - 1.0) - 1.0, std::fabs(e - 13 - len / 2) - len / 2);
        col = over(t.rim.with_alpha(0.5 * c.aa(tick)), col);
    }
    // The corner is cut away last, so that everything laid on above is removed there as well.
    return col.with_alpha(c.aa(cut));
}

SpriteDef menu_bg(bool left_piece) {
    // The right piece has its origin on its right side, x = 160, so drawing it at the view's right
    // edge puts the whole piece inside the view.
    const int piece_w = left_piece ? 960 : 160;
    return {left_piece ? "spr_menu_bg_fixed" : "spr_menu_bg_slider",
            piece_w,
            kMenuBgHeight,
            2,
            left_piece ? 0.0 : static_cast<double>(piece_w),
            0,
            1,
            [left_piece](Canvas& c, int f) {
                const MenuTheme t = menu_theme(f);
                const double w = c.width();
                c.paint([&](const Sample& s) {
                    // Measures from the outer edge of either piece, so menu_edge draws the left
                    // side and its mirror image with the same code.
                    const double e = left_piece ? s.x : w - s.x;
                    // Past 60 pixels only the plain inside is used. The limit has to stay beyond
                    // the decoration: the long ticks end at 23, the cut at 30, and the side glow
                    // is down to about 0.0001.
                    if (e > 60) return menu_inside(t, s.y);
                    return menu_edge(t, e, s.y, c);
                });
            }};
}

// Emblems of the menu name plate, drawn in a badge 28 pixels across centred on (cx, cy).
double emblem(int frame, double x, double y, double cx, double cy) {
    // The shapes below are written round (0, 0) with y pointing down, and the result is a signed
    // distance like that of the other shapes, so it can go straight to paint_symbol.
    const double px = x - cx;
    const double py = y - cy;
    switch (frame) {
    case 0: { // ARMS: three rounds
        // A distance larger than any real one, so the first shape always replaces it.
        double d = 1e9;
        // The rounds stand 7 apart and are 4.6 wide, which leaves gaps of 2.4. The name plate's
        // outline of 1.3 on each side closes them, so the rounds are parted by solid dark lines.
        for (int i = -1; i <= 1; ++i) {
            const double bx = i * 7.0;
            d = std::min(d, sd_round_rect(px, py, bx - 2.3, -5, bx + 2.3, 9, 1.0));
            d = std::min(d, sd_ellipse(px, py, bx, -5, 2.3, 5));
        }
        return d;
    }
    case 1: // MISSILE: a rocket, nose up
        return std::min(sd_polygon(px, py, {{0, -12}, {4, -6}, {4, 6}, {-4, 6}, {-4, -6}}),
                        sd_polygon(px, py, {{-4, 2}, {-9, 10}, {9, 10}, {4, 2}, {0, 6}}));
    case 2: { // DRONE: a hub, four arms and rotors
        double d = sd_circle(px, py, 0, 0, 4);
        // Steps of two give -1 and 1 only, so the two loops visit the four corners. Each arm stops
        // at 7 and the rotor's ring is centred at 8 on both axes.
        for (int sx = -1; sx <= 1; sx += 2)
            for (int sy = -1; sy <= 1; sy += 2) {
                d = std::min(d, sd_segment(px, py, {0, 0}, {sx * 7.0, sy * 7.0}) - 1.3);
                d = std::min(d, std::fabs(sd_circle(px, py, sx * 8.0, sy * 8.0, 3.6)) - 1.1);
            }
        return d;
    }
    case 3: // FIGHTER: a swept-wing jet
        return sd_polygon(px, py,
                          {{0, -12},
                           {3, -3},
                           {11, 5},
                           {11, 8},
                           {3, 5},
                           {2, 10},
                           {-2, 10},
                           {-3, 5},
                           {-11, 8},
                           {-11, 5},
                           {-3, -3}});
    case 4: // SPACE: a ringed planet
    {
        // The far half of the ring passes behind the planet.
        const double ring = std::fabs(sd_ellipse(px, py, 0, 0, 13, 4.5)) - 1.2;
        // The upper half of the ring is cut by a circle of radius 8.5 round the planet of radius
        // 7, which leaves a gap of 1.5 where it passes behind. The lower half is not cut and joins
        // the planet.
        const double seen = py < 0 ? std::max(ring, -sd_circle(px, py, 0, 0, 8.5)) : ring;
        return std::min(sd_circle(px, py, 0, 0, 7), seen);
    }
    case 5: // SHOP: a cut gem
        return sd_polygon(px, py, {{-7, -8}, {7, -8}, {12, -2}, {0, 12}, {-12, -2}});
    case 8: { // CHARACTER: a pilot's helmet
        const double head = sd_circle(px, py, 0, 0, 10);
        const double dome = std::max(head, py - 7);
        const double visor = sd_round_rect(px, py, -7.5, -2, 8.5, 3.5, 2.5);
        // Taking the larger of the dome and the negated visor cuts the visor out as a hole. The
        // bar at the bottom is added afterwards, so the cut cannot touch it.
        return std::min(std::max(dome, -visor), sd_round_rect(px, py, -9, 7.5, 9, 10, 1.5));
    }
    default: { // a five-pointed star
        std::vector<Point> pts;
        // Ten corners, 36 degrees apart, alternate between radius 12 and 5. The start at -90
        // degrees puts the first at (0, -12), the top, and the second comes out at about (2.9,
        // -4.0).
        for (int i = 0; i < 10; ++i) {
            const double a = -dm::kPi / 2 + i * dm::kPi / 5;
            const double r = i % 2 == 0 ? 12.0 : 5.0;
            pts.push_back({r * dm::cos(a), r * dm::sin(a)});
        }
        return sd_polygon(px, py, pts);
    }
    }
}

// The name plate at the top of a menu screen, centred on its origin; one frame per menu:
// 0 ARMS, 1 MISSILE, 2 DRONE, 3 FIGHTER, 4 SPACE, 5 SHOP, 6 and 7 spare, 8 the character screen.
SpriteDef menu_nameplate() {
    return {"spr_menu_nameplate", 320, 56, 9, 160, 28, 2, [](Canvas& c, int f) {
                static constexpr std::array<std::uint32_t, 9> accents = {
                    kOrange, kRed, kGreen, kCyan, kPurple, kGold, kMagenta, kSteel, kIce};
                const Rgba accent = rgb(accents[static_cast<std::size_t>(f)]);
                const double cx = 160;
                const double cy = 28;
                // The left wing, pointed at its outer end, with its inner side at x = 130, where
                // the badge's left corner is.
                const std::vector<Point> left = {{cx - 30, cy - 11},
                                                 {cx - 140, cy - 11},
                                                 {cx - 154, cy},
                                                 {cx - 140, cy + 11},
                                                 {cx - 30, cy + 11}};
                std::vector<Point> right;
                // Reflects each corner about the centre, so x = 6 becomes 314. The right wing
                // follows any change made to the left one.
                for (const Point& p : left)
                    right.push_back({2 * cx - p.x, p.y});
                std::vector<Point> hex;
                for (int i = 0; i < 6; ++i) {
                    // Starting at angle 0 puts corners at the far left and right, to meet the
                    // wings. The top and bottom sides lie 25 * sin 60, about 21.7 pixels, from the
                    // centre, which leaves room for the glow in the height of 56.
                    const double a = i * dm::kPi / 3;
                    hex.push_back({cx + 30 * dm::cos(a), cy + 25 * dm::sin(a)});
                }
                // Several passes need the wings and the badge, so each shape is put in a Field and
                // read through as_sdf, instead of measuring the polygons again in every pass.
                const Field wing_field(c, [&](double x, double y) {
                    return std::min(sd_polygon(x, y, left), sd_polygon(x, y, right));
                });
                const Field badge_field(c, [&](double x, double y) { return sd_polygon(x, y, hex); });
                const Sdf wings = wing_field.as_sdf();
                const Sdf badge = badge_field.as_sdf();
                paint_glow(c, wings, accent.with_alpha(0.45), 4);
                paint_fill(c, wings, rgb(kInk), rgb(kInk), 0, 56);
                paint_fill(
                    c, [&](double x, double y) { return wings(x, y) + 1.2; }, rgb(kPanelLight), rgb(kPanel),
                    cy - 11, cy + 11);
                // A stripe of the menu's colour along each wing, fading outwards.
                c.paint([&](const Sample& s) {
                    // A band 6 pixels high along the middle, kept 3.5 pixels inside the wing so
                    // that it follows the pointed end.
                    const double d = std::max(wings(s.x, s.y) + 3.5, std::fabs(s.y - cy) - 3.0);
                    // Full beside the badge, 30 pixels from the centre, and zero at 150, just
                    // before the tip at 154. At 90 pixels fade is 0.5 and the alpha 0.425.
                    const double fade = dm::clamp01(1 - (std::fabs(s.x - cx) - 30) / 120);
                    return accent.with_alpha(0.85 * fade * c.aa(d));
                });
                paint_rim(
                    c, [&](double x, double y) { return wings(x, y) + 1.2; },
                    lighten(accent, 0.3).with_alpha(0.8), 1.0);
                // The badge comes after the wings, so its glow and dark edge lie over their inner
                // ends.
                paint_glow(c, badge, accent.with_alpha(0.7), 5);
                paint_fill(c, badge, rgb(kInk), rgb(kInk), 0, 56);
                paint_fill(
                    c, [&](double x, double y) { return badge(x, y) + 1.5; }, lighten(accent, 0.15),
                    darken(accent, 0.55), cy - 25, cy + 25);
                paint_bevel(
                    c, [&](double x, double y) { return badge(x, y) + 1.5; }, 3, 0.5, 0.45);
                paint_gloss(
                    c, [&](double x, double y) { return badge(x, y) + 3; }, cy - 25, cy, 0.3);
                paint_rim(
                    c, [&](double x, double y) { return badge(x, y) + 1.5; }, lighten(accent, 0.6), 1.0);
                paint_symbol(
                    c, [&](double x, double y) { return emblem(f, x, y, cx, cy); }, rgb(0xffffff),
                    lighten(accent, 0.5), 1.3);
            }};
}

// --- dividers and icons
// --------------------------------------------------------------------------------------

// A glowing line that fades out towards both ends; `vertical` or horizontal, centred on the origin.
SpriteDef divider(std::string name, int width, int height, bool vertical) {
    return {std::move(name), width, height, 1, width / 2.0, height / 2.0, 2, [vertical](Canvas& c, int) {
                const double w = c.width();
                const double h = c.height();
                c.paint([&](const Sample& s) {
                    // `across` is the distance in pixels from the line's middle, while `along`
                    // runs from 0 to 1 over its length, so the same fade suits any length.
                    const double across = vertical ? std::fabs(s.x - w / 2) : std::fabs(s.y - h / 2);
                    const double along = vertical ? s.y / h : s.x / w;
                    // One step rises over the first quarter and the other, with its limits
                    // reversed, falls over the last, so the product is 1 along the middle half and
                    // 0 at both ends.
                    const double fade = dm::smoothstep(0, 0.25, along) * dm::smoothstep(1, 0.75, along);
                    // The halo reaches zero exactly at the image's long sides and so is not cut
                    // off: with a width of 12, a sample 3 pixels from the line gets half of the
                    // 0.5.
                    Rgba col = rgb(kCyan, 0.5 * fade * dm::clamp01(1 - across / (vertical ? w : h) * 2));
                    col = over(rgb(kCyanGlow, fade * c.aa(across - 1.0)), col);
                    return col;
                });
            }};
}

// The "or" between two upgrade cards: a vertical divider broken by a badge.
SpriteDef divider_or() {
    return {"spr_divider_or", 48, 320, 1, 24, 160, 3, [](Canvas& c, int) {
                const double cx = 24;
                const double cy = 160;
                c.paint([&](const Sample& s) {
                    const double across = std::fabs(s.x - cx);
                    const double along = std::fabs(s.y - cy);
                    // The line stops 24 pixels from the middle. The badge has radius 19, so 5
                    // pixels stay free round it, and its glow fills them.
                    if (along < 24) return Rgba{};
                    // Full up to 110 pixels from the middle and zero at 160, the ends of the
                    // image; at 135 it is one half.
                    const double fade = dm::smoothstep(160, 110, along);
                    return over(rgb(kCyanGlow, fade * c.aa(across - 1.0)),
                                rgb(kCyan, 0.45 * fade * dm::clamp01(1 - across / 6)));
                });
                const Sdf badge = [&](double x, double y) { return sd_circle(x, y, cx, cy, 19); };
                paint_glow(c, badge, rgb(kCyan, 0.7), 5);
                paint_fill(c, badge, rgb(kInk), rgb(kInk), 0, 320);
                paint_fill(
                    c, [&](double x, double y) { return badge(x, y) + 1.5; }, rgb(kPanelLight),
                    rgb(kSpaceNavy), cy - 19, cy + 19);
                paint_rim(
                    c, [&](double x, double y) { return badge(x, y) + 1.5; }, rgb(kCyan), 1.6);
                Lettering word("OR", {13, 2.0, 0, 2.4});
                word.centre_on(cx, cy);
                paint_caption(
                    c, [&](double x, double y) { return word.sdf(x, y); }, rgb(0xffffff), rgb(kCyanGlow),
                    cy - 7, cy + 7, 0, 0);
            }};
}

// Icon of the "SEE ALL" button: a small upgrade tree. Origin at the middle of its left side.
SpriteDef tree_icon() {
    return {"spr_tree_icon", 40, 40, 2, 0, 20, 3, [](Canvas& c, int f) {
                const Sdf tree = [&](double x, double y) {
                    // A root, a bar across and three leaves hanging from it.
                    double d =
                        std::min({sd_segment(x, y, {20, 12}, {20, 20}), sd_segment(x, y, {8, 20}, {32, 20}),
                                  sd_segment(x, y, {8, 20}, {8, 27}), sd_segment(x, y, {20, 20}, {20, 27}),
                                  sd_segment(x, y, {32, 20}, {32, 27})}) -
                        1.3;
                    // The 1.3 above thickens the lines only. The root's box and the leaves are
                    // joined afterwards, so they keep exactly the sizes given here.
                    d = std::min(d, sd_round_rect(x, y, 14, 4, 26, 13, 2.5));
                    // The leaves sit at the same x as the three hanging lines, and each reaches up
                    // to 26.5, just over the line's end at 27, so line and leaf join.
                    for (double nx : {8.0, 20.0, 32.0})
                        d = std::min(d, sd_circle(x, y, nx, 30.5, 4));
                    return d;
                };
                paint_symbol(c, tree, f == 1 ? rgb(0xdff8ff) : rgb(0xffffff),
                             rgb(kCyanGlow, f == 1 ? 0.9 : 0.6));
            }};
}

} // namespace

std::vector<SpriteDef> interface_sprites() {
    // Collects the definitions only. Each one holds a function that paints its frames, and none of
    // them is run here.
    std::vector<SpriteDef> out = {button_window(), large_button_window(), link_window()};
    // The windows are moved out of a temporary list, which the loop keeps alive until it ends, so
    // their names and paint functions need not be copied.
    for (auto& w : windows())
        out.push_back(std::move(w));
    out.push_back(menu_bg(true));
    out.push_back(menu_bg(false));
    out.push_back(menu_nameplate());
    out.push_back(menu_close());
    out.push_back(dialog_close());
    out.push_back(dialog_picture());
    out.push_back(back_button());
    out.push_back(details_button());
    out.push_back(tree_icon());
    out.push_back(divider_or());
    // The flag has to agree with the size given, as it decides which side is the length. With the
    // wrong one the line would run across the short side and fade within a few pixels.
    out.push_back(divider("spr_divider_vertical", 12, 400, true));
    out.push_back(divider("spr_divider_horizontal", 400, 12, false));
    return out;
}

} // namespace assetgen
