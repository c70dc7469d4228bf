// The SPACE screen's pictures and the rating screens' icons: the planet map with its battle station and
// planets, the game markers (ship skins and fighters), the join and own-unit badges, the explosion of a
// vanished game, the award plate, the wait notice's box, the screen's three round buttons, and the rating
// categories, role families, tier frames, the picture of every role and the "?" button.
//
// Markers are 28 wide and centred on their origins, since the map's columns are 28 apart on the narrowest
// view; the badges, explosion, icons and frames are centred too (the rating icons only in height, as
// the buttons draw their icons from their left edge), the boxes and plates start at their corner.
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/lettering.h"
#include "assetgen/shapes.h"
#include "assetgen/style.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace assetgen {

namespace {

using namespace palette;

// Turns an index and a salt into a repeatable number from 0 up to 1, so the stars fall in the same
// places on each run. The large factor leaves a scrambled fraction of the sine. Subtracting the
// floor keeps negative values in range too: -3.25 gives -3.25 + 4 = 0.75.
double star_hash(int i, int salt) {
    const double v = dm::sin(i * 12.9898 + salt * 78.233) * 43758.5453;
    return v - std::floor(v);
}

// The map: deep space in a framed panel, scattered stars and faint rings of the bands' heights.
void paint_map(Canvas& c, int w, int h) {
    const Sdf panel = [w, h](double x, double y) { return sd_round_rect(x, y, 2, 2, w - 2, h - 2, 14); };
    paint_fill(c, panel, rgb(kSpaceDeep), rgb(kSpaceNavy), 0, h);
    // The salts 1 to 4 draw a star's x, y, radius and brightness from the same index; reusing a
    // salt would tie two of them together, and the stars would line up along a diagonal.
    for (int i = 0; i < 140; ++i) {
        // Centres stay 6 units inside the picture and radii end below 1.5, so no star reaches its
        // straight edges.
        const double sx = 6 + star_hash(i, 1) * (w - 12), sy = 6 + star_hash(i, 2) * (h - 12);
        const double r = 0.4 + star_hash(i, 3) * 1.1;
        const Sdf star = [sx, sy, r](double x, double y) { return sd_circle(x, y, sx, sy, r); };
        paint_fill(c, star, rgb(kIce, 0.5 + star_hash(i, 4) * 0.5), rgb(kCyanGlow, 0.6), sy - r, sy + r);
    }
    for (int k = 1; k < 5; ++k) {
        // Heights of four level lines. For h = 460 they come to 123.5, 192.5, 261.5 and 330.5, 69
        // apart, which leaves the lower part of the map free of them.
        const double ly = h * (0.1 + 0.2 * k) * 0.75 + 20;
        const Sdf line = [ly, w](double x, double y) {
            return sd_segment(x, y, {10, ly}, {w - 10.0, ly}) - 0.5;
        };
        paint_fill(c, line, rgb(kCyan, 0.18), rgb(kCyan, 0.18), ly - 1, ly + 1);
    }
    // The frame comes last so that it lies over the ends of the gradient, the stars and the lines.
    // The second rim's last argument equals the first one's width, so the two numbers change
    // together.
    paint_rim(c, panel, rgb(kCyan, 0.9), 2);
    paint_rim(c, panel, rgb(kPanelLight), 2, 2);
}

// An arrowhead with a notched tail, scaled by s about (cx, cy). At the marker's scale of 1.1 the
// nose is 12.1 above that point and the tail corners are 9.9 below and to each side.
double ship_sdf(double x, double y, double cx, double cy, double s) {
    return sd_polygon(
        x, y, {{cx, cy - 11 * s}, {cx + 9 * s, cy + 9 * s}, {cx, cy + 4 * s}, {cx - 9 * s, cy + 9 * s}});
}

double fighter_sdf(double x, double y, double cx, double cy, int kind) {
    // The remainder of kind picks one of three spans, with 7, 9 or 11 here and 3 more at the tips.
    // The widest reaches 14 from the centre, which is the full width of a 28-wide marker, so a
    // larger span would be cut off.
    const double wing = 7 + kind % 3 * 2;
    const double body = sd_round_box(x, y, cx, cy, 3, 10, 2);
    const double wings =
        sd_polygon(x, y, {{cx - wing - 3, cy + 6}, {cx, cy - 4}, {cx + wing + 3, cy + 6}, {cx, cy + 2}});
    // The smaller of two distances is the distance to the union, so body and wings get one common
    // outline with no seam between them.
    return std::min(body, wings);
}

// Indexed directly by the frame of spr_map_item, with no range check: a frame added there needs a
// colour here as well.
constexpr std::array<std::uint32_t, 25> kSkinColours{
    0x38d8ff, 0x3ff08a, 0xffc834, 0xff8a2a, 0xff3fa8, 0xa86bff, 0xff3b4e, 0x8ea4c4, 0x8af3ff,
    0xe4fcff, 0x5a9cff, 0x9dff5a, 0xffe07a, 0xff6bd6, 0x6bffe0, 0xff7043, 0xffb300, 0xc0ff3f,
    0x40c4ff, 0xff4081, 0xb388ff, 0x4dd0e1, 0xaed581, 0xffab91, 0xce93d8};

void paint_marker(Canvas& c, int frame) {
    const std::uint32_t tone = kSkinColours[static_cast<std::size_t>(frame)];
    // These six frames run through the three wing spans twice, since 15 % 3 is 0 and 18 % 3 is 0
    // again; frames 15 and 18 differ just in colour.
    const bool fighter = frame >= 15 && frame <= 20;
    const Sdf shape = [fighter, frame](double x, double y) {
        // The ship's centre is half a unit low because its nose reaches further than its tail: it
        // then spans 2.4 to 24.4 in height.
        return fighter ? fighter_sdf(x, y, 14, 14, frame) : ship_sdf(x, y, 14, 14.5, 1.1);
    };
    paint_glow(c, shape, rgb(tone, 0.5), 2.5);
    paint_fill(c, shape, rgb(0xffffff), rgb(tone), 3, 25);
    paint_rim(c, shape, rgb(kInk), 1.2);
    if (fighter) {
        const Sdf cockpit = [](double x, double y) { return sd_circle(x, y, 14, 9, 2.2); };
        paint_fill(c, cockpit, rgb(kRed), rgb(kOrange), 7, 11);
    }
}

void paint_disc_badge(Canvas& c, std::uint32_t accent, bool own) {
    const Sdf disc = [](double x, double y) { return sd_circle(x, y, 7, 7, 6.2); };
    paint_fill(c, disc, rgb(accent), rgb(kPanel), 1, 13);
    paint_rim(c, disc, rgb(kInk), 1);
    // Two lambdas never share a type, so both arms are wrapped in Sdf to give the conditional one.
    // The own badge gets a sparkle, the other a plus sign.
    const Sdf mark = own ? Sdf([](double x, double y) { return sd_sparkle(x, y, 7, 7, 4.5, 0.3); })
                         : Sdf([](double x, double y) {
                               return std::min(sd_round_box(x, y, 7, 7, 3.6, 1, 0.4),
                                               sd_round_box(x, y, 7, 7, 1, 3.6, 0.4));
                           });
    paint_fill(c, mark, rgb(0xffffff), rgb(kIce), 3, 11);
}

void paint_station(Canvas& c) {
    // Taking the absolute distance to the ellipse and subtracting 5 turns the outline into a band
    // 10 thick. Its outer edge is 91 from the centre across, inside the 200-wide picture.
    const Sdf ring = [](double x, double y) { return std::abs(sd_ellipse(x, y, 100, 70, 86, 30)) - 5; };
    const Sdf hull = [](double x, double y) {
        return std::min(sd_round_box(x, y, 100, 70, 26, 40, 8), sd_round_box(x, y, 100, 70, 60, 8, 4));
    };
    paint_glow(c, hull, rgb(kRed, 0.45), 6);
    // The ring is finished before the hull is begun, so the hull covers its middle and the ring
    // shows on both sides.
    paint_fill(c, ring, rgb(kSteel), rgb(kPanel), 40, 100);
    paint_rim(c, ring, rgb(kInk), 1.2);
    paint_fill(c, hull, rgb(kSteel), rgb(kPanel), 30, 110);
    paint_bevel(c, hull, 2, 0.4, 0.4);
    paint_rim(c, hull, rgb(kInk), 1.4);
    for (int k = -2; k <= 2; ++k) {
        // Five lamps at x = 82, 91, 100, 109 and 118, which keeps them all within the tower's 26
        // units either side of 100.
        const double lx = 100 + k * 9;
        const Sdf light = [lx](double x, double y) { return sd_circle(x, y, lx, 62, 2.2); };
        paint_glow(c, light, rgb(kRed, 0.8), 3);
        paint_fill(c, light, rgb(kOrange), rgb(kRed), 60, 64);
    }
}

void paint_planets(Canvas& c, int frame) {
    struct Body {
        double x, y, r;
        std::uint32_t top, bottom;
    };
    const std::array<Body, 3> first{
        {{60, 140, 44, 0x3ff08a, 0x0d4030}, {230, 80, 26, kCyan, kPanel}, {300, 160, 14, kGold, kOrange}}};
    // The large orange planet ends at y = 198 in a picture 200 high, so it has no room to grow or
    // move down.
    const std::array<Body, 3> second{
        {{80, 90, 34, kPurple, kPanel}, {210, 150, 48, kOrange, 0x401a08}, {310, 60, 18, kMagenta, kPanel}}};
    for (const Body& b : frame == 0 ? first : second) {
        const Sdf disc = [b](double x, double y) { return sd_circle(x, y, b.x, b.y, b.r); };
        paint_glow(c, disc, rgb(b.top, 0.35), 6);
        paint_fill(c, disc, rgb(b.top), rgb(b.bottom), b.y - b.r, b.y + b.r);
        paint_gloss(c, disc, b.y - b.r, b.y, 0.3);
        paint_rim(c, disc, rgb(kInk, 0.8), 1.2);
    }
}

void paint_explosion(Canvas& c, int frame) {
    // Runs from 0.125 in the first frame to 1 in the eighth, while the radius grows from 5.75 to
    // 18. The divisor must match the frame count in the sprite table.
    const double t = (frame + 1) / 8.0;
    const double r = 4 + 14 * t;
    const Sdf blast = [r](double x, double y) { return sd_circle(x, y, 20, 20, r); };
    paint_glow(c, blast, rgb(kOrange, 0.7 * (1 - t)), 5);
    paint_fill(c, blast, rgb(0xffffff, 1 - t * 0.8), rgb(kOrange, 1 - t), 20 - r, 20 + r);
    if (t > 0.3) {
        // From the third frame on the blast is hollow. The mask is 0 up to ri and rises to 1 over
        // the next unit, so the hole has a smooth edge. The ring left is 4t + 2 wide: 3.5 in the
        // third frame and 6 in the last.
        const double ri = r - 4 * t - 2;
        c.mask([ri](const Sample& s) { return std::clamp(std::hypot(s.x - 20, s.y - 20) - ri, 0.0, 1.0); });
    }
}

// The w and h given here repeat the sprite's own size; the box keeps one unit clear of the edge.
// The fill is slightly translucent, the rim is not.
void paint_panel(Canvas& c, int w, int h, double radius, std::uint32_t rim) {
    const Sdf box = [w, h, radius](double x, double y) {
        return sd_round_rect(x, y, 1, 1, w - 1, h - 1, radius);
    };
    paint_fill(c, box, rgb(kPanelLight, 0.92), rgb(kPanel, 0.92), 0, h);
    paint_rim(c, box, rgb(rim), 1.6);
}

// The three round buttons: planets, the player's role, the award markers; released and pressed.
void paint_round_button(Canvas& c, int frame) {
    const bool pressed = frame % 2 == 1;
    // Frames come in released and pressed pairs, so frame 3 is icon 1, pressed.
    const int icon = frame / 2;
    const Sdf disc = [](double x, double y) { return sd_circle(x, y, 16, 16, 14.5); };
    paint_glow(c, disc, rgb(kCyan, 0.5), 1.5);
    // Pressing swaps the ends of the gradient and drops the gloss further down, which makes the
    // disc look sunk instead of raised.
    paint_fill(c, disc, rgb(pressed ? kPanel : kPanelLight), rgb(pressed ? kPanelLight : kPanel), 2, 30);
    paint_rim(c, disc, rgb(kCyan), 1.4);
    Sdf mark;
    if (icon == 0)
        mark = [](double x, double y) {
            // A planet and its ring: the ellipse's outline is thickened to 2.2 and joined to the
            // disc.
            return std::min(sd_circle(x, y, 16, 16, 6.5), std::abs(sd_ellipse(x, y, 16, 16, 11, 3.5)) - 1.1);
        };
    else if (icon == 1)
        mark = [](double x, double y) {
            return std::min(sd_circle(x, y, 16, 11, 4.5), sd_round_box(x, y, 16, 22, 7, 4, 3));
        };
    else
        mark = [](double x, double y) { return sd_sparkle(x, y, 16, 16, 9, 0.3); };
    paint_fill(c, mark, rgb(0xffffff), rgb(kIce), 6, 26);
    paint_rim(c, mark, rgb(kInk), 0.8);
    if (!pressed) paint_gloss(c, disc, 2, 16, 0.3);
}

// Rating categories: Active (bolt), Generous (heart), Greedy (coin), Idle (moon).
void paint_category(Canvas& c, int frame) {
    static constexpr std::array<std::uint32_t, 4> tone{0x8638ff, 0xfe00ff, 0x00e400, 0xeb0022};
    const Sdf disc = [](double x, double y) { return sd_circle(x, y, 32, 32, 28); };
    paint_fill(c, disc, rgb(tone[static_cast<std::size_t>(frame)]), rgb(kPanel), 4, 60);
    paint_rim(c, disc, rgb(kInk), 1.6);
    Sdf mark;
    switch (frame) {
    case 0:
        mark = [](double x, double y) {
            return sd_polygon(x, y, {{36, 12}, {22, 35}, {31, 35}, {27, 52}, {42, 28}, {33, 28}});
        };
        break;
    case 1:
        mark = [](double x, double y) {
            // Two circles make the lobes of the heart and a triangle its point; the triangle
            // starts below the circles' centres, so the dip between the lobes stays open.
            return std::min({sd_circle(x, y, 25, 27, 8), sd_circle(x, y, 39, 27, 8),
                             sd_polygon(x, y, {{18, 31}, {46, 31}, {32, 48}})});
        };
        break;
    case 2:
        mark = [](double x, double y) { return std::abs(sd_circle(x, y, 32, 32, 14)) - 3; };
        break;
    default:
        mark = [](double x, double y) {
            // Negating a distance turns a shape inside out, and the larger of two distances is
            // their intersection. The disc thus loses the circle shifted 7 right and 5 up, which
            // leaves a crescent.
            return std::max(sd_circle(x, y, 32, 32, 15), -sd_circle(x, y, 39, 27, 13));
        };
    }
    paint_fill(c, mark, rgb(0xffffff), rgb(kIce), 10, 54);
    paint_rim(c, mark, rgb(kInk), 1.2);
    paint_gloss(c, disc, 4, 32, 0.3);
}

// Role families: Knight (shield), Benefactor (star), Rogue (dagger), Tycoon (crown).
double family_sdf(double x, double y, int family, double m, double s) {
    // m serves as both the x and the y of the centre. A caller whose centre is not on that
    // diagonal has to shift the point before the call, as paint_all_roles does.
    switch (family) {
    case 0:
        return sd_polygon(x, y,
                          {{m - 10 * s, m - 11 * s},
                           {m + 10 * s, m - 11 * s},
                           {m + 9 * s, m + 2 * s},
                           {m, m + 12 * s},
                           {m - 9 * s, m + 2 * s}});
    case 1:
        return sd_sparkle(x, y, m, m, 12 * s, 0.35);
    case 2:
        // A narrow blade joined to a crossguard. The guard's corner radius of 1 does not scale
        // with s.
        return std::min(
            sd_polygon(x, y, {{m, m - 13 * s}, {m + 3.5 * s, m + 4 * s}, {m - 3.5 * s, m + 4 * s}}),
            sd_round_box(x, y, m, m + 6 * s, 8 * s, 1.8 * s, 1));
    default:
        return sd_polygon(x, y,
                          {{m - 12 * s, m + 8 * s},
                           {m - 12 * s, m - 8 * s},
                           {m - 6 * s, m},
                           {m, m - 11 * s},
                           {m + 6 * s, m},
                           {m + 12 * s, m - 8 * s},
                           {m + 12 * s, m + 8 * s}});
    }
}

// Used by tier in paint_tier, but by family in paint_all_roles, where the four plates simply take
// one tone each.
constexpr std::array<std::uint32_t, 4> kTierTones{0xcd7f32, 0xc8d4e4, kGold, 0x9ff4ff};

void paint_family(Canvas& c, int frame) {
    // At scale 1.2 the dagger's tip is the highest point of the four marks, 15.6 above the centre
    // at y = 8.4, which still lies within the gradient's 8 to 40.
    const Sdf mark = [frame](double x, double y) { return family_sdf(x, y, frame, 24, 1.2); };
    paint_glow(c, mark, rgb(kInk, 0.7), 2);
    paint_fill(c, mark, rgb(0xffffff), rgb(kIce), 8, 40);
    paint_rim(c, mark, rgb(kInk), 1.2);
}

void paint_tier(Canvas& c, int frame) {
    const std::uint32_t tone = kTierTones[static_cast<std::size_t>(frame)];
    const Sdf plate = [](double x, double y) { return sd_chamfer_rect(x, y, 3, 3, 61, 61, 10); };
    paint_fill(c, plate, rgb(kPanelLight), rgb(kSpaceNavy), 3, 61);
    paint_rim(c, plate, rgb(tone), 3.2);
    paint_rim(c, plate, rgb(kInk), 1, 3.2);
    paint_gloss(c, plate, 3, 30, 0.25);
}

void paint_all_roles(Canvas& c) {
    for (int f = 0; f < 4; ++f) {
        // The remainder gives the column and the quotient the row: f = 2 lands at (30, 90). Plates
        // are 52 wide on a pitch of 60, so 8 units separate neighbours.
        const double cx = 30 + (f % 2) * 60, cy = 30 + (f / 2) * 60;
        const std::uint32_t tone = kTierTones[static_cast<std::size_t>(f)];
        const Sdf plate = [cx, cy](double x, double y) {
            return sd_chamfer_rect(x, y, cx - 26, cy - 26, cx + 26, cy + 26, 8);
        };
        paint_fill(c, plate, rgb(kPanelLight), rgb(kSpaceNavy), cy - 26, cy + 26);
        paint_rim(c, plate, rgb(tone), 2.6);
        const Sdf mark = [f, cx, cy](double x, double y) {
            // Moves the plate's centre onto family_sdf's own centre: a sample at x = cx is
            // measured at 24.
            return family_sdf(x - cx + 24, y - cy + 24, f, 24, 0.95);
        };
        paint_fill(c, mark, rgb(0xffffff), rgb(kIce), cy - 14, cy + 14);
        paint_rim(c, mark, rgb(kInk), 1);
    }
}

void paint_help_button(Canvas& c, int frame) {
    const bool pressed = frame == 1;
    const Sdf disc = [](double x, double y) { return sd_circle(x, y, 20, 20, 17); };
    paint_fill(c, disc, rgb(pressed ? kPanel : kCyan), rgb(pressed ? kCyan : kPanel), 3, 37);
    paint_rim(c, disc, rgb(kInk), 1.4);
    // Copies of the Sdf share this one Lettering through the pointer, so the glyph is neither
    // copied nor laid out again. It must be centred before the first paint reads it.
    auto q = std::make_shared<Lettering>("?", LetterStyle{20, 3, 0, 2.0});
    q->centre_on(20, 20);
    const Sdf mark = [q](double x, double y) { return q->sdf(x, y); };
    paint_fill(c, mark, rgb(0xffffff), rgb(kIce), 8, 32);
    paint_rim(c, mark, rgb(kInk), 1);
}

} // namespace

// Each row gives name, width, height, frame count, origin, samples per pixel side and painter. The
// painters hold their coordinates as fixed numbers, so a new size or frame count here needs a
// matching change in the painter.
std::vector<SpriteDef> space_sprites() {
    constexpr int kMapW = 420, kMapH = 460;
    std::vector<SpriteDef> out;
    out.push_back(
        {"spr_space_map", kMapW, kMapH, 1, 0, 0, 2, [](Canvas& c, int) { paint_map(c, kMapW, kMapH); }});
    out.push_back({"spr_map_item", 28, 28, 25, 14, 14, 3, paint_marker});
    // Frame 0 is the green plus, frame 1 the cyan sparkle of the own unit.
    out.push_back({"spr_map_badge", 14, 14, 2, 7, 7, 3,
                   [](Canvas& c, int f) { paint_disc_badge(c, f == 0 ? kGreen : kCyan, f == 1); }});
    out.push_back({"spr_map_station", 200, 140, 1, 100, 70, 2, [](Canvas& c, int) { paint_station(c); }});
    out.push_back({"spr_map_planets", 340, 200, 2, 0, 0, 2, paint_planets});
    out.push_back({"spr_map_explosion", 40, 40, 8, 20, 20, 3, paint_explosion});
    out.push_back({"spr_map_award_plate", 48, 48, 1, 0, 0, 3,
                   [](Canvas& c, int) { paint_panel(c, 48, 48, 6, kGold); }});
    out.push_back(
        {"spr_space_wait", 240, 52, 1, 0, 0, 2, [](Canvas& c, int) { paint_panel(c, 240, 52, 10, kCyan); }});
    // Six frames are three icons in two states each.
    out.push_back({"spr_space_buttons", 32, 32, 6, 0, 0, 3, paint_round_button});
    out.push_back({"spr_rating_icons", 64, 64, 4, 0, 32, 3, paint_category});
    out.push_back({"spr_role_family", 48, 48, 4, 24, 24, 3, paint_family});
    out.push_back({"spr_role_tier", 64, 64, 4, 32, 32, 3, paint_tier});
    out.push_back({"spr_role_all", 120, 120, 1, 0, 0, 3, [](Canvas& c, int) { paint_all_roles(c); }});
    out.push_back({"spr_help_button", 40, 40, 2, 0, 0, 3, paint_help_button});
    return out;
}

} // namespace assetgen
