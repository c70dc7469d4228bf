// Which game server the build talks to.
//
// The build's display name (the `display_name` setting) decides: "Tap Brevix Test" is the development
// build, "Tap Brevix Test Local" the build for a server on the local network, anything else a retail
// build that talks to the production server. Only "Retail" selects the production endpoints.
#pragma once

#include <string>
#include <string_view>

#include "runtime/context.h"

// The server types, each the text `server_type` holds.
inline constexpr const char* kTestServer = "Test";
inline constexpr const char* kLocalServer = "Tap Brevix Test Local";
inline constexpr const char* kRetailServer = "Retail";

// kTestServer, kLocalServer or kRetailServer for a display name.
[[nodiscard]] std::string server_type_for(std::string_view display_name);

// An older way of picking the server: sets `server_type` to "production", which is not "Retail", so the
// client then talks to the development server.
void scr_connectTo(rt::Context& c);
