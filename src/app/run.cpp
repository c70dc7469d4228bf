/*
 * Runs the desktop program from flags to exit status. The flags and the settings file give the
 * settings; the SDL, socket and HTTP backends are then joined into one platform, from which the
 * client is built. A loop polls the backends, runs one step, presents it and waits for the next.
 * Set-up order matters: the client loads the assets before SDL is attached to them, and the
 * screenshot hook is in place before the client starts.
 */
#include "app/run.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "app/client.h"
#include "app/options.h"
#include "base/size_text.h"
#include "platform/net/asio_socket_factory.h"
#include "platform/net/curl_http_client.h"
#include "platform/sdl/sdl_platform.h"
#include "runtime/files.h"

namespace app {

namespace {

// Reads the settings: defaults, then the settings file, then --screen and every --set.
bool load_settings(const Options& o, rt::Settings& settings, std::string& error) {
    std::filesystem::path file = o.config;
    std::error_code ec;
    // The default file is optional: if it is absent, the settings go on without it. A file named
    // by --config gets no such test, so failing to read it ends the run.
    if (file.empty() && std::filesystem::is_regular_file("tapbrevix.cfg", ec)) file = "tapbrevix.cfg";
    if (!file.empty()) {
        auto text = rt::Files::read_file(file);
        if (!text) {
            error = "cannot read the settings file " + file.string();
            return false;
        }
        const auto bad = settings.apply_text(*text);
        if (!bad.empty()) {
            error = "settings file " + file.string() + ": line " + std::to_string(bad.front()) +
                    " is not KEY=VALUE";
            return false;
        }
    }
    if (!o.screen.empty()) settings.set("screen", o.screen);
    for (const auto& s : o.sets)
        settings.apply_override(s);
    return true;
}

// The phones size the view by their display: on the desktop build --screen stands in for it.
class PhoneDisplay final : public rt::Window {
public:
    PhoneDisplay(rt::Window& inner, int width, int height) : inner_(inner), width_(width), height_(height) {}
    void set_size(int width, int height) override { inner_.set_size(width, height); }
    void center() override { inner_.center(); }
    [[nodiscard]] int width() const override { return inner_.width(); }
    [[nodiscard]] int height() const override { return inner_.height(); }
    // A size of 0 means no override, and the question goes on to the real window. Only the display
    // size is ever replaced; the window's own size and position stay with `inner_`.
    [[nodiscard]] int display_width() const override { return width_ > 0 ? width_ : inner_.display_width(); }
    [[nodiscard]] int display_height() const override {
        return height_ > 0 ? height_ : inner_.display_height();
    }

private:
    // Not owned: the wrapped window must outlive this object.
    rt::Window& inner_;
    int width_, height_;
};

struct Backends {
    platform::SdlPlatform& sdl;
    platform::AsioSocketFactory& sockets;
    platform::CurlHttpClient& http;
};

bool screenshot_at(const Options& o, long long step) {
    return std::any_of(o.screenshots.begin(), o.screenshots.end(),
                       [&](const Screenshot& s) { return s.step == step; });
}

// The fixed 30-step loop. After a stall it runs one step, not the missed ones, so the game sees the gap.
int loop(rt::Context& c, const Options& o, Backends& b) {
    using clock = std::chrono::steady_clock;
    // At speed 1 a step lasts 33.3 ms, at speed 2 16.7 ms.
    const auto period = std::chrono::duration<double>(1.0 / (30.0 * o.speed));
    auto next = clock::now();
    while (!c.end_requested()) {
        // Tested before the step, so a limit of 0 leaves without running one here. The default of
        // -1 switches the limit off.
        if (o.steps >= 0 && c.step_number() >= o.steps) break;
        if (!b.sdl.pump_events(c)) break;
        b.sockets.poll(c);
        b.http.poll(c);
        // Has to come before the step, because the frame is drawn during it and after_draw then
        // saves the picture.
        b.sdl.watch_next_frame(screenshot_at(o, c.step_number()));
        c.step();
        b.sdl.present();
        // Skips the whole schedule, so --speed has no effect together with --fast.
        if (o.fast) continue;
        // The due time grows by whole periods rather than from the moment of waking, so small
        // oversleeps do not add up. At speed 1, a loop 50 ms late keeps its schedule and runs
        // without sleeping until it has caught up; one 100 ms late is past two periods (66.7 ms)
        // and starts a new schedule from now.
        next += std::chrono::duration_cast<clock::duration>(period);
        const auto now = clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else if (now - next > std::chrono::duration_cast<clock::duration>(period * 2))
            next = now;
    }
    return c.exit_code();
}

} // namespace

int run(const std::vector<std::string>& args) {
    const Options o = parse_options(args);
    // Help is tested before the error, so "--help --bogus" prints the usage and returns 0. With
    // "--bogus --help" parsing stops at the first flag and the status is 2.
    if (o.help) {
        std::fputs(usage().c_str(), stdout);
        return 0;
    }
    if (!o.error.empty()) {
        std::fprintf(stderr, "tapbrevix: %s\n%s", o.error.c_str(), usage().c_str());
        return 2;
    }
    rt::Settings settings;
    std::string error;
    if (!load_settings(o, settings, error)) {
        std::fprintf(stderr, "tapbrevix: %s\n", error.c_str());
        return 1;
    }

    platform::SdlOptions so;
    so.headless = o.headless;
    so.screenshots = !o.screenshots.empty();
    so.sound = !o.headless;
    platform::SdlPlatform sdl(so);
    // Not fatal: the message is printed and the run goes on.
    if (!sdl.error().empty())
        std::fprintf(stderr, "tapbrevix: no window (%s); running headless\n", sdl.error().c_str());
    platform::AsioSocketFactory sockets;
    platform::CurlHttpClient http;
    rt::Platform p = sdl.platform();
    p.sockets = &sockets;
    p.http = &http;
    const bool phone = settings.get("platform") == "android" || settings.get("platform") == "ios";
    // A screen setting that is missing or cannot be parsed becomes 0 x 0, which makes PhoneDisplay
    // pass on the real display size.
    const auto [screen_w, screen_h] = base::parse_size(settings.get("screen")).value_or(std::pair{0, 0});
    PhoneDisplay display(*p.window, phone ? screen_w : 0, phone ? screen_h : 0);
    p.window = &display;

    // The settings are moved away here, so whatever this function needs from them has to be read
    // above.
    auto client = Client::create(p, std::move(settings), error);
    if (!client) {
        std::fprintf(stderr, "tapbrevix: cannot start: %s\n", error.c_str());
        return 1;
    }
    rt::Context& c = client->context();
    c.trace.set_echo(true);
    if (auto problem = sdl.attach(c.assets, c.files, &c.trace)) {
        std::fprintf(stderr, "tapbrevix: cannot start: %s\n", problem->c_str());
        return 1;
    }
    int screenshot_failures = 0;
    if (!o.screenshots.empty()) {
        c.after_draw = [&](rt::Context& ctx) {
            // Goes through the whole list without stopping at a match, so two flags for the same
            // step each write their file.
            for (const auto& shot : o.screenshots) {
                if (shot.step != ctx.step_number()) continue;
                if (sdl.save_png(shot.file)) {
                    ctx.log("screenshot of step " + std::to_string(shot.step) + " written to " + shot.file);
                } else {
                    ctx.log("could not write the screenshot " + shot.file);
                    // A failed write does not stop the game; it is counted and shows up in the
                    // exit status after the loop.
                    ++screenshot_failures;
                }
            }
        };
    }
    Backends backends{sdl, sockets, http};
    client->start();
    int status = loop(c, o, backends);
    // Only a status of 0 is replaced, so a nonzero exit code from the game itself is kept.
    if (status == 0 && screenshot_failures > 0) status = 1;
    if (!c.failure().empty()) std::fprintf(stderr, "tapbrevix: %s\n", c.failure().c_str());
    return status;
}

} // namespace app
