// The names of every command the game server may send, with the subsystem that handles each.
//
// A command that names no client script ends the connection, so the dispatcher must know every name the
// server can use, also those whose handler is not written yet or whose effect is no longer used. Each
// subsystem registers handlers for its own commands; the dispatcher accepts the names of this list that
// have no handler yet and runs them as no-ops. Subsystems: 1 client core, 2 interface toolkit, 3 ships and
// weapons, 4 enemies and level flow, 5 loadout screens, 6 progression and social screens, 7 store and
// monetization. Client messages ("sm_...", "wm_...") are not in the list, nor the short forms the
// dispatcher reads itself (the taps "0" to "5", the lane moves "l", "c", "r" and the keep-alive "Ka").
#pragma once

#include <span>
#include <string_view>

struct ServerCommandName {
    std::string_view name;
    int subsystem;
};

// Every server command name, grouped by subsystem and sorted by name within a group; each name once.
[[nodiscard]] std::span<const ServerCommandName> all_server_command_names();
