// The DRONE screen's own pictures: the slot frames of the strip (open and closed, and a gold pair for the
// mega slots 5 to 7), the slot buttons (install, filled, uninstall), the strip's scroll bar and thumb, the
// price frame, the drone and fighter computer chips (one frame a level), the computer's upgrade button,
// the older DRONE screen's "Upgrade" face, the damage icon and the loot crates.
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
#include <string>
#include <string_view>

namespace assetgen {

namespace {

using namespace palette;

// Shared by the install face and both upgrade buttons, so a change here recolours all of them.
constexpr std::uint32_t kDroneGreen = 0x22b060;

SpriteDef slot_frames() {
    return {"spr_drone_slot_frame", 110, 148, 4, 0, 0, 3, [](Canvas& c, int f) {
                // Parity picks open or closed and the upper half of the range picks gold: frame 0
                // is open cyan, 1 closed cyan, 2 open gold, 3 closed gold.
                const bool open = f % 2 == 0;
                const std::uint32_t accent = f >= 2 ? kGold : kCyan;
                paint_slot_frame(c, open, accent);
                // The pad the drone hovers over.
                const Sdf pad = [](double x, double y) {
                    // Taking the absolute distance to the ellipse's edge and subtracting 1.2 turns
                    // the filled shape into a ring about 2.4 pixels wide.
                    return std::fabs(sd_ellipse(x, y, 55, 78, 36, 12)) - 1.2;
                };
                // A closed slot gets no pad, because paint_slot_frame has already drawn a padlock
                // there.
                if (open) paint_symbol(c, pad, rgb(accent, 0.55), rgb(accent, 0.4), 0.6, 3);
            }};
}

// Install (green), filled (blue) and uninstall (red) faces with their captions.
SpriteDef slot_buttons() {
    return {"spr_drone_slot_button", 106, 50, 6, 0, 0, 3, [](Canvas& c, int f) {
                // Both arrays are indexed by the same look, so their order must match. Each look
                // takes two frames, so a fourth one also needs the sprite's frame count raised
                // from 6 to 8.
                constexpr std::array<std::uint32_t, 3> colours = {kDroneGreen, 0x2c6cd8, 0xd8283e};
                constexpr std::array<std::string_view, 3> words = {"INSTALL", "DRONE", "REMOVE"};
                const bool pressed = f % 2 == 1;
                // Frame 3, for example, gives look 1 and pressed true: the blue DRONE face held
                // down.
                const auto look = static_cast<std::size_t>(f / 2);
                paint_button(c, rgb(colours[look]), pressed, 2, 10);
                paint_button_word(c, words[look], {14, 2.0, 0.12, 2.2}, pressed);
            }};
}

// Frame 0 is the dim trough and frame 1 the bright thumb. Both use one outline, so the thumb
// covers the trough's end exactly when drawn at the same place.
SpriteDef scroll_bar() {
    return {"spr_strip_scroll_bar", 24, 10, 2, 0, 0, 4, [](Canvas& c, int f) {
                const Sdf bar = [](double x, double y) { return sd_round_rect(x, y, 1, 1, 23, 9, 4); };
                if (f == 0) {
                    paint_fill(c, bar, rgb(kSpaceDeep, 0.85), rgb(kPanel, 0.85), 1, 9);
                    paint_rim(c, bar, rgb(kSteel, 0.5), 1);
                    return;
                }
                paint_glow(c, bar, rgb(kCyanGlow, 0.6), 1);
                paint_fill(c, bar, rgb(kCyanGlow), rgb(kCyan), 1, 9);
                paint_gloss(c, bar, 1, 5, 0.4);
            }};
}

SpriteDef price_frame() {
    return {"spr_price_frame", 80, 40, 1, 0, 0, 3, [](Canvas& c, int) {
                WindowLook look;
                look.inset = 1;
                look.radius = 8;
                look.fill_top = rgb(kSpaceNavy, 0.85);
                look.fill_bottom = rgb(kSpaceDeep, 0.85);
                look.rim = rgb(kSteel, 0.8);
                look.rim_width = 1.5;
                // Zero opacity keeps the glow invisible, leaving just the steel rim round the
                // price.
                look.glow = rgb(kCyan, 0.0);
                look.bevel = 1;
                paint_window(c, look);
            }};
}

// A computer chip, brighter and with more lit cores at every level; the fighter's in gold.
SpriteDef computer_chips(std::string name, int levels, bool fighter) {
    // The painter runs after this function has returned, so it captures levels and fighter by
    // value.
    return {std::move(name), 80, 80, levels, 40, 40, 3, [levels, fighter](Canvas& c, int f) {
                constexpr std::array<std::uint32_t, 4> tiers = {kGreen, kCyan, kPurple, kGold};
                // Progress from 0 at the first level to 1 at the last. A single-level chip would
                // divide by zero here, so it counts as fully upgraded.
                const double t = levels > 1 ? static_cast<double>(f) / (levels - 1) : 1;
                // Progress is cut into four equal bands, and the min keeps the last frame, where t
                // * 4 is 4, inside the array. With 19 levels, frames 0 to 4 are green, 5 to 8
                // cyan, 9 to 13 purple and 14 to 18 gold.
                const auto tier = std::min<std::size_t>(3, static_cast<std::size_t>(t * 4));
                // The fighter's chip has just two steps: with 18 levels, frames 0 to 8 are orange
                // and 9 to 17 gold.
                const Rgba core = rgb(fighter ? (tier < 2 ? kOrange : kGold) : tiers[tier]);
                // Each pass adds one vertical and one horizontal bar running right across the
                // chip, from 8 to 72. The body painted later covers 15 to 65, so only stubs 7
                // pixels long show as pins; the pins must therefore be painted first.
                const Sdf pins = [](double x, double y) {
                    double d = 1e9;
                    for (int i = 0; i < 5; ++i) {
                        const double p = 22 + 9 * i;
                        d = std::min({d, sd_round_rect(x, y, p - 2, 8, p + 2, 72, 1),
                                      sd_round_rect(x, y, 8, p - 2, 72, p + 2, 1)});
                    }
                    return d;
                };
                paint_symbol(c, pins, rgb(kSteel), rgb(kSteel, 0.0), 0.8, 1);
                const Sdf body = [](double x, double y) { return sd_round_rect(x, y, 15, 15, 65, 65, 6); };
                paint_glow(c, body, mix(core, rgb(kInk), 0.4), 3 + 3 * t);
                paint_fill(c, body, rgb(0x2a3550), rgb(0x121a2c), 15, 65);
                paint_rim(c, body, mix(rgb(kSteel), core, 0.3 + 0.5 * t), 1.6);
                paint_bevel(c, body, 2, 0.35, 0.4);
                // The cores: a 3 x 3 grid, one more lit every two levels.
                const int lit = std::min(9, 1 + f / 2);
                for (int i = 0; i < 9; ++i) {
                    // Cores fill row by row from the top left, centred on 28, 40 and 52 both ways;
                    // i = 5 lands at (52, 40).
                    const double cx = 28 + 12 * (i % 3), cy = 28 + 12 * (i / 3);
                    const Sdf cell = [cx, cy](double x, double y) {
                        return sd_round_box(x, y, cx, cy, 4, 4, 1.5);
                    };
                    const bool on = i < lit;
                    paint_symbol(c, cell, on ? core : rgb(0x303a52), on ? core : rgb(kInk, 0), 0.6,
                                 on ? 3 : 0.5);
                }
            }};
}

SpriteDef upgrade_button(std::string name, int w, int h, double cap) {
    return {std::move(name), w, h, 2, 0, 0, 3, [cap](Canvas& c, int f) {
                const bool pressed = f == 1;
                paint_button(c, rgb(kDroneGreen), pressed, 1, 8);
                Lettering word("UPGRADE", {cap, 2.0, 0.12, 2.4});
                // The word drops one pixel when pressed, and the caption's gradient is measured
                // from cy so that it moves along with it.
                const double cy = c.height() / 2.0 + (pressed ? 1 : 0);
                word.centre_on(c.width() / 2.0, cy);
                paint_caption(
                    c, [&](double x, double y) { return word.sdf(x, y); }, rgb(0xffffff),
                    pressed ? rgb(0xc8c8d8) : rgb(kIce), cy - 7, cy + 7, 1.2, pressed ? 0.4 : 1.0);
            }};
}

SpriteDef damage_icon() {
    return {"spr_damage_icon", 48, 48, 1, 0, 0, 3, [](Canvas& c, int) {
                // The circle fills in the narrow middle of the sparkle, so the burst has a solid
                // heart with points sticking out.
                const Sdf burst = [](double x, double y) {
                    return std::min(sd_sparkle(x, y, 24, 24, 20, 0.3), sd_circle(x, y, 24, 24, 8));
                };
                paint_symbol(c, burst, rgb(kOrange), rgb(kOrange, 0.8), 1.6, 4);
                paint_gloss(c, burst, 4, 24, 0.35);
            }};
}

// A supply crate whose lid lifts open over the five frames, light spilling out.
SpriteDef loot_crate(std::string name, bool gold) {
    return {
        std::move(name), 64, 64, 5, 32, 32, 3, [gold](Canvas& c, int f) {
            const Rgba wood_top = rgb(gold ? 0xf2c14a : 0x4a6fa8),
                       wood_bottom = rgb(gold ? 0xa8741c : 0x22365e);
            const Rgba band = rgb(gold ? 0xfff0b0 : kSteel);
            // Three pixels a frame, so the lid ends 12 pixels up, which is its own height.
            const double lift = 3.0 * f;
            if (f > 0) {
                const Sdf light = [lift](double x, double y) {
                    // The beam starts at the box's mouth and its top edge rises twice as fast as
                    // the lid, reaching y = 4 in frame 4. It is painted before the box and lid so
                    // that they stand in front of it.
                    return sd_polygon(x, y, {{16, 30}, {48, 30}, {58, 28 - lift * 2}, {6, 28 - lift * 2}});
                };
                paint_glow(c, light, rgb(gold ? kGold : kCyanGlow, 0.15 * f), 6);
            }
            const Sdf box = [](double x, double y) { return sd_round_rect(x, y, 8, 30, 56, 58, 3); };
            paint_glow(c, box, rgb(kInk, 0.6), 2);
            paint_fill(c, box, wood_top, wood_bottom, 30, 58);
            paint_rim(c, box, band, 2);
            const Sdf strap = [](double x, double y) { return sd_round_rect(x, y, 28, 30, 36, 58, 1); };
            paint_fill(c, strap, band, darken(band, 0.3), 30, 58);
            // At zero lift the lid's lower edge meets the box's top at y = 30. It overhangs the
            // box by 2 pixels on each side.
            const Sdf lid = [lift](double x, double y) {
                return sd_round_rect(x, y, 6, 18 - lift, 58, 30 - lift, 3);
            };
            paint_glow(c, lid, rgb(kInk, 0.6), 2);
            // The gradient limits shift with the lid; fixed ones would change its shading as it
            // rises.
            paint_fill(c, lid, lighten(wood_top, 0.15), wood_top, 18 - lift, 30 - lift);
            paint_rim(c, lid, band, 2);
            paint_gloss(c, lid, 18 - lift, 24 - lift, 0.35);
        }};
}

} // namespace

// Stands outside the unnamed namespace so that other files can call it. The accent shows only on
// an open slot: a closed one has a steel rim and gives the accent zero opacity. The padlock's
// coordinates are fixed and centred on x = 55, so they suit a canvas 110 wide.
void paint_slot_frame(Canvas& c, bool open, std::uint32_t accent) {
    WindowLook look;
    look.inset = 2;
    look.radius = 10;
    look.fill_top = rgb(open ? kPanelLight : 0x1a2030, 0.92);
    look.fill_bottom = rgb(open ? kSpaceNavy : 0x0c0f18, 0.92);
    look.rim = rgb(open ? accent : kSteel, open ? 1.0 : 0.45);
    look.glow = rgb(accent, open ? 0.5 : 0.0);
    look.accent = rgb(accent, open ? 0.9 : 0.0);
    look.accent_length = 14;
    look.header = 0;
    paint_window(c, look);
    if (open) return;
    const Sdf shackle = [](double x, double y) {
        // A band 5.2 pixels wide along the outline of a rounded rectangle, still a closed loop at
        // this point.
        return std::fabs(sd_round_rect(x, y, 45, 32, 65, 60, 10)) - 2.6;
    };
    const Sdf body = [](double x, double y) { return sd_round_rect(x, y, 38, 48, 72, 76, 4); };
    const Sdf lock = [&](double x, double y) {
        // The max cuts the loop off below y = 50, leaving an arch, and the min joins it to the
        // body. The body starts at y = 48, so the two overlap by 2 pixels and no gap opens between
        // them.
        return std::min(body(x, y), std::max(shackle(x, y), y - 50.0));
    };
    paint_symbol(c, lock, rgb(kSteel), rgb(kSteel, 0.3), 1.2, 3);
}

// The number given to computer_chips is its frame count, so 19 makes frames 0 to 18, and changing
// it also shifts where the colours change.
std::vector<SpriteDef> drone_screen_sprites() {
    return {slot_frames(),
            slot_buttons(),
            scroll_bar(),
            price_frame(),
            computer_chips("spr_drone_computer", 19, false),
            computer_chips("spr_fighter_computer", 18, true),
            upgrade_button("spr_computer_upgrade_button", 141, 29, 12),
            upgrade_button("spr_older_upgrade_button", 98, 36, 14),
            damage_icon(),
            loot_crate("spr_lootcrate", false),
            loot_crate("spr_lootcrate_gold", true)};
}

// The reveal of a loot crate: a rising sweep that lands on a bright major chord with a sparkle on top.
std::vector<SoundDef> drone_screen_sound_defs() {
    return {{"snd_loot_reveal", SoundKind::Effect, [] {
                 constexpr double kRate = 44100, kSweep = 0.18;
                 constexpr std::array<double, 3> chord = {72, 76, 79};
                 // Running phases in cycles, advanced by one sample's worth on every call, so the
                 // function below relies on being called once per sample, in order, at kRate. They
                 // live inside the outer lambda so that each rendering starts again from zero.
                 double sweep = 0, sparkle = 0;
                 std::array<double, 3> phase{};
                 return mono_effect(1.1, 0.5, [&](double t) {
                     double v = 0;
                     if (t < kSweep) {
                         // The pitch climbs from note 60 to 72, the chord's lowest, passing 66 at
                         // 0.09 s. Adding up small phase steps keeps the wave continuous while the
                         // frequency changes; multiplying t by the current frequency would bend
                         // the pitch wrongly.
                         sweep += note_hz(60 + 12 * t / kSweep) / kRate;
                         v += triangle(sweep) * env_ad(t, 0.01, 0.2) * 0.6;
                     } else {
                         for (std::size_t i = 0; i < chord.size(); ++i) {
                             phase[i] += note_hz(chord[i]) / kRate;
                             // Subtracting kSweep restarts the envelope at zero, so the chord has
                             // its own attack when the sweep ends.
                             v += triangle(phase[i]) * env_ad(t - kSweep, 0.005, 0.35) * 0.35;
                         }
                         // The sparkle sits 24 notes above the chord's root and has a shorter
                         // decay, 0.12 against 0.35, so it fades first and leaves the chord
                         // ringing.
                         sparkle += note_hz(96) / kRate;
                         v += dm::sin(dm::kTwoPi * sparkle) * env_ad(t - kSweep, 0.002, 0.12) * 0.2;
                     }
                     return v;
                 });
             }}};
}

} // namespace assetgen
