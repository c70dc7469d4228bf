// The premium pods: the gun pod that hangs under a ship in rows of one to three, and the overlay the game
// lays on each pod, its energy cell and muzzle lit.
//
// A pod is a small upright gun, 28 x 36 with its origin at the centre, nose (and barrel) up like the
// ships: a dark navy capsule with a gold collar and gold fins, in the gold and magenta of the premium
// goods. The pictures stay small because three pods sit close under the ship (32 apart, the middle one
// 20 lower) over its wings. The overlay is drawn over the pod at the same origin; its eight frames run
// one slow pulse of the cell and the muzzle, which the game turns once with the pods' bob (60 steps),
// so the glow breathes as the pods rise and sink.
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/shapes.h"
#include "assetgen/style.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {

namespace {

using namespace palette;

constexpr int kPodW = 28;
constexpr int kPodH = 36;
constexpr double kMidX = kPodW / 2.0;
constexpr double kMidY = kPodH / 2.0;
constexpr int kGlowFrames = 8;

// The pod's parts, from its centre: the body capsule, the barrel above it, the collar where they meet,
// and the two fins at its tail.
double body_sdf(double x, double y) {
    return sd_round_box(x, y, kMidX, kMidY + 3, 7, 10.5, 6.5);
}
double barrel_sdf(double x, double y) {
    return sd_round_box(x, y, kMidX, kMidY - 10, 2.2, 6.5, 1.2);
}
double collar_sdf(double x, double y) {
    return sd_round_box(x, y, kMidX, kMidY - 6, 5.2, 1.6, 1.2);
}
double fins_sdf(double x, double y) {
    const double ax = std::fabs(x - kMidX) + kMidX; // mirrored: draw the right fin
    return sd_polygon(ax, y,
                      {{kMidX + 5, kMidY + 4},
                       {kMidX + 11.5, kMidY + 11},
                       {kMidX + 11, kMidY + 15},
                       {kMidX + 5, kMidY + 12}});
}
double cell_sdf(double x, double y) {
    return sd_polygon(
        x, y, {{kMidX, kMidY - 2}, {kMidX + 3.4, kMidY + 3}, {kMidX, kMidY + 8}, {kMidX - 3.4, kMidY + 3}});
}

void paint_pod(Canvas& c) {
    const Sdf hull = [](double x, double y) {
        return std::min({body_sdf(x, y), barrel_sdf(x, y), collar_sdf(x, y), fins_sdf(x, y)});
    };
    // A faint gold haze round the whole pod, so it reads over the ship's hull and the dark sky alike.
    paint_glow(c, hull, rgb(kGold, 0.35), 3);
    paint_rim(c, hull, rgb(kInk, 0.95), 1.6, -1.0);
    const Sdf fins = [](double x, double y) { return fins_sdf(x, y); };
    paint_fill(c, fins, lighten(rgb(kGold), 0.25), darken(rgb(kOrange), 0.3), kMidY + 4, kMidY + 15);
    paint_rim(c, fins, rgb(kInk, 0.8), 0.8);
    const Sdf barrel = [](double x, double y) { return barrel_sdf(x, y); };
    paint_fill(c, barrel, lighten(rgb(kSteel), 0.45), darken(rgb(kSteel), 0.35), kMidY - 17, kMidY - 4);
    paint_rim(c, barrel, rgb(kInk, 0.85), 0.8);
    const Sdf body = [](double x, double y) { return body_sdf(x, y); };
    paint_fill(c, body, rgb(kPanelLight), rgb(kSpaceNavy), kMidY - 8, kMidY + 14);
    paint_bevel(c, body, 2, 0.4, 0.45);
    paint_rim(c, body, rgb(kGold, 0.9), 1.0);
    paint_gloss(c, body, kMidY - 8, kMidY + 2, 0.3);
    const Sdf collar = [](double x, double y) { return collar_sdf(x, y); };
    paint_fill(c, collar, lighten(rgb(kGold), 0.4), darken(rgb(kGold), 0.3), kMidY - 8, kMidY - 4);
    paint_rim(c, collar, rgb(kInk, 0.8), 0.7);
    // The dark window of the energy cell, which the overlay lights.
    const Sdf cell = [](double x, double y) { return cell_sdf(x, y); };
    paint_fill(c, cell, rgb(0x2a0f2a), rgb(kSpaceDeep), kMidY - 2, kMidY + 8);
    paint_rim(c, cell, rgb(kInk), 0.7);
}

// Frame f of the pulse: 0 brightest, the middle frames dimmest.
void paint_overlay(Canvas& c, int frame) {
    const double k = 0.5 + 0.5 * dm::cos(dm::kTwoPi * frame / kGlowFrames);
    const double glow = 0.55 + 0.45 * k;
    const Sdf cell = [](double x, double y) { return cell_sdf(x, y) + 0.6; };
    paint_glow(c, cell, rgb(kMagenta, 0.5 * glow), 3.5);
    paint_fill(c, cell, mix(rgb(kMagenta), rgb(0xffffff), 0.3 + 0.5 * k).with_alpha(glow),
               rgb(kMagenta, glow), kMidY - 2, kMidY + 8);
    const Sdf spark = [](double x, double y) { return sd_sparkle(x, y, kMidX, kMidY + 2.5, 2.6); };
    paint_fill(c, spark, rgb(0xffffff, glow), rgb(0xffffff, glow), kMidY, kMidY + 5);
    // The muzzle at the barrel's tip.
    const Sdf muzzle = [](double x, double y) { return sd_circle(x, y, kMidX, kMidY - 16, 1.6); };
    paint_glow(c, muzzle, rgb(kGold, 0.8 * glow), 3);
    paint_fill(c, muzzle, rgb(0xffffff, glow), rgb(kGold, glow), kMidY - 18, kMidY - 14);
}

} // namespace

std::vector<SpriteDef> pod_sprites() {
    std::vector<SpriteDef> out;
    out.push_back(
        {"spr_premium_arms", kPodW, kPodH, 1, kMidX, kMidY, 3, [](Canvas& c, int) { paint_pod(c); }});
    out.push_back({"spr_premium_arms_overlay", kPodW, kPodH, kGlowFrames, kMidX, kMidY, 3, paint_overlay});
    return out;
}

} // namespace assetgen
