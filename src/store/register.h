// Registration of the store and monetization subsystem: its declarations, its built types and its server
// commands.
#pragma once

#include "runtime/context.h"

void register_store(rt::Context& c);
