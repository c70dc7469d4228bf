// The network controller: the client's one connection to the game server.
//
// Made by the title screen, it outlives room changes. It opens the socket (the runtime's TCP client on
// the desktop, the native extension on the phones), falls back to the HTTP tunnel when no data came 90
// steps after the attempt, keeps the connection alive, runs the server's commands once a step and sends
// the queued messages after them, watches for a lost connection, a long suspension and a level that ran
// out of enemies. However the connection ends, the controller destroys itself and the game returns to
// the title room, which connects again. It never signs in with an empty identity: it says why on the
// title and ends the connection instead, and the next connection tries again to obtain one.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/identity.h"
#include "core/net/message_queue.h"
#include "core/net/receive_buffer.h"
#include "runtime/instance.h"
#include "runtime/net.h"

class obj_network_controller : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_network_controller";

    // Timer 1: no data for `timeout_time` steps ends the connection (re-armed by every delivery).
    static constexpr int kDataTimeoutTimer = 1;
    // Timer 3: the tunnel's next request, every 5 steps under the title screen and 30 elsewhere.
    static constexpr int kTunnelPollTimer = 3;
    static constexpr int kTunnelPollSteps = 30;
    static constexpr int kTitleTunnelPollSteps = 5;
    // Timer 4: a socket that brought no data this long after the attempt gives way to the tunnel.
    static constexpr int kFallbackTimer = 4;
    static constexpr int kFallbackSteps = 90;
    // Timer 7: the watchdog of a level that ran out of enemies. It skips its checks (keeping its count)
    // under the checkpoint screen and a prestige fly-off, and without a ship.
    static constexpr int kWatchdogTimer = 7;
    static constexpr int kWatchdogSteps = 30;
    // Timer 10: the keep-alive "ka" while connected.
    static constexpr int kKeepAliveTimer = 10;
    static constexpr int kKeepAliveSteps = 30;

    // Received text that has not ended with "#" is dropped above this size, and the connection ends as on
    // a data time-out: a server cannot make the client hold text without bound.
    static constexpr std::size_t kMaxUnfinishedBytes = 4 * 1024 * 1024;

    // Operations: 0 opens the socket, 1 moves to the tunnel, 2 runs `net_batch`, 3 posts to the tunnel.
    static constexpr int kConnectSocketOperation = 0;
    static constexpr int kSwitchToTunnelOperation = 1;
    static constexpr int kRunCommandsOperation = 2;
    static constexpr int kTunnelPostOperation = 3;

    int network_mode = 0; // 0 socket, 1 HTTP tunnel
    int connected = 0;
    bool signed_in = false; // the server has named the player class on this connection
    int net_socket = -1;
    int timeout_time = 300;
    long long sleep_max = 90000;
    long long last_step = 0;
    int miss_count = 0;
    std::string http_message_string;
    int http_timeout_count = 0;
    ReceiveBuffer down_buffer;
    MessageQueue up_buffer;
    // The batch about to run: a view of the received text, which lasts while its commands run.
    std::string_view net_batch;

    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;
    void on_async(rt::Context& c, const rt::AsyncEvent& e) override;
    void on_key(rt::Context& c, int code) override;

    // True when the connection has an identity to sign in with. Without one it traces why, shows it on
    // the title in the place of a rejection, and ends the connection (the controller is then gone).
    bool may_sign_in(rt::Context& c);
    // Sends one wire text at once on the current transport (lane moves, flushed messages).
    void send_wire(rt::Context& c, const std::string& wire);
    // Sends one tap at once (not over the tunnel).
    void send_tap(rt::Context& c, int critical_level);
    // The crash report for a command that names no client script; the caller then ends the connection.
    void report_unknown_command(rt::Context& c, std::string_view name);

private:
    void connect_socket(rt::Context& c);
    void switch_to_tunnel(rt::Context& c);
    void tunnel_post(rt::Context& c);
    void take_piece(rt::Context& c, std::string_view piece);
    // Adds a piece to the text waiting for its "#"; past kMaxUnfinishedBytes it drops it all and ends.
    void keep_piece(rt::Context& c, std::string_view piece);
    void tunnel_reply(rt::Context& c, const rt::AsyncEvent& e);
    void data_timeout(rt::Context& c);
    void watchdog(rt::Context& c);
    void receive(rt::Context& c, bool& flush);
    void flush(rt::Context& c);

    std::unique_ptr<rt::Socket> socket_;
    std::string batch_;  // a received batch's text, kept between steps for its storage
    std::string frames_; // the desktop frames of one flush, sent together
    std::string frame_;  // one desktop frame sent at once (lane moves, owed reports)
    std::string wire_;   // one message's wire text on the phones' transports
    std::vector<int> tunnel_requests_;
    IdentityProblem identity_problem_ = IdentityProblem::None;
    bool suspended_ = false;
};

// Ends the connection: the controller is destroyed (closing its transport) and the game goes to the
// title room. Every global keeps its value.
void end_connection(rt::Context& c);

// The live network controller, or null.
[[nodiscard]] obj_network_controller* network_controller(rt::Context& c);
