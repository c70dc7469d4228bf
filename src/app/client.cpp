#include "app/client.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "battle/level/register.h"
#include "battle/ships/register.h"
#include "core/net/pending_commands.h"
#include "core/register.h"
#include "core/start/core_rooms.h"
#include "screens/loadout/register.h"
#include "screens/progression/register.h"
#include "store/register.h"
#include "ui/register.h"

namespace app {

namespace {

std::filesystem::path executable_dir() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path(ec) : self.parent_path();
}

std::filesystem::path user_data_dir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "tapbrevix";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "tapbrevix";
    return std::filesystem::path(".tapbrevix");
}

} // namespace

rt::Files files_from_settings(const rt::Settings& settings) {
    std::filesystem::path data = settings.get("data_dir");
    std::filesystem::path work = settings.get("working_dir");
    if (data.empty()) data = executable_dir() / "data";
    if (work.empty()) work = user_data_dir();
    return {data, work};
}

Client::Client(const rt::Platform& platform, rt::Settings settings, rt::Files files)
    : context_(platform, std::move(settings), std::move(files)) {
    context_.g = &globals_;
}

std::optional<std::string> register_game(rt::Context& c) {
    // Each subsystem declares its types and rooms, builds its types, sets its rooms' set-ups and adds its
    // server commands. A type's family is settled by finalize() below, so the order does not matter.
    register_core(c);
    register_ui(c);
    register_ships(c);
    register_level(c);
    register_loadout(c);
    register_progression(c);
    register_store(c);
    // Last: every command name the server may send that no subsystem handles yet is accepted as a no-op.
    register_pending_commands(c);

    const auto problems = c.types.finalize();
    if (!problems.empty()) return "object types: " + problems.front();
    return std::nullopt;
}

std::unique_ptr<Client> Client::create(const rt::Platform& platform, rt::Settings settings,
                                       std::string& error) {
    rt::Files files = files_from_settings(settings);
    auto client = std::make_unique<Client>(platform, std::move(settings), std::move(files));
    rt::Context& c = client->context();
    if (auto problem = register_game(c)) {
        error = *problem;
        return nullptr;
    }
    if (auto problem = c.assets.load(c.files)) {
        error = *problem;
        return nullptr;
    }
    if (auto problem = c.files.prepare_working_dir()) {
        error = *problem;
        return nullptr;
    }
    return client;
}

void Client::start() {
    context_.start(kBootRoom);
}

} // namespace app
