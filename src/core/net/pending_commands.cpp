/*
 * Walks the full name list, skips the names the script table already has and binds the rest to one
 * shared no-op, so a registered handler is not replaced.
 */
#include "core/net/pending_commands.h"

#include "core/net/server_commands.h"

namespace {
void accept_and_ignore(rt::Context&, const rt::ScriptArgs&) {}
} // namespace

std::vector<std::string_view> register_pending_commands(rt::Context& c) {
    std::vector<std::string_view> pending;
    for (const ServerCommandName& n : all_server_command_names()) {
        if (c.scripts.has(n.name)) continue;
        c.scripts.add(n.name, &accept_and_ignore);
        pending.push_back(n.name);
    }
    return pending;
}
