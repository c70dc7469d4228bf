// Registration of the interface toolkit: its declarations and the classes of its button, panel, tree,
// dialog, screen and ruler types (and the bar's menu-closing part, which the loadout screens declare).
#pragma once

#include "runtime/context.h"

void register_ui(rt::Context& c);
