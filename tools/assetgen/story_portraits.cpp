// The story panel's speakers: eight portraits beside the tutorial's lines (the first speaker, the ace
// pilot, is the title's `spr_ace_pilot_normal`). They share the ace pilot's framed screen: a
// cyan-rimmed monitor with a deep blue inside, a light behind the speaker and a few stars; each speaker
// tints the light with its own colour.
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/shapes.h"
#include "assetgen/style.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

namespace {

using namespace palette;

// The side of each portrait. Most of the drawing below uses fixed coordinates with the middle at
// 64, so a new size would call for moving the shapes too.
constexpr int kPortrait = 128;

// Keeps only what lies in both shapes: distances are negative inside, so the larger one is
// negative only where both are. The closure takes over both shapes by move, so the result stays
// valid after the arguments are gone.
Sdf clipped(Sdf shape, Sdf inside) {
    return [shape = std::move(shape), inside = std::move(inside)](double x, double y) {
        return std::max(shape(x, y), inside(x, y));
    };
}

// The monitor every portrait sits in; returns its inside, which clips the speaker.
Sdf portrait_frame(Canvas& c, std::uint32_t light) {
    // The painters call this before drawing their speaker, because it fills the monitor and would
    // cover anything already there. The shape it returns holds copies of w and h and so outlives
    // the call.
    const double w = c.width();
    const double h = c.height();
    // sd_round_rect takes the edges, unlike sd_round_box, which takes a centre and half sizes. The
    // frame starts 2 pixels in and the inside 5 pixels in, leaving an ink border 3 pixels wide.
    const Sdf frame = [w, h](double x, double y) { return sd_round_rect(x, y, 2, 2, w - 2, h - 2, 10); };
    const Sdf inside = [w, h](double x, double y) { return sd_round_rect(x, y, 5, 5, w - 5, h - 5, 7); };
    paint_glow(c, frame, rgb(kCyan, 0.5), 2);
    paint_fill(c, frame, rgb(kInk), rgb(kInk), 0, h);
    paint_fill(c, inside, rgb(0x0b1838), rgb(0x050a1a), 5, h - 5);
    c.paint([&](const Sample& s) {
        const double cov = c.aa(inside(s.x, s.y));
        // The light is strongest at (64, 56) and fades evenly to nothing 60 pixels away: alpha is
        // 0.5 at the centre and 0.25 at 30 pixels. Multiplying by the coverage keeps it off the
        // border.
        const double r = std::sqrt((s.x - 64) * (s.x - 64) + (s.y - 56) * (s.y - 56));
        return rgb(light).with_alpha(0.5 * dm::clamp01(1 - r / 60) * cov);
    });
    // Each star is x, y and radius. They stand near the sides, where a speaker in the middle
    // leaves them visible.
    for (const auto& st : {std::array<double, 3>{18, 20, 1.1}, std::array<double, 3>{106, 18, 1.3},
                           std::array<double, 3>{112, 50, 0.9}, std::array<double, 3>{15, 62, 0.8}}) {
        c.paint([&](const Sample& s) {
            return rgb(kIce).with_alpha(
                0.7 * c.aa(std::max(sd_circle(s.x, s.y, st[0], st[1], st[2]), inside(s.x, s.y))));
        });
    }
    return inside;
}

// Scan lines over the monitor, the look of a transmitted picture.
void scan_lines(Canvas& c, const Sdf& inside, double strength) {
    c.paint([&](const Sample& s) {
        const double cov = c.aa(inside(s.x, s.y));
        const double band = std::fmod(s.y, 4.0) < 1.3 ? 1.0 : 0.0;
        return rgb(kInk).with_alpha(strength * band * cov);
    });
}

// A person's shoulders, neck and face in a suit colour; the face's centre is (64, 64).
void paint_person(Canvas& c, const Sdf& inside, std::uint32_t suit, std::uint32_t skin, std::uint32_t shade) {
    // The shoulders are the top of a large ellipse centred at y 142, below the 128-pixel canvas.
    // Its crown reaches y 96, and clipping to the monitor keeps the rest off the border.
    const Sdf body = clipped([](double x, double y) { return sd_ellipse(x, y, 64, 142, 56, 46); }, inside);
    paint_fill(c, body, rgb(suit), darken(rgb(suit), 0.55), 96, 128);
    paint_bevel(c, body, 3, 0.35, 0.3);
    // The neck spans y 76 to 104, overlapping the shoulders from y 96 and the chin down to y 89.
    // It is painted between the two, so it covers the collar and the face covers its top.
    const Sdf neck = [](double x, double y) { return sd_round_rect(x, y, 54, 76, 74, 104, 6); };
    paint_fill(c, neck, darken(rgb(skin), 0.15), darken(rgb(skin), 0.3), 76, 104);
    const Sdf face = [](double x, double y) { return sd_ellipse(x, y, 64, 64, 21, 25); };
    // Subtracting 1.2 grows the face by that much. Painted in ink under the real face, it leaves a
    // thin outline that parts the chin from the neck.
    c.paint([&](const Sample& s) { return rgb(kInk).with_alpha(c.aa(face(s.x, s.y) - 1.2)); });
    paint_fill(c, face, rgb(skin), rgb(shade), 40, 90);
    // Eyes, brows and a mouth.
    for (double ex : {55.0, 73.0}) {
        const Sdf eye = [ex](double x, double y) { return sd_ellipse(x, y, ex, 64, 3.2, 2.4); };
        paint_fill(c, eye, rgb(0x1a2233), rgb(0x0a0f18), 61, 67);
        // Both brows rise one pixel to the right instead of mirroring each other, and the mouth
        // tilts the same way by half a pixel.
        const Sdf brow = [ex](double x, double y) {
            return sd_segment(x, y, {ex - 5, 58}, {ex + 5, 57}) - 1.2;
        };
        paint_fill(c, brow, rgb(0x3a2418), rgb(0x2a180e), 55, 60);
    }
    const Sdf mouth = [](double x, double y) { return sd_segment(x, y, {58, 77}, {70, 76.5}) - 1.0; };
    paint_fill(c, mouth, rgb(0x8a3a2e), rgb(0x6a2a20), 75, 79);
}

// The drone: a round chassis with one wide eye and an antenna.
void paint_drone_face(Canvas& c) {
    const Sdf inside = portrait_frame(c, kCyan);
    // The rod ends at the chassis's top edge, y 28, and the chassis is painted later over its
    // foot. The lamp at y 13 likewise hides its upper end.
    const Sdf antenna = [](double x, double y) { return sd_segment(x, y, {64, 28}, {64, 14}) - 1.6; };
    paint_fill(c, antenna, rgb(kSteel), darken(rgb(kSteel), 0.4), 12, 30);
    const Sdf tip = [](double x, double y) { return sd_circle(x, y, 64, 13, 4); };
    paint_glow(c, tip, rgb(kRed, 0.8), 5);
    paint_fill(c, tip, rgb(0xffb0b8), rgb(kRed), 9, 17);
    // One wide bar serves as both arms: the round chassis covers its middle, leaving a stub on
    // each side.
    const Sdf arms =
        clipped([](double x, double y) { return sd_round_box(x, y, 64, 110, 54, 12, 8); }, inside);
    paint_fill(c, arms, rgb(0x5a6f94), rgb(0x2a3754), 98, 122);
    paint_bevel(c, arms, 2, 0.4, 0.4);
    const Sdf body = [](double x, double y) { return sd_circle(x, y, 64, 66, 38); };
    // An ink disc 1.5 pixels larger than the chassis, laid down first so that only its edge shows
    // as an outline.
    c.paint([&](const Sample& s) { return rgb(kInk).with_alpha(c.aa(body(s.x, s.y) - 1.5)); });
    paint_fill(c, body, rgb(0xdfe8f6), rgb(0x6a7fa4), 28, 104);
    paint_bevel(c, body, 4, 0.55, 0.5);
    // The visor's box is 40 to each side, wider than the chassis radius of 38. Taking the larger
    // distance trims its ends to the curve of the body.
    const Sdf band = [body](double x, double y) {
        return std::max(sd_round_box(x, y, 64, 66, 40, 13, 4), body(x, y));
    };
    paint_fill(c, band, rgb(0x1b2740), rgb(0x0b1224), 53, 79);
    const Sdf eye = [](double x, double y) { return sd_ellipse(x, y, 64, 66, 15, 8); };
    paint_glow(c, eye, rgb(kCyan, 0.9), 7);
    paint_fill(c, eye, rgb(kIce), rgb(kCyan), 58, 74);
    // The pupil is 2 pixels right of the eye's centre, which turns the drone's gaze to that side.
    const Sdf pupil = [](double x, double y) { return sd_circle(x, y, 66, 66, 4); };
    paint_fill(c, pupil, rgb(0x0a3a5a), rgb(0x05203a), 62, 70);
    // The highlight comes after the eye and visor, so it passes over them where they reach above y
    // 56.
    paint_gloss(c, body, 28, 56, 0.35);
}

// The tactical officer's radar scope: rings, a sweep and three red contacts, the largest closing in.
void paint_tactical(Canvas& c) {
    const Sdf inside = portrait_frame(c, kGreen);
    const Sdf scope = [](double x, double y) { return sd_circle(x, y, 64, 64, 50); };
    paint_glow(c, scope, rgb(kGreen, 0.5), 4);
    paint_fill(c, scope, rgb(0x0a3020), rgb(0x04140c), 14, 114);
    // The rings are evenly spaced inside the scope's radius of 50. Their two gradient colours are
    // equal, so the fill is flat and the 0 to 128 range has no effect.
    for (double r : {16.0, 32.0, 48.0}) {
        const Sdf ring = [r](double x, double y) { return std::abs(sd_circle(x, y, 64, 64, r)) - 0.6; };
        paint_fill(c, ring, rgb(kGreen, 0.55), rgb(kGreen, 0.55), 0, 128);
    }
    const Sdf cross = [](double x, double y) {
        // The two lines are joined first and then thickened together, by 0.5 on each side.
        return std::min(sd_segment(x, y, {14, 64}, {114, 64}), sd_segment(x, y, {64, 14}, {64, 114})) - 0.5;
    };
    paint_fill(c, cross, rgb(kGreen, 0.4), rgb(kGreen, 0.4), 0, 128);
    // The sweep: a fan that fades behind its leading edge.
    c.paint([&](const Sample& s) {
        const double cov = c.aa(scope(s.x, s.y));
        // Samples outside the scope leave early and skip the angle work.
        if (cov <= 0) return Rgba{};
        // y grows downwards, so angles increase clockwise on the screen. The leading edge at -0.7
        // points to the upper right, and the fan trails back through the top.
        const double a = dm::atan2(s.y - 64, s.x - 64);
        const double lead = -0.7;
        double behind = lead - a;
        // Wraps the lag into one full turn. A sample at angle 0 is -0.7 behind, which becomes
        // about 5.58 and so is dark; without the wrap, everything ahead of the edge would be lit
        // at full strength.
        while (behind < 0)
            behind += dm::kTwoPi;
        // The glow dies out 1.4 radians behind the edge. At angle -1.4 the lag is 0.7, which
        // halves the alpha from 0.55 to 0.275.
        return rgb(0x7dffb0).with_alpha(0.55 * dm::clamp01(1 - behind / 1.4) * cov);
    });
    // Each contact is x, y and radius, and its glow widens with the radius. The large one lies at
    // an angle of about -0.79, just behind the sweep's edge, where the fan is near its brightest.
    for (const auto& blip : {std::array<double, 3>{88, 40, 7}, std::array<double, 3>{40, 82, 3},
                             std::array<double, 3>{76, 92, 2.5}}) {
        const Sdf dot = [blip](double x, double y) { return sd_circle(x, y, blip[0], blip[1], blip[2]); };
        paint_glow(c, dot, rgb(kRed, 0.9), blip[2] + 3);
        paint_fill(c, dot, rgb(0xffd0d4), rgb(kRed), blip[1] - blip[2], blip[1] + blip[2]);
    }
    // The rim follows the contents to cover the ends of the cross, which reach the edge of the
    // scope.
    paint_rim(c, scope, rgb(0x7dffb0), 1.5);
    scan_lines(c, inside, 0.15);
}

// An open comms channel: a voice's waveform over a grid, with the signal's rings at the corner.
void paint_comms(Canvas& c) {
    const Sdf inside = portrait_frame(c, kOrange);
    for (int k = 0; k < 7; ++k) {
        // Seven upright lines, from x 14 to about x 114.
        const double gx = 14 + k * 16.7;
        const Sdf line = [gx](double x, double y) { return sd_segment(x, y, {gx, 10}, {gx, 118}) - 0.4; };
        paint_fill(c, line, rgb(kOrange, 0.18), rgb(kOrange, 0.18), 0, 128);
    }
    std::vector<Point> wave;
    // The end is included, which gives 49 points and 48 segments, so that t reaches 1 and the
    // trace ends at x 116.
    for (int i = 0; i <= 48; ++i) {
        const double t = i / 48.0;
        // This envelope is zero at both ends and 1 in the middle, so the voice swells out of a
        // flat line and sinks back into it. The two sines add up to at most 34 pixels either way
        // from y 68.
        const double env = dm::sin(t * dm::kPi);
        const double v = env * (22 * dm::sin(t * 31) + 12 * dm::sin(t * 83 + 1));
        wave.push_back({12 + t * 104, 68 + v});
    }
    // The distance to the curve is the smallest distance to any of its segments. The closure keeps
    // its own copy of the points, and each sample walks all of them, so more points make the
    // painting slower.
    const Sdf trace = [wave](double x, double y) {
        double d = 1e9;
        for (std::size_t i = 1; i < wave.size(); ++i)
            d = std::min(d, sd_segment(x, y, wave[i - 1], wave[i]));
        return d - 1.6;
    };
    paint_glow(c, trace, rgb(kOrange, 0.9), 6);
    paint_fill(c, trace, rgb(0xfff0c8), rgb(kGold), 40, 100);
    for (double r : {8.0, 14.0, 20.0}) {
        const Sdf ring = [r](double x, double y) {
            // The second term cuts the circle along a diagonal and keeps the part where x - 100 is
            // at least y - 28. A point to the right, (114, 28), gives -14 and stays; one to the
            // left, (86, 28), gives 14 and goes. Only arcs facing the upper right corner remain.
            return std::max(std::abs(sd_circle(x, y, 100, 28, r)) - 1.2, -(x - 100) - (y - 28) * -1);
        };
        paint_fill(c, ring, rgb(kGold, 0.8), rgb(kOrange, 0.8), 8, 48);
    }
    const Sdf mast = [](double x, double y) { return sd_circle(x, y, 100, 28, 3); };
    paint_fill(c, mast, rgb(kIce), rgb(kGold), 25, 31);
    scan_lines(c, inside, 0.22);
}

// The ship's alarm: a red warning sign over flashing hazard stripes.
void paint_alarm(Canvas& c) {
    const Sdf inside = portrait_frame(c, kRed);
    c.paint([&](const Sample& s) {
        const double cov = c.aa(inside(s.x, s.y));
        // Slanted stripes, 14 pixels of each colour measured along x. Adding 400 only shifts the
        // pattern and keeps the argument of fmod positive.
        const bool stripe = std::fmod(s.x + s.y + 400, 28) < 14;
        // Keeps the stripes to the top and bottom: nothing within 40 pixels of the middle line,
        // full strength from 46 on, so they begin above y 24 and below y 104.
        const double edge = dm::clamp01((std::abs(s.y - 64) - 40) / 6);
        return (stripe ? rgb(kGold) : rgb(kInk)).with_alpha(0.85 * edge * cov);
    });
    // Subtracting 4 grows the triangle and rounds its corners, which stretches it from 24 to 96
    // out to 20 to 100, the range of its gradient.
    const Sdf sign = [](double x, double y) { return sd_polygon(x, y, {{64, 24}, {104, 96}, {24, 96}}) - 4; };
    paint_glow(c, sign, rgb(kRed, 0.9), 8);
    paint_fill(c, sign, rgb(0xff8a8a), rgb(0xb01028), 20, 100);
    paint_rim(c, sign, rgb(0xffe0e0), 2);
    const Sdf mark = [](double x, double y) {
        // Bar and dot form one shape. The bar ends at y 76 and the dot begins at y 80, which
        // leaves the gap of an exclamation mark.
        return std::min(sd_round_box(x, y, 64, 60, 4.5, 16, 2), sd_circle(x, y, 64, 85, 5));
    };
    paint_fill(c, mark, rgb(0xffffff), rgb(kIce), 44, 90);
    scan_lines(c, inside, 0.12);
}

// The planetary scanner: the jungle world under a scanning grid, a fuel deposit lit on its face.
void paint_scanner(Canvas& c) {
    const Sdf inside = portrait_frame(c, kGreen);
    const Sdf planet = [](double x, double y) { return sd_circle(x, y, 60, 68, 42); };
    paint_glow(c, planet, rgb(kGreen, 0.5), 6);
    paint_fill(c, planet, rgb(0x4fd07a), rgb(0x0d4a2a), 26, 110);
    c.paint([&](const Sample& s) {
        const double cov = c.aa(planet(s.x, s.y));
        // Crossed waves make the patches of land, and the inner sine bends their coasts. Only
        // positive values show, and multiplying by 3 brings them to full strength from a third
        // upwards, which firms up the edges.
        const double land = dm::sin(s.x * 0.21 + dm::sin(s.y * 0.13) * 2) * dm::cos(s.y * 0.17 + s.x * 0.05);
        return rgb(0x1f7a3c).with_alpha(0.6 * dm::clamp01(land * 3) * cov);
    });
    // The night side.
    c.paint([&](const Sample& s) {
        const double cov = c.aa(planet(s.x, s.y));
        // The shadow deepens to the right along a slanted border. At y 68 it begins at x 70.4 and
        // has reached about 0.47 at the planet's right edge, x 102. It darkens the land as well,
        // while the grid and the deposit are painted later and stay bright.
        return rgb(kInk).with_alpha(0.6 * dm::clamp01((s.x - s.y * 0.3 - 50) / 40) * cov);
    });
    for (int k = -2; k <= 2; ++k) {
        const double ly = 68 + k * 16;
        // The lines run across the picture at y 36, 52, 68, 84 and 100, and the planet's outline
        // cuts each to length.
        const Sdf lat = [planet, ly](double x, double y) {
            return std::max(sd_segment(x, y, {10, ly}, {118, ly}) - 0.5, planet(x, y));
        };
        paint_fill(c, lat, rgb(0xb0ffd0, 0.6), rgb(0xb0ffd0, 0.6), 0, 128);
    }
    const Sdf deposit = [](double x, double y) { return sd_sparkle(x, y, 48, 58, 10, 0.3); };
    paint_glow(c, deposit, rgb(kGreen, 1), 6);
    paint_fill(c, deposit, rgb(0xffffff), rgb(0xb0ffd0), 48, 68);
    // Unlike the grid this beam is not cut to the planet: it crosses nearly the whole monitor at y
    // 34.
    const Sdf sweep = [](double x, double y) { return sd_segment(x, y, {8, 34}, {120, 34}) - 1.2; };
    paint_glow(c, sweep, rgb(kCyan, 0.8), 5);
    paint_fill(c, sweep, rgb(kIce), rgb(kCyan), 32, 36);
    scan_lines(c, inside, 0.15);
}

// The distress beacon: a red lamp on a broken mast, calling in rings through the static.
void paint_beacon(Canvas& c) {
    const Sdf inside = portrait_frame(c, kRed);
    c.paint([&](const Sample& s) {
        const double cov = c.aa(inside(s.x, s.y));
        // Noise computed from the position alone, so the same sample gets the same grain on every
        // run. The sine may be negative and fmod keeps the sign, hence the absolute value below.
        const double grain = std::fmod(dm::sin(s.x * 12.9898 + s.y * 78.233) * 43758.5453, 1.0);
        return rgb(kSteel).with_alpha(0.12 * std::abs(grain) * cov);
    });
    for (double r : {22.0, 36.0, 50.0}) {
        const Sdf ring = [r](double x, double y) { return std::abs(sd_circle(x, y, 64, 52, r)) - 1.4; };
        // The rings weaken as they spread, with alpha 0.625, 0.45 and 0.275. The formula reaches
        // zero at radius 72, so a wider ring would need another slope.
        paint_fill(c, ring, rgb(kRed, 0.9 - r / 80), rgb(kRed, 0.9 - r / 80), 0, 128);
    }
    // The mast widens from 12 pixels at the top to 28 at the foot, where the monitor's edge cuts
    // it. The lamp is painted afterwards and hides its top.
    const Sdf mast = clipped(
        [](double x, double y) {
            return sd_polygon(x, y, {{58, 60}, {70, 60}, {78, 124}, {50, 124}});
        },
        inside);
    paint_fill(c, mast, rgb(0x7a8aa8), rgb(0x2a3448), 60, 124);
    paint_bevel(c, mast, 2, 0.4, 0.4);
    const Sdf lamp = [](double x, double y) { return sd_circle(x, y, 64, 52, 12); };
    paint_glow(c, lamp, rgb(kRed, 1), 12);
    paint_fill(c, lamp, rgb(0xffe4e4), rgb(kRed), 40, 64);
    paint_gloss(c, lamp, 40, 50, 0.5);
    scan_lines(c, inside, 0.25);
}

// The engineer: an orange hard hat with goggles pushed up, a smudge on the cheek.
void paint_engineer(Canvas& c) {
    const Sdf inside = portrait_frame(c, kOrange);
    // The person goes first, since the hat, goggles and smudge are laid over the finished head.
    paint_person(c, inside, 0xd0702a, 0xe8b48a, 0xb87a52);
    const Sdf hat = [](double x, double y) {
        // The term y - 50 cuts the ellipse to its upper half for the dome, and the flat box adds
        // the brim. The brim ends at y 53.5, so the brows near y 58 stay in view.
        return std::min(std::max(sd_ellipse(x, y, 64, 50, 27, 24), y - 50),
                        sd_round_box(x, y, 64, 50, 34, 3.5, 3));
    };
    c.paint([&](const Sample& s) { return rgb(kInk).with_alpha(c.aa(hat(s.x, s.y) - 1.4)); });
    paint_fill(c, hat, rgb(0xffd24a), rgb(0xe08a10), 24, 54);
    paint_bevel(c, hat, 2.5, 0.5, 0.4);
    const Sdf goggles = [](double x, double y) {
        return std::min(sd_circle(x, y, 54, 44, 7), sd_circle(x, y, 74, 44, 7));
    };
    paint_fill(c, goggles, rgb(0x7ae8ff), rgb(0x1a6a9a), 36, 52);
    paint_rim(c, goggles, rgb(0x3a3a44), 2.2);
    const Sdf smudge = [](double x, double y) { return sd_ellipse(x, y, 76, 74, 5, 2.5); };
    // Half transparent, so the shading of the cheek shows through.
    paint_fill(c, smudge, rgb(0x5a4030, 0.5), rgb(0x5a4030, 0.5), 70, 78);
    const Sdf wrench = clipped(
        [](double x, double y) {
            // A thick segment for the handle joined to an open ring for the head. The handle's
            // rounded foot passes the monitor's lower edge, so the whole tool is clipped.
            return std::min(sd_segment(x, y, {92, 124}, {106, 96}) - 3,
                            std::abs(sd_circle(x, y, 107, 92, 6)) - 2.5);
        },
        inside);
    paint_fill(c, wrench, rgb(0xe4ecf8), rgb(kSteel), 86, 124);
}

// The navigator: a headset with a microphone, a violet uniform and a star chart behind.
void paint_navigator(Canvas& c) {
    const Sdf inside = portrait_frame(c, kPurple);
    const std::vector<Point> chart = {{16, 24}, {34, 38}, {22, 60}, {106, 22}, {96, 44}, {114, 64}};
    for (std::size_t i = 1; i < chart.size(); ++i) {
        // The points form two separate groups of three. Skipping the link from point 2 to point 3
        // prevents a line right across the picture from one group to the other.
        if (i == 3) continue;
        const Point a = chart[i - 1], b = chart[i];
        const Sdf link = [a, b](double x, double y) { return sd_segment(x, y, a, b) - 0.5; };
        paint_fill(c, link, rgb(kPurple, 0.6), rgb(kPurple, 0.6), 0, 128);
    }
    // Stars follow the links so that they cover the joints; the person comes after both and stands
    // in front of the chart.
    for (const Point& p : chart) {
        const Sdf star = [p](double x, double y) { return sd_sparkle(x, y, p.x, p.y, 4, 0.3); };
        paint_fill(c, star, rgb(kIce), rgb(0xd8c0ff), p.y - 4, p.y + 4);
    }
    paint_person(c, inside, 0x6a3fb8, 0xd8a27a, 0xa8704c);
    // The cut at y 54 leaves a cap of hair that stops just above the brows.
    const Sdf hair = [](double x, double y) { return std::max(sd_ellipse(x, y, 64, 50, 24, 18), y - 54); };
    paint_fill(c, hair, rgb(0x2a1a14), rgb(0x140c08), 32, 56);
    const Sdf band = [](double x, double y) { return std::abs(sd_ellipse(x, y, 64, 58, 25, 22)) - 1.6; };
    // Keeps only the part of the oval ring above y 58, which becomes the headset's arch over the
    // hair.
    const Sdf band_top = [band](double x, double y) { return std::max(band(x, y), y - 58); };
    paint_fill(c, band_top, rgb(0x3a3f50), rgb(0x1a1f2a), 34, 58);
    // A single ear cup on the left, placed over the arch's lower end at about x 39. The microphone
    // arm starts within it and runs to just below the mouth.
    const Sdf cup = [](double x, double y) { return sd_round_box(x, y, 41, 64, 5, 9, 3); };
    paint_fill(c, cup, rgb(0x4a5068), rgb(0x22263a), 55, 73);
    const Sdf mic = [](double x, double y) { return sd_segment(x, y, {42, 70}, {56, 82}) - 1.3; };
    paint_fill(c, mic, rgb(0x4a5068), rgb(0x22263a), 70, 84);
    const Sdf mic_tip = [](double x, double y) { return sd_circle(x, y, 57, 82, 2.6); };
    paint_glow(c, mic_tip, rgb(kPurple, 0.8), 3);
    paint_fill(c, mic_tip, rgb(0xd8c0ff), rgb(kPurple), 79, 85);
}

} // namespace

std::vector<SpriteDef> story_portraits() {
    std::vector<SpriteDef> out;
    // Pairs each sprite name with its painter. The size is written out, so it must match the rows:
    // with too few, the remaining entries would hold null pointers and the loop would still use
    // them.
    const std::array<std::pair<const char*, void (*)(Canvas&)>, 8> portraits = {{
        {"spr_story_drone", paint_drone_face},
        {"spr_story_tactical", paint_tactical},
        {"spr_story_comms", paint_comms},
        {"spr_story_alarm", paint_alarm},
        {"spr_story_scanner", paint_scanner},
        {"spr_story_beacon", paint_beacon},
        {"spr_story_engineer", paint_engineer},
        {"spr_story_navigator", paint_navigator},
    }};
    for (const auto& portrait : portraits) {
        // The painter is copied into a local for the closure to hold by value. The table is gone
        // once this function returns, while the closures are called later.
        const auto paint = portrait.second;
        out.push_back(
            {portrait.first, kPortrait, kPortrait, 1, 0, 0, 3, [paint](Canvas& c, int) { paint(c); }});
    }
    return out;
}

} // namespace assetgen
