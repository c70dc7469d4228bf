#include "support/sdl_test_client.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "core/state/work_files.h"
#include "platform/sdl/sdl_renderer.h"
#include "support/sdl_fixture.h"
#include "support/test_client.h"

namespace test {

platform::SdlOptions SdlTestClient::options() {
    sdltest::use_dummy_drivers();
    platform::SdlOptions o;
    o.headless = true;
    o.screenshots = true;
    o.sound = false;
    return o;
}

SdlTestClient::SdlTestClient(const std::string& settings, bool consent)
    : sdl_(options()), work_(make_temp_dir("sdl")) {
    if (consent) std::ofstream(work_ / kConsentFile) << "ok";
    rt::Platform p = sdl_.platform();
    p.sockets = &sockets_;
    p.http = &http_;
    rt::Settings s;
    s.set("data_dir", TB_DATA_DIR);
    s.set("working_dir", work_.string());
    s.apply_text(settings); // a test may point the client at a data folder of its own
    std::string error;
    client_ = app::Client::create(p, std::move(s), error);
    if (!client_) throw std::runtime_error("sdl test client: " + error);
    if (auto problem = sdl_.attach(c().assets, c().files, &c().trace)) throw std::runtime_error(*problem);
}

SdlTestClient::~SdlTestClient() {
    // The client goes first, so it no longer exists when its working folder is removed.
    client_.reset();
    std::error_code ec;
    std::filesystem::remove_all(work_, ec);
}

// `step` is an absolute step number, not a count: a client already at or past it does not step.
void SdlTestClient::run_until(long long step) {
    while (c().step_number() < step)
        c().step();
}

platform::Image SdlTestClient::frame() {
    return renderer().frame_image();
}

bool SdlTestClient::save_screen(const std::string& name) {
    const char* dir = std::getenv("TB_SCREENS_DIR");
    if (!dir) return true;
    const std::filesystem::path file = std::filesystem::path(dir) / (name + ".png");
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored); // a name may hold a folder
    return platform::save_png(file, frame());
}

} // namespace test
