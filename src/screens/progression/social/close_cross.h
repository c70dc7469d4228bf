// The close cross the SPACE and rating windows build at their top right: a 38-unit button on the
// dialogs' cross picture whose action is "close", delivered to the window that made it.
#pragma once

#include "runtime/context.h"

// Makes the cross of `owner` with its top right corner at (right, top); its id, 0 when it could not be
// made.
rt::InstanceId make_close_cross(rt::Context& c, const rt::Instance& owner, double right, double top,
                                int depth);
