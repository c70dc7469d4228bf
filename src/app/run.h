// The desktop build's main program: flags, settings, platform, client and the fixed-step loop.
#pragma once

#include <string>
#include <vector>

namespace app {

// Runs the game with the given flags (without the program name); returns the exit status.
[[nodiscard]] int run(const std::vector<std::string>& args);

} // namespace app
