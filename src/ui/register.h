// Registration of the interface toolkit: the classes of its button, panel, tree, dialog, screen and
// ruler types (and the bar's menu-closing part), replacing their plain declarations.
#pragma once

#include "runtime/context.h"

void register_ui(rt::Context& c);
