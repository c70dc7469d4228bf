/*
 * Both answers are read from the settings at every call; a platform text other than exactly
 * "android" or "ios" counts as the desktop.
 */
#include "core/common/platform_kind.h"

#include "base/size_text.h"

PlatformKind platform_kind(const rt::Context& c) {
    const std::string& p = c.settings.get("platform");
    if (p == "android") return PlatformKind::Android;
    if (p == "ios") return PlatformKind::Ios;
    return PlatformKind::Desktop;
}

std::pair<int, int> screen_setting(const rt::Context& c) {
    return base::parse_size(c.settings.get("screen")).value_or(std::pair{0, 0});
}
