// Command-line flags of the desktop build.
//
// The flags let scripts drive and watch the whole client: run without a window, without frame pacing or
// faster than real time, for a fixed number of steps, at a given screen size, writing screenshots, with
// any setting overridden.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace app {

struct Screenshot {
    long long step = 0;
    std::string file;
};

struct Options {
    bool headless = false;
    bool fast = false;
    double speed = 1;
    long long steps = -1; // -1: run until the game ends
    std::string screen;   // "WxH"
    std::vector<Screenshot> screenshots;
    std::vector<std::string> sets; // "KEY=VALUE"
    std::string config;            // settings file
    bool help = false;
    std::string error; // non-empty when the flags are wrong
};

[[nodiscard]] Options parse_options(const std::vector<std::string>& args);
[[nodiscard]] std::string usage();

} // namespace app
