/*
 * Fills a fresh type registry by calling each subsystem's declare function in turn, core first and
 * then ui, and returns it by value with finalizing left to the caller.
 */
#include "support/declared_types.h"

#include "battle/level/declarations.h"
#include "battle/ships/declarations.h"
#include "core/declarations.h"
#include "screens/loadout/declarations.h"
#include "screens/progression/declarations.h"
#include "store/declarations.h"
#include "ui/declarations.h"

namespace test {

rt::TypeRegistry declared_types() {
    rt::TypeRegistry types;
    declare_core_types(types);
    declare_ui_types(types);
    declare_ships_types(types);
    declare_level_types(types);
    declare_loadout_types(types);
    declare_progression_types(types);
    declare_store_types(types);
    return types;
}

} // namespace test
