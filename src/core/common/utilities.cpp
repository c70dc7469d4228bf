/*
 * Writes debug lines, parses colour texts, plays sounds and draws a table as text. Colour parsing
 * reports through the same debug line, so the identity is masked there too. The sound players read
 * the player's switch from the globals, which must exist by then; the debug line also works before
 * them.
 */
#include "core/common/utilities.h"

#include <string>

#include "base/color.h"
#include "core/net/wire.h"
#include "core/state/globals.h"

void trace(rt::Context& c, std::string_view text) {
    // Server text reaches debug lines, and a server can send the identity back: no line carries it.
    c.log(c.g ? mask_identity(text, c.g->ident) : std::string(text));
}

int hex_char_to_decimal(char ch) {
    return base::hex_char_to_decimal(ch);
}

int colorFromHex(rt::Context& c, std::string_view text, std::string_view context) {
    const base::ColorParse parsed = base::parse_color(text);
    if (!parsed.ok) {
        trace(c, "not a valid color : " + std::string(context) + " (\"" + std::string(text) + "\")");
        // Black is also a valid colour, so the result alone does not tell a caller that the text
        // was malformed.
        return 0;
    }
    return parsed.color;
}

void play_sound(rt::Context& c, rt::SoundId sound) {
    if (c.g->play_sounds != 1) return;
    c.audio().play(sound, 20, false, 1.0);
}

void play_sound_pitch(rt::Context& c, rt::SoundId sound, double pitch) {
    if (c.g->play_sounds != 1) return;
    // Pitch is set on a voice, so the sound has to be started first.
    const rt::Voice v = c.audio().play(sound, 10, false, 1.0);
    c.audio().set_pitch(v, pitch);
}

void play_sound_jitter(rt::Context& c, rt::SoundId sound, double spread) {
    if (c.g->play_sounds != 1) return;
    // A spread of 0.1 draws a pitch between 0.9 and 1.1.
    const double pitch = c.random.uniform(1.0 - spread, 1.0 + spread);
    const rt::Voice v = c.audio().play(sound, 10, false, 1.0);
    c.audio().set_pitch(v, pitch);
}

void array_draw_debug(rt::Context& c, const base::Table& table, double x, double y, double column_spacing,
                      double row_spacing) {
    c.draw.set_color(rt::c_white);
    for (std::size_t i = 0; i < table.rows(); ++i) {
        for (std::size_t j = 0; j < table.cols(i); ++j) {
            // A copy, so the line breaks put in below leave the table unchanged.
            std::string text = table.at(i, j);
            for (char& ch : text)
                if (ch == '#') ch = '\n';
            c.draw.text(x + column_spacing * static_cast<double>(j), y + row_spacing * static_cast<double>(i),
                        text);
        }
    }
    c.draw.set_color(rt::c_black);
}
