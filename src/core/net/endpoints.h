// Where the client connects: the game socket, the HTTP tunnel and the crash-report base, chosen by the
// server type from the settings, anew at every attempt and every tunnel request.
#pragma once

#include <string>

#include "runtime/context.h"

struct Endpoints {
    std::string socket_host;
    int socket_port = 8080;
    std::string tunnel_url; // "http://host:port/tunnel"
    std::string crash_base; // "http://host:port"
};

[[nodiscard]] Endpoints endpoints_for(const rt::Context& c, const std::string& server_type);
