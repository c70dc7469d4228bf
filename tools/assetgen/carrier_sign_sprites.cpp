// The carrier hangar's boards and controls: the four signs, the three resource toggles (off and on),
// the crew's portraits A, B and C and the story panel's window.
//
// The ships and launch signs carry their words; the resource and price signs are blank boards the game
// writes its numbers on. A toggle's frame 0 is off (dim, its currency's emblem), frame 1 on (lit, with a
// check mark); the signs also show frame 1, smaller, as the currency's icon. The portraits share one
// monitor frame, each speaker in its own light: A the deck officer (cyan), B the engineer (gold), C the
// quartermaster (magenta).
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/lettering.h"
#include "assetgen/shapes.h"
#include "assetgen/style.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace assetgen {

namespace {

using namespace palette;

constexpr int kSignW = 224, kSignH = 88;
// The emblems and the check mark are placed in fixed coordinates for a 48-unit face, so changing
// this size means moving them too.
constexpr int kToggle = 48;
// speaker() centres its figure on x = 80 and uses fixed coordinates throughout, so it depends on
// this size as well.
constexpr int kPortrait = 160;

// One rim colour drives both the rim and the fainter glow, which keeps the boards a family. The
// look is returned by value, so a caller can adjust its own copy.
WindowLook board_look(std::uint32_t rim) {
    WindowLook look;
    look.inset = 3;
    look.radius = 12;
    look.fill_top = rgb(0x1c2a58, 0.97);
    look.fill_bottom = rgb(0x0c1434, 0.97);
    look.rim = rgb(rim);
    look.glow = rgb(rim, 0.6);
    look.glow_radius = 3;
    look.accent = rgb(kIce, 0.8);
    look.accent_length = 14;
    return look;
}

// A sign with its word and an arrow pointing the way (1 right, -1 left).
SpriteDef word_sign(const char* name, const char* word, double arrow) {
    // The closure keeps the word pointer, not the text, so the string must outlive the SpriteDef.
    // The literals passed below do.
    return {name, kSignW, kSignH, 1, 0, 0, 2, [word, arrow](Canvas& c, int) {
                paint_window(c, board_look(kGold));
                Lettering text(word, {20, 2.3, 0.1, 2.2});
                // The word moves away from the arrow to make room: its centre is x = 90 for a
                // right arrow and 134 for a left one.
                const double text_cx = kSignW / 2.0 - arrow * 22;
                text.centre_on(text_cx, kSignH / 2.0);
                const Sdf ink = [&](double x, double y) { return text.sdf(x, y); };
                paint_caption(c, ink, rgb(kIce), rgb(kCyanGlow), 30, 58, 2, 2);
                // Multiplying by the arrow's sign puts the base on the inner side either way: tip
                // 206 and back 180 to the right, tip 18 and back 44 to the left.
                const double tip = arrow > 0 ? kSignW - 18 : 18, back = tip - arrow * 26;
                const Sdf head = [=](double x, double y) {
                    return sd_polygon(x, y, {{back, 28}, {tip, kSignH / 2.0}, {back, kSignH - 28}});
                };
                paint_glow(c, head, rgb(kGold, 0.6), 5);
                paint_fill(c, head, rgb(0xffe9a0), rgb(kGold), 28, kSignH - 28);
            }};
}

SpriteDef blank_board(const char* name, int w, int h, std::uint32_t rim) {
    return {name, w, h, 1, 0, 0, 2, [rim](Canvas& c, int) { paint_window(c, board_look(rim)); }};
}

// A currency emblem centred in a 48 x 48 face: 0 Megadust (a sparkle), 1 crystal (a gem), 2 core (an orb).
Sdf emblem(int kind) {
    // A kind other than 0 or 1 falls through to the orb, so a new currency needs its own case
    // here.
    switch (kind) {
    case 0:
        return [](double x, double y) { return sd_sparkle(x, y, 24, 24, 15); };
    case 1:
        return [](double x, double y) { return sd_polygon(x, y, {{24, 9}, {37, 21}, {24, 40}, {11, 21}}); };
    default:
        return [](double x, double y) { return sd_circle(x, y, 24, 24, 12); };
    }
}

SpriteDef toggle(const char* name, int kind, std::uint32_t colour) {
    return {name, kToggle, kToggle, 2, 0, 0, 3, [kind, colour](Canvas& c, int frame) {
                // Any frame but 1 is drawn as off.
                const bool on = frame == 1;
                const Sdf face = [](double x, double y) {
                    return sd_round_rect(x, y, 2, 2, kToggle - 2, kToggle - 2, 9);
                };
                paint_glow(c, face, rgb(on ? colour : kSteel, on ? 0.8 : 0.3), on ? 4 : 1.5);
                paint_fill(c, face, rgb(on ? 0x2b3c78 : 0x18203e), rgb(on ? 0x17204a : 0x0c1228), 2,
                           kToggle - 2);
                paint_rim(c, face, rgb(on ? colour : 0x56627e), 2);
                const Sdf mark = emblem(kind);
                // The glow goes down before the emblem's fill, so the emblem stays crisp on top of
                // it.
                if (on) paint_glow(c, mark, rgb(colour, 0.7), 5);
                paint_fill(c, mark, on ? lighten(rgb(colour), 0.55) : rgb(0x6c7690),
                           on ? rgb(colour) : rgb(0x3a4258), 8, 40);
                if (on) {
                    const Sdf check = [](double x, double y) {
                        // The smaller of two segment distances joins the strokes at (34, 42), and
                        // subtracting 2.2 thickens them to 4.4 units. The point (34, 44) is 2 from
                        // the joint, so it reads -0.2 and is inside.
                        return std::min(sd_segment(x, y, {29, 37}, {34, 42}),
                                        sd_segment(x, y, {34, 42}, {43, 30})) -
                               2.2;
                    };
                    paint_fill(c, check, rgb(0xd6ffe6), rgb(kGreen), 28, 44);
                }
            }};
}

// A speaker in the monitor: head, shoulders and a headset, in the portrait's light.
void speaker(Canvas& c, int who) {
    // who indexes both tables unchecked, so it must be 0, 1 or 2.
    constexpr std::array<std::uint32_t, 3> kLights = {kCyan, kGold, kMagenta};
    constexpr std::array<std::uint32_t, 3> kUniforms = {0x2a5aa8, 0xb0702a, 0x7a2a88};
    const std::uint32_t light = kLights[static_cast<std::size_t>(who)];
    const double w = c.width(), h = c.height();
    const Sdf frame = [w, h](double x, double y) { return sd_round_rect(x, y, 2, 2, w - 2, h - 2, 12); };
    // The screen area inside the monitor's border, which also bounds the backlight, the figure and
    // the scan lines below.
    const Sdf inside = [w, h](double x, double y) { return sd_round_rect(x, y, 6, 6, w - 6, h - 6, 9); };
    paint_glow(c, frame, rgb(light, 0.5), 2);
    paint_fill(c, frame, rgb(kInk), rgb(kInk), 0, h);
    paint_fill(c, inside, rgb(0x0b1838), rgb(0x050a1a), 6, h - 6);
    // A backlight centred behind the head at (80, 70) fades linearly to nothing at radius 76.
    // Halfway out, at 38, its alpha is 0.225. It comes before the figure, so the speaker covers
    // it.
    c.paint([&](const Sample& s) {
        const double r = std::sqrt((s.x - 80) * (s.x - 80) + (s.y - 70) * (s.y - 70));
        return rgb(light).with_alpha(0.45 * dm::clamp01(1 - r / 76) * c.aa(inside(s.x, s.y)));
    });
    // The larger of two distances is the intersection of the shapes, so a clipped part can't spill
    // over the border. Both functions are captured by value, so the result stays valid after the
    // call returns.
    const auto clip = [&](Sdf shape) {
        return [shape, inside](double x, double y) { return std::max(shape(x, y), inside(x, y)); };
    };
    // The ellipse reaches from y = 116 down to 208, well below the frame. Clipping leaves the
    // upper curve as shoulders.
    const Sdf shoulders = clip([](double x, double y) { return sd_ellipse(x, y, 80, 162, 62, 46); });
    paint_fill(c, shoulders, lighten(rgb(kUniforms[static_cast<std::size_t>(who)]), 0.2),
               rgb(kUniforms[static_cast<std::size_t>(who)]), 116, 160);
    // The neck overlaps the shoulders below and runs up to y = 96, under the chin at 106. Painting
    // the head afterwards hides the join.
    const Sdf neck = clip([](double x, double y) { return sd_round_rect(x, y, 70, 96, 90, 122, 6); });
    paint_fill(c, neck, rgb(0xd9a57e), rgb(0xa8714e), 96, 122);
    const Sdf head = clip([](double x, double y) { return sd_ellipse(x, y, 80, 74, 27, 32); });
    paint_fill(c, head, rgb(0xf0c49c), rgb(0xc08a62), 42, 106);
    // An ellipse cut flat by a horizontal line makes the hairline. For who = 0 it runs from y = 38
    // to 60, for who = 2 from 28 to 56, so the later speakers have taller hair.
    const Sdf hair = clip([who](double x, double y) {
        const double cap = sd_ellipse(x, y, 80, 58 - who * 2, 29, 20 + who * 3);
        return std::max(cap, y - (60 - who * 2));
    });
    paint_fill(c, hair, rgb(who == 1 ? 0x6a3e1e : 0x2a1e18), rgb(0x140c08), 36, 64);
    for (const double ex : {70.0, 90.0}) {
        const Sdf eye = clip([ex](double x, double y) { return sd_circle(x, y, ex, 76, 3); });
        paint_fill(c, eye, rgb(kInk), rgb(kInk), 72, 80);
    }
    const Sdf mouth = clip([](double x, double y) { return sd_segment(x, y, {73, 92}, {87, 92}) - 1.3; });
    paint_fill(c, mouth, rgb(0x7a3a30), rgb(0x7a3a30), 90, 94);
    const Sdf headset = clip([](double x, double y) {
        // The absolute value turns the disc into a ring around radius 34, 5 units wide after
        // subtracting 2.5. The rounded box joined to it is an ear cup on the left side.
        return std::min(std::fabs(sd_circle(x, y, 80, 72, 34)) - 2.5, sd_round_rect(x, y, 42, 64, 52, 88, 4));
    });
    paint_fill(c, headset, rgb(0x404a66), rgb(0x1c2236), 36, 90);
    // The boom starts at (48, 86), inside the ear cup, so the two look connected, and ends beside
    // the mouth.
    const Sdf mic = clip([](double x, double y) { return sd_segment(x, y, {48, 86}, {66, 98}) - 1.8; });
    paint_glow(c, mic, rgb(light, 0.6), 2);
    paint_fill(c, mic, rgb(light), rgb(light), 84, 100);
    // Scan lines: the first 1.3 of every 4 units darken by 14 percent, so y = 5.25 is dark and y =
    // 5.75 is clear. They are painted last so that they cross the figure too.
    c.paint([&](const Sample& s) {
        const double band = std::fmod(s.y, 4.0) < 1.3 ? 1.0 : 0.0;
        return rgb(kInk).with_alpha(0.14 * band * c.aa(inside(s.x, s.y)));
    });
}

// The frame number goes straight to speaker() as who. A fourth portrait would therefore need
// another entry in both of its colour tables.
SpriteDef portraits() {
    return {"spr_carrier_portraits",
            kPortrait,
            kPortrait,
            3,
            0,
            0,
            2,
            [](Canvas& c, int frame) { speaker(c, frame); }};
}

SpriteDef story_panel() {
    return {"spr_carrier_story_panel", 96, 96, 1, 0, 0, 2, [](Canvas& c, int) {
                // Starts from the common board look, then makes the fill darker and slightly more
                // see-through (0.94 against 0.97), rounds the corners more and sets a header.
                // Changes to board_look() elsewhere carry over to this panel.
                WindowLook look = board_look(kCyan);
                look.fill_top = rgb(0x131d40, 0.94);
                look.fill_bottom = rgb(0x070c20, 0.94);
                look.radius = 14;
                look.header = 8;
                paint_window(c, look);
            }};
}

} // namespace

// Emblem and colour are paired here alone: the kind numbers must match the cases in emblem(), and
// the sign of the arrow picks the side it is drawn on.
std::vector<SpriteDef> carrier_sign_sprites() {
    return {word_sign("spr_ships_sign", "SHOWROOM", 1),
            word_sign("spr_launch_sign", "TO LAUNCH", -1),
            blank_board("spr_resource_sign", 300, 100, kCyan),
            blank_board("spr_buy_sign", 176, 100, kPurple),
            toggle("spr_carrier_toggle_scrap", 0, kPurple),
            toggle("spr_carrier_toggle_crystal", 1, kCyan),
            toggle("spr_carrier_toggle_core", 2, kOrange),
            portraits(),
            story_panel()};
}

} // namespace assetgen
