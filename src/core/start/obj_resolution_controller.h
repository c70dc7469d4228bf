// The resolution controller: the one object of the boot room, alive for the whole run.
//
// In the first steps it fixes the view of every later room from the screen's aspect ratio (928 units
// high, the width made even), runs the start-up of the global state, then opens the consent screen or
// the title. Every room that shows something calls its operation 0 to size its camera. On the local test
// build it marks every room with a white outline.
#pragma once

#include "runtime/instance.h"

class obj_resolution_controller : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_resolution_controller";

    double ideal_height = 0;
    double ideal_width = 0;
    double aspect_ratio = 0;

    void on_create(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_draw(rt::Context& c) override;

private:
    void size_views(rt::Context& c);
};

// The view width for a screen of the given size: 928 times the aspect ratio, rounded, made even.
[[nodiscard]] int view_width_for(double width, double height);
