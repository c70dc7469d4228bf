// Server command names whose handler is not built yet.
//
// The server may send any of its command names at any time, and a name that matches no client script
// ends the connection. Every name of the game's list that no subsystem has registered is therefore
// accepted and does nothing, until its subsystem registers the real handler.
#pragma once

#include <string_view>
#include <vector>

#include "runtime/context.h"

// Registers a no-op for every listed name that has no handler yet. Returns the names it registered.
std::vector<std::string_view> register_pending_commands(rt::Context& c);
