#include "battle/level/register.h"

#include "battle/level/declarations.h"

void register_level(rt::Context& c) {
    declare_level_types(c.types);
    declare_level_rooms(c.rooms);
}
