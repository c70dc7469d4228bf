// A whole client drawn by SDL's software renderer, for pixel checks and screenshots.
//
// The same registration and data as the headless test client, but every frame is drawn into memory by
// the real renderer, where a test reads its pixels or writes it as a PNG file. The network is absent.
// The client is made but not started, so a test can prepare the context first.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/client.h"
#include "platform/headless/stand_ins.h"
#include "platform/sdl/image_file.h"
#include "platform/sdl/sdl_platform.h"

namespace test {

class SdlTestClient {
public:
    // `settings` lines ("key=value") go over the defaults (the shipped data folder and a fresh working
    // folder included); `consent` writes the consent marker first.
    explicit SdlTestClient(const std::string& settings = {}, bool consent = false);
    ~SdlTestClient();
    SdlTestClient(const SdlTestClient&) = delete;
    SdlTestClient& operator=(const SdlTestClient&) = delete;

    [[nodiscard]] rt::Context& c() { return client_->context(); }
    [[nodiscard]] Globals& g() { return client_->globals(); }
    [[nodiscard]] app::Client& client() { return *client_; }
    [[nodiscard]] platform::SdlPlatform& sdl() { return sdl_; }
    [[nodiscard]] platform::SdlRenderer& renderer() { return sdl_.renderer(); }
    [[nodiscard]] const std::filesystem::path& work_dir() const { return work_; }

    void start() { client_->start(); }
    void run_until(long long step);
    // The last finished frame.
    [[nodiscard]] platform::Image frame();
    // Writes the last frame as NAME.png into the folder TB_SCREENS_DIR names (NAME may start with a
    // subfolder, which is made), when it is set. Returns
    // false only when writing was asked for and failed.
    bool save_screen(const std::string& name);

private:
    static platform::SdlOptions options();
    platform::SdlPlatform sdl_;
    platform::NoSockets sockets_;
    platform::NoHttp http_;
    std::filesystem::path work_;
    std::unique_ptr<app::Client> client_;
};

} // namespace test
