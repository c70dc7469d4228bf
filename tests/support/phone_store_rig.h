// A client on Android or iOS (through the stand-ins of the store, the ads and the phone networking
// extension) parked in a quiet room with its monetization controller and a network controller. What
// leaves the client is what the extension stand-in was asked to send; the server's lines arrive as the
// extension's received-text events, so they run through the real dispatcher.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/headless/stand_ins.h"
#include "support/test_client.h"

class obj_monetization_controller;
class obj_network_controller;

namespace test {

class PhoneStoreRig {
public:
    // `platform` is "android" or "ios"; the store's status is 1 (ready). `files` are written into the
    // working folder before the start (name, content).
    explicit PhoneStoreRig(const std::string& platform, const std::string& settings = {},
                           const std::vector<std::pair<std::string, std::string>>& files = {});
    [[nodiscard]] rt::Context& c() { return t.c(); }
    [[nodiscard]] Globals& g() { return t.g(); }
    [[nodiscard]] platform::StandInStore& store() { return t.platform().store; }
    [[nodiscard]] obj_monetization_controller* money();
    [[nodiscard]] obj_network_controller* net();

    void step(long long n = 1) { t.run_steps(n); }
    // A network controller (made when there is none) receives "bhv_SetClass,beta#".
    void sign_in();
    // The server's line (without "#") arrives over the extension and runs.
    void server(const std::string& line);
    // The texts handed to the extension since the last call (the keep-alives left out), and the store's
    // calls since the last call.
    [[nodiscard]] std::vector<std::string> sent();
    [[nodiscard]] std::vector<std::string> store_calls();
    // The store delivers a purchase callback for that purchase (completed or not).
    void purchase(const std::string& product, const std::string& order, const std::string& receipt = {},
                  bool completed = true);
    // The store delivers a callback of that kind naming that product.
    void callback(const std::string& kind, const std::string& product);
    // The buy action runs through the controller's action handler, as an offer's OK does.
    void buy(const std::string& action);

    TestClient t;

private:
    std::size_t sent_seen_ = 0, calls_seen_ = 0;
};

} // namespace test
