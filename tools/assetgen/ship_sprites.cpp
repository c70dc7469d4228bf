// The ships: the sixteen skin pictures, the three class pictures, the gold ship and the shadows under
// them.
//
// Every ship picture has six frames: 0 and 1 level flight, 2 and 3 banking left, 4 and 5 banking right;
// the second frame of each pair has the shorter engine flame and the dimmer wing lights, so the ship's
// two-step flicker makes the engines burn. A ship's collision box reaches 48 units above and below
// its centre, whatever its hull: the game parks drops between the two ranks and they must touch a
// ship at either. The shadows are the ships' outlines, smaller, soft and translucent, with the same six
// frames; the game puts a shadow 48 units below its ship, and the shadow's origin moves the outline up
// again so that it falls a little below and to the right of the hull.
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/ship_hulls.h"
#include "assetgen/ship_pictures.h"
#include "assetgen/style.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace assetgen {

namespace {

using namespace palette;

constexpr int kShipSize = 112; // square frame; the hull is about 96 units from nose to nozzles
constexpr double kCentre = kShipSize / 2.0;
constexpr int kShipSupersample = 2;
constexpr int kShadowSize = 96;
constexpr double kShadowScale = 0.8;
constexpr double kShadowDx = 12; // where the outline falls, from the ship's centre
constexpr double kShadowDy = 20;
constexpr double kShadowBelow = 48; // where the game puts the shadow, below the ship's centre
constexpr double kFar = 10;         // further than any glow of a ship reaches

// The four paints of the skins: five ship levels each, the last one for skins 15 to 19.
ShipPaint skin_paint(int paint) {
    switch (paint) {
    case 1: // Crimson Nova
        return {0xff7a72, 0x8a1424, 0xd8404c, 0x4a0c18, 0x3a2630, kGold,
                kGold,    0xffd04a, kOrange,  0xffd27a, kGold};
    case 2: // Arctic Phantom
        return {0xffffff, 0x94aed0, 0xe4f2ff,  0x6a88b2,  0x27334e, kPurple,
                0x8a6bff, kPurple,  kCyanGlow, kCyanGlow, kMagenta};
    case 3: // Golden Eclipse
        return {0xfff0a8, 0xb87414, 0xffc834, 0x7a4208, 0x2a1f3a, 0x5a2fa0,
                0x4b2a8a, 0x9a5cff, kGold,    0xfff4c0, 0xffffff, 0.5};
    default: // Factory Finish
        return {0xd2deef, 0x4f627e, 0x8ea4c4, 0x2f3d58,  0x343e52, kCyan,
                kCyan,    kCyan,    kCyan,    kCyanGlow, kCyanGlow};
    }
}

constexpr ShipPaint kDevastatorPaint{0x8a96a8, 0x2a313d, 0x66727f, 0x1c222c, 0x1a1e26, kRed,
                                     kOrange,  kOrange,  kOrange,  0xffc070, kRed};
constexpr ShipPaint kXtypePaint{0xf48ad8, 0x6a1a5a,  0xa86bff, 0x2c1866, 0x241a3a, kCyan,
                                kCyan,    kCyanGlow, kMagenta, 0xffb0e8, kCyan};
constexpr ShipPaint kGoldShipPaint{0xfff6c8, 0xb8780e, 0xffd54a, 0x7a4a06, 0x4a3418, 0xffe27a,
                                   0xfff4c0, 0x5ad8ff, kGold,    0xffe890, 0xffffff, 0.55};
constexpr ShipPaint kEvangelPaint{0xffffff, 0xa4b8d6, 0xf0f6ff, 0x7a8fbe,  0x343a5a, kGold,
                                  kGold,    kGreen,   kGold,    kCyanGlow, kGold,    0.3};

Sdf grown(const Sdf& sdf, double by) {
    return [sdf, by](double x, double y) { return sdf(x, y) - by; };
}

// The burning exhaust behind one nozzle, long in the even frames and short in the odd ones.
void paint_flame(Canvas& c, Point at, double r, const ShipPaint& p, int frame) {
    const double len = r * (frame % 2 == 0 ? 3.2 : 2.2);
    const double x = at.x;
    const double y = at.y - 1;
    const std::vector<Point> flame_pts = {{x - r * 0.9, y},
                                          {x + r * 0.9, y},
                                          {x + r * 0.7, y + len * 0.35},
                                          {x, y + len},
                                          {x - r * 0.7, y + len * 0.35}};
    const std::vector<Point> core_pts = {{x - r * 0.45, y}, {x + r * 0.45, y}, {x, y + len * 0.62}};
    const Sdf flame = [&](double px, double py) { return sd_polygon(px, py, flame_pts); };
    const Sdf core = [&](double px, double py) { return sd_polygon(px, py, core_pts); };
    const double l = x - r - 6, t = y - 6, rt = x + r + 6, b = y + len + 6;
    c.paint(l, t, rt, b, [&](const Sample& s) {
        const double d = flame(s.x, s.y);
        if (d <= 0) return Rgba{};
        const double k = 1 - d / 5;
        return k > 0 ? rgb(p.glow).with_alpha(0.55 * k * k) : Rgba{};
    });
    c.paint(l, t, rt, b, [&](const Sample& s) {
        const double cov = c.aa(flame(s.x, s.y));
        if (cov <= 0) return Rgba{};
        const double k = dm::clamp01((s.y - y) / len);
        return mix(lighten(rgb(p.flame), 0.3), rgb(p.glow, 0.5), k).with_alpha(cov);
    });
    c.paint(l, t, rt, b, [&](const Sample& s) {
        return rgb(0xffffff, frame % 2 == 0 ? 0.95 : 0.8).with_alpha(c.aa(core(s.x, s.y)));
    });
}

// Every nozzle of a hull, once for a centre engine, twice for a pair.
template <typename Fn> void for_each_engine(const Hull& h, const HullPose& pose, Fn fn) {
    for (const Engine& e : h.engines) {
        if (e.x == 0) {
            fn(pose.place({0, e.y}, 1), e.r);
            continue;
        }
        for (const int side : {-1, 1})
            fn(pose.place({e.x, e.y}, side), e.r * (pose.bank() == side ? 0.85 : 1.0));
    }
}

// Keeps the paints of one layer inside the rectangle the layer can reach, for speed.
class Clip {
public:
    Clip(Canvas& c, const HullPose::Area& a) : c_(c) { c_.clip(a.left, a.top, a.right, a.bottom); }
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
    ~Clip() { c_.unclip(); }

private:
    Canvas& c_;
};

HullPose::Area around(Point p, double rx, double ry) {
    return {p.x - rx, p.y - ry, p.x + rx, p.y + ry};
}

// A part layer: its fill, a soft bevel, and a dark line round it where it lies over other parts.
void paint_part(Canvas& c, const Field& f, const HullPose::Area& area, const Rgba& top, const Rgba& bottom,
                double bevel) {
    const Clip clip(c, area);
    const Sdf sdf = f.as_sdf();
    paint_rim(c, grown(sdf, 0.9), rgb(kInk, 0.75), 0.9);
    paint_fill(c, sdf, top, bottom, kCentre - 46, kCentre + 44);
    if (bevel > 0) paint_bevel(c, sdf, bevel, 0.55, 0.5);
}

// The details over the hull: panel lines, nozzles, canopy and wing lights.
void paint_details(Canvas& c, const Hull& h, const ShipPaint& p, const HullPose& pose, const Field& body,
                   const Field& glass, int frame) {
    for (const auto& [a, b] : h.lines)
        for (const int side : {-1, 1}) {
            const Point pa = pose.place(a, side), pb = pose.place(b, side);
            const Clip clip(c, {std::min(pa.x, pb.x) - 2, std::min(pa.y, pb.y) - 2, std::max(pa.x, pb.x) + 2,
                                std::max(pa.y, pb.y) + 2});
            c.paint([&](const Sample& s) {
                const double d = std::max(sd_segment(s.x, s.y, pa, pb) - 0.35, body.at(s) + 1.5);
                return rgb(kInk, 0.45).with_alpha(c.aa(d));
            });
        }
    for_each_engine(h, pose, [&](Point at, double r) {
        const Clip clip(c, around({at.x, at.y - 1.5}, r + 2, 5));
        const Sdf nozzle = [=](double x, double y) {
            return sd_round_box(x, y, at.x, at.y - 1.5, r, 2.2, 1.5);
        };
        paint_fill(c, nozzle, rgb(kInk), rgb(kInk), 0, kShipSize);
        paint_rim(c, nozzle, rgb(p.flame, 0.9), 1.0, 0.6);
    });
    {
        const Clip clip(c, pose.bounds(h, HullRole::Glass, 3));
        const Sdf canopy = glass.as_sdf();
        paint_rim(c, grown(canopy, 1.1), rgb(kInk, 0.9), 1.1);
        paint_fill(c, canopy, lighten(rgb(p.glass), 0.55), darken(rgb(p.glass), 0.3), kCentre - 38, kCentre);
        paint_gloss(c, grown(canopy, -1.2), kCentre - 38, kCentre - 14, 0.8);
    }
    for (const Point& l : h.lights)
        for (const int side : {-1, 1}) {
            const Point at = pose.place(l, side);
            const Clip clip(c, around(at, 6, 6));
            const Sdf dot = [=](double x, double y) { return sd_circle(x, y, at.x, at.y, 1.6); };
            paint_glow(c, dot, rgb(p.light, frame % 2 == 0 ? 0.9 : 0.45), 4);
            paint_fill(c, dot, lighten(rgb(p.light), 0.6), rgb(p.light), at.y - 2, at.y + 2);
        }
}

void paint_ship(Canvas& c, const Hull& h, const ShipPaint& p, int frame) {
    const HullPose pose(kCentre, kCentre, frame);
    for_each_engine(h, pose, [&](Point at, double r) { paint_flame(c, at, r, p, frame); });

    const auto field = [&](HullRole r) {
        // Beyond its parts' bounds a role's distance is only ever read as "far": no need to measure it.
        const HullPose::Area a = pose.bounds(h, r, kFar);
        return Field(c, [&, a](double x, double y) {
            const double out = std::max({a.left - x, x - a.right, a.top - y, y - a.bottom});
            return out > 0 ? kFar + out : pose.role(h, r, x, y);
        });
    };
    const Field wing = field(HullRole::Wing);
    const Field metal = field(HullRole::Metal);
    const Field body = field(HullRole::Body);
    const Field fin = field(HullRole::Fin);
    const Field trim = field(HullRole::Trim);
    const Field glass = field(HullRole::Glass);
    const Field hull(c, [&](double x, double y) {
        // Called at sample centres: read the part fields at that very sample.
        const int ix = static_cast<int>(x * c.scale());
        const int iy = static_cast<int>(y * c.scale());
        return std::min({wing.at(ix, iy), metal.at(ix, iy), body.at(ix, iy), fin.at(ix, iy)});
    });
    const Sdf hull_sdf = hull.as_sdf();

    if (p.aura > 0) paint_glow(c, hull_sdf, rgb(p.glow, p.aura), 9);
    paint_glow(c, hull_sdf, rgb(p.glow, 0.45), 4.5);
    c.paint([&](const Sample& s) { return rgb(kInk).with_alpha(c.aa(hull.at(s) - 1.3)); });

    const auto area = [&](HullRole r) { return pose.bounds(h, r, 2); };
    paint_part(c, wing, area(HullRole::Wing), rgb(p.wing_top), rgb(p.wing_bottom), 2.5);
    paint_part(c, metal, area(HullRole::Metal), lighten(rgb(p.metal), 0.3), darken(rgb(p.metal), 0.35), 1.8);
    paint_part(c, body, area(HullRole::Body), rgb(p.body_top), rgb(p.body_bottom), 3.0);
    {
        // A bright ridge down the spine.
        const Clip clip(c, area(HullRole::Body));
        const double spine = kCentre + pose.bank() * 1.5;
        c.paint([&](const Sample& s) {
            const double cov = c.aa(body.at(s) + 1.5);
            if (cov <= 0) return Rgba{};
            const double k = dm::clamp01(1 - std::fabs(s.x - spine) / 3.0);
            return rgb(0xffffff).with_alpha(0.3 * k * k * cov);
        });
    }
    paint_part(c, fin, area(HullRole::Fin), lighten(rgb(p.fin), 0.35), darken(rgb(p.fin), 0.35), 1.5);
    {
        const Clip clip(c, area(HullRole::Trim));
        c.paint([&](const Sample& s) {
            const double cov = c.aa(std::max(trim.at(s), hull.at(s) + 0.8));
            if (cov <= 0) return Rgba{};
            return mix(lighten(rgb(p.trim), 0.45), rgb(p.trim), dm::clamp01((s.y - kCentre + 30) / 60))
                .with_alpha(cov);
        });
    }
    paint_details(c, h, p, pose, body, glass, frame);

    if (pose.bank() != 0) {
        // The wing that dips falls into shade, the one that rises catches the light.
        c.paint([&](const Sample& s) {
            const double cov = c.aa(hull.at(s));
            if (cov <= 0) return Rgba{};
            const double side = (s.x - kCentre) * pose.bank();
            const double k = dm::smoothstep(4, 40, std::fabs(s.x - kCentre));
            return side > 0 ? rgb(kInk).with_alpha(0.32 * k * cov) : rgb(0xffffff).with_alpha(0.1 * k * cov);
        });
    }
}

SpriteDef shadow(std::string name, Hull hull) {
    const double mid = kShadowSize / 2.0;
    // Soft all over: one sample a pixel is smooth enough.
    SpriteDef def{
        std::move(name), kShadowSize, kShadowSize, 6, mid - kShadowDx, mid - kShadowDy + kShadowBelow, 1, {}};
    def.paint = [hull = std::move(hull), mid](Canvas& c, int f) {
        const HullPose pose(mid, mid, f, kShadowScale);
        c.paint([&](const Sample& s) {
            const double d = pose.silhouette(hull, s.x, s.y);
            return rgb(0x02050e).with_alpha(0.42 * dm::smoothstep(2.5, -2.5, d));
        });
    };
    return def;
}

} // namespace

SpriteDef ship_picture(std::string name, Hull hull, ShipPaint paint) {
    SpriteDef def{std::move(name), kShipSize, kShipSize, 6, kCentre, kCentre, kShipSupersample, {}};
    def.paint = [hull = std::move(hull), paint](Canvas& c, int f) { paint_ship(c, hull, paint, f); };
    // 40 units either side of the centre line, 48 above and below the centre.
    def.box = Bbox{static_cast<int>(kCentre) - 40, static_cast<int>(kCentre) - 48,
                   static_cast<int>(kCentre) + 39, static_cast<int>(kCentre) + 47};
    return def;
}

SpriteDef gold_ship_picture(std::string name) {
    return ship_picture(std::move(name), skin_hull(4), kGoldShipPaint);
}

std::vector<SpriteDef> ship_sprites() {
    std::vector<SpriteDef> out;
    for (int skin = 0; skin < 16; ++skin)
        out.push_back(ship_picture("spr_ship_skin_" + std::to_string(skin),
                                   skin_hull(skin % 5 + (skin == 15 ? 4 : 0)), skin_paint(skin / 5)));
    out.push_back(ship_picture("spr_devastator", devastator_hull(), kDevastatorPaint));
    out.push_back(ship_picture("spr_xtype", xtype_hull(), kXtypePaint));
    out.push_back(ship_picture("spr_evangel", evangel_hull(), kEvangelPaint));
    out.push_back(gold_ship_picture("spr_prestige_gold"));

    for (int level = 0; level < 5; ++level)
        out.push_back(shadow("spr_ship_shadow_lv_" + std::to_string(level + 1), skin_hull(level)));
    out.push_back(shadow("spr_prestige_gold_shadow", skin_hull(4)));
    out.push_back(shadow("spr_devastator_shadow", devastator_hull()));
    out.push_back(shadow("spr_xtype_shadow", xtype_hull()));
    out.push_back(shadow("spr_evangel_shadow", evangel_hull()));
    for (const char letter : {'a', 'b', 'c', 'd', 'e'})
        out.push_back(shadow(std::string("spr_fighter_shadow_") + letter, fighter_hull(letter)));
    return out;
}

} // namespace assetgen
