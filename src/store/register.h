// Registration of the store and monetization subsystem: its built types and server commands.
#pragma once

#include "runtime/context.h"

void register_store(rt::Context& c);
