// The upgrade screens' pictures: the chooser's two pictures, the node frames of the prestige and the
// premium tree (locked, available, owned or picked), both icon sheets, the screens' top bar, the node
// dialog's icon box, the "or" between the two prices and the "Gold Ship" and "Get Gems" icons.
//
// The prestige tree is teal and cyan, the premium tree violet and magenta. Icons are glyphs on a unit
// square painted at the sheet's size: the prestige sheet's frames 0 to 3 are the ship frames II to V (a
// hull whose colour and pips grow with the tier), the others one glyph per kind of upgrade; the premium
// sheet sets its glyphs on a gem roundel.
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/lettering.h"
#include "assetgen/picture_parts.h"
#include "assetgen/shapes.h"
#include "assetgen/style.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace assetgen {

namespace {

using namespace palette;

// The order of the names carries no meaning, since the icon tables and the switch in glyph_sdf use
// them by name. A new glyph needs a case in that switch.
enum class Glyph {
    Ship,
    Crosshair,
    Coin,
    Star,
    Shield,
    Missile,
    Diamond,
    Drone,
    Fighter,
    Beam,
    Drop,
    Dots,
    Sparkle,
    Cross,
    DoubleStar,
    Crate,
    Clock,
    Zigzag,
    Core,
    Arrow,
    Chevrons
};

// A glyph's outline on the unit square (-1 to 1 both ways), negative inside.
double glyph_sdf(Glyph g, double u, double v) {
    // The shapes are built by three rules: min joins parts, max with a negated part cuts that part
    // out, and subtracting a number from a segment's distance thickens it into a stroke with round
    // ends. Negative v is up, so the ship's nose is at -0.95.
    switch (g) {
    case Glyph::Ship:
        // The points run round the hull from the nose, down the right side and back up the left.
        // Each right-hand point has its mirror on the left, so move both together to keep the ship
        // symmetrical.
        return sd_polygon(u, v,
                          {{0, -0.95},
                           {0.24, -0.2},
                           {0.9, 0.42},
                           {0.9, 0.66},
                           {0.26, 0.46},
                           {0.2, 0.82},
                           {-0.2, 0.82},
                           {-0.26, 0.46},
                           {-0.9, 0.66},
                           {-0.9, 0.42},
                           {-0.24, -0.2}});
    case Glyph::Crosshair:
        // The strokes stop at 0.3 and their round ends reach in to 0.18, which leaves a thin gap
        // round the centre dot of radius 0.14. The outer ends reach 1.07, slightly past the unit
        // square.
        return std::min({std::max(sd_circle(u, v, 0, 0, 0.72), -sd_circle(u, v, 0, 0, 0.5)),
                         sd_segment(u, v, {0, -0.95}, {0, -0.3}) - 0.12,
                         sd_segment(u, v, {0, 0.3}, {0, 0.95}) - 0.12,
                         sd_segment(u, v, {-0.95, 0}, {-0.3, 0}) - 0.12,
                         sd_segment(u, v, {0.3, 0}, {0.95, 0}) - 0.12, sd_circle(u, v, 0, 0, 0.14)});
    case Glyph::Coin:
        return std::min(std::max(sd_circle(u, v, 0, 0, 0.85), -sd_circle(u, v, 0, 0, 0.62)),
                        sd_round_box(u, v, 0, 0, 0.14, 0.42, 0.06));
    case Glyph::Star:
        return sd_sparkle(u, v, 0, 0, 0.95, 0.34);
    case Glyph::Shield:
        return sd_polygon(u, v,
                          {{0, -0.92}, {0.78, -0.6}, {0.7, 0.2}, {0, 0.95}, {-0.7, 0.2}, {-0.78, -0.6}});
    case Glyph::Missile:
        // The tail flare starts at the body's own half-width, 0.22, so it grows out of the sides
        // without a step.
        return std::min(sd_round_box(u, v, 0, 0.05, 0.22, 0.7, 0.2),
                        sd_polygon(u, v, {{-0.22, 0.35}, {-0.6, 0.9}, {0.6, 0.9}, {0.22, 0.35}}));
    case Glyph::Diamond:
        return sd_polygon(u, v, {{0, -0.92}, {0.78, -0.2}, {0, 0.92}, {-0.78, -0.2}});
    case Glyph::Drone:
        // The two diagonal strokes run from corner disc to corner disc through the hub, so all
        // five discs join into one shape.
        return std::min({sd_circle(u, v, 0, 0, 0.38), sd_circle(u, v, -0.62, -0.62, 0.28),
                         sd_circle(u, v, 0.62, -0.62, 0.28), sd_circle(u, v, -0.62, 0.62, 0.28),
                         sd_circle(u, v, 0.62, 0.62, 0.28),
                         sd_segment(u, v, {-0.62, -0.62}, {0.62, 0.62}) - 0.1,
                         sd_segment(u, v, {0.62, -0.62}, {-0.62, 0.62}) - 0.1});
    case Glyph::Fighter:
        return sd_polygon(u, v, {{0, -0.9}, {0.85, 0.75}, {0, 0.4}, {-0.85, 0.75}});
    case Glyph::Beam:
        return std::min(sd_round_box(u, v, 0, 0, 0.2, 0.95, 0.18), sd_sparkle(u, v, 0, -0.55, 0.55, 0.25));
    case Glyph::Drop:
        // The tip's base corners must stay inside the disc, or they would show as notches. At v =
        // 0.05 the disc is about 0.52 wide to each side, just more than the triangle's 0.5.
        return std::min(sd_circle(u, v, 0, 0.3, 0.58),
                        sd_polygon(u, v, {{0, -0.95}, {0.5, 0.05}, {-0.5, 0.05}}));
    case Glyph::Dots:
        return std::min({sd_circle(u, v, -0.58, 0.35, 0.3), sd_circle(u, v, 0.58, 0.35, 0.3),
                         sd_circle(u, v, 0, -0.45, 0.3)});
    case Glyph::Sparkle:
        return std::min(sd_sparkle(u, v, -0.2, -0.15, 0.78, 0.2), sd_sparkle(u, v, 0.58, 0.55, 0.38, 0.22));
    case Glyph::Cross:
        return std::min(sd_round_box(u, v, 0, 0, 0.26, 0.82, 0.08),
                        sd_round_box(u, v, 0, 0, 0.82, 0.26, 0.08));
    case Glyph::DoubleStar:
        return std::min(sd_sparkle(u, v, -0.35, -0.2, 0.62, 0.32), sd_sparkle(u, v, 0.45, 0.35, 0.55, 0.32));
    case Glyph::Crate:
        // Cutting the smaller box out leaves walls 0.25 thick, and the brace ends within them, at
        // opposite corners.
        return std::min(
            std::max(sd_round_box(u, v, 0, 0, 0.75, 0.7, 0.1), -sd_round_box(u, v, 0, 0, 0.5, 0.45, 0.05)),
            sd_segment(u, v, {-0.6, -0.55}, {0.6, 0.55}) - 0.12);
    case Glyph::Clock:
        return std::min({std::max(sd_circle(u, v, 0, 0, 0.86), -sd_circle(u, v, 0, 0, 0.66)),
                         sd_segment(u, v, {0, 0}, {0, -0.5}) - 0.11,
                         sd_segment(u, v, {0, 0}, {0.38, 0.2}) - 0.11});
    case Glyph::Zigzag:
        // Neighbouring strokes share an end point, so their round ends merge into smooth corners.
        return std::min({sd_segment(u, v, {-0.6, -0.9}, {0.35, -0.15}) - 0.16,
                         sd_segment(u, v, {0.35, -0.15}, {-0.35, 0.15}) - 0.16,
                         sd_segment(u, v, {-0.35, 0.15}, {0.6, 0.9}) - 0.16});
    case Glyph::Core:
        return std::min(std::max(sd_circle(u, v, 0, 0, 0.9), -sd_circle(u, v, 0, 0, 0.7)),
                        sd_circle(u, v, 0, 0, 0.45));
    case Glyph::Arrow:
        // The shaft begins at v = -0.2, above the head's base at -0.15, so the two overlap and no
        // seam shows.
        return std::min(sd_polygon(u, v, {{0, -0.95}, {0.7, -0.15}, {-0.7, -0.15}}),
                        sd_round_box(u, v, 0, 0.35, 0.25, 0.55, 0.06));
    case Glyph::Chevrons:
        // The lower chevron is the upper one moved down by 0.7; keep that offset the same for all
        // its points.
        return std::min({sd_segment(u, v, {-0.7, -0.2}, {0, -0.8}) - 0.15,
                         sd_segment(u, v, {0, -0.8}, {0.7, -0.2}) - 0.15,
                         sd_segment(u, v, {-0.7, 0.5}, {0, -0.1}) - 0.15,
                         sd_segment(u, v, {0, -0.1}, {0.7, 0.5}) - 0.15});
    }
    // Reached only by a value with no case above: every point then counts as outside, so the glyph
    // has no filled area.
    return 1;
}

// One cell of an icon sheet. An entry that leaves out the pips gets 0 and is drawn without the row
// of marks.
struct IconLook {
    Glyph glyph;
    std::uint32_t colour;
    int pips = 0; // the tier marks of a ship frame or a premium series
};

// The prestige sheet, by the table's icon column.
constexpr std::array<IconLook, 27> kPrestigeIcons = {{
    {Glyph::Ship, kSteel, 2},    {Glyph::Ship, kCyan, 3},  {Glyph::Ship, kPurple, 4},
    {Glyph::Ship, kGold, 5},     {Glyph::Crosshair, kRed}, {Glyph::Coin, kGold},
    {Glyph::Star, kOrange},      {Glyph::Shield, kCyan},   {Glyph::Missile, kPurple},
    {Glyph::Diamond, kGold},     {Glyph::Drone, kGreen},   {Glyph::Fighter, kOrange},
    {Glyph::Beam, kCyanGlow},    {Glyph::Drop, kGreen},    {Glyph::Dots, kMagenta},
    {Glyph::Sparkle, kIce},      {Glyph::Cross, kGreen},   {Glyph::DoubleStar, kRed},
    {Glyph::Crate, kOrange},     {Glyph::Clock, kCyan},    {Glyph::Zigzag, kPurple},
    {Glyph::Chevrons, kMagenta}, {Glyph::Crate, kSteel},   {Glyph::Zigzag, kCyan},
    {Glyph::Arrow, kGreen},      {Glyph::Sparkle, kGold},  {Glyph::Dots, kGold},
}};

// The premium sheet, by the table's icon column.
constexpr std::array<IconLook, 24> kPremiumIcons = {{
    {Glyph::Core, kMagenta},      {Glyph::Crosshair, kRed, 1},  {Glyph::Missile, kPurple, 1},
    {Glyph::Crosshair, kRed, 2},  {Glyph::Missile, kPurple, 2}, {Glyph::Crosshair, kRed, 3},
    {Glyph::Missile, kPurple, 3}, {Glyph::Drone, kGreen, 1},    {Glyph::Drone, kGreen, 2},
    {Glyph::Drone, kGreen, 3},    {Glyph::Fighter, kOrange, 1}, {Glyph::Fighter, kOrange, 2},
    {Glyph::Fighter, kOrange, 3}, {Glyph::Shield, kCyan},       {Glyph::Cross, kCyan},
    {Glyph::Ship, kGold},         {Glyph::Zigzag, kRed},        {Glyph::Chevrons, kPurple},
    {Glyph::Zigzag, kGreen},      {Glyph::Chevrons, kOrange},   {Glyph::Sparkle, kMagenta},
    {Glyph::Clock, kIce},         {Glyph::Sparkle, kGold},      {Glyph::DoubleStar, kMagenta},
}};

// A glyph centred on (cx, cy) at half-size m, in the house's glyph look.
void paint_glyph(Canvas& c, const IconLook& look, double cx, double cy, double m) {
    // Pixels are brought into the unit square for the lookup, and the distance is multiplied by m
    // to be in pixels again. Without that, outline and glow widths would change with the glyph's
    // size: at m = 12 a unit distance of 0.1 is 1.2 pixels.
    const Sdf shape = [=](double x, double y) {
        return glyph_sdf(look.glyph, (x - cx) / m, (y - cy) / m) * m;
    };
    // The outline grows with the glyph but never gets thinner than 0.8, a floor that applies below
    // m = 9.6. At m = 12 the outline is 1 pixel and the glow reaches 3.
    paint_symbol(c, shape, rgb(look.colour), rgb(look.colour, 0.55), std::max(0.8, m / 12), m / 4);
    // The gloss covers the upper 60 percent of the glyph's height, from cy - m to cy + 0.2m.
    paint_gloss(c, shape, cy - m, cy + m * 0.2, 0.22);
    for (int i = 0; i < look.pips; ++i) {
        // Subtracting half of (pips - 1) centres the row for odd and even counts alike: two pips
        // sit at -0.5 and +0.5 steps, three at -1, 0 and +1. A step is 0.34m, wider than a pip's
        // 0.2m, so pips don't touch. Their lower edge reaches 1.03m below the centre, and the
        // caller has to leave room for it.
        const double px = cx + (i - (look.pips - 1) / 2.0) * m * 0.34, py = cy + m * 0.93;
        paint_fill(
            c, [=](double x, double y) { return sd_circle(x, y, px, py, m * 0.1); }, rgb(kIce), rgb(kIce),
            py - m, py + m);
    }
}

// The frame count 27 is written apart from the table's length, and the frame number indexes the
// table unchecked, so the two must change together. The glyph sits one pixel above the middle to
// make room for the pips, which end near y = 26.4 of 30.
SpriteDef prestige_icons() {
    return {"spr_prestige_icons", 30, 30, 27, 15, 15, 4, [](Canvas& c, int f) {
                paint_glyph(c, kPrestigeIcons[static_cast<std::size_t>(f)], 15, 14, 12);
            }};
}

// The count 24 must match the length of kPremiumIcons, which is indexed by frame without a check.
// The roundel's radius of 24 in a half-frame of 27 leaves 3 pixels for the glow.
SpriteDef premium_icons() {
    return {"spr_premium_icons", 54, 54, 24, 27, 27, 3, [](Canvas& c, int f) {
                const Sdf roundel = [](double x, double y) { return sd_circle(x, y, 27, 27, 24); };
                paint_glow(c, roundel, rgb(kMagenta, 0.35), 3);
                paint_fill(c, roundel, rgb(0x4a1f6e), rgb(0x1e0b33), 3, 51);
                paint_rim(c, roundel, rgb(0xd9a3ff), 1.6);
                // Set two pixels above the roundel's centre: the pips then end near y = 40.5, well
                // inside the disc, whose bottom is at 51.
                paint_glyph(c, kPremiumIcons[static_cast<std::size_t>(f)], 27, 25, 15);
            }};
}

// The look of one node state. The glow has a colour of its own because it can differ from the rim,
// as in the last premium frame; a strength of 0 means no glow is painted.
struct FrameLook {
    std::uint32_t fill_top, fill_bottom, rim, glow;
    double glow_strength, rim_width;
};

// Locked, available, owned or picked.
constexpr std::array<FrameLook, 3> kPrestigeFrames = {
    FrameLook{0x1c2a30, 0x10181c, 0x2d4a50, 0x2d4a50, 0, 1.6},
    FrameLook{0x1d4650, 0x0f262c, 0x4fd6e0, 0x4fd6e0, 0.35, 2.0},
    FrameLook{0x2a7a86, 0x124048, 0xbdfffb, 0xbdfffb, 0.85, 2.6},
};
// Rows keep the same order as the prestige table, since node_frames treats row 0 as the locked one
// in both.
constexpr std::array<FrameLook, 3> kPremiumFrames = {
    FrameLook{0x2a1c36, 0x170f20, 0x4a3560, 0x4a3560, 0, 1.6},
    FrameLook{0x45205e, 0x220f33, 0xb46bff, 0xb46bff, 0.35, 2.0},
    FrameLook{0x7a2f9a, 0x3a1450, 0xffd0ff, 0xff7ad9, 0.85, 2.6},
};

// Builds the sheet for either tree; only the name and the colours differ. The painter keeps its
// own copy of the looks, because it is stored in the sprite and runs after this function has
// returned.
SpriteDef node_frames(std::string name, const std::array<FrameLook, 3>& looks) {
    return {std::move(name), 64, 64, 3, 32, 32, 3, [looks](Canvas& c, int f) {
                const FrameLook& look = looks[static_cast<std::size_t>(f)];
                // The box keeps 4 pixels clear on every side, the room that the glow needs.
                const Sdf box = [](double x, double y) { return sd_chamfer_rect(x, y, 4, 4, 60, 60, 10); };
                if (look.glow_strength > 0) paint_glow(c, box, rgb(look.glow, look.glow_strength), 4);
                paint_fill(c, box, rgb(look.fill_top), rgb(look.fill_bottom), 4, 60);
                paint_rim(c, box, rgb(look.rim), look.rim_width);
                // The locked frame gets a weak bevel and, below, no gloss, so it looks flat and
                // unlit beside the other two.
                paint_bevel(c, box, 2, f == 0 ? 0.08 : 0.25, 0.3, 2.5);
                if (f != 0) paint_gloss(c, box, 4, 30, 0.16);
                if (f == 0) {
                    // A padlock: the node is not open yet.
                    const Sdf lock = [](double x, double y) {
                        // The shackle is a whole ring, 2.8 thick, whose lower part vanishes into
                        // the lock's body: the body starts at y = 29 and the ring ends at 35. Body
                        // and ring are joined before painting, so one gradient runs over both.
                        return std::min(sd_round_box(x, y, 32, 36, 9, 7, 2),
                                        std::max(sd_circle(x, y, 32, 28, 7), -sd_circle(x, y, 32, 28, 4.2)));
                    };
                    paint_fill(c, lock, rgb(0x3e5a62), rgb(0x2a3e44), 20, 44);
                }
            }};
}

SpriteDef top_bar() {
    // Stretched across the view: it varies only from top to bottom.
    return {"spr_upgrade_top_bar", 8, 80, 1, 0, 0, 2, [](Canvas& c, int) {
                // The distance ignores x, so no side edge is softened and the bar can be stretched
                // without showing its ends. Between 0 and 78 it is negative: y = 40 gives the
                // larger of -40 and -38.
                const Sdf all = [](double, double y) { return std::max(-y, y - 78); };
                paint_fill(c, all, rgb(0x0b1526), rgb(0x16283e), 0, 78);
                // Covers y = 76 to 79, over the last two rows of the fill, so it has to be painted
                // after it. The dark line below takes the one remaining row, 79 to 80.
                const Sdf line = [](double, double y) { return std::abs(y - 77.5) - 1.5; };
                paint_fill(c, line, rgb(kCyan), rgb(kCyan), 76, 79);
                const Sdf shade = [](double, double y) { return std::abs(y - 79.5) - 0.5; };
                paint_fill(c, shade, rgb(kInk, 0.8), rgb(kInk, 0.8), 79, 80);
            }};
}

// The origin is the top left corner, unlike the node frames, which are placed by their centre.
SpriteDef icon_box() {
    return {"spr_upgrade_icon_box", 96, 96, 1, 0, 0, 3, [](Canvas& c, int) {
                WindowLook look;
                look.radius = 12;
                look.fill_top = rgb(0x14303a);
                look.fill_bottom = rgb(0x0a1820);
                look.rim = rgb(0x8af3ff);
                look.glow = rgb(kCyan, 0.5);
                look.accent = rgb(kGold);
                look.accent_length = 12;
                paint_window(c, look);
            }};
}

SpriteDef or_divider() {
    return {"spr_upgrade_or", 200, 24, 1, 100, 12, 3, [](Canvas& c, int) {
                // One pass for each side of the word: the left line runs from x = 76 out to 4, the
                // right one from 124 to 196. The 48 pixels between them are left for the
                // lettering.
                for (const double side : {-1.0, 1.0}) {
                    const Sdf line = [=](double x, double y) {
                        return sd_segment(x, y, {100 + side * 24, 12}, {100 + side * 96, 12}) - 1.2;
                    };
                    paint_fill(c, line, rgb(kSteel, 0.8), rgb(kSteel, 0.8), 10, 14);
                }
                Lettering word("OR", {12, 1.8, 0, 2});
                // The word has to be placed before it is painted, because the caption reads its
                // distances in canvas coordinates.
                word.centre_on(100, 12);
                paint_caption(
                    c, [&](double x, double y) { return word.sdf(x, y); }, rgb(kIce), rgb(kCyan), 6, 18, 1.2,
                    1);
            }};
}

// With no pips the glyph can sit exactly in the middle, not raised as on the icon sheets. The
// halo's radius of 20 and its glow of 4 together fill the half-frame of 24.
SpriteDef gold_ship_icon() {
    return {"spr_gold_ship_icon", 48, 48, 1, 24, 24, 4, [](Canvas& c, int) {
                const Sdf halo = [](double x, double y) { return sd_circle(x, y, 24, 24, 20); };
                paint_glow(c, halo, rgb(kGold, 0.4), 4);
                paint_glyph(c, {Glyph::Ship, kGold, 0}, 24, 24, 19);
            }};
}

// The gem is centred by its half-size, so the 24 must stay half of the square frame's 48.
SpriteDef get_gems_icon() {
    return {"spr_get_gems_icon", 48, 48, 1, 24, 24, 4, [](Canvas& c, int) { paint_currency_gem(c, 24); }};
}

// The chooser's pictures: the prestige tree's ship frame and the premium tree's gem, each beside its
// word, drawn by the picture button 30 in from its left edge.
SpriteDef chooser_pictures() {
    // Frame 0 is the prestige picture, frame 1 the premium one. The origin is the middle of the
    // left edge, so the picture is placed by that edge and centred on its height.
    return {"spr_upgrade_chooser", 264, 80, 2, 0, 40, 3, [](Canvas& c, int f) {
                const bool premium = f == 1;
                const std::uint32_t accent = premium ? kMagenta : kCyan;
                const Sdf plate = [](double x, double y) { return sd_round_rect(x, y, 2, 6, 262, 74, 14); };
                paint_fill(c, plate, rgb(premium ? 0x2c1440 : 0x0f2a36, 0.85), rgb(kSpaceDeep, 0.85), 6, 74);
                paint_rim(c, plate, rgb(accent, 0.8), 1.6);
                if (premium) {
                    const Sdf roundel = [](double x, double y) { return sd_circle(x, y, 42, 40, 28); };
                    paint_glow(c, roundel, rgb(kMagenta, 0.5), 5);
                    paint_fill(c, roundel, rgb(0x4a1f6e), rgb(0x1e0b33), 12, 68);
                    // The roundel and its glyph share the plate's middle, y = 40, as there is no
                    // row of pips to allow for.
                    paint_glyph(c, {Glyph::Core, kMagenta, 0}, 42, 40, 18);
                } else {
                    // Drawn like the cyan ship of the prestige icons, with its three pips. It sits
                    // 4 pixels above the plate's middle, and the pips end near y = 63, clear of
                    // the plate's edge at 74.
                    paint_glyph(c, {Glyph::Ship, kCyan, 3}, 42, 36, 26);
                }
                Lettering word(premium ? "PREMIUM" : "PRESTIGE", {22, 2.2, 0.12, 2.4});
                // 166 is halfway between the roundel's right edge at 70 and the plate's at 262.
                // Move it if the picture or the plate changes width.
                word.centre_on(166, 40);
                paint_caption(
                    c, [&](double x, double y) { return word.sdf(x, y); }, rgb(kIce), rgb(accent), 28, 52,
                    1.6, 1.5);
            }};
}

} // namespace

// Nothing is painted here: each entry carries its sheet's size, frame count, origin and a painter
// to be called with a canvas and a frame number.
std::vector<SpriteDef> prestige_sprites() {
    return {chooser_pictures(),
            node_frames("spr_prestige_node", kPrestigeFrames),
            node_frames("spr_premium_node", kPremiumFrames),
            prestige_icons(),
            premium_icons(),
            top_bar(),
            icon_box(),
            or_divider(),
            gold_ship_icon(),
            get_gems_icon()};
}

} // namespace assetgen
