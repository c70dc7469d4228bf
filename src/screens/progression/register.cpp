#include "screens/progression/register.h"

#include "screens/progression/declarations.h"

void register_progression(rt::Context& c) {
    declare_progression_types(c.types);
    declare_progression_rooms(c.rooms);
}
