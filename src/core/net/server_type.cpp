#include "core/net/server_type.h"

#include "core/state/globals.h"

std::string server_type_for(std::string_view display_name) {
    if (display_name == "Tap Brevix Test") return kTestServer;
    // The local-network build's display name is its server type.
    if (display_name == kLocalServer) return kLocalServer;
    return kRetailServer;
}

void scr_connectTo(rt::Context& c) {
    c.g->server_type = "production";
}
