// Object types of the store and monetization.
//
// Declares the monetization controller, the SHOP screen with its tabs and rows, and the purchase and ad
// dialogs by name with their families, so that the title screen, the alert actions and the offers of the
// other screens can name them before their classes exist.
#pragma once

#include "runtime/types.h"

void declare_store_types(rt::TypeRegistry& types);
