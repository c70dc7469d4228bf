// A complete headless platform: every backend a context needs, with nothing shown or heard.
//
// Tests and benchmarks build a context on one of these. The desktop build runs `--headless` on the SDL
// platform without a window instead, so its screenshots come from the real renderer.
// The network can be swapped for the real one (or a test's) by replacing the two pointers in platform().
#pragma once

#include <memory>

#include "platform/headless/recording_audio.h"
#include "platform/headless/recording_renderer.h"
#include "platform/headless/stand_ins.h"
#include "platform/headless/ttf_fonts.h"
#include "runtime/clock.h"
#include "runtime/context.h"

namespace platform {

struct HeadlessPlatform : StandInServices {
    explicit HeadlessPlatform(int window_width = 768, int window_height = 1024)
        : window(window_width, window_height), renderer(&fonts) {}

    [[nodiscard]] rt::Platform platform() {
        rt::Platform p;
        p.renderer = &renderer;
        p.audio = &audio;
        p.clock = &clock;
        p.window = &window;
        p.browser = &browser;
        p.clipboard = &clipboard;
        fill(p);
        p.sockets = &sockets;
        p.http = &http;
        return p;
    }

    TtfFonts fonts;
    rt::FakeClock clock;
    StandInWindow window;
    RecordingRenderer renderer;
    RecordingAudio audio;
    StandInBrowser browser;
    StandInClipboard clipboard;
    NoSockets sockets;
    NoHttp http;
};

} // namespace platform
