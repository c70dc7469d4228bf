// Small helpers every part of the game uses: the debug line, presence tests, colour texts, the sound
// players that respect the player's sound switch, and a debug view of a whole table.
#pragma once

#include <string_view>

#include "base/table.h"
#include "runtime/context.h"

// Writes one debug line, with the identity masked wherever it appears (the runtime's trace then escapes
// control bytes, so one call is one line).
void trace(rt::Context& c, std::string_view text);

// 1 when the target is an existing instance or a type with a live instance (descendants included);
// 0 for 0, -1, a destroyed instance and a type without instances.
[[nodiscard]] inline bool is_instance(rt::Context& c, rt::Target target) {
    return c.world.exists(target);
}

// The value of one hexadecimal digit; 0 for any other character.
[[nodiscard]] int hex_char_to_decimal(char ch);

// A colour text of "#" or "$" and six hexadecimal digits. A malformed text gives black and a debug line
// naming the context; it never stops the game.
[[nodiscard]] int colorFromHex(rt::Context& c, std::string_view text, std::string_view context);

// Play a sound once while sounds are on; otherwise nothing happens (not even a random draw).
void play_sound(rt::Context& c, rt::SoundId sound);
void play_sound_pitch(rt::Context& c, rt::SoundId sound, double pitch);
void play_sound_jitter(rt::Context& c, rt::SoundId sound, double spread);

// Draws every cell of a table as text ("#" breaks a line); leaves the colour black.
void array_draw_debug(rt::Context& c, const base::Table& table, double x, double y, double column_spacing,
                      double row_spacing);
