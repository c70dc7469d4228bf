// The scroll speed the story player may set on the scenery: during the fast scroll after the crash it
// sets every doodad's `scroll_speed` (and the ground layer's speed) to 50 and lets it slow to 10. A
// doodad type carries this mixin next to its runtime base; one without it keeps its own speed.
#pragma once

class ScrollingScenery {
public:
    virtual ~ScrollingScenery() = default;
    double scroll_speed = 0; // units a step the piece moves down
};
