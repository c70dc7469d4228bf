/*
 * Turns signed distances, negative inside a shape, into layers of colour on a canvas. The basic
 * painters each run one pass that maps a sample's distance to an opacity, with c.aa smoothing the
 * edges. The window, button and caption painters stack such passes from back to front, so the
 * order of their calls decides what covers what. Shapes are combined by arithmetic on distances:
 * adding a number shrinks a shape, max intersects and min joins.
 */
#include "assetgen/style.h"

#include "assetgen/dmath.h"
#include "assetgen/shapes.h"

#include <cmath>

namespace assetgen {

Rgba button_style_colour(int style) {
    switch (style) {
    case 1:
        return rgb(0x22c46a); // green
    case 2:
        return rgb(0xf59a1c); // gold
    case 3:
        return rgb(0xe0303f); // red
    case 4:
        return rgb(0x8a4ff0); // purple
    case 5:
        return rgb(0x5f7596); // steel
    // Style 0 and any number outside 1 to 5 end here.
    default:
        return rgb(0x1ca6e6); // cyan
    }
}

void paint_glow(Canvas& c, const Sdf& sdf, const Rgba& colour, double radius) {
    c.paint([&](const Sample& s) {
        const double d = sdf(s.x, s.y);
        // The inside is left unpainted, so a shape needs its own fill on top of the glow.
        if (d <= 0) return Rgba{};
        const double t = 1 - d / radius;
        if (t <= 0) return Rgba{};
        // The square makes the light drop quickly near the edge and fade gently: with a radius of
        // 4, a sample 1 away gets 0.75 * 0.75, about 0.56.
        return colour.with_alpha(t * t);
    });
}

void paint_fill(Canvas& c, const Sdf& sdf, const Rgba& top, const Rgba& bottom, double y0, double y1) {
    c.paint([&](const Sample& s) {
        const double cov = c.aa(sdf(s.x, s.y));
        if (cov <= 0) return Rgba{};
        // y0 and y1 must differ, or this divides by zero. Rows beyond them keep the end colours.
        const double t = dm::clamp01((s.y - y0) / (y1 - y0));
        return mix(top, bottom, t).with_alpha(cov);
    });
}

void paint_rim(Canvas& c, const Sdf& sdf, const Rgba& colour, double width, double inset) {
    c.paint([&](const Sample& s) {
        const double d = sdf(s.x, s.y) + inset;
        // This is the distance to the band itself. With width 2 and no inset, d = -1 gives -1, the
        // middle of the band, while d = 0 and d = -2 both give 0, its two edges.
        const double band = std::fabs(d + width / 2) - width / 2;
        return colour.with_alpha(c.aa(band));
    });
}

void paint_bevel(Canvas& c, const Sdf& sdf, double width, double light, double shade, double inset) {
    // Half a sample in canvas units, the step for measuring the slope of the distance on either
    // side.
    const double e = 0.5 / c.scale();
    c.paint([&](const Sample& s) {
        const double d = sdf(s.x, s.y) + inset;
        // Leaving early spares four more shape evaluations per sample away from the band; the
        // extra 0.5 keeps room for the smoothed edges.
        if (d > 0.5 || d < -width - 0.5) return Rgba{};
        const double gy = sdf(s.x, s.y + e) - sdf(s.x, s.y - e);
        const double gx = sdf(s.x + e, s.y) - sdf(s.x - e, s.y);
        const double len = std::sqrt(gx * gx + gy * gy);
        // The slope can vanish where opposite edges are equally far, and dividing by it would give
        // no direction.
        if (len <= 0) return Rgba{};
        const double ny = gy / len; // -1 on an edge facing up
        // Strongest at the edge and gone at the inner side of the band: at width 3.5, d = -1.75
        // gives 0.5.
        const double depth = 1 - dm::clamp01(-d / width);
        const double cov = c.aa(d) * c.aa(-d - width);
        if (ny < 0) return rgb(0xffffff).with_alpha(light * -ny * depth * cov);
        return rgb(palette::kInk).with_alpha(shade * ny * depth * cov);
    });
}

void paint_gloss(Canvas& c, const Sdf& sdf, double y0, double y1, double strength) {
    c.paint([&](const Sample& s) {
        if (s.y > y1) return Rgba{};
        const double cov = c.aa(sdf(s.x, s.y));
        const double t = dm::clamp01((s.y - y0) / (y1 - y0));
        // Squared, so halfway down only a quarter of the strength is left. Rows above y0 get all
        // of it.
        return rgb(0xffffff).with_alpha(strength * (1 - t) * (1 - t) * cov);
    });
}

void paint_window(Canvas& c, const WindowLook& look) {
    const double w = c.width();
    const double h = c.height();
    const double l = look.inset;
    const double t = look.inset;
    const double r = w - look.inset;
    const double b = h - look.inset;
    const Sdf outer = [&](double x, double y) {
        return look.chamfer > 0 ? sd_chamfer_rect(x, y, l, t, r, b, look.chamfer)
                                : sd_round_rect(x, y, l, t, r, b, look.radius);
    };
    const double hi = look.hollow_inset;
    const Sdf hole = [&](double x, double y) {
        return look.chamfer > 0 ? sd_chamfer_rect(x, y, l + hi, t + hi, r - hi, b - hi, look.chamfer * 0.6)
                                : sd_round_rect(x, y, l + hi, t + hi, r - hi, b - hi, look.radius * 0.6);
    };
    const Sdf body = [&](double x, double y) {
        const double d = outer(x, y);
        // The larger of the distance and the negated hole cuts the hole out of the frame.
        return look.hollow ? std::max(d, -hole(x, y)) : d;
    };

    // Adding the inset keeps some light at the image edge: with both at 2, the edge is 2 of 4
    // pixels out and still gets 0.25.
    if (look.glow.a > 0) paint_glow(c, outer, look.glow, look.glow_radius + look.inset);
    paint_fill(c, body, look.fill_top, look.fill_bottom, t, b);
    if (look.header > 0) {
        c.paint([&](const Sample& s) {
            const double cov = c.aa(body(s.x, s.y));
            const double fade = 1 - dm::smoothstep(t, t + look.header, s.y);
            return lighten(look.rim, 0.3).with_alpha(0.16 * fade * cov);
        });
        paint_rim(
            c,
            [&](double x, double y) { return std::max(outer(x, y), std::fabs(y - t - look.header) - 0.6); },
            look.rim.with_alpha(0.3), 1.2);
    }
    // The dark line takes the first pixel and the rim the next rim_width, so the bevel begins
    // where the rim ends.
    if (look.bevel > 0) paint_bevel(c, outer, look.bevel, 0.22, 0.35, look.rim_width + 1);
    // Dark line outside the rim so the frame reads on bright scenery too.
    paint_rim(c, outer, rgb(palette::kInk, 0.9), 1.0);
    paint_rim(c, outer, look.rim, look.rim_width, 1.0);
    paint_rim(c, outer, lighten(look.rim, 0.6).with_alpha(0.55), 0.8, 1.0);
    if (look.hollow) {
        // With the sign turned round, the frame side counts as inside, so the rim lies on the
        // frame and not in the clear centre.
        paint_rim(
            c, [&](double x, double y) { return -hole(x, y); }, rgb(palette::kInk, 0.8), 1.2);
        paint_rim(
            c, [&](double x, double y) { return -hole(x, y); }, look.rim.with_alpha(0.7), 1.0, 1.2);
    }
    if (look.accent.a > 0 && look.accent_length > 0) {
        // L-shaped brackets hugging each corner, just inside the rim.
        const double a = look.accent_length;
        const double in = look.inset + look.rim_width + 3.0;
        const double th = 2.2;
        const Sdf brackets = [&](double x, double y) {
            // Folding lets one bracket serve all four corners: in a window 100 wide, x = 97 reads
            // as 3.
            const double fx = x < w / 2 ? x : w - x; // fold into the top-left corner
            const double fy = y < h / 2 ? y : h - y;
            const double horiz = sd_round_rect(fx, fy, in, in, in + a, in + th, 1.0);
            const double vert = sd_round_rect(fx, fy, in, in, in + th, in + a, 1.0);
            return std::min(horiz, vert);
        };
        paint_glow(c, brackets, look.accent.with_alpha(0.5), 3.0);
        c.paint([&](const Sample& s) { return look.accent.with_alpha(c.aa(brackets(s.x, s.y))); });
    }
}

void paint_button(Canvas& c, const Rgba& base, bool pressed, double inset, double radius) {
    const double w = c.width();
    const double h = c.height();
    const Sdf shape = [&](double x, double y) {
        return sd_round_rect(x, y, inset, inset, w - inset, h - inset, radius);
    };
    // The face is 1.5 smaller all round, which leaves the ink shape beneath it showing as an
    // outline.
    const Sdf face = [&](double x, double y) { return shape(x, y) + 1.5; };
    if (pressed) {
        paint_glow(c, shape, lighten(base, 0.5).with_alpha(0.9), inset + 0.5);
        paint_fill(c, shape, rgb(palette::kInk), rgb(palette::kInk), 0, h);
        paint_fill(c, face, lighten(base, 0.62), lighten(base, 0.3), inset, h - inset);
        // Pressed in: a shade falls from the top edge.
        c.paint([&](const Sample& s) {
            const double d = face(s.x, s.y);
            if (d > 0) return Rgba{};
            // Full at y = inset and gone 7 pixels lower.
            const double top = dm::clamp01(1 - (s.y - inset) / 7.0);
            return rgb(palette::kInk).with_alpha(0.28 * top * c.aa(d));
        });
        paint_rim(c, face, rgb(0xffffff, 0.75), 1.2);
        paint_gloss(c, face, inset, h * 0.5, 0.18);
    } else {
        paint_glow(c, shape, base.with_alpha(0.5), inset + 0.5);
        paint_fill(c, shape, rgb(palette::kInk), rgb(palette::kInk), 0, h);
        paint_fill(c, face, lighten(base, 0.18), darken(base, 0.42), inset, h - inset);
        paint_bevel(c, face, 3.5, 0.7, 0.45);
        paint_rim(c, face, lighten(base, 0.55).with_alpha(0.9), 1.0);
        paint_gloss(
            c, [&](double x, double y) { return face(x, y) + 1.0; }, inset, h * 0.52, 0.42);
    }
}

void paint_caption(Canvas& c, const Sdf& text, const Rgba& top, const Rgba& bottom, double y0, double y1,
                   double outline, double shadow_offset) {
    // The distances are held in one field that the shadow, outline and letter passes all read.
    const Field field(c, text);
    if (shadow_offset > 0) {
        // The field is read by sample index, so the offset is rounded to whole samples: 1.3 at a
        // scale of 3 becomes 4.
        const int off = static_cast<int>(std::floor(shadow_offset * c.scale() + 0.5));
        c.paint([&](const Sample& s) {
            const double d = field.at(s.ix - off, s.iy - off) - outline;
            return rgb(palette::kInk).with_alpha(0.6 * dm::clamp01(0.5 - d / 1.5));
        });
    }
    c.paint([&](const Sample& s) { return rgb(palette::kInk).with_alpha(c.aa(field.at(s) - outline)); });
    c.paint([&](const Sample& s) {
        const double cov = c.aa(field.at(s));
        if (cov <= 0) return Rgba{};
        return mix(top, bottom, dm::clamp01((s.y - y0) / (y1 - y0))).with_alpha(cov);
    });
}

void paint_button_word(Canvas& c, std::string_view text, const LetterStyle& style, bool pressed) {
    Lettering word(text, style);
    // The gradient limits below are taken from cy too, so the colours sink with the word.
    const double cy = c.height() / 2.0 + (pressed ? 1 : 0);
    word.centre_on(c.width() / 2.0, cy);
    paint_caption(
        c, [&](double x, double y) { return word.sdf(x, y); }, rgb(0xffffff),
        pressed ? rgb(0xc8c8d8) : rgb(palette::kIce), cy - 8, cy + 8, 1.4, pressed ? 0.5 : 1.3);
}

} // namespace assetgen
