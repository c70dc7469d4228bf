#include "core/net/server_type.h"

#include "core/state/globals.h"

std::string server_type_for(std::string_view display_name) {
    if (display_name == "Tap Brevix Test") return "Test";
    if (display_name == "Tap Brevix Test Local") return "Tap Brevix Test Local";
    return "Retail";
}

void scr_connectTo(rt::Context& c) {
    c.g->server_type = "production";
}
