// The title screen's controller: the screen every start and every lost connection comes back to.
//
// It shows the bobbing logo (or, once the server has turned a sign-in away, the reason in its place), the
// version, "Open Beta", the connection mode and a loading bar that follows the stats download chunk by
// chunk. It connects by itself 300 steps after it appears, or 7 steps after the connect button is
// pressed, and makes at most one network controller, none while one is alive. On its first appearance
// in a run it also makes the monetization controller, which then outlives every room. The developer keys
// A to G sign in with fixed test identities instead of the player's own.
#pragma once

#include <string>

#include "runtime/instance.h"

class obj_title_controller : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_title_controller";

    // Timer 1: the automatic connection.
    static constexpr int kConnectTimer = 1;
    static constexpr int kConnectSteps = 300;
    // Operation 0 connects at once.
    static constexpr int kConnectOp = 0;

    int starting = 0;       // 1 once this title screen has made the network controller
    int button_pressed = 0; // 1 once a connection was asked for: shows the loading bar
    double bob_y = 0;       // the logo's downward offset
    rt::InstanceId connect_button = 0;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    // kConnectOp connects; rt::kActionOp is the connect button's action handler.
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_key(rt::Context& c, int code) override;

private:
    void connect(rt::Context& c);
    void remove_connect_button(rt::Context& c);
    void draw_loading_bar(rt::Context& c, double left, double top);
};

// The settings key of the test identity of developer key A to G ("test_identity_a" ...); empty for any
// other key.
[[nodiscard]] std::string test_identity_key(int key_code);
