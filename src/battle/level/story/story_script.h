// The tutorial's script: for each of the 22 story phases the line the story panel types, the speaker
// whose portrait stands beside it and whether that phase's waves may carry the gun powerup, and the
// longer drag hint that replaces the opening line once the player has tapped about enough.
//
// Phases 0 to 9 are the opening (the space room, the battle station, the crash, the system map); 10 to
// 14 the first later segment, 15 to 21 the second and 19 to 21 the third. The lines of phases 14 and 21
// are never shown (entering them ends a segment), so they repeat the line before them.
#pragma once

#include <array>
#include <string_view>

inline constexpr int kStoryPhases = 22;

struct StoryPhase {
    std::string_view text;
    int portrait = 1;     // 1 to 9: the speakers in order of first appearance
    int drop_powerup = 0; // 1: a wave of this phase may carry the gun powerup
};

// The speakers' portraits by number (1 to 9); "" for a number outside them.
[[nodiscard]] std::string_view story_portrait_name(int portrait);

// A phase of the script; phases outside 0 to 21 read as an empty line of speaker 1 with no powerup.
[[nodiscard]] const StoryPhase& story_phase(int phase);

// The drag hint that the story player's twelfth tap puts in place of the opening line.
[[nodiscard]] std::string_view story_drag_hint();
