/*
 * Makes each new screen destroy every other instance found under the base type, sparing itself.
 */
#include "ui/obj_gui_basis.h"

#include "runtime/context.h"

void obj_gui_basis::on_create(rt::Context& c) {
    c.world.for_each(kTypeName, [&](rt::Instance& other) {
        if (&other != this) c.world.destroy(&other);
    });
    depth = kDepth;
}

bool any_screen_open(rt::Context& c) {
    return c.world.any(obj_gui_basis::kTypeName);
}
