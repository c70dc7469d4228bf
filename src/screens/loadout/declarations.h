// Object types of the loadout screens.
//
// Declares the bottom menu bar, the ARMS, MISSILE, DRONE and FIGHTER screens with their cards, panels,
// trees and dialogs, and the hangar's flying icons by name with their families, so that the bar, the
// server's open-menu command and the purchase acknowledgements can name them before their classes exist.
#pragma once

#include "runtime/types.h"

void declare_loadout_types(rt::TypeRegistry& types);
