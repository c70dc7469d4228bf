// Builds the tutorial story's types with their classes: the story player, the battle station, its gamma
// blast and the three charge particles (the level declares them).
#pragma once

#include "runtime/context.h"

void define_story_types(rt::Context& c);

// The story segments of the later levels, which the progress display starts on its refresh: at level
// 40 with `t_prg` below 2 the first (from phase 10), at 61 below 3 the second (from 15), at 80 below 4
// the third (from 19), first match only and only while no story player exists. Returns the story
// player made, or null.
rt::Instance* start_story_segment(rt::Context& c);
