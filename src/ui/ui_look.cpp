/*
 * Both answers read the globals through c.g, which may be null; a width of zero or less counts as
 * unset.
 */
#include "ui/ui_look.h"

#include "core/state/globals.h"

namespace ui {

double view_width(rt::Context& c) {
    if (c.g && c.g->view_width > 0) return c.g->view_width;
    if (c.view(0).cam_w > 0) return c.view(0).cam_w;
    return c.surface_width();
}

bool game_started(rt::Context& c) {
    return c.g && c.g->start_received != 0;
}

} // namespace ui
