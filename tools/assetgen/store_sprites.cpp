// The store's pictures: the gem sheet (a bigger heap of gems each frame), the pack and product sheet (one
// emblem a product of the items table), the starter pack, the boost icons, the buy button, the showroom
// ships that flank an offer, the ad offer's three ad and four powerup pictures, and its two Remove Ads
// buttons.
//
// Every product picture is a symbol on the dialog pictures' backdrop in its product's accent colour, so
// the SHOP reads as one set with the rest of the interface. A row's buy button carries no text: the price is
// written on it by the game.
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/lettering.h"
#include "assetgen/picture_parts.h"
#include "assetgen/shapes.h"
#include "assetgen/style.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

namespace {

using namespace palette;

// The side of the square frames. The painters place shapes with plain numbers around the centre
// (32, 32), so changing this resizes the frame but does not rescale what is drawn in it.
constexpr int kPicture = 64;

// A cut gem centred on (cx, cy) of radius r.
void paint_gem(Canvas& c, double cx, double cy, double r, std::uint32_t colour) {
    // The outline runs from cy - 0.8r at the flat top to cy + r at the point. For r = 10 at (44,
    // 44) the corners are (34, 41), (39, 36), (49, 36), (54, 41) and (44, 54).
    const Sdf gem = [=](double x, double y) {
        return sd_polygon(x, y,
                          {{cx - r, cy - r * 0.3},
                           {cx - r * 0.5, cy - r * 0.8},
                           {cx + r * 0.5, cy - r * 0.8},
                           {cx + r, cy - r * 0.3},
                           {cx, cy + r}});
    };
    // The front facet hangs from the gem's widest line and stops 0.2r above its point, so a sliver
    // of the body colour stays visible under it.
    const Sdf facet = [=](double x, double y) {
        return sd_polygon(x, y,
                          {{cx - r * 0.5, cy - r * 0.3}, {cx + r * 0.5, cy - r * 0.3}, {cx, cy + r * 0.8}});
    };
    paint_glow(c, gem, rgb(colour, 0.55), 2.5);
    paint_fill(c, gem, lighten(rgb(colour), 0.55), darken(rgb(colour), 0.35), cy - r, cy + r);
    paint_fill(c, facet, lighten(rgb(colour), 0.25), darken(rgb(colour), 0.5), cy - r * 0.3, cy + r);
    // The rim goes on last, because the body and facet fills would otherwise cover the inner half
    // of the ink line.
    paint_rim(c, gem, rgb(kInk), 1.0);
}

// Frame f: f + 1 gems in a heap, the biggest in front.
SpriteDef gem_sheet() {
    return {"spr_store_gems", kPicture, kPicture, 6, 0, 0, 3, [](Canvas& c, int f) {
                paint_picture_backdrop(c, rgb(kMagenta));
                // Each row is x, y and radius. Row 0 is the front gem, and the later rows join the
                // heap one per frame.
                static constexpr std::array<std::array<double, 3>, 6> spots = {
                    {{32, 34, 14}, {20, 40, 10}, {44, 40, 10}, {26, 24, 9}, {40, 24, 9}, {32, 46, 11}}};
                // Counts down so that gem 0 is painted last and lies over the others. Frame 2
                // paints gems 2, 1 and 0. The cap at 5 keeps the index inside the six rows.
                for (int k = std::min(f, 5); k >= 0; --k) {
                    const auto& s = spots[static_cast<std::size_t>(k)];
                    // The lone gem of frame 0 is enlarged to fill the picture, to a radius of 14 *
                    // 1.3 = 18.2. From frame 1 on it returns to 14 to leave room for its
                    // neighbours.
                    const double shrink = f == 0 ? 1.3 : 1.0;
                    paint_gem(c, s[0], s[1], s[2] * shrink, k % 2 == 0 ? kMagenta : 0xd84bff);
                }
            }};
}

// hw is half the width, and the height follows as 0.8 of it: hw = 16 at (32, 36) covers x 16 to 48
// and y 23.2 to 48.8. The capture is by value because the returned shape outlives these
// parameters.
Sdf crate_at(double cx, double cy, double hw) {
    return [=](double x, double y) { return sd_round_box(x, y, cx, cy, hw, hw * 0.8, 2); };
}

void paint_crate(Canvas& c, double cx, double cy, double hw, std::uint32_t colour) {
    const Sdf box = crate_at(cx, cy, hw);
    const Sdf band = [=](double x, double y) { return sd_round_box(x, y, cx, cy, hw * 0.2, hw * 0.8, 0.5); };
    paint_glow(c, box, rgb(colour, 0.5), 3);
    // The gradient spans cy - hw to cy + hw while the box reaches only 0.8 hw each way, so neither
    // end colour appears at full strength.
    paint_fill(c, box, lighten(rgb(colour), 0.35), darken(rgb(colour), 0.45), cy - hw, cy + hw);
    // The strap is as tall as the box, so it must come after the box fill to show, and before the
    // rim so that the outline closes over its ends.
    paint_fill(c, band, lighten(rgb(colour), 0.7), rgb(colour), cy - hw, cy + hw);
    paint_rim(c, box, rgb(kInk), 1.2);
}

// A ship seen from above with its nose up, symmetric about cx. For s = 20 at (32, 32) the nose is
// at (32, 12), the wing tips at (12, 44) and (52, 44) and the tail at (32, 48). Since the tail
// stops at 0.8s, (cx, cy) is not the middle of the hull's height.
Sdf ship_shape(double cx, double cy, double s) {
    return [=](double x, double y) {
        return sd_polygon(x, y,
                          {{cx, cy - s},
                           {cx + s * 0.35, cy},
                           {cx + s, cy + s * 0.6},
                           {cx + s * 0.3, cy + s * 0.5},
                           {cx, cy + s * 0.8},
                           {cx - s * 0.3, cy + s * 0.5},
                           {cx - s, cy + s * 0.6},
                           {cx - s * 0.35, cy}});
    };
}

void paint_ship(Canvas& c, double cx, double cy, double s, std::uint32_t colour) {
    const Sdf ship = ship_shape(cx, cy, s);
    paint_glow(c, ship, rgb(colour, 0.6), 3);
    paint_fill(c, ship, lighten(rgb(colour), 0.5), darken(rgb(colour), 0.4), cy - s, cy + s);
    paint_rim(c, ship, rgb(kInk), 1.1);
}

// The zigzag fills cy - s to cy + s but only half of s to each side. With s = 20 at (32, 32) it
// starts between (24, 12) and (36, 12), steps in at y 30 on the right and y 36 on the left, and
// ends at (38, 52).
Sdf bolt_shape(double cx, double cy, double s) {
    return [=](double x, double y) {
        return sd_polygon(x, y,
                          {{cx + s * 0.2, cy - s},
                           {cx + s * 0.5, cy - s * 0.1},
                           {cx + s * 0.1, cy - s * 0.1},
                           {cx + s * 0.3, cy + s},
                           {cx - s * 0.5, cy - s * 0.1 + s * 0.3},
                           {cx - s * 0.1, cy + s * 0.2},
                           {cx - s * 0.4, cy - s}});
    };
}

// The powerup bolt across the middle of a picture.
void paint_bolt(Canvas& c, std::uint32_t colour) {
    // Position and size are fixed for a 64-pixel picture. The gradient below, 12 to 52, is this
    // centre plus and minus the size, so the two must change together.
    const Sdf bolt = bolt_shape(32, 32, 20);
    paint_glow(c, bolt, rgb(colour, 0.9), 3);
    paint_fill(c, bolt, rgb(0xffffff), rgb(colour), 12, 52);
    paint_rim(c, bolt, rgb(kInk), 1.1);
}

void paint_caption_text(Canvas& c, const std::string& text, double cx, double cy, double cap,
                        std::uint32_t colour) {
    Lettering l(text, {cap, 2.2, 0.08, 2});
    // The text is centred before painting because the shape handed to paint_caption reads its
    // distances from the lettering where it then stands.
    l.centre_on(cx, cy);
    paint_caption(
        c, [&](double x, double y) { return l.sdf(x, y); }, rgb(0xffffff), lighten(rgb(colour), 0.2),
        cy - cap / 2, cy + cap / 2, 1.3, 1);
}

// Frame by the items table's frame column.
void paint_pack(Canvas& c, int f) {
    // One accent a frame, indexed without a bounds check. The length must therefore match the
    // frame count given in pack_sheet.
    static constexpr std::array<std::uint32_t, 12> accents = {
        kOrange, kCyan, kRed, kGold, kPurple, kGold, kGreen, kMagenta, kCyan, kSteel, kOrange, kPurple};
    const std::uint32_t a = accents[static_cast<std::size_t>(f)];
    paint_picture_backdrop(c, rgb(a));
    switch (f) {
    case 0: // auto-fire: a ship and its stream of shots
    case 1: // autopilot: the same ship with a steering ring
        // The shots climb from the ship's nose at y 26: their centres are 22, 15 and 8, each
        // reaching 3 up and down, so the lowest ends one pixel above the hull.
        for (int k = 0; k < 3; ++k) {
            const double sy = 22 - k * 7;
            const Sdf shot = [=](double x, double y) { return sd_round_box(x, y, 32, sy, 1.6, 3, 1.5); };
            paint_glow(c, shot, rgb(a, 0.9), 2);
            paint_fill(c, shot, rgb(0xffffff), lighten(rgb(a), 0.4), sy - 3, sy + 3);
        }
        paint_ship(c, 32, 40, 14, kCyan);
        if (f == 1) {
            // Taking the absolute distance to a circle and subtracting 1.6 turns the disc into a
            // ring 3.2 wide, here from radius 18.4 to 21.6 about the ship's own centre.
            const Sdf ring = [](double x, double y) { return std::fabs(sd_circle(x, y, 32, 40, 20)) - 1.6; };
            paint_glow(c, ring, rgb(kGreen, 0.8), 2.5);
            paint_fill(c, ring, lighten(rgb(kGreen), 0.5), rgb(kGreen), 20, 60);
        }
        break;
    case 2: { // remove ads: a crossed-out "AD"
        paint_caption_text(c, "AD", 32, 32, 18, kRed);
        // A line segment has no area; subtracting 2.6 swells it into a round-ended bar 5.2 wide.
        // It is painted after the letters so that it strikes through them.
        const Sdf slash = [](double x, double y) { return sd_segment(x, y, {14, 50}, {50, 14}) - 2.6; };
        paint_glow(c, slash, rgb(kRed, 0.8), 2.5);
        paint_fill(c, slash, rgb(0xff9aa4), rgb(kRed), 14, 50);
        paint_rim(c, slash, rgb(kInk), 1);
        break;
    }
    case 3:
        paint_crate(c, 32, 36, 16, kGold);
        break;
    case 4: { // ultimate: a star over a ship
        paint_ship(c, 32, 42, 13, kPurple);
        // The star reaches down to y 32 and the ship's nose up to y 29, so the star has to follow
        // the ship to sit in front of it.
        const Sdf star = [](double x, double y) { return sd_sparkle(x, y, 32, 20, 12, 0.3); };
        paint_glow(c, star, rgb(kGold, 0.9), 3);
        paint_fill(c, star, rgb(0xffffff), rgb(kGold), 8, 32);
        break;
    }
    case 5:
        paint_ship(c, 32, 32, 20, kGold);
        break;
    case 6:
        // Two crates below and one above. The lower boxes span y 34 to 50 and the upper one y 14
        // to 30, which leaves a gap of 4 pixels between the rows and between the lower pair.
        paint_crate(c, 20, 42, 10, kGreen);
        paint_crate(c, 44, 42, 10, kGreen);
        paint_crate(c, 32, 22, 10, kGreen);
        break;
    case 7:
        paint_crate(c, 32, 36, 15, kMagenta);
        break;
    case 8:
        paint_bolt(c, kCyan);
        break;
    case 9:
    case 10:
        // Both frames share one layout and differ only in colours. The crate's top is at y 28 and
        // the small ship's tail at y 26.4, so the ship hovers just clear of it.
        paint_crate(c, 32, 40, 15, f == 9 ? kSteel : kOrange);
        paint_ship(c, 32, 20, 8, f == 9 ? kCyan : kOrange);
        break;
    // Reached by frame 11, the last of the sheet. A frame added after it would also land here
    // unless it gets its own case.
    default: {
        for (int k = 0; k < 5; ++k) {
            // The specks zigzag: x runs 18, 25, 32, 39, 46 while y alternates between 30 and 40.
            const double px = 18 + k * 7, py = 30 + (k % 2) * 10;
            const Sdf speck = [=](double x, double y) { return sd_sparkle(x, y, px, py, 7, 0.22); };
            paint_glow(c, speck, rgb(kPurple, 0.8), 2);
            paint_fill(c, speck, rgb(0xffffff), rgb(kPurple), py - 7, py + 7);
        }
        break;
    }
    }
}

SpriteDef pack_sheet() {
    return {"spr_store_packs", kPicture, kPicture, 12, 0, 0, 3, paint_pack};
}

SpriteDef starter_pack() {
    // The three parts share one picture without their hulls touching: the crate ends at x 33, the
    // gem starts at x 34, and the ship's tail stops at y 31.6, above both.
    return {"spr_store_starter", kPicture, kPicture, 1, 0, 0, 3, [](Canvas& c, int) {
                paint_picture_backdrop(c, rgb(kGreen));
                paint_crate(c, 22, 44, 11, kMagenta);
                paint_gem(c, 44, 44, 10, kMagenta);
                paint_ship(c, 32, 22, 12, kCyan);
            }};
}

void paint_boost(Canvas& c, int f) {
    // Indexed by frame like the pack accents, so its six entries must keep pace with the frame
    // count in boost_icons.
    static constexpr std::array<std::uint32_t, 6> accents = {kGold, kCyan, kGold, kPurple, kGreen, kMagenta};
    const std::uint32_t a = accents[static_cast<std::size_t>(f)];
    paint_picture_backdrop(c, rgb(a));
    switch (f) {
    case 0:
        // Coins are stacked from the bottom up, at y 46, 39, 32 and 25. Each is 10 tall but only 7
        // higher than the last, so a later coin covers the top 3 pixels of the one under it.
        // Reversing the loop would turn the pile upside down.
        for (int k = 0; k < 4; ++k) {
            const double cy = 46 - k * 7;
            const Sdf coin = [=](double x, double y) { return sd_ellipse(x, y, 32, cy, 15, 5); };
            paint_fill(c, coin, rgb(0xfff0b0), rgb(0xc98a12), cy - 5, cy + 5);
            paint_rim(c, coin, rgb(0x6a3e00), 1);
        }
        break;
    case 1:
        paint_bolt(c, a);
        break;
    case 2:
        paint_caption_text(c, "X2", 32, 32, 22, kGold);
        break;
    case 3: {
        const Sdf star = [](double x, double y) { return sd_sparkle(x, y, 32, 32, 22, 0.2); };
        paint_glow(c, star, rgb(kPurple, 0.9), 4);
        paint_fill(c, star, rgb(0xffffff), rgb(kPurple), 10, 54);
        break;
    }
    case 4: {
        const Sdf cell = [](double x, double y) { return sd_round_box(x, y, 32, 34, 11, 18, 3); };
        const Sdf cap = [](double x, double y) { return sd_round_box(x, y, 32, 13, 5, 3, 1); };
        // The terminal ends at y 16, exactly where the cell begins. Painting it first lets the
        // cell's glow and outline run over the joint.
        paint_fill(c, cap, rgb(kSteel), darken(rgb(kSteel), 0.4), 10, 16);
        paint_glow(c, cell, rgb(kGreen, 0.7), 3);
        paint_fill(c, cell, lighten(rgb(kGreen), 0.4), darken(rgb(kGreen), 0.4), 16, 52);
        paint_rim(c, cell, rgb(kInk), 1.2);
        break;
    }
    default: {
        const Sdf ring = [](double x, double y) { return std::fabs(sd_circle(x, y, 32, 32, 17)) - 2; };
        const Sdf cross = [](double x, double y) {
            // The smaller of two distances joins two shapes, here a vertical and a horizontal bar.
            // Their arms reach 22 from the centre, 3 beyond the ring's outer edge at 19.
            return std::min(sd_round_box(x, y, 32, 32, 1.5, 22, 1), sd_round_box(x, y, 32, 32, 22, 1.5, 1));
        };
        paint_glow(c, ring, rgb(a, 0.8), 3);
        paint_fill(c, ring, lighten(rgb(a), 0.5), rgb(a), 13, 51);
        paint_fill(c, cross, rgb(0xffffff), lighten(rgb(a), 0.5), 10, 54);
        // Painted last to cover the point where the bars cross.
        paint_gem(c, 32, 32, 7, kCyan);
        break;
    }
    }
}

SpriteDef boost_icons() {
    return {"spr_store_boosts", kPicture, kPicture, 6, 0, 0, 3, paint_boost};
}

// Frame 0 carries a row's price, which the game writes on it; frames 1 and 2 (released, pressed) are the
// offer's label-less buy button.
void paint_buy(Canvas& c, int f) {
    paint_button(c, rgb(0x1fae5a), f == 2, 1.5, 10);
    // Only frames 1 and 2 get the word. In the pressed frame it sits one pixel lower, at 19
    // instead of 18, to move with the button.
    if (f != 0) paint_caption_text(c, "BUY", 50, f == 2 ? 19 : 18, 14, kGreen);
}

SpriteDef buy_button() {
    return {"spr_store_buy", 100, 36, 3, 0, 0, 3, paint_buy};
}

// A ship on a lit pedestal; the right one is drawn mirrored.
SpriteDef showroom() {
    return {
        "spr_store_showroom", 72, 120, 5, 0, 0, 3, [](Canvas& c, int f) {
            static constexpr std::array<std::uint32_t, 5> hulls = {kCyan, kGold, kMagenta, kGreen, kPurple};
            const std::uint32_t h = hulls[static_cast<std::size_t>(f)];
            // The light widens upwards, from 28 pixels across at the pedestal to 52 at the top.
            const Sdf beam = [](double x, double y) {
                return sd_polygon(x, y, {{22, 100}, {50, 100}, {62, 10}, {10, 10}});
            };
            // The alpha goes from 0 at y 10 to 0.22 at y 100, so the beam fades out towards the
            // top. It comes first so that pedestal and ship stand in front of it.
            paint_fill(c, beam, rgb(h, 0.0), rgb(h, 0.22), 10, 100);
            const Sdf pedestal = [](double x, double y) { return sd_ellipse(x, y, 36, 104, 26, 7); };
            paint_glow(c, pedestal, rgb(h, 0.7), 4);
            paint_fill(c, pedestal, lighten(rgb(kPanelLight), 0.3), rgb(kPanel), 97, 111);
            paint_rim(c, pedestal, rgb(kInk), 1.2);
            // Height and size vary on different cycles, so no two frames pose alike: frames 0 to 4
            // have y 62, 58, 62, 58, 62 and size 20, 22, 24, 20, 22. The widest wings span x 12 to
            // 60, within the 72-pixel frame.
            paint_ship(c, 36, 62 - f % 2 * 4, 20 + f % 3 * 2, h);
        }};
}

SpriteDef ad_pictures() {
    return {"spr_ads_loot", 80, 80, 3, 0, 0, 3, [](Canvas& c, int f) {
                static constexpr std::array<std::uint32_t, 3> accents = {kCyan, kMagenta, kGold};
                const std::uint32_t a = accents[static_cast<std::size_t>(f)];
                paint_picture_backdrop(c, rgb(a));
                const Sdf screen = [](double x, double y) { return sd_round_box(x, y, 40, 34, 28, 20, 4); };
                paint_fill(c, screen, rgb(kPanelLight), rgb(kSpaceNavy), 14, 54);
                paint_rim(c, screen, lighten(rgb(a), 0.3), 1.6);
                // The corners average to x 39.3, close to the screen's centre at 40, though the
                // triangle's box is centred on 42. A triangle centred by its box would look
                // shifted to the left.
                const Sdf play = [](double x, double y) {
                    return sd_polygon(x, y, {{34, 24}, {50, 34}, {34, 44}});
                };
                paint_glow(c, play, rgb(a, 0.9), 2.5);
                paint_fill(c, play, rgb(0xffffff), lighten(rgb(a), 0.4), 24, 44);
                // Frames count from 0, so the captions read 1/3, 2/3 and 3/3. The total is written
                // out and must follow the sheet's frame count.
                paint_caption_text(c, std::to_string(f + 1) + "/3", 40, 66, 10, a);
            }};
}

SpriteDef powerup_pictures() {
    return {"spr_ads_powerups", 80, 80, 4, 0, 0, 3, [](Canvas& c, int f) {
                static constexpr std::array<std::uint32_t, 4> accents = {kRed, kOrange, kCyan, kGreen};
                const std::uint32_t a = accents[static_cast<std::size_t>(f)];
                paint_picture_backdrop(c, rgb(a));
                const Sdf orb = [](double x, double y) { return sd_circle(x, y, 40, 40, 24); };
                paint_glow(c, orb, rgb(a, 0.8), 4);
                paint_fill(c, orb, lighten(rgb(a), 0.3), darken(rgb(a), 0.5), 16, 64);
                paint_rim(c, orb, rgb(kInk), 1.4);
                const Sdf bolt = bolt_shape(40, 40, 16);
                paint_fill(c, bolt, rgb(0xffffff), lighten(rgb(a), 0.6), 24, 56);
                // The gloss covers the orb's upper half and goes on after the bolt, which makes
                // the bolt appear to lie inside the orb.
                paint_gloss(c, orb, 16, 40, 0.4);
            }};
}

SpriteDef remove_ads_button() {
    return {"spr_ads_remove", 148, 64, 1, 0, 0, 3, [](Canvas& c, int) {
                paint_button(c, rgb(0xc8243c), false, 2, 10);
                // The text is centred on (74, 32), half of the 148 by 64 frame, so it must move if
                // the size changes.
                paint_caption_text(c, "REMOVE ADS", 74, 32, 14, kRed);
            }};
}

SpriteDef preview_button() {
    // Only the button face is painted; this sprite holds no lettering.
    return {"spr_ads_preview",
            188,
            64,
            1,
            0,
            0,
            3,
            [](Canvas& c, int) {
                paint_button(c, rgb(0x7a3ad8), false, 2, 10); }};
}

} // namespace

// Gathers the definitions without painting: each carries its own painter, to be called later with
// a canvas and a frame number. A new sheet has to be added here to be part of the set.
std::vector<SpriteDef> store_sprites() {
    std::vector<SpriteDef> out;
    out.push_back(gem_sheet());
    out.push_back(pack_sheet());
    out.push_back(starter_pack());
    out.push_back(boost_icons());
    out.push_back(buy_button());
    out.push_back(showroom());
    out.push_back(ad_pictures());
    out.push_back(powerup_pictures());
    out.push_back(remove_ads_button());
    out.push_back(preview_button());
    return out;
}

} // namespace assetgen
