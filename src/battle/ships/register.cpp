#include "battle/ships/register.h"

#include "battle/ships/declarations.h"

void register_ships(rt::Context& c) {
    declare_ships_types(c.types);
}
