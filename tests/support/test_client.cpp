/*
 * Runs a complete client against a headless platform and a private working folder. The constructor
 * builds the platform, settings and client in that order, then turns on tracing and loads the
 * fonts; tests then write files, start, step and inject commands or events through the same
 * context. A setup failure is thrown, while an unknown command is recorded as a test failure and
 * returns false.
 */
#include "support/test_client.h"

#include <atomic>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

#include <gtest/gtest.h>

#include "base/text.h"
#include "core/net/dispatch.h"
#include "core/state/work_files.h"

namespace test {

std::filesystem::path make_temp_dir(const std::string& tag) {
    static std::atomic<int> counter{0}; // unique names across tests of one process
    auto dir = std::filesystem::temp_directory_path() /
               ("tb-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A process id can be reused, so a folder left by an earlier run may have this name.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

TestClient::TestClient(const std::string& settings, int window_width, int window_height,
                       const std::function<void(rt::Platform&)>& adjust)
    : work_(make_temp_dir("work")),
      platform_(std::make_unique<platform::HeadlessPlatform>(window_width, window_height)) {
    rt::Settings s;
    s.apply_text(settings);
    // Set after the caller's text, so these two folders win over any given there.
    s.set("data_dir", TB_DATA_DIR);
    s.set("working_dir", work_.string());
    std::string error;
    rt::Platform p = platform_->platform();
    // Runs before the client is created, so the client receives the adjusted platform.
    if (adjust) adjust(p);
    client_ = app::Client::create(p, std::move(s), error);
    if (!client_) throw std::runtime_error("test client: " + error);
    client_->context().trace.set_capture(100000);
    client_->context().world.set_trace_unknown_names(true);
    if (auto problem = platform_->fonts.load(client_->context().assets, client_->context().files))
        throw std::runtime_error("test client: " + *problem);
}

TestClient::~TestClient() {
    // The client goes before its folder is deleted; the error code keeps a failed removal from
    // throwing out of the destructor.
    client_.reset();
    std::error_code ec;
    std::filesystem::remove_all(work_, ec);
}

void TestClient::run_until(long long step) {
    // A target already reached runs nothing, and a requested end stops the loop early.
    while (c().step_number() < step && !c().end_requested())
        c().step();
}

void TestClient::run_steps(long long n) {
    run_until(c().step_number() + n);
}

void TestClient::write_work_file(const std::string& name, const std::string& content) {
    // The temporary stream closes at the end of the statement, so the content is flushed before
    // the caller goes on.
    std::ofstream(work_ / name, std::ios::binary) << content;
}

void TestClient::write_consent() {
    write_work_file(kConsentFile, "ok");
}

bool TestClient::command(std::string_view name, const std::vector<std::string>& args) {
    const rt::Script script = c().scripts.find(name);
    if (!script) {
        ADD_FAILURE() << "no server command named " << name;
        return false;
    }
    rt::ScriptArgs a;
    for (const std::string& arg : args)
        a.push(arg);
    script(c(), a);
    return true;
}

bool TestClient::command(const std::string& line) {
    if (run_script_command(c(), base::string_split(",", line, true))) return true;
    ADD_FAILURE() << "no server command for " << line;
    return false;
}

void TestClient::social(std::map<std::string, std::string> map) {
    rt::AsyncEvent e;
    e.kind = rt::AsyncKind::Social;
    e.map = std::move(map);
    c().post(std::move(e));
}

} // namespace test
