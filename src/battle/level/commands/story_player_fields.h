// What the waves read from the tutorial's story player: whether the next formation may carry the
// tutorial's gun powerup, and whether its enemies come large (the big variants with 9000 times the hit
// points). The story player's class carries these two flags; a story player without it, and a wave
// with no story player at all, reads both as 0.
#pragma once

#include "runtime/context.h"

// The story player's type; its operation 0 moves the tutorial to its next phase.
inline constexpr const char* kStoryPlayerType = "obj_story_player";
inline constexpr int kStoryNextPhaseOp = 0;

class StoryPlayerFields {
public:
    virtual ~StoryPlayerFields() = default;
    int can_drop_powerup = 0;
    int spawn_large_enemy = 0;
};

struct StoryFlags {
    bool can_drop_powerup = false;
    bool spawn_large_enemy = false;
};

// The flags of the oldest story player; both false without one or when it carries no flags.
[[nodiscard]] inline StoryFlags story_flags(rt::Context& c) {
    const auto* story = dynamic_cast<const StoryPlayerFields*>(c.world.first(kStoryPlayerType));
    if (story == nullptr) return {};
    return {story->can_drop_powerup != 0, story->spawn_large_enemy != 0};
}
