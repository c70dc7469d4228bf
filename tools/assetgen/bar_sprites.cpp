// The bottom menu bar's pictures: the six buttons and the locked one in a wide and a narrow size, the
// upgrade and harvest badges, and the pictures of the unlock notices (the SPACE and SHOP pictures and
// the missile, drone and fighter powerup icons, which the level's unlock boxes show too).
//
// A bar button is a glossy tile in its screen's colour with a symbol above its caption; the locked tile
// is dark steel with a padlock. Frame 0 is the released look, frame 1 the pressed one.
#include "assetgen/generator.h"
#include "assetgen/lettering.h"
#include "assetgen/shapes.h"
#include "assetgen/style.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace assetgen {

namespace {

using namespace palette;

using Symbol = double (*)(double x, double y, double cx, double cy, double s);

// All symbols are signed distances round (cx, cy), negative inside, with every offset multiplied
// by s. That is what lets one shape serve a badge at 0.55, a button at 0.85 and a notice at 2.2.
double arms_symbol(double x, double y, double cx, double cy, double s) {
    double d = 1e9;
    // The corner radius equals half the bar's width, so both bars end in half circles.
    for (double dx : {-5.0, 5.0})
        d = std::min(d, sd_round_rect(x, y, cx + (dx - 2.2) * s, cy - 8 * s, cx + (dx + 2.2) * s, cy + 8 * s,
                                      2.2 * s));
    return d;
}

double missile_symbol(double x, double y, double cx, double cy, double s) {
    const double body = sd_round_rect(x, y, cx - 2.6 * s, cy - 6 * s, cx + 2.6 * s, cy + 7 * s, 1.2 * s);
    const double nose =
        sd_polygon(x, y, {{cx - 2.6 * s, cy - 6 * s}, {cx, cy - 10 * s}, {cx + 2.6 * s, cy - 6 * s}});
    // The fins' upper corner lies at cy + 1, inside the body, so the parts join into one outline.
    // The last corner, at cy + 6, notches the fins from below.
    const double fins = sd_polygon(
        x, y, {{cx - 7 * s, cy + 9 * s}, {cx, cy + 1 * s}, {cx + 7 * s, cy + 9 * s}, {cx, cy + 6 * s}});
    return std::min({body, nose, fins});
}

double drone_symbol(double x, double y, double cx, double cy, double s) {
    double d = sd_circle(x, y, cx, cy, 3.6 * s);
    for (double dx : {-6.5, 6.5})
        for (double dy : {-5.5, 5.5}) {
            // The absolute value turns the circle of radius 3 into a ring from 2.1 to 3.9. Each
            // arm runs from the hub to the middle of its ring.
            d = std::min(d, std::fabs(sd_circle(x, y, cx + dx * s, cy + dy * s, 3 * s)) - 0.9 * s);
            d = std::min(d, sd_segment(x, y, {cx, cy}, {cx + dx * s, cy + dy * s}) - 0.9 * s);
        }
    return d;
}

double fighter_symbol(double x, double y, double cx, double cy, double s) {
    return sd_polygon(x, y,
                      {{cx, cy - 10 * s},
                       {cx + 9 * s, cy + 7 * s},
                       {cx + 3 * s, cy + 5 * s},
                       {cx, cy + 9 * s},
                       {cx - 3 * s, cy + 5 * s},
                       {cx - 9 * s, cy + 7 * s}});
}

double space_symbol(double x, double y, double cx, double cy, double s) {
    const double planet = sd_circle(x, y, cx, cy, 5.5 * s);
    // An ellipse outline about 2 thick. It is joined to the planet, not cut from it, so it shows
    // only where it sticks out to the left and right.
    const double ring = std::fabs(sd_ellipse(x, y, cx, cy, 10 * s, 3.2 * s)) - 1 * s;
    return std::min(planet, ring);
}

double shop_symbol(double x, double y, double cx, double cy, double s) {
    return sd_polygon(x, y,
                      {{cx - 8 * s, cy - 3 * s},
                       {cx - 4 * s, cy - 8 * s},
                       {cx + 4 * s, cy - 8 * s},
                       {cx + 8 * s, cy - 3 * s},
                       {cx, cy + 9 * s}});
}

double lock_symbol(double x, double y, double cx, double cy, double s) {
    const double body = sd_round_rect(x, y, cx - 7 * s, cy - 2 * s, cx + 7 * s, cy + 9 * s, 2 * s);
    // The second term keeps only the part of the ring above the body's top edge at cy - 2.
    const double shackle =
        std::max(std::fabs(sd_circle(x, y, cx, cy - 3 * s, 4.8 * s)) - 1.5 * s, y - (cy - 2 * s));
    // The legs carry the shackle from its widest point down to cy - 1, which is inside the body,
    // so no gap opens between the two.
    const double legs = std::min(sd_segment(x, y, {cx - 4.8 * s, cy - 3 * s}, {cx - 4.8 * s, cy - 1 * s}),
                                 sd_segment(x, y, {cx + 4.8 * s, cy - 3 * s}, {cx + 4.8 * s, cy - 1 * s})) -
                        1.5 * s;
    const double hole = sd_circle(x, y, cx, cy + 3 * s, 1.6 * s);
    return std::max(std::min({body, shackle, legs}), -hole);
}

// A white symbol with a dark outline and a glow of its button's colour.
void paint_mark(Canvas& c, const Sdf& mark, std::uint32_t glow, double top, double bottom) {
    // Painted from back to front: glow, outline, symbol. Subtracting 1.2 grows the shape by that
    // many pixels at any symbol scale, and the part the white fill does not cover remains as the
    // outline.
    paint_glow(c, mark, rgb(glow, 0.7), 3);
    paint_fill(
        c, [&](double x, double y) { return mark(x, y) - 1.2; }, rgb(kInk, 0.95), rgb(kInk, 0.95), top,
        bottom);
    // Steel stands for the locked look, so its symbol fades to a dull grey instead of ice.
    paint_fill(c, mark, rgb(0xffffff), rgb(glow == kSteel ? 0xb9c6d8 : kIce), top, bottom);
}

struct BarPicture {
    const char* name; // without the size suffix
    const char* caption;
    std::uint32_t colour;
    Symbol symbol;
};

// The colour also selects the style: bar_button treats an entry in kSteel as locked, so another
// button in that colour would get the dark tile and the dull caption too.
constexpr BarPicture kPictures[] = {
    {"spr_bar_arms", "ARMS", kCyan, arms_symbol},
    {"spr_bar_missile", "MISSILE", kOrange, missile_symbol},
    {"spr_bar_drone", "DRONE", kGreen, drone_symbol},
    {"spr_bar_fighter", "FIGHTER", kPurple, fighter_symbol},
    {"spr_bar_space", "SPACE", kMagenta, space_symbol},
    {"spr_bar_shop", "SHOP", kGold, shop_symbol},
    {"spr_bar_locked", "LOCKED", kSteel, lock_symbol},
};

// The painter keeps copies of the entry and the width, as it runs after this call has returned.
SpriteDef bar_button(const BarPicture& p, bool wide) {
    const int w = wide ? 100 : 71;
    return {std::string(p.name) + (wide ? "_wide" : ""), w, 46, 2, 0, 0, 3, [p, w](Canvas& c, int frame) {
                const bool pressed = frame == 1;
                const bool locked = p.colour == kSteel;
                const Rgba base = locked ? rgb(0x3a4560) : mix(rgb(p.colour), rgb(kPanel), 0.45);
                paint_button(c, base, pressed, 1.5, 7);
                // When pressed, the symbol and the caption move down 1 pixel together.
                const double cx = w / 2.0, shift = pressed ? 1 : 0;
                const double s = locked ? 0.95 : 0.85;
                paint_mark(
                    c, [&](double x, double y) { return p.symbol(x, y, cx, 15 + shift, s); },
                    locked ? kSteel : p.colour, 4, 26);
                Lettering word(p.caption, {8, 1.9, 0.08, 2.0});
                // A caption wider than the tile less 5 pixels a side is laid out again with its
                // letter height reduced in proportion. On the 71 wide tile the limit is 61, so a
                // word measuring 80 would go from 8 to 6.1. Centring has to follow, because the
                // new layout replaces the old one.
                if (word.width() > w - 10)
                    word = Lettering(p.caption, {8 * (w - 10) / word.width(), 1.9, 0.08, 2.0});
                word.centre_on(cx, 36 + shift);
                paint_caption(
                    c, [&](double x, double y) { return word.sdf(x, y); }, rgb(0xffffff),
                    locked ? rgb(0xaab6c8) : rgb(kIce), 31, 41, 1.2, 1);
            }};
}

// A round badge centred on its origin, so the bar can scale it round the point it places.
SpriteDef badge(const char* name, std::uint32_t colour, Symbol symbol) {
    // The disc's radius of 10 leaves 2 pixels to the frame's edge, exactly the width of its glow.
    return {name, 24, 24, 1, 12, 12, 3, [colour, symbol](Canvas& c, int) {
                const Sdf disc = [](double x, double y) { return sd_circle(x, y, 12, 12, 10); };
                paint_glow(c, disc, rgb(colour, 0.8), 2);
                paint_fill(c, disc, rgb(colour), darken(rgb(colour), 0.4), 2, 22);
                paint_rim(c, disc, rgb(kInk, 0.9), 1.2);
                paint_fill(
                    c, [&](double x, double y) { return symbol(x, y, 12, 12, 0.55); }, rgb(0xffffff),
                    rgb(kIce), 4, 20);
            }};
}

double up_arrow(double x, double y, double cx, double cy, double s) {
    const double head = sd_polygon(x, y, {{cx, cy - 9 * s}, {cx + 8 * s, cy}, {cx - 8 * s, cy}});
    // The stem starts 1 unit above the base of the head, so the two overlap and read as one arrow.
    const double stem = sd_round_rect(x, y, cx - 3 * s, cy - 1 * s, cx + 3 * s, cy + 9 * s, 1 * s);
    return std::min(head, stem);
}

double crate(double x, double y, double cx, double cy, double s) {
    const double box = sd_round_rect(x, y, cx - 8 * s, cy - 6 * s, cx + 8 * s, cy + 8 * s, 1.5 * s);
    // Negative within a vertical strip 2.4 wide. The next line limits the strip to below the
    // crate's top edge and cuts it out, which splits the crate into two halves; at the badge's
    // scale of 0.55 the slot is about 1.3 pixels wide.
    const double band = std::fabs(x - cx) - 1.2 * s;
    return std::max(box, -std::max(band, -(y - (cy - 6 * s))));
}

// A notice picture: the symbol large on a dark disc in its colour.
SpriteDef notice(const char* name, std::uint32_t colour, Symbol symbol) {
    // At scale 2.2 the fighter's wing tips lie about 25 pixels from the middle, inside the disc's
    // radius of 28. A symbol with wider corners would run over the rim.
    return {name, 64, 64, 1, 0, 0, 3, [colour, symbol](Canvas& c, int) {
                const Sdf disc = [](double x, double y) { return sd_circle(x, y, 32, 32, 28); };
                paint_glow(c, disc, rgb(colour, 0.6), 3);
                paint_fill(c, disc, rgb(kPanelLight), rgb(kSpaceNavy), 4, 60);
                paint_rim(c, disc, rgb(colour), 2);
                paint_mark(
                    c, [&](double x, double y) { return symbol(x, y, 32, 32, 2.2); }, colour, 8, 56);
            }};
}

} // namespace

std::vector<SpriteDef> bar_sprites() {
    std::vector<SpriteDef> out;
    // Each entry gives two sprites that differ only in width and name suffix, the wide one first.
    // Seven entries make 14, and the badges and notices below bring the list to 21.
    for (const BarPicture& p : kPictures) {
        out.push_back(bar_button(p, true));
        out.push_back(bar_button(p, false));
    }
    out.push_back(badge("spr_new_upgrade", kGold, up_arrow));
    out.push_back(badge("spr_returned_harvest", kGreen, crate));
    out.push_back(notice("spr_notice_space", kMagenta, space_symbol));
    out.push_back(notice("spr_notice_shop", kGold, shop_symbol));
    // The unlock pictures reuse the symbol and colour of the matching bar button, so a change to a
    // symbol shows in both places.
    out.push_back(notice("spr_unlock_missile", kOrange, missile_symbol));
    out.push_back(notice("spr_unlock_drone", kGreen, drone_symbol));
    out.push_back(notice("spr_unlock_fighter", kPurple, fighter_symbol));
    return out;
}

} // namespace assetgen
