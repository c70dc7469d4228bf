// The enemies: the ten formation variants, the five powerup enemies, the new enemy and the shadow sheet.
//
// An enemy faces down the field towards the ships, its engines glowing at its back (the top); its shape
// and colours are its look (`enemy_looks.h`). Every picture fits a 96 x 88 frame round its centre, so the
// formation's rows (90 apart) and lanes (128 apart) never overlap and the collision box, the picture's own
// pixels, stays inside its cell. Each look is a mirrored armoured body, a pair of wings and a pair of fins or
// claws, painted in the house style (glow, ink outline, gradient fills, bevels, a glowing trim line) with a
// glowing core. The variants go by the planets their sets fly over: a to d the desert's warm sand and rust, c
// to f turning to the ice's blues, e to h the jungle's greens, g to j the alien violets and magentas.
//
// The powerup enemies share one carrier hull in dark steel, trimmed in the colour of the drop it carries
// in its cradle (the drop's capsule and initial, or the star of "All"); they share shadow frame 10. The
// shadow sheet holds the variants' outlines in frames 0 to 9 and the carrier's in frame 10, at 0.8 of
// their size, soft and translucent; the game puts a shadow 48 below its enemy, and the origin lifts it
// back a little, so it falls 36 below and 14 to the right of the enemy's centre: behind the enemy of
// the next row down, as the formation flies high over the ground.
#include "assetgen/dmath.h"
#include "assetgen/enemy_looks.h"
#include "assetgen/generator.h"
#include "assetgen/lettering.h"
#include "assetgen/shapes.h"
#include "assetgen/style.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

namespace {

using namespace palette;

constexpr int kFrameW = 96;
constexpr int kFrameH = 88;
constexpr double kCx = kFrameW / 2.0;
constexpr double kCy = kFrameH / 2.0;
// The looks are described in a box of about 92 x 84 units and drawn smaller, so their glow stays inside
// the frame.
constexpr double kLookScale = 0.88;
constexpr int kShadowW = 96;
constexpr int kShadowH = 96;
constexpr double kShadowScale = 0.8;
constexpr double kShadowDx = 14; // where the outline falls, from the enemy's centre
constexpr double kShadowDy = 36;
constexpr double kShadowBelow = 48; // where the game puts the shadow, below the enemy's centre

std::vector<Point> mirrored(const std::vector<Point>& half) {
    std::vector<Point> out = half;
    for (auto it = half.rbegin(); it != half.rend(); ++it)
        if (it->x != 0) out.push_back({-it->x, it->y});
    return out;
}

// The shapes of a look at a scale, centred on (cx, cy).
struct LookShapes {
    Sdf body, wing, fin, silhouette;
};

LookShapes shapes_of(const EnemyLook& look, double cx, double cy, double scale) {
    auto body = std::make_shared<std::vector<Point>>(mirrored(look.body));
    auto wing = std::make_shared<std::vector<Point>>(look.wing);
    auto fin = std::make_shared<std::vector<Point>>(look.fin);
    LookShapes s;
    s.body = [=](double x, double y) {
        return sd_polygon((x - cx) / scale, (y - cy) / scale, *body) * scale;
    };
    s.wing = [=](double x, double y) {
        return sd_polygon(std::fabs(x - cx) / scale, (y - cy) / scale, *wing) * scale;
    };
    s.fin = [=](double x, double y) {
        if (fin->empty()) return 1e9;
        return sd_polygon(std::fabs(x - cx) / scale, (y - cy) / scale, *fin) * scale;
    };
    const Sdf b = s.body, w = s.wing, f = s.fin;
    s.silhouette = [=](double x, double y) { return std::min({b(x, y), w(x, y), f(x, y)}); };
    return s;
}

Sdf grown(const Sdf& sdf, double by) {
    return [sdf, by](double x, double y) { return sdf(x, y) - by; };
}

// One part: a dark line round it where it lies over the others, its gradient and a bevel.
void paint_part(Canvas& c, const Sdf& sdf, const Rgba& top, const Rgba& bottom, double bevel) {
    paint_rim(c, grown(sdf, 0.9), rgb(kInk, 0.8), 0.9);
    paint_fill(c, sdf, top, bottom, kCy - 40, kCy + 40);
    if (bevel > 0) paint_bevel(c, sdf, bevel, 0.5, 0.5);
}

void paint_core(Canvas& c, Point at, double r, std::uint32_t colour) {
    r *= kLookScale;
    for (const int side : {-1, 1}) {
        if (at.x == 0 && side < 0) continue;
        const double x = kCx + at.x * side * kLookScale, y = kCy + at.y * kLookScale;
        const Sdf eye = [=](double px, double py) { return sd_circle(px, py, x, y, r); };
        const Sdf socket = [=](double px, double py) { return sd_circle(px, py, x, y, r + 1.6); };
        paint_fill(c, socket, rgb(kInk), rgb(kInk), y - r, y + r);
        paint_glow(c, eye, rgb(colour, 0.8), r * 0.9);
        paint_fill(c, eye, lighten(rgb(colour), 0.55), darken(rgb(colour), 0.25), y - r, y + r);
        const Sdf pupil = [=](double px, double py) { return sd_circle(px, py, x, y + r * 0.15, r * 0.38); };
        paint_fill(c, pupil, rgb(0xffffff), lighten(rgb(colour), 0.8), y - r, y + r);
        paint_gloss(c, eye, y - r, y, 0.45);
    }
}

void paint_engines(Canvas& c, const EnemyLook& look) {
    for (const Point& e : look.engines)
        for (const int side : {-1, 1}) {
            const double x = kCx + e.x * side * kLookScale, y = kCy + e.y * kLookScale;
            const Sdf flame = [=](double px, double py) { return sd_ellipse(px, py, x, y - 3, 3.2, 5.5); };
            paint_glow(c, flame, rgb(look.glow, 0.7), 5);
            paint_fill(c, flame, rgb(0xffffff, 0.95), rgb(look.glow, 0.8), y - 9, y + 2);
        }
}

void paint_look(Canvas& c, const EnemyLook& look) {
    const LookShapes s = shapes_of(look, kCx, kCy, kLookScale);
    paint_engines(c, look);
    paint_glow(c, s.silhouette, rgb(look.glow, 0.4), 4);
    c.paint([&](const Sample& p) { return rgb(kInk).with_alpha(c.aa(s.silhouette(p.x, p.y) - 1.3)); });
    paint_part(c, s.wing, rgb(look.wing_top), rgb(look.wing_bottom), 2.2);
    paint_rim(c, s.wing, rgb(look.trim, 0.75), 1.0, 2.4);
    if (!look.fin.empty())
        paint_part(c, s.fin, lighten(rgb(look.fin_colour), 0.35), darken(rgb(look.fin_colour), 0.4), 1.5);
    paint_part(c, s.body, rgb(look.hull_top), rgb(look.hull_bottom), 3.0);
    paint_rim(c, s.body, rgb(look.trim, 0.85), 1.1, 3.2);
    // A bright ridge down the spine.
    c.paint([&](const Sample& p) {
        const double cov = c.aa(s.body(p.x, p.y) + 2);
        if (cov <= 0) return Rgba{};
        const double k = dm::clamp01(1 - std::fabs(p.x - kCx) / 2.5);
        return rgb(0xffffff).with_alpha(0.28 * k * k * cov);
    });
    paint_gloss(c, s.body, kCy - 36, kCy - 4, 0.3);
    paint_core(c, look.core, look.core_r, look.core_colour);
}

// ---- The powerup carrier ----

struct PowerupPaint {
    const char* name;
    std::uint32_t colour, light;
    const char* initial; // empty: the star of "All"
};

EnemyLook carrier(const PowerupPaint& p) {
    return {{{0, -30}, {12, -30}, {20, -20}, {22, 10}, {14, 24}, {0, 28}},
            {{20, -14}, {40, -20}, {46, -4}, {40, 14}, {22, 16}},
            {{14, 22}, {24, 28}, {24, 38}, {12, 30}},
            {0, -22},
            3.5,
            {{8, -30}, {30, -18}},
            0x9aaac4,
            0x2a3446,
            0x6a7a94,
            0x1a2230,
            p.colour,
            p.light,
            p.colour,
            p.colour};
}

// The drop in the carrier's cradle: its capsule with its initial, or the star.
void paint_cargo(Canvas& c, const PowerupPaint& p) {
    const double y = kCy + 4;
    const Sdf cradle = [=](double x, double yy) { return sd_round_box(x, yy, kCx, y, 15, 15, 7); };
    const Sdf shell = [=](double x, double yy) { return sd_round_box(x, yy, kCx, y, 12, 12, 6); };
    paint_fill(c, cradle, rgb(kInk), rgb(kInk), y - 15, y + 15);
    paint_glow(c, shell, rgb(p.colour, 0.85), 5);
    paint_fill(c, shell, rgb(p.light), rgb(p.colour), y - 12, y + 12);
    paint_bevel(c, shell, 2, 0.35, 0.35);
    paint_rim(c, shell, rgb(kInk), 1.2);
    if (std::string_view(p.initial).empty()) {
        const Sdf star = [=](double x, double yy) { return sd_sparkle(x, yy, kCx, y, 9, 0.3); };
        paint_caption(c, star, rgb(0xffffff), rgb(0xfff3c4), y - 9, y + 9, 1.2, 1.2);
    } else {
        Lettering letter(p.initial, {13, 2.2, 0, 2.2});
        letter.centre_on(kCx, y);
        paint_caption(
            c, [&](double x, double yy) { return letter.sdf(x, yy); }, rgb(0xffffff),
            lighten(rgb(p.light), 0.4), y - 7, y + 7, 1.2, 1.2);
    }
    paint_gloss(c, shell, y - 12, y, 0.35);
}

constexpr PowerupPaint kPowerups[] = {
    {"spr_gun_powerup", 0xeb0023, 0xff9dac, "A"},   {"spr_missile_powerup", 0x8668ff, 0xd1bbff, "M"},
    {"spr_drone_powerup", 0x00b800, 0xa6ff89, "D"}, {"spr_fighter_powerup", 0x9e00e0, 0xf877ec, "F"},
    {"spr_gold_powerup", 0xd9a521, 0xfdecb6, ""},
};

// ---- The new enemy ----

// Frames 0 and 1: a living orb, its tendrils out and then in; frames 2 and 3 the same creature clad
// in gold-trimmed armour, as it comes from level 260.
EnemyLook new_enemy_look(int frame) {
    const bool armoured = frame >= 2;
    const double reach = frame % 2 == 0 ? 1.0 : 0.82;
    EnemyLook look{{{0, -26}, {14, -22}, {22, -10}, {24, 4}, {18, 18}, {8, 26}, {0, 28}},
                   {{20, -10}, {20 + 20 * reach, -16 * reach}, {20 + 24 * reach, 4}, {22, 8}},
                   {{10, 20}, {14 + 8 * reach, 20 + 20 * reach}, {10 + 6 * reach, 22 + 20 * reach}, {6, 24}},
                   {0, 2},
                   frame % 2 == 0 ? 9.0 : 8.0,
                   {{10, -24}},
                   0x8afff0,
                   0x0a5a6a,
                   0x38d8c8,
                   0x0a3a4a,
                   kCyanGlow,
                   kIce,
                   kCyan,
                   kGreen};
    if (armoured) {
        look.hull_top = 0x9aa4c4;
        look.hull_bottom = 0x1a1e3a;
        look.wing_top = 0x6a7494;
        look.wing_bottom = 0x141a2e;
        look.fin_colour = kGold;
        look.trim = kGold;
        look.glow = kOrange;
        look.core_colour = kRed;
    }
    return look;
}

SpriteDef enemy_sprite(std::string name, int frames, std::function<void(Canvas&, int)> paint) {
    SpriteDef def{std::move(name), kFrameW, kFrameH, frames, kCx, kCy, 3, {}};
    def.paint = std::move(paint);
    return def;
}

SpriteDef shadow_sheet() {
    const double mx = kShadowW / 2.0, my = kShadowH / 2.0;
    // Soft all over: one sample a pixel is smooth enough.
    SpriteDef def{
        "spr_enemy_shadow", kShadowW, kShadowH, 11, mx - kShadowDx, my - kShadowDy + kShadowBelow, 1, {}};
    def.paint = [mx, my](Canvas& c, int f) {
        const EnemyLook look = f < 10 ? variant_look(f) : carrier(kPowerups[0]);
        const LookShapes s = shapes_of(look, mx, my, kShadowScale * kLookScale);
        c.paint([&](const Sample& p) {
            return rgb(0x02050e).with_alpha(0.5 * dm::smoothstep(2.5, -2.5, s.silhouette(p.x, p.y)));
        });
    };
    return def;
}

} // namespace

std::vector<SpriteDef> enemy_sprites() {
    std::vector<SpriteDef> out;
    for (int v = 0; v < 10; ++v)
        out.push_back(enemy_sprite(std::string("spr_enemy_") + static_cast<char>('a' + v), 1,
                                   [v](Canvas& c, int) { paint_look(c, variant_look(v)); }));
    for (const PowerupPaint& p : kPowerups)
        out.push_back(enemy_sprite(p.name, 1, [p](Canvas& c, int) {
            paint_look(c, carrier(p));
            paint_cargo(c, p);
        }));
    out.push_back(
        enemy_sprite("spr_new_enemy", 4, [](Canvas& c, int f) { paint_look(c, new_enemy_look(f)); }));
    out.push_back(shadow_sheet());
    return out;
}

} // namespace assetgen
