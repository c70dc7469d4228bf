// The checkpoint screen after a boss: the title, the scroller strip, the next-stage overlay and its
// radar pie, the planets of the next stage, the reward icons, the crystal roll, the grand prestige
// pictures and the five prestige ships.
//
// The title and the icons are centred on their origins; the scroller strip is one tile of 242 units,
// the distance its offset wraps by, so the strip runs without a seam. The planets are drawn at double
// size, so they are painted at 64 x 64 with soft detail. The prestige ships are ship pictures like the
// battle's, in the grand paints the carrier room shows.
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/lettering.h"
#include "assetgen/shapes.h"
#include "assetgen/ship_pictures.h"
#include "assetgen/style.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

namespace {

using namespace palette;

// These sizes give each canvas its dimensions and also feed the drawing coordinates. Several
// painters add literal positions worked out for the present values, such as the title's 29 and 63
// or the strip's 30 and 70, so those have to be moved by hand when a size changes.
constexpr int kTitleW = 400, kTitleH = 100;
constexpr int kStripW = 242, kStripH = 100;
constexpr int kOverlayW = 380, kOverlayH = 150;
constexpr int kPieSize = 140;
constexpr int kPieFrames = 9;
constexpr int kPlanetSize = 64;
constexpr int kIconSize = 40;
constexpr int kRollSize = 48;
constexpr int kButtonSize = 48;
constexpr int kEmblemSize = 96;

SpriteDef title() {
    return {"spr_checkpoint_title", kTitleW, kTitleH, 1, kTitleW / 2.0, kTitleH / 2.0, 2, [](Canvas& c, int) {
                Lettering word("LEVEL COMPLETE", {34, 2.4, 0.16, 2.2});
                // The word's middle goes to y 46, four units above the canvas middle, which leaves
                // room for the bar at 76 to 82.
                word.centre_on(kTitleW / 2.0, kTitleH / 2.0 - 4);
                const Sdf ink = [&](double x, double y) { return word.sdf(x, y); };
                const Sdf bar = [](double x, double y) {
                    return sd_chamfer_rect(x, y, 50, kTitleH - 24, kTitleW - 50, kTitleH - 18, 3);
                };
                paint_glow(c, bar, rgb(kCyan, 0.7), 6);
                paint_fill(c, bar, rgb(kCyanGlow), rgb(kCyan), kTitleH - 24, kTitleH - 18);
                paint_glow(c, ink, rgb(kCyan, 0.8), 9);
                // The gradient spans the letters exactly: centre 46 less and plus half the cap
                // height of 34 gives 29 and 63. The caption comes after the bar and both glows, so
                // no glow veils the letters.
                paint_caption(c, ink, rgb(kIce), rgb(kCyan), 29, 63, 2.2, 3);
            }};
}

// One tile of the strip: chevrons and a caption between two bright rails.
SpriteDef scroller() {
    return {"spr_checkpoint_scroller", kStripW, kStripH, 1, 0, 0, 2, [](Canvas& c, int) {
                c.paint([](const Sample& s) {
                    const double t = s.y / kStripH;
                    // The factor is 0 at half height and 1 at the top and bottom edges, so the
                    // strip is lightest along its middle. It depends on y alone, which keeps the
                    // left and right edges of the tile identical.
                    return mix(rgb(0x10193a, 0.92), rgb(0x070b1a, 0.92), std::fabs(t - 0.5) * 2);
                });
                for (const double top : {4.0, kStripH - 8.0}) {
                    const Sdf rail = [top](double x, double y) {
                        // The rail runs from -4 to 246, past both sides of the tile, so its
                        // rounded ends fall outside the canvas. Ending it at 0 and 242 would round
                        // the corners inside the tile and show a notch at each repeat.
                        return sd_round_rect(x, y, -4, top, kStripW + 4, top + 4, 1);
                    };
                    paint_glow(c, rail, rgb(kCyan, 0.6), 4);
                    paint_fill(c, rail, rgb(kCyanGlow), rgb(kCyan), top, top + 4);
                }
                const Sdf chevrons = [](double x, double y) {
                    double d = 1e9;
                    for (const double at : {18.0, 34.0}) {
                        // Subtracting 0.6 of the distance from the middle line bends a vertical
                        // bar into a chevron whose point faces left. For the bar at 18, the centre
                        // line is at x 18 when y is 50 and at x 30 when y is 30 or 70. The max on
                        // the next line keeps 3.5 units either side of that line and cuts the arms
                        // off 20 units above and below the middle.
                        const double u = x - at - std::fabs(y - kStripH / 2.0) * 0.6;
                        d = std::min(d, std::max(std::fabs(u) - 3.5, std::fabs(y - kStripH / 2.0) - 20));
                    }
                    return d;
                };
                paint_glow(c, chevrons, rgb(kMagenta, 0.6), 5);
                paint_fill(c, chevrons, rgb(0xff9ad0), rgb(kMagenta), 30, 70);
                Lettering word("STAGE CLEAR", {18, 2.2, 0.16, 2.4});
                // Centres the caption in the space right of the chevrons: 62 + (242 - 62) / 2 is x
                // 152. The second chevron ends at about 49.5, so it stays clear of that space.
                word.centre_on(62 + (kStripW - 62) / 2.0, kStripH / 2.0);
                paint_caption(
                    c, [&](double x, double y) { return word.sdf(x, y); }, rgb(kIce), rgb(kCyanGlow), 40, 60,
                    1.6, 2);
            }};
}

SpriteDef overlay() {
    return {"spr_checkpoint_overlay",
            kOverlayW,
            kOverlayH,
            1,
            kOverlayW / 2.0,
            kOverlayH / 2.0,
            2,
            [](Canvas& c, int) {
                WindowLook look;
                look.inset = 4;
                look.chamfer = 14;
                look.fill_top = rgb(0x1a2c5c, 0.97);
                look.fill_bottom = rgb(0x0a1230, 0.98);
                look.rim = rgb(kCyan);
                look.rim_width = 2;
                look.glow = rgb(kCyan, 0.6);
                look.glow_radius = 4;
                look.bevel = 2;
                look.accent = rgb(kGold);
                look.accent_length = 26;
                paint_window(c, look);
                // Scan lines across the glass.
                c.paint(10, 10, kOverlayW - 10, kOverlayH - 10, [](const Sample& s) {
                    // One unit in every six gets a faint 5% tint; the rest has zero alpha and
                    // leaves the window as painted. The 10 unit margin of the painted area keeps
                    // the lines off the rim.
                    const double line = std::fmod(s.y, 6.0) < 1.0 ? 0.05 : 0.0;
                    return rgb(kCyanGlow, line);
                });
            }};
}

// The radar round the next planet: a ring of ticks and a bright sweep that turns a ninth a frame.
SpriteDef pie() {
    // Being constexpr lets the lambdas below read m without capturing it. A value known only at
    // run time would have to be captured, as the Megadust button does with its own m.
    constexpr double m = kPieSize / 2.0;
    return {"spr_checkpoint_pie", kPieSize, kPieSize, kPieFrames, m, m, 2, [](Canvas& c, int f) {
                const Sdf ring = [](double x, double y) {
                    return std::fabs(sd_circle(x, y, m, m, 64)) - 1.5;
                };
                paint_glow(c, ring, rgb(kCyan, 0.5), 4);
                paint_fill(c, ring, rgb(kCyanGlow), rgb(kCyan), m - 66, m + 66);
                // Frame 0 points right and each frame adds 40 degrees, clockwise on screen because
                // y grows downwards. Frame 8 stands at 320 degrees, so going back to frame 0 is
                // one more equal step and the loop has no jump.
                const double head = dm::kTwoPi * f / kPieFrames;
                c.paint([=](const Sample& s) {
                    const double dx = s.x - m, dy = s.y - m;
                    const double r = std::sqrt(dx * dx + dy * dy);
                    // Leaves the hub inside radius 8 and the outer ring, which starts at 62.5,
                    // free of the trail.
                    if (r > 62 || r < 8) return rgb(0, 0);
                    // How far the sweep has turned since it passed this sample, brought into 0 to
                    // one full turn by the two loops. They are needed because atan2 returns -180
                    // to 180 degrees while head runs from 0 to 320. In frame 0, a sample at 90
                    // degrees gives -90, which becomes 270; in frame 8, one at -150 gives 470,
                    // which becomes 110.
                    double behind = head - dm::atan2(dy, dx);
                    while (behind < 0)
                        behind += dm::kTwoPi;
                    while (behind >= dm::kTwoPi)
                        behind -= dm::kTwoPi;
                    // The trail fades to nothing over 2.2 radians, about 126 degrees or just over
                    // three frames' turn. Squaring it below makes it drop faster: 30 degrees
                    // behind the sweep, fade is about 0.76 and its alpha about 0.26.
                    const double fade = behind < 2.2 ? 1 - behind / 2.2 : 0;
                    // Draws faint full circles at radii 21, 35 and 49, where the remainder of r by
                    // 14 is close to 7. The ones that would fall at 7 and 63 are removed by the
                    // radius test above.
                    const double tick = std::fabs(std::fmod(r, 14.0) - 7) < 0.6 ? 0.25 : 0;
                    return rgb(kCyanGlow, 0.45 * fade * fade + tick * 0.5);
                });
                const Point tip{m + 62 * dm::cos(head), m + 62 * dm::sin(head)};
                const Sdf beam = [=](double x, double y) { return sd_segment(x, y, {m, m}, tip) - 1.4; };
                paint_glow(c, beam, rgb(kCyanGlow, 0.8), 4);
                paint_fill(c, beam, rgb(0xffffff), rgb(kCyanGlow), m - 62, m + 62);
            }};
}

// Colours are 0xRRGGBB. The surface blends between dark and light, band tints the bright crests of
// the stripes, and air colours both the halo outside the disc and the haze just inside its edge.
struct PlanetLook {
    std::uint32_t light, dark, band, air;
    double bands; // stripes across the disc
    int spots;    // craters, islands or lights
    std::uint32_t spot;
};

// The twelve planets of the run, by picture: the three early planets, the eight band planets and the
// core of the planet killer.
constexpr PlanetLook kPlanets[12] = {
    {0xffc47a, 0x8a4a1c, 0xe39a52, 0xffd8a0, 5, 4, 0x7a3a14},  // Arris: dunes
    {0xeaf8ff, 0x5a86b8, 0xb8dcf4, 0xbff2ff, 3, 3, 0x8fb8e0},  // Frorozia: ice
    {0x7ae07a, 0x1e5a2e, 0x3fa04a, 0xb0ffb0, 4, 5, 0x2a7a9a},  // Amazrark: jungle
    {0xd08aff, 0x3a1a6a, 0xa050e0, 0xff9aff, 6, 4, 0x40ffe8},  // Raadiria: alien
    {0x5a4a4a, 0x140c0c, 0x2a1a1a, 0xff7a3a, 2, 6, 0xff6a1a},  // Cinder: lava
    {0xb8c4a4, 0x3e4a3a, 0x8a9a7a, 0xd0ffe0, 3, 4, 0x40e0c8},  // Urtara: stone
    {0x9ad0ff, 0x1a4a9a, 0xe4f4ff, 0xd8f0ff, 5, 3, 0xffffff},  // Atmos: clouds
    {0x3a8aff, 0x0a2a6a, 0x2a6ad8, 0x8ad8ff, 2, 5, 0xe8d8a0},  // Oceania: islands
    {0xa8b4c8, 0x2a3244, 0x6a7488, 0x8af3ff, 8, 6, 0x38d8ff},  // the planet killer's orbit
    {0x8a94a8, 0x1a202c, 0x4a5264, 0xffc834, 10, 8, 0xffc834}, // its surface
    {0x8a2a3a, 0x1a0610, 0x5a1424, 0xff3b4e, 6, 6, 0xff8a2a},  // its interior
    {0xff5ab8, 0x3a0626, 0xa81a6a, 0xff9ad0, 4, 6, 0xffffff},  // its core
};

SpriteDef planets() {
    constexpr double m = kPlanetSize / 2.0;
    constexpr double r = 26;
    return {"spr_checkpoint_planets", kPlanetSize, kPlanetSize, 12, m, m, 3, [](Canvas& c, int f) {
                // The frame number indexes the table directly, so the frame count of 12 above must
                // match the number of rows.
                const PlanetLook& p = kPlanets[f];
                const Sdf disc = [](double x, double y) { return sd_circle(x, y, m, m, r); };
                paint_glow(c, disc, rgb(p.air, 0.55), 5);
                c.paint([&](const Sample& s) {
                    const double dx = (s.x - m) / r, dy = (s.y - m) / r;
                    const double rr = dx * dx + dy * dy;
                    // Besides clearing the corners, this keeps 1 - rr from going negative in the
                    // square root used for the lighting below, so it has to come first.
                    if (rr > 1) return rgb(0, 0);
                    // dy runs from -1 to 1, so p.bands is the number of full light and dark cycles
                    // down the disc: 5 gives five. The inner sine bends the stripes sideways, and
                    // adding f gives each planet a different bend.
                    const double wave = dm::sin((dy * p.bands + dm::sin(dx * 3.1 + f) * 0.35) * dm::kPi);
                    // The wave moves the blend between 0.30 and 0.80, so neither end colour
                    // appears pure. The band tint that follows acts on the positive half of the
                    // wave alone, up to 30%.
                    Rgba col = mix(rgb(p.dark), rgb(p.light), 0.55 + 0.25 * wave);
                    col = mix(col, rgb(p.band), 0.3 * dm::clamp01(wave));
                    for (int i = 0; i < p.spots; ++i) {
                        // Spots are scattered by sines of their index and the frame, not by random
                        // numbers, so each run paints the same planet. Positions are in disc
                        // radii: spot 0 of frame 0 is at (0, 0.6), which is (32, 47.6) on the
                        // canvas.
                        const double sx = 0.62 * dm::sin(i * 2.4 + f * 0.7), sy = 0.6 * dm::cos(i * 1.7 + f);
                        const double d = std::sqrt((dx - sx) * (dx - sx) + (dy - sy) * (dy - sy));
                        // The edges are given high to low so that the weight falls with distance:
                        // full within 0.08 of the spot's centre, none beyond 0.16, which is about
                        // 4 units on the canvas.
                        col = mix(col, rgb(p.spot), 0.7 * dm::smoothstep(0.16, 0.08, d));
                    }
                    // Lit from the upper left; the night side falls away to the lower right.
                    const double lit =
                        dm::clamp01(0.35 + 0.8 * (-dx * 0.6 - dy * 0.55 + std::sqrt(1 - rr) * 0.6));
                    // The square root is the height of a sphere over this point, which makes the
                    // flat disc look round. The centre gets 0.35 + 0.8 * 0.6 = 0.83, while (0.6,
                    // 0.6) at the lower right gets about 0.05 and is nearly the night colour.
                    col = mix(rgb(0x03050c), col, lit);
                    // rr is a squared radius, so the haze begins at about 0.87 of the way out. It
                    // is mixed in after the light, so the edge glows on the night side too.
                    const double rim = dm::smoothstep(0.75, 1.0, rr);
                    col = mix(col, rgb(p.air), 0.45 * rim);
                    // Multiplying by r turns the distance from the edge back from disc radii into
                    // canvas units before it is used for edge smoothing.
                    return col.with_alpha(c.aa((std::sqrt(rr) - 1) * r));
                });
            }};
}

// Builds a one-frame icon around a painter that takes the icon's middle. The painter is captured
// by copy because the parameter is a temporary made from a plain function at the call; a reference
// would dangle by the time the frame is painted.
SpriteDef icon(std::string name, const std::function<void(Canvas&, double)>& paint) {
    constexpr double m = kIconSize / 2.0;
    return {std::move(name), kIconSize, kIconSize, 1, m, m, 3, [paint](Canvas& c, int) { paint(c, m); }};
}

void paint_stardust(Canvas& c, double m) {
    const Sdf star = [m](double x, double y) { return sd_sparkle(x, y, m, m, 15, 0.26); };
    paint_glow(c, star, rgb(0x24e5d6, 0.8), 6);
    paint_fill(c, star, rgb(0xc8fff8), rgb(0x1fb8b0), m - 15, m + 15);
    paint_rim(c, star, rgb(0x05524e), 1.0);
    const Sdf core = [m](double x, double y) { return sd_circle(x, y, m, m, 4); };
    paint_fill(c, core, rgb(0xffffff), rgb(0xd8fffb), m - 4, m + 4);
}

void paint_core(Canvas& c, double m) {
    // Corners start at 30 degrees and step by 60, which puts one at the very top and one at the
    // very bottom. The gradient from m - 15 to m + 15 therefore covers the full height.
    std::vector<Point> hex;
    for (int i = 0; i < 6; ++i)
        hex.push_back({m + 15 * dm::cos(dm::kPi / 6 + i * dm::kPi / 3),
                       m + 15 * dm::sin(dm::kPi / 6 + i * dm::kPi / 3)});
    const Sdf shell = [hex](double x, double y) { return sd_polygon(x, y, hex); };
    const Sdf heart = [m](double x, double y) { return sd_circle(x, y, m, m, 6); };
    paint_glow(c, shell, rgb(kOrange, 0.8), 6);
    paint_fill(c, shell, rgb(0x5a6272), rgb(0x1a1e28), m - 15, m + 15);
    paint_bevel(c, shell, 2, 0.4, 0.4);
    paint_rim(c, shell, rgb(kInk), 1.2);
    paint_glow(c, heart, rgb(kOrange, 0.9), 5);
    paint_fill(c, heart, rgb(0xfff0c0), rgb(kOrange), m - 6, m + 6);
}

void paint_gem(Canvas& c, double m) {
    const Sdf gem = [m](double x, double y) {
        return sd_polygon(x, y,
                          {{m - 8, m - 12}, {m + 8, m - 12}, {m + 15, m - 3}, {m, m + 15}, {m - 15, m - 3}});
    };
    paint_glow(c, gem, rgb(kMagenta, 0.7), 5);
    paint_fill(c, gem, rgb(0xffb0dc), rgb(0xb0105e), m - 12, m + 15);
    paint_rim(c, gem, rgb(0x4a0322), 1.2);
    // The facet shares the gem's top edge and narrows to half that width at the level of the side
    // corners, so it reads as the flat face of a cut stone.
    const Sdf facet = [m](double x, double y) {
        return sd_polygon(x, y, {{m - 8, m - 12}, {m + 8, m - 12}, {m + 4, m - 3}, {m - 4, m - 3}});
    };
    paint_fill(c, facet, rgb(0xffffff, 0.7), rgb(0xffd0ec, 0.5), m - 12, m - 3);
}

// Frame 0 the stardust a lost roll pays, frame 1 the crystal.
SpriteDef crystal_roll() {
    constexpr double m = kRollSize / 2.0;
    return {"spr_crystal_roll", kRollSize, kRollSize, 2, m, m, 3, [](Canvas& c, int f) {
                // The stardust frame returns early and uses the same colours as paint_stardust,
                // with a radius of 19 for the larger canvas and no white core.
                if (f == 0) {
                    const Sdf star = [](double x, double y) { return sd_sparkle(x, y, m, m, 19, 0.26); };
                    paint_glow(c, star, rgb(0x24e5d6, 0.8), 6);
                    paint_fill(c, star, rgb(0xc8fff8), rgb(0x1fb8b0), m - 19, m + 19);
                    paint_rim(c, star, rgb(0x05524e), 1.0);
                    return;
                }
                const Sdf crystal = [](double x, double y) {
                    return sd_polygon(x, y,
                                      {{m, m - 20},
                                       {m + 10, m - 8},
                                       {m + 10, m + 8},
                                       {m, m + 20},
                                       {m - 10, m + 8},
                                       {m - 10, m - 8}});
                };
                // The right half of the crystal, split along its vertical axis. Its translucent
                // darker fill puts that side in shade, and the rim is painted afterwards so the
                // outline stays even.
                const Sdf face = [](double x, double y) {
                    return sd_polygon(x, y, {{m, m - 20}, {m + 10, m - 8}, {m + 10, m + 8}, {m, m + 20}});
                };
                paint_glow(c, crystal, rgb(kPurple, 0.8), 6);
                paint_fill(c, crystal, rgb(0xe8d8ff), rgb(0x6a3ad8), m - 20, m + 20);
                paint_fill(c, face, rgb(0xb890ff, 0.6), rgb(0x3a1a8a, 0.6), m - 20, m + 20);
                paint_rim(c, crystal, rgb(0x1a0a40), 1.2);
                paint_gloss(c, crystal, m - 20, m, 0.5);
            }};
}

// The Megadust button: released, then pressed.
SpriteDef megadust_button() {
    return {"spr_megadust_button", kButtonSize, kButtonSize, 2, 0, 0, 3, [](Canvas& c, int f) {
                paint_button(c, rgb(kPurple), f == 1, 2, 24);
                // The pressed frame moves the star one unit right and down, from 24 to 25. Its
                // gradient is measured from m as well, so the shading moves with it.
                const double m = kButtonSize / 2.0 + (f == 1 ? 1 : 0);
                const Sdf star = [m](double x, double y) { return sd_sparkle(x, y, m, m, 14, 0.24); };
                paint_glow(c, star, rgb(0xffffff, 0.6), 4);
                paint_fill(c, star, rgb(0xffffff), rgb(0xe8c8ff), m - 14, m + 14);
            }};
}

// The grand prestige's emblem beside its totals: a violet badge with the Megadust star, ringed in gold.
SpriteDef grand_emblem() {
    constexpr double m = kEmblemSize / 2.0;
    return {"spr_grand_prestige_buttons", kEmblemSize, kEmblemSize, 1, m, m, 2, [](Canvas& c, int) {
                std::vector<Point> oct;
                // Starting half a step round, at 22.5 degrees, gives the octagon flat sides at the
                // top, bottom, left and right; starting at 0 would stand it on a corner.
                for (int i = 0; i < 8; ++i)
                    oct.push_back({m + 40 * dm::cos(dm::kPi / 8 + i * dm::kPi / 4),
                                   m + 40 * dm::sin(dm::kPi / 8 + i * dm::kPi / 4)});
                const Sdf badge = [oct](double x, double y) { return sd_polygon(x, y, oct); };
                paint_glow(c, badge, rgb(kPurple, 0.7), 6);
                paint_fill(c, badge, rgb(0x5a2fa0), rgb(0x1a0a40), m - 40, m + 40);
                paint_rim(c, badge, rgb(kGold), 3);
                paint_bevel(c, badge, 3, 0.4, 0.4, 3);
                const Sdf star = [](double x, double y) { return sd_sparkle(x, y, m, m - 2, 26, 0.22); };
                paint_glow(c, star, rgb(0xffffff, 0.6), 5);
                // The star's middle is two units above the badge's, so its radius of 26 spans m -
                // 28 to m + 24.
                paint_fill(c, star, rgb(0xffffff), rgb(0xd8b8ff), m - 28, m + 24);
                for (const Point p : {Point{m - 22, m + 18}, Point{m + 21, m + 20}, Point{m + 20, m - 22}}) {
                    const Sdf speck = [p](double x, double y) { return sd_sparkle(x, y, p.x, p.y, 6); };
                    paint_fill(c, speck, rgb(kGold), rgb(0xffe890), p.y - 6, p.y + 6);
                }
            }};
}

} // namespace

// Calling this paints nothing: each entry carries its size, frame count, origin and a painter to
// be run later, once per frame number.
std::vector<SpriteDef> checkpoint_sprites() {
    std::vector<SpriteDef> out;
    out.push_back(title());
    out.push_back(scroller());
    out.push_back(overlay());
    out.push_back(pie());
    out.push_back(planets());
    out.push_back(icon("spr_checkpoint_stardust", paint_stardust));
    out.push_back(icon("spr_checkpoint_cores", paint_core));
    out.push_back(icon("spr_checkpoint_gems", paint_gem));
    out.push_back(crystal_roll());
    out.push_back(megadust_button());
    out.push_back(grand_emblem());
    return out;
}

} // namespace assetgen
