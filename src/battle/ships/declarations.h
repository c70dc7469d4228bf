// Object types of ships and weapons.
//
// Declares every ship, drone, gun, munition, drop and floating battle text by name with its family, so
// that the family-wide rules of the battle (operations sent to every ship, the all-ships-lost check,
// contacts with any munition or drop) hold before each type's own class is written.
#pragma once

#include "runtime/types.h"

void declare_ships_types(rt::TypeRegistry& types);
