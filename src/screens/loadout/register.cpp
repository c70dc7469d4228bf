#include "screens/loadout/register.h"

#include "screens/loadout/declarations.h"

void register_loadout(rt::Context& c) {
    declare_loadout_types(c.types);
}
