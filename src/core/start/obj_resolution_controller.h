// The resolution controller: the one object of the boot room, alive for the whole run.
//
// In the first steps it fixes the view of every later room from the screen's aspect ratio (928 units
// high, the width made even), runs the start-up of the global state, then opens the consent screen or
// the title. Every room that shows something calls its operation kSizeCameraOp to size its camera. On the
// local test build it marks every room with a white outline.
#pragma once

#include "core/state/resolution_fields.h"
#include "runtime/instance.h"

class obj_resolution_controller : public rt::Instance, public ResolutionFields {
public:
    static constexpr const char* kTypeName = "obj_resolution_controller";

    // The height of every view, in room units; the width follows the screen's aspect ratio.
    static constexpr int kViewHeight = 928;
    // The desktop window before the views are sized, and the size used when the screen reports none.
    static constexpr int kDesktopWidth = 768;
    static constexpr int kDesktopHeight = 1024;
    // The carrier's view port is this wide whatever the screen.
    static constexpr int kCarrierPortWidth = 672;

    // Timers of the first steps: size the views, then centre the window and set up the global state,
    // then open the consent screen or the title.
    static constexpr int kSizeViewsTimer = 1;
    static constexpr int kStartGlobalsTimer = 2;
    static constexpr int kFirstRoomTimer = 3;
    static constexpr int kSizeViewsSteps = 2;
    static constexpr int kStartGlobalsSteps = 3;
    static constexpr int kFirstRoomSteps = 6;

    // Operations: a room that shows something sizes its camera to the view.
    static constexpr int kSizeCameraOp = 0;

    double ideal_height = 0;
    double ideal_width = 0;

    void on_create(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_draw(rt::Context& c) override;

private:
    void size_views(rt::Context& c);
};

// The view width for a screen of the given size: 928 times the aspect ratio, rounded, made even.
[[nodiscard]] int view_width_for(double width, double height);
