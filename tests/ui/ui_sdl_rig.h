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

#include "platform/headless/stand_ins.h"
#include "platform/sdl/sdl_platform.h"
#include "ui_rig.h"

namespace uitest {

class SdlUiRig {
public:
    explicit SdlUiRig(const std::string& settings = {})
        : sdl(options()), work(test::make_temp_dir("ui-sdl")) {
        rt::Platform p = sdl.platform();
        p.sockets = &sockets;
        p.http = &http;
        rt::Settings s;
        s.apply_text(settings);
        s.set("data_dir", TB_DATA_DIR);
        s.set("working_dir", work.string());
        std::string error;
        client = app::Client::create(p, std::move(s), error);
        if (!client) throw std::runtime_error("sdl ui client: " + error);
        if (auto problem = sdl.attach(c().assets, c().files)) throw std::runtime_error(*problem);
        UiRig::prepare(c());
        client->start();
        UiRig::enter_test_room(c());
        client->globals().start_received = 1;
    }
    ~SdlUiRig() {
        client.reset();
        std::error_code ec;
        std::filesystem::remove_all(work, ec);
    }
    SdlUiRig(const SdlUiRig&) = delete;
    SdlUiRig& operator=(const SdlUiRig&) = delete;

    [[nodiscard]] rt::Context& c() { return client->context(); }
    [[nodiscard]] platform::SdlRenderer& renderer() { return sdl.renderer(); }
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

    platform::SdlPlatform sdl;
    platform::NoSockets sockets;
    platform::NoHttp http;
    std::filesystem::path work;
    std::unique_ptr<app::Client> client;

private:
    static platform::SdlOptions options() {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        platform::SdlOptions o;
        o.headless = true;
        o.screenshots = true;
        o.sound = false;
        return o;
    }
};

} // namespace uitest
