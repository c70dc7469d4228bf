// Registration of the client core: its built types, its rooms' set-ups and its server commands.
#pragma once

#include "runtime/context.h"

void register_core(rt::Context& c);
