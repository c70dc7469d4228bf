/*
 * Reads the platform and the screen size from the settings; a platform other than the exact texts
 * "android" and "ios" counts as desktop.
 */
#include "core/platform_kind.h"

#include <charconv>
#include <string_view>

PlatformKind platform_kind(const rt::Context& c) {
    const std::string& p = c.settings.get("platform");
    if (p == "android") return PlatformKind::Android;
    if (p == "ios") return PlatformKind::Ios;
    return PlatformKind::Desktop;
}

std::pair<int, int> screen_setting(const rt::Context& c) {
    const std::string_view s = c.settings.get("screen");
    const auto x = s.find('x');
    if (x == std::string_view::npos) return {0, 0};
    int w = 0, h = 0;
    const auto a = std::from_chars(s.data(), s.data() + x, w);
    const auto b = std::from_chars(s.data() + x + 1, s.data() + s.size(), h);
    // Each half must be digits to its end: "1920x1080" passes, "1920x1080x2" stops early and gives
    // {0, 0}.
    if (a.ec != std::errc{} || a.ptr != s.data() + x || b.ec != std::errc{} || b.ptr != s.data() + s.size())
        return {0, 0};
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return {0, 0};
    return {w, h};
}
