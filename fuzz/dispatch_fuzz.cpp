// Fuzzes the receive-and-dispatch road: arbitrary bytes arrive on the game socket as one delivery and
// the network controller joins, splits and runs them. Whatever arrives, the client must neither crash
// nor touch memory it does not own.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/client.h"
#include "core/net/obj_network_controller.h"
#include "platform/headless/headless_platform.h"

namespace {

struct Rig {
    Rig() {
        rt::Settings s;
        s.set("data_dir", TB_DATA_DIR);
        work = std::filesystem::temp_directory_path() / "tb-fuzz-work";
        std::filesystem::create_directories(work);
        s.set("working_dir", work.string());
        std::string error;
        client = app::Client::create(platform.platform(), std::move(s), error);
        if (!client) std::abort();
        client->start();
        while (client->context().step_number() < 8)
            client->context().step();
    }
    platform::HeadlessPlatform platform;
    std::filesystem::path work;
    std::unique_ptr<app::Client> client;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Rig rig; // one client for the whole run: state carried between inputs is part of the test
    rt::Context& c = rig.client->context();
    if (!network_controller(c)) c.world.create("obj_network_controller", 0, 0);
    obj_network_controller* n = network_controller(c);
    rt::AsyncEvent e;
    e.kind = rt::AsyncKind::Networking;
    e.map = std::map<std::string, std::string>{
        {"socket", std::to_string(n->net_socket)},
        {"type", "data"},
        {"data", std::string(reinterpret_cast<const char*>(data), size) + "#"}};
    c.post(std::move(e));
    c.step();
    return 0;
}
