// What the carrier's crew says: one line a story phase, with the portrait that speaks it.
//
// Phase 0 shows no panel; the lines are kept in phase order in one table (carrier_story.cpp). Each must
// fit the story panel: wrapped at kStoryWrap with kStoryLineGap between lines, at most kStoryMaxLines
// lines in the panel's font (a test measures every one).
#pragma once

#include <span>
#include <string_view>

namespace carrier {

enum class Portrait { A = 0, B = 1, C = 2 }; // the frame of the portraits' picture

struct StoryLine {
    int phase = 0;
    Portrait portrait = Portrait::A;
    std::string_view text;
};

inline constexpr double kStoryPanelHeight = 192;
inline constexpr double kStoryTextLeft = 192; // from the camera's left edge
inline constexpr double kStoryWrap = 480;
inline constexpr double kStoryLineGap = 24;
inline constexpr int kStoryMaxLines = 6;

[[nodiscard]] std::span<const StoryLine> story_lines();
// The line of a phase; null for phase 0 and any phase without a line (18, or outside the table).
[[nodiscard]] const StoryLine* story_line(int phase);

} // namespace carrier
