// The tutorial story's other pictures and its sound: the system map's icons, the battle station with
// its charge sparks, the core's and the boss's sparks, and the gamma blast.
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/lettering.h"
#include "assetgen/shapes.h"
#include "assetgen/style.h"
#include "assetgen/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

namespace {

using namespace palette;

// The map's icons are described on a 48-unit grid and drawn at k pixels a unit: the map scales them
// by the view's width and a pulse up to 2.25, so the pictures themselves stay small.
constexpr double kIconScale = 0.6;

// The point is divided by k and the distance multiplied by k, so the result is again a distance in
// pixels and the painters' radii and widths stay in pixels. At k = 0.6, pixel 14.4 reads grid
// position 24, and a grid distance of 5 comes back as 3. The returned function owns its copy of
// the shape, so it can outlive the caller's.
Sdf at_scale(Sdf shape, double k) {
    return [shape = std::move(shape), k](double x, double y) { return shape(x / k, y / k) * k; };
}

// The map's fuel icon: a green high-energy fuel cell with a glowing core, origin at its centre.
void paint_hef(Canvas& c, double k) {
    const Sdf cell = at_scale([](double x, double y) { return sd_chamfer_rect(x, y, 14, 6, 34, 42, 5); }, k);
    paint_glow(c, cell, rgb(kGreen, 0.8), 4 * k);
    // The gradient limits carry k as well, because paint_fill compares them with pixel rows: 6 to
    // 42 units becomes 3.6 to 25.2 pixels.
    paint_fill(c, cell, rgb(0x2a5a40), rgb(0x0a2014), 6 * k, 42 * k);
    paint_rim(c, cell, rgb(kIce), 1.4 * k);
    const Sdf core = at_scale([](double x, double y) { return sd_round_box(x, y, 24, 24, 5, 12, 3); }, k);
    paint_glow(c, core, rgb(kGreen, 1), 5 * k);
    paint_fill(c, core, rgb(0xe0ffe8), rgb(kGreen), 12 * k, 36 * k);
    const Sdf caps = at_scale(
        [](double x, double y) {
            // Taking the smaller distance joins both caps into one shape, so a single gradient
            // spans them: the top cap at 6 lies near the light end and the bottom one at 42 near
            // the steel end.
            return std::min(sd_round_box(x, y, 24, 6, 7, 2.5, 1), sd_round_box(x, y, 24, 42, 7, 2.5, 1));
        },
        k);
    paint_fill(c, caps, rgb(0xe4ecf8), rgb(kSteel), 3 * k, 45 * k);
}

// The map's distress call: a red "SOS" badge.
void paint_sos(Canvas& c, double k) {
    // The badge is centred on 28, 24 in grid units. The caption is centred on the same point, so
    // the two have to move together.
    const Sdf badge = at_scale([](double x, double y) { return sd_round_rect(x, y, 3, 10, 53, 38, 8); }, k);
    paint_glow(c, badge, rgb(kRed, 0.8), 4 * k);
    paint_fill(c, badge, rgb(0xd02038), rgb(0x600818), 10 * k, 38 * k);
    paint_rim(c, badge, rgb(0xffe0e4), 1.6 * k);
    Lettering text("SOS", {14 * k, 2.2, 0, 2.2});
    text.centre_on(28 * k, 24 * k);
    paint_caption(
        c, [&text](double x, double y) { return text.sdf(x, y); }, rgb(0xffffff), rgb(0xffd0d8), 17 * k,
        31 * k, 1.2 * k, 1);
}

// The stranded pilot's fighter, caught in violet crystals.
void paint_distress_fighter(Canvas& c, double k) {
    const Sdf hull = at_scale(
        [](double x, double y) {
            return sd_polygon(
                x, y, {{28, 8}, {36, 26}, {46, 34}, {40, 40}, {28, 36}, {16, 40}, {10, 34}, {20, 26}});
        },
        k);
    paint_glow(c, hull, rgb(kRed, 0.8), 4 * k);
    paint_fill(c, hull, rgb(0xe4ecf8), rgb(0x5a6f94), 8 * k, 40 * k);
    paint_bevel(c, hull, 1.5 * k, 0.4, 0.4);
    const Sdf canopy = at_scale([](double x, double y) { return sd_ellipse(x, y, 28, 22, 3, 6); }, k);
    paint_fill(c, canopy, rgb(0x9af0ff), rgb(0x1a6a9a), 16 * k, 28 * k);
    // The shards are painted after the hull and canopy so that they cover them. All three share
    // the gradient from 18 to 46, so the short one, whose tip is at 32, starts halfway to purple:
    // (32 - 18) / 28 = 0.5.
    const std::array<std::vector<Point>, 3> shards = {{
        {{6, 46}, {12, 24}, {18, 46}},
        {{34, 46}, {42, 18}, {48, 46}},
        {{18, 46}, {24, 32}, {30, 46}},
    }};
    for (const auto& shard : shards) {
        const Sdf piece = at_scale([shard](double x, double y) { return sd_polygon(x, y, shard); }, k);
        paint_glow(c, piece, rgb(kPurple, 0.7), 3 * k);
        paint_fill(c, piece, rgb(0xe8d8ff, 0.9), rgb(kPurple, 0.9), 18 * k, 46 * k);
        paint_rim(c, piece, rgb(0xf4ecff), 1 * k);
    }
}

// The centre 100, the radius 88 and the other coordinates in paint_station are fixed numbers laid
// out for this size, so changing it alone would push the station off centre.
constexpr int kStationSize = 200;

// The battle station: an armoured sphere with an equatorial trench and the gamma cannon's dish below its
// centre, its running lights blinking round the four frames.
void paint_station(Canvas& c, int frame) {
    const Sdf sphere = [](double x, double y) { return sd_circle(x, y, 100, 100, 88); };
    paint_glow(c, sphere, rgb(kRed, 0.35), 6);
    paint_fill(c, sphere, rgb(0xb8c4d8), rgb(0x3a4560), 12, 188);
    // Armour plates between meridians and parallels, the meridians crowding towards the rim.
    c.paint([&](const Sample& s) {
        const double cov = c.aa(sphere(s.x, s.y));
        if (cov <= 0) return Rgba{};
        const double dy = (s.y - 100) / 88;
        // u is the position across the disc's width at this height, -1 at the left rim and 1 at
        // the right. The floor of 0.05 keeps the divisor above zero near the poles, where the
        // width shrinks to nothing.
        const double u = (s.x - 100) / (88 * std::sqrt(std::max(0.05, 1 - dy * dy)));
        const double col = u * 3 + 3;
        // col runs from 0 to 6 across a row, and a line is drawn within 0.04 of each whole number.
        // At the equator a column is 88 / 3, about 29 pixels, which makes the line about 2.3
        // pixels wide.
        const double meridian = std::abs(col - std::floor(col) - 0.5) > 0.46 ? 1.0 : 0.0;
        const double parallel = std::fmod(s.y + 400, 24) < 1.2 ? 1.0 : 0.0;
        const bool shade = std::fmod(std::floor(col) + std::floor(s.y / 24) + 40, 2.0) == 0;
        return rgb(kInk).with_alpha((std::max(meridian, parallel) * 0.35 + (shade ? 0.07 : 0.0)) * cov);
    });
    c.paint([&](const Sample& s) {
        const double cov = c.aa(sphere(s.x, s.y));
        // The shading leaves a lit area round 60, 50 towards the upper left. It is nothing within
        // 60 pixels of that point and reaches its full 0.55 at 140, shortly before the lower right
        // rim.
        const double d = std::sqrt((s.x - 60) * (s.x - 60) + (s.y - 50) * (s.y - 50));
        return rgb(kInk).with_alpha(0.55 * dm::clamp01((d - 60) / 80) * cov);
    });
    // The larger of the two distances keeps only the part of the band that lies on the sphere. The
    // band is 7 pixels high and bends down towards the sides: its middle is at y = 92 in the
    // centre and about 101 at the rim.
    const Sdf trench = [sphere](double x, double y) {
        return std::max(std::abs(y - 92 - (x - 100) * (x - 100) * 0.0012) - 3.5, sphere(x, y));
    };
    paint_fill(c, trench, rgb(0x141c30), rgb(0x0a1020), 86, 100);
    const Sdf dish = [](double x, double y) { return sd_circle(x, y, 100, 130, 24); };
    // Subtracting 2 grows the disc, so a dark edge two pixels wide stays visible round the dish
    // painted over it.
    c.paint([&](const Sample& s) { return rgb(kInk).with_alpha(c.aa(dish(s.x, s.y) - 2)); });
    paint_fill(c, dish, rgb(0x2a3450), rgb(0x6a7894), 106, 154);
    for (double r : {8.0, 15.0}) {
        // The absolute distance less 1 turns a circle into a ring two pixels wide, one pixel to
        // each side of r.
        const Sdf ring = [r](double x, double y) { return std::abs(sd_circle(x, y, 100, 130, r)) - 1; };
        paint_fill(c, ring, rgb(0x8ea4c4, 0.7), rgb(0x8ea4c4, 0.7), 100, 160);
    }
    const Sdf lens = [](double x, double y) { return sd_circle(x, y, 100, 130, 5); };
    paint_glow(c, lens, rgb(kGreen, 0.9), 8);
    paint_fill(c, lens, rgb(0xe0ffe8), rgb(kGreen), 125, 135);
    paint_rim(c, sphere, rgb(0xe4ecf8, 0.6), 1.5);
    for (int k = 0; k < 8; ++k) {
        const double a = k * dm::kTwoPi / 8;
        // The last term is the trench's own curve, so the lights follow its bend. Change 0.0012
        // and 92 in both places.
        const double lx = 100 + 80 * dm::cos(a), ly = 92 + 6 * dm::sin(a) + (lx - 100) * (lx - 100) * 0.0012;
        // Lights 5, 6 and 7 are dropped as lying on the upper, far half of the ellipse, which
        // leaves 0 to 4.
        if (dm::sin(a) < -0.2) continue;
        // The pattern repeats after four frames, the length of the animation. Frame 0 lights 0 and
        // 4, frame 1 lights 3, frame 2 lights 2 and frame 3 lights 1.
        const bool lit = (k + frame) % 4 == 0;
        const Sdf light = [lx, ly](double x, double y) { return sd_circle(x, y, lx, ly, 2.2); };
        if (lit) paint_glow(c, light, rgb(kRed, 1), 5);
        paint_fill(c, light, lit ? rgb(0xffe0e0) : rgb(0x802030), lit ? rgb(kRed) : rgb(0x401018), ly - 2,
                   ly + 2);
    }
}

// A charge spark: a white-hot core in a coloured halo.
void paint_spark(Canvas& c, std::uint32_t colour, double r, int points) {
    const double cx = c.width() / 2.0, cy = c.height() / 2.0;
    // Only the sign of points matters: above zero gives a sparkle, otherwise a plain disc of 0.55
    // r.
    const Sdf core = [cx, cy, r, points](double x, double y) {
        return points > 0 ? sd_sparkle(x, y, cx, cy, r, 0.28) : sd_circle(x, y, cx, cy, r * 0.55);
    };
    paint_glow(c, core, rgb(colour, 1), r * 0.9);
    paint_fill(c, core, rgb(0xffffff), lighten(rgb(colour), 0.4), cy - r, cy + r);
}

// The two tones and the noise filter keep running state, so this depends on mono_effect calling
// the function once per sample in time order. The fixed noise seed makes each run give the same
// samples.
Pcm gamma_blast() {
    Noise noise(0x6a3a);
    double phase = 0, whine = 0, low = 0;
    return mono_effect(1.8, 0.6, [&](double t) {
        // The pitch falls with time, so the phase is summed step by step in cycles; multiplying t
        // by the current frequency would bend the pitch wrongly. It drops from 108 Hz towards 38.
        // The 44100 has to match mono_effect's rate.
        phase += (38 + 70 * dm::exp(-t / 0.3)) / 44100.0;
        whine += (2400 * dm::exp(-t / 0.25) + 120) / 44100.0;
        const double boom = dm::sin(dm::kTwoPi * phase) * env_ad(t, 0.01, 0.7);
        const double zap = dm::sin(dm::kTwoPi * whine) * env_ad(t, 0.002, 0.18) * 0.4;
        // Each step moves low 6% of the way to the new noise value, which smooths the hiss into a
        // rumble; the factor 3 below makes up for the level this loses.
        low += (noise.next() - low) * 0.06;
        const double roar = low * 3.0 * env_ad(t, 0.02, 0.8);
        return boom + zap + roar;
    });
}

} // namespace

std::vector<SpriteDef> story_sprites() {
    std::vector<SpriteDef> out;
    // The painters capture k by value because they are stored in the returned list and run after
    // this function has ended.
    const double k = kIconScale;
    out.push_back(
        {"spr_hef_icon_centered", 29, 29, 1, 14.5, 14.5, 4, [k](Canvas& c, int) { paint_hef(c, k); }});
    out.push_back({"spr_sos", 34, 29, 1, 17, 14.5, 4, [k](Canvas& c, int) { paint_sos(c, k); }});
    out.push_back({"spr_distress_fighter_centered", 34, 31, 1, 17, 15.5, 4,
                   [k](Canvas& c, int) { paint_distress_fighter(c, k); }});
    out.push_back({"spr_battle_station", kStationSize, kStationSize, 4, 100, 100, 2,
                   [](Canvas& c, int f) { paint_station(c, f); }});
    out.push_back({"spr_ds_charge_particle", 24, 24, 1, 12, 12, 3,
                   [](Canvas& c, int) { paint_spark(c, kGreen, 8, 1); }});
    // One colour for each of the six frames; the frame number indexes the array directly, so the
    // two counts must agree.
    const std::array<std::uint32_t, 6> core_colours = {kCyan, kPurple, kMagenta, kCyan, kIce, kPurple};
    out.push_back({"spr_core_charge_particle", 20, 20, 6, 10, 10, 3, [core_colours](Canvas& c, int f) {
                       // The radius cycles through 5, 6 and 7 while odd frames are sparkles and
                       // even ones discs, so the shapes repeat only after six frames. Frame 1 is a
                       // purple sparkle of radius 6.
                       paint_spark(c, core_colours[static_cast<std::size_t>(f)], 5 + f % 3, f % 2);
                   }});
    out.push_back({"spr_boss_charge_particle", 24, 24, 1, 12, 12, 3,
                   [](Canvas& c, int) { paint_spark(c, kMagenta, 8, 1); }});
    return out;
}

std::vector<SoundDef> story_sound_defs() {
    return {{"snd_gamma_blast", SoundKind::Effect, gamma_blast, 0}};
}

} // namespace assetgen
