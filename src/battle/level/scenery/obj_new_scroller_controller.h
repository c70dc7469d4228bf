// The camera scroller: a room that holds one climbs its view 20 units a step and jumps back down to
// the bottom whenever the view's top reaches the room's top, so a tall picture seems to fly past
// without end. The view's top is set first, then the offset moves on: at 0 or above the top it drops
// back by the view's height less 720 units, otherwise it climbs.
#pragma once

#include "runtime/instance.h"

class obj_new_scroller_controller : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_new_scroller_controller";
    static constexpr double kClimb = 20;
    static constexpr double kJumpShortening = 720;

    void on_step(rt::Context& c) override;
    void on_draw(rt::Context&) override {}

    double view_offset_y = 0;
};
