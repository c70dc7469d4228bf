// What the subsystems' declarations alone say about the game's object types.
//
// A registry filled by every subsystem's `declare_*_types` and nothing else: the one statement of each
// type's parent and default depth, which the tests compare with the registry the game runs with.
#pragma once

#include "runtime/types.h"

namespace test {

// Every subsystem's declarations on a fresh registry, not finalized.
[[nodiscard]] rt::TypeRegistry declared_types();

} // namespace test
