// A whole client on the headless platform, for tests.
//
// It registers every subsystem exactly as the game does, uses the shipped data directory and a fresh
// temporary working directory, captures the trace (with every unknown type name a lookup is given), and
// steps with the fake clock. command() runs a server command by name as the dispatcher does; a name no
// command has fails the test.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/client.h"
#include "platform/headless/headless_platform.h"

namespace test {

class TestClient {
public:
    // `settings` lines ("key=value", one a line) are applied over the defaults.
    explicit TestClient(const std::string& settings = {}, int window_width = 768, int window_height = 1024,
                        const std::function<void(rt::Platform&)>& adjust = {});
    ~TestClient();
    TestClient(const TestClient&) = delete;
    TestClient& operator=(const TestClient&) = delete;

    [[nodiscard]] rt::Context& c() { return client_->context(); }
    [[nodiscard]] Globals& g() { return client_->globals(); }
    [[nodiscard]] platform::HeadlessPlatform& platform() { return *platform_; }
    [[nodiscard]] const std::filesystem::path& work_dir() const { return work_; }

    void start() { client_->start(); }
    // Runs steps until the step number reaches `step` (the step about to run is `step`).
    void run_until(long long step);
    void run_steps(long long n);
    // Writes a file into the working directory (before start()).
    void write_work_file(const std::string& name, const std::string& content);
    // Writes the consent marker, as for a player who agreed at an earlier start (before start()).
    void write_consent();

    // Runs the server command `name` with exactly these arguments (empty ones included), as the
    // dispatcher does once it has cut a line. Returns whether a command has that name.
    bool command(std::string_view name, const std::vector<std::string>& args);
    // Runs one line as the server sends it ("name,arg,arg"), cut as the dispatcher cuts it: empty
    // pieces dropped, at most five arguments.
    bool command(const std::string& line);
    // Posts a social event with this map, as the platform's sign-in and sharing services send them; the
    // instances take it at the start of the next step.
    void social(std::map<std::string, std::string> map);

private:
    std::filesystem::path work_;
    std::unique_ptr<platform::HeadlessPlatform> platform_;
    std::unique_ptr<app::Client> client_;
};

// A fresh, empty temporary folder.
[[nodiscard]] std::filesystem::path make_temp_dir(const std::string& tag);

} // namespace test
