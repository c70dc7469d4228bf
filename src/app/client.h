// One running client: its context and its globals, with every subsystem registered.
//
// The app and the tests make clients the same way, so a test runs exactly the game the player gets,
// on whatever platform it is given.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/state/globals.h"
#include "runtime/context.h"

namespace app {

class Client {
public:
    // Builds a client on a platform. Registers every type, room and server command, loads the asset
    // tables from the data directory (checking that every file they name is there) and makes sure the
    // working directory exists and takes files. On failure returns null and sets `error` to a message
    // that names the file, the row or the folder.
    [[nodiscard]] static std::unique_ptr<Client> create(const rt::Platform& platform, rt::Settings settings,
                                                        std::string& error);

    Client(const rt::Platform& platform, rt::Settings settings, rt::Files files);

    [[nodiscard]] rt::Context& context() { return context_; }
    [[nodiscard]] Globals& globals() { return globals_; }

    // Enters the boot room (step 0).
    void start();

private:
    Globals globals_;
    rt::Context context_;
};

// Registers the types, rooms and server commands of every subsystem. Returns the problems found.
[[nodiscard]] std::optional<std::string> register_game(rt::Context& c);

// The folders the settings name, or their defaults: the data next to the executable and the user's
// per-user application folder.
[[nodiscard]] rt::Files files_from_settings(const rt::Settings& settings);

} // namespace app
