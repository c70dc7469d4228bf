// The ship's defences and missiles: the shield bubble and its hit flash, the orbiting shield bits, the
// premium missile pod, the missile sheet and the test missile, with the test missile's hit sound.
//
// The shield is drawn centred on its ship; its bits orbit 63 units out, so the bubble's rim lies just
// inside their path. The bubble's twelve frames turn a band of light once round it (the game shows
// frame = shield frame / 2, a 24-step cycle), the bits' four frames turn their sparkle. The pod's four
// frames run its lights round, so any frame number the game reaches wraps seamlessly. Missile sheet
// frame n is the missile of the missile table's sprite column n, nose up: later missiles are longer,
// carry more fins and burn hotter; frame 0 is the pods' rocket.
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/shapes.h"
#include "assetgen/style.h"
#include "assetgen/synth.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace assetgen {

namespace {

using namespace palette;

// --- shield ------------------------------------------------------------------------------------------

constexpr int kShieldSize = 140;
constexpr double kShieldMid = kShieldSize / 2.0;
constexpr double kShieldRadius = 56;

void paint_bubble(Canvas& c, double turn, std::uint32_t tint, double strength) {
    const Sdf ring = [](double x, double y) {
        return sd_circle(x, y, kShieldMid, kShieldMid, kShieldRadius);
    };
    const Rgba base = rgb(tint);
    // A clear centre thickening to a bright rim, so the ship shows through.
    c.paint([&](const Sample& s) {
        const double d = ring(s.x, s.y);
        if (d > 3) return Rgba{};
        const double r = dm::clamp01(1 + d / kShieldRadius);
        const double a = (0.05 + 0.35 * r * r * r * r) * strength;
        return base.with_alpha(a * c.aa(d));
    });
    paint_glow(c, ring, rgb(tint, 0.45 * strength), 5);
    paint_rim(c, ring, lighten(base, 0.5).with_alpha(0.85 * strength), 1.6);
    // A band of light sweeping round the bubble.
    c.paint([&](const Sample& s) {
        const double dx = s.x - kShieldMid, dy = s.y - kShieldMid;
        const double d = std::sqrt(dx * dx + dy * dy);
        const double edge = std::fabs(d - (kShieldRadius - 4)) - 3.5;
        if (edge > 2) return Rgba{};
        double diff = dm::atan2(dy, dx) - turn;
        diff -= dm::kTwoPi * std::floor(diff / dm::kTwoPi + 0.5);
        const double k = dm::clamp01(1 - std::fabs(diff) / 0.9);
        return rgb(0xffffff).with_alpha(0.7 * strength * k * k * c.aa(edge));
    });
    // A fixed glint high on the left, as on glass.
    const Sdf glint = [](double x, double y) {
        return sd_ellipse(x, y, kShieldMid - 24, kShieldMid - 32, 12, 6);
    };
    c.paint(
        [&](const Sample& s) { return rgb(0xffffff).with_alpha(0.35 * strength * c.aa(glint(s.x, s.y))); });
}

// --- shield bits ---------------------------------------------------------------------------------------

void paint_bit(Canvas& c, double radius, std::uint32_t tint, int frame) {
    const double m = c.width() / 2.0;
    const Sdf gem = [&](double x, double y) {
        return sd_polygon(x, y,
                          {{m, m - radius}, {m + radius * 0.8, m}, {m, m + radius}, {m - radius * 0.8, m}});
    };
    paint_glow(c, gem, rgb(tint, 0.8), radius * 0.7);
    paint_fill(c, gem, lighten(rgb(tint), 0.6), rgb(tint), m - radius, m + radius);
    paint_rim(c, gem, rgb(0xffffff, 0.9), 0.9);
    const double a = dm::kTwoPi * frame / 8;
    const Sdf spark = [&](double x, double y) {
        const double dx = x - m, dy = y - m;
        const double rx = dx * dm::cos(a) - dy * dm::sin(a);
        const double ry = dx * dm::sin(a) + dy * dm::cos(a);
        return sd_sparkle(rx + m, ry + m, m, m, radius * 0.75);
    };
    paint_fill(c, spark, rgb(0xffffff), rgb(kIce), m - radius, m + radius);
}

// --- missiles ------------------------------------------------------------------------------------------

constexpr int kMissileW = 24;
constexpr int kMissileH = 48;
constexpr int kMissileCount = 34;

struct MissileLook {
    double len, w;
    int fins; // fin pairs: 1 or 2
    std::uint32_t body, stripe, flame;
};

MissileLook missile_look(int id) {
    constexpr std::array<std::uint32_t, 8> kBodies = {0xd8e2f0, 0xb8c4d8, 0xf0e8d0, 0xc8d8ff,
                                                      0xe8d0ff, 0xd0f4e8, 0xffe0d0, 0xf4f4ff};
    constexpr std::array<std::uint32_t, 8> kStripes = {kRed,     kCyan,  kGold,   kPurple,
                                                       kMagenta, kGreen, kOrange, kCyanGlow};
    constexpr std::array<std::uint32_t, 4> kFlames = {kOrange, kGold, kCyanGlow, kMagenta};
    const double tier = id / 8.0;
    return {22 + 3.4 * tier + (id % 3),
            6.5 + 0.9 * tier,
            id >= 12 ? 2 : 1,
            kBodies[static_cast<std::size_t>(id % 8)],
            kStripes[static_cast<std::size_t>((id * 3) % 8)],
            kFlames[static_cast<std::size_t>(id / 9 % 4)]};
}

void paint_missile(Canvas& c, const MissileLook& m) {
    const double cx = kMissileW / 2.0;
    const double top = kMissileH / 2.0 - m.len / 2 - 2;
    const double bottom = top + m.len;
    const double r = m.w / 2;
    // The exhaust first, under the body.
    const Sdf flame = [&](double x, double y) {
        return sd_polygon(x, y,
                          {{cx - r * 0.7, bottom - 1}, {cx + r * 0.7, bottom - 1}, {cx, bottom + 9 + r}});
    };
    paint_glow(c, flame, rgb(m.flame, 0.8), 4);
    paint_fill(c, flame, rgb(0xffffff), rgb(m.flame), bottom, bottom + 9 + r);
    // Fins: one pair at the tail, a second smaller pair forward on the big missiles.
    for (int pair = 0; pair < m.fins; ++pair) {
        const double fy = bottom - 2 - pair * m.len * 0.45;
        const double span = r + (pair == 0 ? 5 : 3);
        const Sdf fins = [&](double x, double y) {
            const double ax = std::fabs(x - cx);
            return sd_polygon(ax + cx, y, {{cx, fy - 8}, {cx + span, fy}, {cx + span, fy + 2}, {cx, fy + 1}});
        };
        paint_fill(c, fins, lighten(rgb(m.stripe), 0.2), darken(rgb(m.stripe), 0.35), fy - 8, fy + 2);
        paint_rim(c, fins, rgb(kInk, 0.8), 0.8);
    }
    const Sdf body = [&](double x, double y) {
        const double nose = top + m.w;
        if (y < nose) {
            const double t = (nose - y) / m.w; // 0 at the shoulder, 1 at the tip
            return std::fabs(x - cx) - r * std::sqrt(dm::clamp01(1 - t * t)) - (y < top ? top - y : 0);
        }
        return std::max(std::fabs(x - cx) - r, y - bottom);
    };
    paint_fill(c, body, lighten(rgb(m.body), 0.4), darken(rgb(m.body), 0.25), top, bottom);
    paint_rim(c, body, rgb(kInk, 0.9), 0.9);
    const Sdf stripe = [&](double x, double y) {
        return std::max(body(x, y), std::fabs(y - (top + m.w + 3)) - 1.6);
    };
    paint_fill(c, stripe, rgb(m.stripe), darken(rgb(m.stripe), 0.2), top, bottom);
    const Sdf shine = [&](double x, double y) {
        return sd_round_box(x, y, cx - r * 0.4, (top + bottom) / 2, 0.8, m.len * 0.3, 0.8);
    };
    paint_fill(c, shine, rgb(0xffffff, 0.7), rgb(0xffffff, 0.2), top, bottom);
}

void paint_test_missile(Canvas& c) {
    MissileLook look{30, 9, 2, 0xfff4d0, kGold, kCyanGlow};
    paint_missile(c, look);
}

// --- pod -----------------------------------------------------------------------------------------------

constexpr int kPodSize = 40;

void paint_pod(Canvas& c, int frame) {
    const double m = kPodSize / 2.0;
    std::vector<Point> hex;
    for (int k = 0; k < 6; ++k) {
        const double a = dm::kTwoPi * k / 6 + dm::kPi / 6;
        hex.push_back({m + 15 * dm::cos(a), m + 13 * dm::sin(a)});
    }
    const Sdf shell = [&](double x, double y) { return sd_polygon(x, y, hex); };
    paint_glow(c, shell, rgb(kPurple, 0.55), 5);
    paint_fill(c, shell, rgb(kPanelLight), rgb(kSpaceNavy), m - 13, m + 13);
    paint_bevel(c, shell, 2, 0.35, 0.4);
    paint_rim(c, shell, rgb(kPurple), 1.2);
    // Four lights round the rim, one lit a frame.
    for (int k = 0; k < 4; ++k) {
        const double a = dm::kTwoPi * k / 4 + dm::kPi / 4;
        const double lx = m + 11 * dm::cos(a), ly = m + 10 * dm::sin(a);
        const bool lit = k == frame % 4;
        const Sdf lamp = [&](double x, double y) { return sd_circle(x, y, lx, ly, lit ? 2.2 : 1.5); };
        if (lit) paint_glow(c, lamp, rgb(kMagenta, 0.9), 4);
        paint_fill(c, lamp, rgb(lit ? 0xffffff : 0x7a5aa8), rgb(lit ? kMagenta : 0x4a3470), ly - 2, ly + 2);
    }
}

// --- sound ---------------------------------------------------------------------------------------------

// A short crack and a ringing thud: the test missile striking.
Pcm test_missile_hit() {
    Noise noise(0x7e57);
    double phase = 0;
    return mono_effect(0.35, 0.45, [&](double t) {
        phase += (180 + 420 * dm::exp(-t / 0.03)) / 44100.0;
        const double body = dm::sin(dm::kTwoPi * phase) * env_ad(t, 0.002, 0.12);
        const double crack = noise.next() * dm::exp(-t / 0.015);
        return 0.8 * body + 0.5 * crack;
    });
}

} // namespace

std::vector<SpriteDef> missile_sprites() {
    std::vector<SpriteDef> out;
    out.push_back({"spr_shield", kShieldSize, kShieldSize, 12, kShieldMid, kShieldMid, 2,
                   [](Canvas& c, int f) { paint_bubble(c, dm::kTwoPi * f / 12, kCyan, 1.0); }});
    out.push_back(
        {"spr_shield_hit", kShieldSize, kShieldSize, 2, kShieldMid, kShieldMid, 2,
         [](Canvas& c, int f) { paint_bubble(c, 0, f == 0 ? 0xffffff : kCyanGlow, f == 0 ? 1.6 : 1.1); }});
    out.push_back(
        {"spr_shield_bit_small", 20, 20, 4, 10, 10, 3, [](Canvas& c, int f) { paint_bit(c, 5, kCyan, f); }});
    out.push_back({"spr_shield_bit_large", 30, 30, 4, 15, 15, 3,
                   [](Canvas& c, int f) { paint_bit(c, 8.5, kGold, f); }});
    out.push_back({"spr_missile_pod", kPodSize, kPodSize, 4, kPodSize / 2.0, kPodSize / 2.0, 3, paint_pod});
    out.push_back({"spr_missiles", kMissileW, kMissileH, kMissileCount, kMissileW / 2.0, kMissileH / 2.0, 3,
                   [](Canvas& c, int f) { paint_missile(c, missile_look(f)); }});
    out.push_back({"spr_test_missile", kMissileW, kMissileH, 1, kMissileW / 2.0, kMissileH / 2.0, 3,
                   [](Canvas& c, int) { paint_test_missile(c); }});
    return out;
}

std::vector<SoundDef> missile_sound_defs() {
    return {{"snd_test_missile_hit", SoundKind::Effect, test_missile_hit, 0}};
}

} // namespace assetgen
