// A whole client on SDL's software renderer, parked in the toolkit tests' empty room.
//
// For pixel checks and screenshots: the same start-up as the headless rig, but every frame is drawn
// by the real renderer into memory, where a test reads its pixels or writes it as a PNG file.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_renderer.h"
#include "support/sdl_test_client.h"
#include "support/ui_rig.h"

namespace uitest {

class SdlUiRig {
public:
    explicit SdlUiRig(const std::string& settings = {}) : client_(settings), sdl(client_.sdl()) {
        UiRig::prepare(c());
        client_.start();
        UiRig::enter_test_room(c());
        client_.g().start_received = 1;
    }

    [[nodiscard]] rt::Context& c() { return client_.c(); }
    [[nodiscard]] platform::SdlRenderer& renderer() { return client_.renderer(); }
    void step(long long n = 1) {
        for (long long i = 0; i < n; ++i)
            c().step();
    }
    // One frame of its own, w x h on `background`, drawn by `draw` in frame pixels.
    template <class F> platform::Image frame(int w, int h, int background, F&& draw) {
        renderer().begin_frame(w, h, background);
        renderer().set_view({0, 0, static_cast<double>(w), static_cast<double>(h)});
        c().draw.reset_state();
        draw();
        renderer().end_frame();
        return renderer().frame_image();
    }

private:
    test::SdlTestClient client_;

public:
    platform::SdlPlatform& sdl;
};

} // namespace uitest
