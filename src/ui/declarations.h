// Object types of the interface toolkit.
//
// The toolkit's types are the bases that every screen, dialog, panel and tree of the game derives from,
// so they are declared by name with their family links and default depths; the screens of the other
// subsystems name these bases as their parents.
#pragma once

#include "runtime/types.h"

void declare_ui_types(rt::TypeRegistry& types);
