// Which platform the client runs as.
//
// The desktop build can take the Android and iOS paths (through our stand-ins for their services) when
// the `platform` setting says so; the code branches on it only where the platforms differ: the game
// connection's transport, the source of the window size, purchases, advertising, the identity's suffix
// and what refusing consent does.
#pragma once

#include <utility>

#include "runtime/context.h"

enum class PlatformKind { Desktop, Android, Ios };

[[nodiscard]] PlatformKind platform_kind(const rt::Context& c);

// The `screen` setting ("WxH"): the window size on the desktop, the display size on the phones.
// {0, 0} when unset or malformed.
[[nodiscard]] std::pair<int, int> screen_setting(const rt::Context& c);
