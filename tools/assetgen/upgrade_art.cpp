// The weapon upgrade screens' own pictures and sounds: the buy button in one colour per upgrade
// screen, the small "?" button, the confirmation's cancel and back pictures, the stat icons beside a weapon's
// figures, the name frame's frame, the back picture under a purchase, and the two purchase chimes.
//
// Frames of a button come in pairs, released then pressed, as the interface's buttons expect.
#include "assetgen/dmath.h"
#include "assetgen/generator.h"
#include "assetgen/lettering.h"
#include "assetgen/picture_parts.h"
#include "assetgen/shapes.h"
#include "assetgen/style.h"
#include "assetgen/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace assetgen {

namespace {

using namespace palette;

// These glyphs are small: their glow reaches less far than on the larger buttons.
constexpr double kGlyphReach = 4.0;

// ARMS crimson, MISSILE violet, DRONE green, FIGHTER gold: the colours of the four upgrade screens.
constexpr std::array<std::uint32_t, 4> kBuyColours = {0xd8283e, 0x5a2fd0, 0x22b060, 0xe8a01c};

SpriteDef buy_button() {
    return {"spr_buy_button", 100, 36, 8, 0, 0, 3, [](Canvas& c, int f) {
                const bool pressed = f % 2 == 1;
                paint_button(c, rgb(kBuyColours[static_cast<std::size_t>(f / 2)]), pressed, 2, 9);
                paint_button_word(c, "BUY", {15, 2.0, 0.12, 2.4}, pressed);
            }};
}

SpriteDef help_button() {
    return {"spr_upgrade_help_button", 20, 20, 2, 0, 0, 4, [](Canvas& c, int f) {
                const bool pressed = f == 1;
                paint_button(c, button_style_colour(0), pressed, 1, 9);
                Lettering mark("?", {11, 2.2, 0, 2});
                mark.centre_on(10, 10 + (pressed ? 0.5 : 0));
                paint_symbol(
                    c, [&](double x, double y) { return mark.sdf(x, y); }, rgb(0xffffff),
                    rgb(kCyanGlow, pressed ? 0 : 0.7), 0.9, kGlyphReach);
            }};
}

// A steel button with a caption, and a chevron pointing back when `chevron` is set. A narrow picture
// takes a smaller caption, moved further right, so the chevron keeps its room.
SpriteDef caption_button(std::string name, int w, int h, std::string_view caption, bool chevron,
                         bool narrow = false) {
    return {std::move(name), w, h, 2, 0, 0, 3, [caption, chevron, narrow](Canvas& c, int f) {
                const bool pressed = f == 1;
                paint_button(c, button_style_colour(5), pressed, 2, 10);
                const double cy = c.height() / 2 + (pressed ? 1 : 0);
                Lettering word(caption, {narrow ? 14.0 : 18.0, 2.0, 0.12, 2.4});
                word.centre_on(c.width() / 2.0 + (chevron ? (narrow ? 12 : 10) : 0), cy);
                paint_caption(
                    c, [&](double x, double y) { return word.sdf(x, y); }, rgb(0xffffff),
                    pressed ? rgb(0xb8c4d8) : rgb(kIce), cy - 9, cy + 9, 1.5, pressed ? 0.5 : 1.4);
                if (!chevron) return;
                const Sdf arrow = [&](double x, double y) {
                    return std::min(sd_segment(x, y, {30, cy - 10}, {19, cy}),
                                    sd_segment(x, y, {19, cy}, {30, cy + 10})) -
                           2.6;
                };
                paint_symbol(c, arrow, rgb(0xffffff), rgb(kCyanGlow, pressed ? 0 : 0.8), 1.4, kGlyphReach);
            }};
}

// The frame of a weapon screen's tall name frame, margin 12: a rim with corner brackets round a clear
// centre, since the detail view's figure lines, drawn by the screen behind its cards, must show through.
// Frame 0 in the ARMS cyan, frame 1 in the MISSILE violet.
SpriteDef card_frame() {
    return {"spr_upgrade_card_frame", 48, 48, 2, 0, 0, 3, [](Canvas& c, int f) {
                const std::uint32_t rim = f == 1 ? 0x9a7bff : kCyan;
                WindowLook w;
                w.fill_top = rgb(kPanel, 0.92);
                w.fill_bottom = rgb(kSpaceNavy, 0.92);
                w.rim = rgb(rim);
                w.glow = rgb(rim, 0.55);
                w.inset = 1.5;
                w.radius = 7;
                w.rim_width = 1.6;
                w.glow_radius = 1.5;
                w.bevel = 1.5;
                w.hollow = true;
                w.hollow_inset = 6;
                w.accent = rgb(f == 1 ? 0xd6c8ff : kCyanGlow);
                w.accent_length = 5.5; // inside the corner, clear of the stretched edges
                paint_window(c, w);
            }};
}

// The damage: a four-pointed burst.
double sd_damage(double x, double y) {
    return std::min(sd_sparkle(x, y, 12, 12, 10.5, 0.3), sd_circle(x, y, 12, 12, 4));
}

// The arms' taps per shot: a fingertip pressing on rings.
double sd_taps(double x, double y) {
    const double ring = std::fabs(sd_circle(x, y, 12, 13, 8)) - 1.3;
    const double dot = sd_circle(x, y, 12, 13, 3.6);
    return std::min(ring, dot);
}

// The missiles' seconds: a clock face with its hands.
double sd_clock(double x, double y) {
    const double rim = std::fabs(sd_circle(x, y, 12, 12, 8.5)) - 1.6;
    const double hands =
        std::min(sd_segment(x, y, {12, 12}, {12, 6.5}), sd_segment(x, y, {12, 12}, {16, 14})) - 1.3;
    return std::min(rim, hands);
}

// The multiplier: a bold cross.
double sd_multiplier(double x, double y) {
    return std::min(sd_segment(x, y, {6.5, 6.5}, {17.5, 17.5}), sd_segment(x, y, {17.5, 6.5}, {6.5, 17.5})) -
           2.4;
}

SpriteDef stat_icons(std::string name, bool missile) {
    return {std::move(name), 24, 24, 3, 12, 12, 4, [missile](Canvas& c, int f) {
                const std::array<Sdf, 3> shapes = {sd_damage, missile ? Sdf(sd_clock) : Sdf(sd_taps),
                                                   sd_multiplier};
                const std::array<std::uint32_t, 3> fills = {kOrange, missile ? kCyan : kGreen, kGold};
                const Sdf& shape = shapes[static_cast<std::size_t>(f)];
                const Rgba fill = rgb(fills[static_cast<std::size_t>(f)]);
                paint_symbol(c, shape, fill, fill, 1.2, kGlyphReach);
                paint_gloss(c, shape, 2, 13, 0.35);
            }};
}

constexpr int kRate = 44100;

// A bright rising arpeggio; the gem chime rings longer and higher, with a shimmer on top.
Pcm chime(const std::array<double, 4>& notes, double step, double ring, double shimmer) {
    const double seconds = step * 3 + ring * 4;
    std::array<double, 4> phase{};
    double sparkle = 0;
    return mono_effect(seconds, 0.45, [&](double t) {
        double v = 0;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            const double start = step * static_cast<double>(i);
            if (t < start) continue;
            phase[i] += note_hz(notes[i]) / kRate;
            const double env = env_ad(t - start, 0.004, ring);
            v += (triangle(phase[i]) * 0.7 + dm::sin(dm::kTwoPi * phase[i] * 2) * 0.3) * env;
        }
        sparkle += note_hz(notes[3] + 24) / kRate;
        v += shimmer * dm::sin(dm::kTwoPi * sparkle) * env_ad(t - step * 3, 0.01, ring * 1.5) *
             (t >= step * 3 ? 1 : 0);
        return v * 0.5;
    });
}

} // namespace

std::vector<SpriteDef> upgrade_sprites() {
    return {buy_button(),
            help_button(),
            caption_button("spr_cancel_button", 240, 58, "CANCEL", false),
            caption_button("spr_upgrade_back_button", 160, 52, "BACK", true),
            caption_button("spr_purchase_back_button", 100, 54, "BACK", true, true),
            card_frame(),
            stat_icons("spr_weapon_stats", false),
            stat_icons("spr_missile_stats", true)};
}

std::vector<SoundDef> upgrade_sound_defs() {
    return {
        {"snd_buy_powerups", SoundKind::Effect,
         [] {
             return chime({67, 71, 74, 79}, 0.06, 0.12, 0.0);
         }},
        {"snd_buy_gems", SoundKind::Effect,
         [] {
             return chime({72, 76, 79, 84}, 0.05, 0.18, 0.25);
         }},
    };
}

} // namespace assetgen
