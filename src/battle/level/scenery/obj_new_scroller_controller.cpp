/*
 * Scrolls view 0 in a loop, each step showing the offset that the step before worked out.
 */
#include "battle/level/scenery/obj_new_scroller_controller.h"

#include "runtime/context.h"

void obj_new_scroller_controller::on_step(rt::Context& c) {
    rt::View& view = c.view(0);
    view.cam_y = view_offset_y;
    if (view_offset_y <= 0)
        view_offset_y += view.cam_h - kJumpShortening;
    else
        view_offset_y -= kClimb;
}
