#include "battle/level/story/story_types.h"

#include <array>

#include "battle/level/story/charge_particles.h"
#include "battle/level/story/obj_battle_station.h"
#include "battle/level/story/obj_story_player.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"

namespace {

struct Segment {
    int level;        // from this level on
    double lessons;   // while the own `t_prg` is below this
    int phase_before; // the phase the story player is made in; operation 0 moves it to the first
};

constexpr std::array<Segment, 3> kSegments = {{{40, 2, 9}, {61, 3, 14}, {80, 4, 18}}};
constexpr double kStoryX = 200, kStoryY = 700;

} // namespace

void define_story_types(rt::Context& c) {
    c.types.define<obj_story_player>();
    c.types.define<obj_battle_station>();
    c.types.define<obj_ds_gamma_blast>();
    c.types.define<obj_ds_charge_particle>();
    c.types.define<obj_core_charge_particle>();
    c.types.define<obj_boss_charge_particle>();
}

rt::Instance* start_story_segment(rt::Context& c) {
    if (c.world.any(obj_story_player::kTypeName)) return nullptr;
    const double lessons = getPlayerStat(c, "t_prg", "self");
    for (const Segment& s : kSegments) {
        if (c.g->level < s.level || lessons >= s.lessons) continue;
        // The new story player takes its phase from the global at set-up: a phase 6 left over from a
        // crash that never finished would make it the desert room's, with its level report and fast
        // scroll. Its first step sets the global anyway.
        c.g->tutorial_phase = s.phase_before;
        auto* story = c.world.create<obj_story_player>(kStoryX, kStoryY);
        if (!story) return nullptr;
        story->phase = s.phase_before;
        c.world.call(story->id(), obj_story_player::kNextPhaseOp);
        if (!story->alive()) return nullptr;
        story->opening_tutorial = 0;
        c.world.call(story->id(), obj_story_player::kHideHudOp);
        story->set_timer(obj_story_player::kSegmentTimer, obj_story_player::kSegmentSteps);
        return story;
    }
    return nullptr;
}
