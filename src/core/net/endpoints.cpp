/*
 * Builds a fresh set of addresses from the settings for one server type. The host differs by type,
 * the socket port is shared, and the local server has its own tunnel port, which its crash base
 * uses as well.
 */
#include "core/net/endpoints.h"

#include "core/net/server_type.h"

Endpoints endpoints_for(const rt::Context& c, const std::string& server_type) {
    const rt::Settings& s = c.settings;
    auto http = [](const std::string& host, int port) {
        return "http://" + host + ":" + std::to_string(port);
    };
    Endpoints e;
    e.socket_port = s.get_int("socket_port", 8080);
    const int tunnel_port = s.get_int("tunnel_port", 80);
    const int local_port = s.get_int("local_tunnel_port", 8020);
    const std::string crash = http(s.get("crash_host"), s.get_int("crash_port", 80));
    if (server_type == kRetailServer) {
        e.socket_host = s.get("production_host");
        e.tunnel_url = http(e.socket_host, tunnel_port) + "/tunnel";
        e.crash_base = crash;
    } else if (server_type == kLocalServer) {
        e.socket_host = s.get("local_host");
        e.tunnel_url = http(e.socket_host, local_port) + "/tunnel";
        // The local-network build reports its crashes to this machine.
        e.crash_base = http("127.0.0.1", local_port);
    } else {
        // Any text that is neither the retail nor the local type ends up here, an empty or unknown
        // one included.
        e.socket_host = s.get("development_host");
        e.tunnel_url = http(e.socket_host, tunnel_port) + "/tunnel";
        e.crash_base = crash;
    }
    return e;
}
