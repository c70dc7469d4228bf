// The guns' munitions: the bullet sheet, the beam sheet and the beam guns' charge particles.
//
// The arms table numbers the shot guns and the beam guns apart, each from 0 (its sprite column): shot
// gun n fires frame n of spr_shots; beam gun n fires frames 2n and 2n + 1 of spr_beams, which the game
// swaps every three steps, and charges with frames 2n and 2n + 1 of spr_charge_particles. Later guns
// in each line shoot bigger, brighter munitions. A beam segment is exactly 90 units long and its
// pattern repeats within 90 units, because the gun makes one segment every 90 units: the segments
// join into one seamless beam, and each one's collision box reaches the next.
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/shapes.h"
#include "assetgen/style.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace assetgen {

namespace {

using namespace palette;

// --- bullets -----------------------------------------------------------------------------------------

enum class Bullet { Capsule, Needle, Orb, Diamond, Comet, Arrow, Twin };

struct BulletLook {
    Bullet kind;
    double len, w;
    std::uint32_t core, glow;
};

constexpr int kShotW = 32;
constexpr int kShotH = 48;

// By shot gun, in the order of their sprite column.
constexpr std::array<BulletLook, 24> kBullets = {{
    {Bullet::Capsule, 16, 7, 0xe4fcff, kCyan},     // Pulse Blaster
    {Bullet::Capsule, 20, 9, 0xe4fcff, kCyan},     // Heavy Pulse
    {Bullet::Capsule, 22, 6, 0xdce4ff, 0x6f8bff},  // Ion Repeater
    {Bullet::Twin, 14, 10, 0xfff6c8, kGold},       // Scatter Vulcan
    {Bullet::Needle, 28, 7, 0xe0ffe8, kGreen},     // Needle Driver
    {Bullet::Diamond, 16, 12, 0xffe8c8, kOrange},  // Flak Repeater
    {Bullet::Needle, 32, 6, 0xffffff, kCyanGlow},  // Rail Vulcan
    {Bullet::Twin, 18, 11, 0xe8e8ff, 0x8a9bff},    // Storm Chaingun
    {Bullet::Orb, 14, 13, 0xffffff, kCyanGlow},    // Hailfire Cannon
    {Bullet::Orb, 14, 12, 0xffe0f4, kMagenta},     // Plasma Autogun
    {Bullet::Diamond, 20, 11, 0xe0fff4, 0x5fffd0}, // Tempest Vulcan
    {Bullet::Orb, 16, 15, 0xf0e4ff, kPurple},      // Graviton Driver
    {Bullet::Twin, 20, 12, 0xffffff, kGold},       // Nova Chaingun
    {Bullet::Comet, 26, 11, 0xfff0d8, kOrange},    // Meteor Repeater
    {Bullet::Comet, 30, 12, 0xffffff, kCyan},      // Comet Storm
    {Bullet::Twin, 22, 13, 0xffe8f8, kMagenta},    // Pulsar Gatling
    {Bullet::Needle, 36, 9, 0xf4ecff, kPurple},    // Quasar Driver
    {Bullet::Capsule, 28, 12, 0xffe4e4, kRed},     // Dreadnought Vulcan
    {Bullet::Twin, 24, 14, 0xfffae0, kGold},       // Hyperion Gatling
    {Bullet::Needle, 38, 10, 0xecffe8, kGreen},    // Titan Driver
    {Bullet::Orb, 18, 18, 0xffe8e0, kRed},         // Cataclysm Cannon
    {Bullet::Comet, 34, 14, 0xe8fff8, 0x2fe0c0},   // Leviathan Storm
    {Bullet::Arrow, 30, 16, 0xffffff, kMagenta},   // Omega Gatling
    {Bullet::Arrow, 34, 18, 0xffffff, kGold},      // Apex Driver
}};

// The bullet's outline, nose up, centred in its frame.
Sdf bullet_outline(const BulletLook& b) {
    const double cx = kShotW / 2.0;
    const double cy = kShotH / 2.0;
    const double h = b.len / 2;
    const double r = b.w / 2;
    const auto polygon = [](std::vector<Point> pts) {
        return [pts = std::move(pts)](double x, double y) { return sd_polygon(x, y, pts); };
    };
    switch (b.kind) {
    case Bullet::Needle:
        return polygon({{cx, cy - h},
                        {cx + r, cy - h / 3},
                        {cx + r * 0.6, cy + h},
                        {cx - r * 0.6, cy + h},
                        {cx - r, cy - h / 3}});
    case Bullet::Orb:
        return [=](double x, double y) { return sd_circle(x, y, cx, cy - h + r, r); };
    case Bullet::Diamond:
        return polygon({{cx, cy - h}, {cx + r, cy}, {cx, cy + h}, {cx - r, cy}});
    case Bullet::Comet: {
        const Sdf tail = polygon({{cx - r, cy - h + r}, {cx + r, cy - h + r}, {cx, cy + h}});
        return [=](double x, double y) { return std::min(sd_circle(x, y, cx, cy - h + r, r), tail(x, y)); };
    }
    case Bullet::Arrow:
        return polygon({{cx, cy - h},
                        {cx + r, cy + h / 3},
                        {cx + r / 2.5, cy + h / 3},
                        {cx + r / 2.5, cy + h},
                        {cx - r / 2.5, cy + h},
                        {cx - r / 2.5, cy + h / 3},
                        {cx - r, cy + h / 3}});
    case Bullet::Twin:
        return [=](double x, double y) {
            return sd_round_box(std::fabs(x - cx), y, r * 0.55, cy, r * 0.4, h, r * 0.4);
        };
    case Bullet::Capsule:
        break;
    }
    return [=](double x, double y) { return sd_round_box(x, y, cx, cy, r, h, r); };
}

void paint_bullet(Canvas& c, const BulletLook& b) {
    const double top = kShotH / 2.0 - b.len / 2;
    const double bottom = kShotH / 2.0 + b.len / 2;
    const Field shape(c, bullet_outline(b));
    const Sdf outline = shape.as_sdf();
    // The hot core, the outline drawn in, brightest towards the nose.
    const double in = b.w * (b.kind == Bullet::Twin ? 0.144 : 0.24);
    const Sdf core = [&](double x, double y) { return shape.sample(x, y) + in; };
    paint_glow(c, outline, rgb(b.glow, 0.75), 6);
    paint_fill(c, outline, lighten(rgb(b.glow), 0.35), rgb(b.glow), top, bottom);
    paint_rim(c, outline, rgb(b.glow, 0.9), 1.0);
    paint_fill(c, core, rgb(0xffffff), rgb(b.core), top, bottom);
}

// --- beams -------------------------------------------------------------------------------------------

enum class Beam { Smooth, Arc, Ripple, Helix, Rings };

struct BeamLook {
    Beam kind;
    double w;           // width of the bright beam
    std::uint32_t a, b; // main colour, second colour of the pattern
};

constexpr int kBeamW = 40;
constexpr int kBeamH = 90; // the distance between two segments
constexpr double kBeamMid = kBeamW / 2.0;

// By beam gun, in the order of their sprite column.
constexpr std::array<BeamLook, 21> kBeams = {{
    {Beam::Smooth, 6, kCyan, kIce},         // Photon Lance
    {Beam::Arc, 5, 0x7fb0ff, 0xffffff},     // Arc Beam
    {Beam::Ripple, 7, 0x8f7bff, 0xe0d8ff},  // Ion Ray
    {Beam::Helix, 7, kMagenta, kCyan},      // Prism Lance
    {Beam::Smooth, 9, kOrange, 0xfff0c0},   // Fusion Beam
    {Beam::Rings, 8, kGold, 0xffffff},      // Solar Lance
    {Beam::Ripple, 9, kGreen, 0xe0ffe8},    // Neutron Ray
    {Beam::Helix, 9, kGreen, kCyan},        // Aurora Beam
    {Beam::Smooth, 10, kMagenta, 0xffd8f0}, // Plasma Lance
    {Beam::Rings, 10, 0xffe08a, 0xffffff},  // Helios Ray
    {Beam::Helix, 10, kPurple, kGold},      // Eclipse Beam
    {Beam::Arc, 10, kOrange, kGold},        // Corona Lance
    {Beam::Ripple, 11, kPurple, 0xf0e0ff},  // Singularity Ray
    {Beam::Smooth, 12, 0xff9a4a, 0xffffff}, // Supernova Beam
    {Beam::Rings, 11, kRed, kOrange},       // Starfire Lance
    {Beam::Helix, 12, kCyanGlow, 0xffffff}, // Zenith Ray
    {Beam::Arc, 12, kRed, kMagenta},        // Oblivion Lance
    {Beam::Rings, 13, kIce, kCyan},         // Celestial Ray
    {Beam::Ripple, 13, 0x7a3cff, 0xd8c0ff}, // Void Lance
    {Beam::Helix, 14, kGold, kGreen},       // Genesis Beam
    {Beam::Rings, 15, 0xffffff, kMagenta},  // Infinity Lance
}};

// A repeating wave along the beam; `period` divides the segment's length, so the segments tile.
double wave(double y, double period, double phase) {
    return dm::sin(dm::kTwoPi * (y / period + phase));
}

void paint_beam(Canvas& c, const BeamLook& b, int frame) {
    const double phase = frame % 2 == 0 ? 0.0 : 0.5;
    const double half = b.w / 2;
    // Half-width of the bright beam at height y: ripples swell and narrow along it.
    const auto width_at = [&](double y) {
        return b.kind == Beam::Ripple ? half * (1 + 0.28 * wave(y, 30, phase)) : half;
    };
    const Rgba main = rgb(b.a);
    c.paint([&](const Sample& s) {
        const double d = std::fabs(s.x - kBeamMid) - width_at(s.y);
        const double k = dm::clamp01(1 - d / 9);
        return d > 0 ? main.with_alpha(0.6 * k * k) : Rgba{};
    });
    c.paint([&](const Sample& s) {
        const double dx = std::fabs(s.x - kBeamMid);
        const double hw = width_at(s.y);
        const double cov = c.aa(dx - hw);
        if (cov <= 0) return Rgba{};
        const double t = dm::clamp01(dx / hw);
        const double pulse = b.kind == Beam::Smooth ? 0.12 * (1 + wave(s.y, 45, phase)) : 0.0;
        return mix(lighten(main, 0.85 - pulse), main, t * t).with_alpha(cov);
    });
    const Rgba second = rgb(b.b);
    if (b.kind == Beam::Arc || b.kind == Beam::Helix) {
        // Arcs zigzag across the beam, a helix winds two strands round it.
        for (const double strand : {0.0, 0.5}) {
            const auto offset = [&](double y) {
                const double u = y / 45 + phase + strand;
                if (b.kind == Beam::Helix) return (half + 2) * dm::sin(dm::kTwoPi * u);
                const double p = u - std::floor(u);
                return (half + 1.5) * (p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
            };
            c.paint([&](const Sample& s) {
                const double d = std::fabs(s.x - kBeamMid - offset(s.y)) - 0.9;
                const double glow = dm::clamp01(1 - d / 3);
                return over(second.with_alpha(c.aa(d)), second.with_alpha(0.4 * glow * glow));
            });
        }
    }
    if (b.kind == Beam::Rings) {
        c.paint([&](const Sample& s) {
            const double u = s.y / 30 + phase / 2;
            const double dy = (u - std::floor(u + 0.5)) * 30;
            const double ring = sd_ellipse(s.x, dy, kBeamMid, 0, half + 4, 2.2);
            return second.with_alpha(0.85 * c.aa(std::fabs(ring) - 0.7));
        });
    }
}

// A spark of the charge that gathers in a beam gun: a four-pointed star, then a round glint.
void paint_particle(Canvas& c, const BeamLook& b, int frame) {
    const double m = c.width() / 2.0;
    const Sdf spark = [&](double x, double y) {
        return frame % 2 == 0 ? sd_sparkle(x, y, m, m, 6.5) : sd_circle(x, y, m, m, 2.6);
    };
    paint_glow(c, spark, rgb(b.a, 0.9), 4);
    paint_fill(c, spark, lighten(rgb(b.b), 0.5), rgb(b.a), m - 6, m + 6);
    paint_fill(
        c, [&](double x, double y) { return sd_circle(x, y, m, m, 1.3); }, rgb(0xffffff), rgb(0xffffff), 0,
        c.height());
}

} // namespace

std::vector<SpriteDef> munition_sprites() {
    std::vector<SpriteDef> out;
    out.push_back({"spr_shots", kShotW, kShotH, static_cast<int>(kBullets.size()), kShotW / 2.0, kShotH / 2.0,
                   3, [](Canvas& c, int f) { paint_bullet(c, kBullets[static_cast<std::size_t>(f)]); }});
    SpriteDef beams{
        "spr_beams", kBeamW,
        kBeamH,      static_cast<int>(2 * kBeams.size()),
        kBeamMid,    kBeamH / 2.0,
        2,           [](Canvas& c, int f) { paint_beam(c, kBeams[static_cast<std::size_t>(f / 2)], f); }};
    // As long as the gap to the next segment, as wide as the widest beam's bright part.
    beams.box = Bbox{static_cast<int>(kBeamMid) - 8, 0, static_cast<int>(kBeamMid) + 7, kBeamH - 1};
    out.push_back(std::move(beams));
    out.push_back({"spr_charge_particles", 16, 16, static_cast<int>(2 * kBeams.size()), 8, 8, 3,
                   [](Canvas& c, int f) { paint_particle(c, kBeams[static_cast<std::size_t>(f / 2)], f); }});
    return out;
}

} // namespace assetgen
