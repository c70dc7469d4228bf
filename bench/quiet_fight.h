// What the battle benchmarks share: a client with a working folder of its own, past its consent and
// parked in the quiet room where nothing but what the benchmark makes moves, and the three ships of a
// full fight, ours in the centre, alpha on the left lane, delta on the right one.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/client.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/state/ship_ops.h"
#include "core/state/work_files.h"

namespace bench {

class QuietClient {
public:
    // `name` names the working folder; `screen` ("WxH") sizes the view when given; `attach` runs before
    // the client starts (a renderer attaching to the assets).
    QuietClient(const rt::Platform& platform, const std::string& name, const std::string& screen = "",
                const std::function<void(app::Client&)>& attach = {}) {
        work_ =
            std::filesystem::temp_directory_path() / ("tb-bench-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(work_);
        std::filesystem::create_directories(work_);
        std::ofstream(work_ / kConsentFile) << "ok";
        rt::Settings s;
        s.set("data_dir", TB_DATA_DIR);
        s.set("working_dir", work_.string());
        if (!screen.empty()) s.apply_text("screen=" + screen);
        client = app::Client::create(platform, std::move(s), error);
        if (!client) return;
        if (attach) attach(*client);
        rt::Context& c = client->context();
        client->start();
        while (c.step_number() < 7)
            c.step();
        c.goto_room("no_internet");
        c.step();
    }
    ~QuietClient() {
        client.reset();
        std::error_code ec;
        std::filesystem::remove_all(work_, ec);
    }
    QuietClient(const QuietClient&) = delete;
    QuietClient& operator=(const QuietClient&) = delete;

    std::unique_ptr<app::Client> client;
    std::string error;

private:
    std::filesystem::path work_;
};

// Ours in the centre, alpha on the left lane, delta on the right one; false when a ship was not made.
inline bool make_three_ships(rt::Context& c) {
    obj_ship_base* own = spawnLocalShip(c);
    obj_ship_base* alpha = spawnNetworkShip(c, "alpha", 0.0);
    obj_ship_base* delta = spawnNetworkShip(c, "delta", 0.0);
    if (!own || !alpha || !delta) return false;
    c.world.call(alpha->id(), ship_ops::kLaneLeft);
    c.world.call(delta->id(), ship_ops::kLaneRight);
    return true;
}

} // namespace bench
