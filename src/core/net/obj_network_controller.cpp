#include "core/net/obj_network_controller.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/common/platform_kind.h"
#include "core/common/utilities.h"
#include "core/net/dispatch.h"
#include "core/net/endpoints.h"
#include "core/net/identity.h"
#include "core/net/net_senders.h"
#include "core/net/owed_delivery.h"
#include "core/net/sign_in.h"
#include "core/net/wire.h"
#include "core/state/globals.h"
#include "core/state/store_link_fields.h"
#include "runtime/context.h"

namespace {

constexpr int kSocketPort = 8080;
constexpr int kConnectTimeoutMs = 3000;
constexpr int kTunnelRequestTimeoutMs = 10000;
constexpr int kMaxTunnelFailures = 5;

// The announcement the P key queues, for testing the server's release notes.
constexpr const char* kAnnouncement =
    "<en-US>New in this release: the grind mode lets you replay any cleared level for extra gold. Drones "
    "dock faster after a wave and the hangar shows every fighter's cargo at a glance.</en-US>";

// True when the event's socket text is the socket's id as the backend writes it; every received piece
// is checked, so the id is written into a local buffer rather than a new string.
bool names_socket(std::string_view text, int id) {
    std::array<char, 16> digits{};
    const char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), id).ptr;
    return text == std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

} // namespace

obj_network_controller* network_controller(rt::Context& c) {
    // Asked for by every queued message: the world keeps the answer until an instance is made or
    // destroyed.
    return c.world.first_as<obj_network_controller>();
}

void end_connection(rt::Context& c) {
    c.world.destroy_all<obj_network_controller>();
    c.goto_room("room_start");
}

void obj_network_controller::on_create(rt::Context& c) {
    persistent = true;
    takes_async = true;
    last_step = c.clock().now_ms();
    trace(c, "Connecting to Server!");
    if (c.g->ident.empty()) identity_problem_ = obtain_identity(c);
    // What an earlier connection showed about its identity is over once there is one.
    if (!c.g->ident.empty()) forget_identity_problem(c);
    down_buffer.clear();
    up_buffer.clear();
    connect_socket(c);
}

void obj_network_controller::on_destroy(rt::Context& c) {
    trace(c, "disconnectuing"); // verbatim
    switch (platform_kind(c)) {
    case PlatformKind::Ios:
        c.platform.ios_net->disconnect();
        break;
    case PlatformKind::Android:
        c.platform.android_net->disconnect();
        break;
    case PlatformKind::Desktop:
        if (socket_) socket_->close();
        break;
    }
    // Replies to tunnel requests still in flight belong to a controller that is gone.
    for (int id : tunnel_requests_)
        c.platform.http->cancel(id);
    tunnel_requests_.clear();
    up_buffer.clear();
    owed_reports_released(c);
}

void obj_network_controller::connect_socket(rt::Context& c) {
    network_mode = 0;
    set_timer(kFallbackTimer, kFallbackSteps);
    const Endpoints e = endpoints_for(c, c.g->server_type);
    switch (platform_kind(c)) {
    case PlatformKind::Ios:
        trace(c, "connecting to:" + e.socket_host);
        c.platform.ios_net->open_connection(e.socket_host, kSocketPort);
        break;
    case PlatformKind::Android:
        c.platform.android_net->open_connection(e.socket_host, kSocketPort);
        break;
    case PlatformKind::Desktop:
        socket_ = c.platform.sockets->make_socket();
        net_socket = socket_->id();
        socket_->connect(e.socket_host, e.socket_port, kConnectTimeoutMs);
        break;
    }
    set_timer(kKeepAliveTimer, kKeepAliveSteps);
    set_timer(kWatchdogTimer, kWatchdogSteps);
}

bool obj_network_controller::may_sign_in(rt::Context& c) {
    if (!c.g->ident.empty()) return true;
    const IdentityProblem problem =
        identity_problem_ == IdentityProblem::None ? IdentityProblem::Missing : identity_problem_;
    const std::string_view text = identity_problem_text(problem);
    trace(c, "No identity, not signing in: " + std::string(text));
    show_reason(c, text);
    end_connection(c);
    return false;
}

void obj_network_controller::switch_to_tunnel(rt::Context& c) {
    if (connected == 1) return;
    // The tunnel's handshake already names the identity.
    if (!may_sign_in(c)) return;
    network_mode = 1;
    http_message_string = "handshake";
    tunnel_post(c);
    set_timer(kWatchdogTimer, kWatchdogSteps);
}

void obj_network_controller::tunnel_post(rt::Context& c) {
    // Every tunnel request names the identity (it can change under the title's developer keys).
    if (!may_sign_in(c)) return;
    const Endpoints e = endpoints_for(c, c.g->server_type);
    rt::HttpRequest r;
    r.method = "POST";
    r.url = e.tunnel_url;
    r.headers = {{"Connection", "keep-alive"}, {"Content-Type", "application/x-www-form-urlencoded"}};
    // Only the characters that would change the form are encoded, so ordinary messages keep their bytes.
    r.body = "usr=" + form_encode(c.g->ident) + "&msg=" + form_encode(http_message_string);
    r.timeout_ms = kTunnelRequestTimeoutMs;
    tunnel_requests_.push_back(c.platform.http->request(r));
    owed_reports_carried(c, tunnel_requests_.back());
    http_message_string.clear();
    set_timer(kTunnelPollTimer,
              c.world.any("obj_title_controller") ? kTitleTunnelPollSteps : kTunnelPollSteps);
}

void obj_network_controller::report_unknown_command(rt::Context& c, std::string_view name) {
    const Endpoints e = endpoints_for(c, c.g->server_type);
    rt::HttpRequest r;
    r.method = "GET";
    r.url = e.crash_base + "/crashes/" + crash_path_segment(name);
    r.headers = {{"Connection", "keep-alive"}};
    r.body = crash_report_body(name);
    c.platform.http->request(r); // its reply is not examined
    trace(c,
          "Error nonexistant script, " + std::to_string(network_mode) + "X" + std::string(name)); // verbatim
}

void obj_network_controller::take_piece(rt::Context& c, std::string_view piece) {
    connected = 1;
    set_timer(kDataTimeoutTimer, timeout_time);
    // An empty delivery still shows the connection is alive, but adds nothing that could hold back a batch.
    if (!piece.empty()) keep_piece(c, piece);
}

void obj_network_controller::keep_piece(rt::Context& c, std::string_view piece) {
    down_buffer.push_back(piece);
    if (down_buffer.size() <= kMaxUnfinishedBytes || down_buffer.ends_command()) return;
    trace(c, "dropped " + std::to_string(down_buffer.size()) + " bytes of received text that never ended");
    down_buffer.clear();
    end_connection(c);
}

void obj_network_controller::on_async(rt::Context& c, const rt::AsyncEvent& e) {
    if (e.kind == rt::AsyncKind::Http) {
        const int id = std::atoi(e.value("id").c_str());
        auto it = std::find(tunnel_requests_.begin(), tunnel_requests_.end(), id);
        if (it == tunnel_requests_.end()) return; // the crash report, or a request of another controller
        tunnel_requests_.erase(it);
        owed_reports_answered(c, id, e.value("status") == "200");
        tunnel_reply(c, e);
        return;
    }
    if (network_mode == 1) return; // the socket and the extensions are ignored once on the tunnel
    const PlatformKind kind = platform_kind(c);
    if (e.kind == rt::AsyncKind::Networking && kind == PlatformKind::Desktop) {
        if (!socket_ || !names_socket(e.value("socket"), socket_->id()) || e.value("type") != "data") return;
        const ReceivedView r = received_view(e.value("data"));
        if (r.trailing > 0) trace(c, "packet carried " + std::to_string(r.trailing) + " bytes after its end");
        take_piece(c, r.text);
        return;
    }
    if (e.kind != rt::AsyncKind::Social || !e.map) return;
    const std::string& type = e.value("type");
    if (type == "401" || type == "402" || type == "403" || type == "404") return; // the ads service's
    if (kind == PlatformKind::Android) {
        if (type == "net")
            take_piece(c, e.value("command"));
        else if (type == "neterror")
            end_connection(c);
    } else if (kind == PlatformKind::Ios && e.has("type")) {
        take_piece(c, type);
    }
}

void obj_network_controller::tunnel_reply(rt::Context& c, const rt::AsyncEvent& e) {
    const std::string& status = e.value("status");
    if (status.empty()) {
        if (++http_timeout_count > kMaxTunnelFailures) end_connection(c);
        return;
    }
    if (status != "200") {
        trace(c, "Whoops, nonzero status");
        return;
    }
    set_timer(kDataTimeoutTimer, timeout_time);
    http_timeout_count = 0;
    const std::string& body = e.value("result");
    if (body == "HTTP request exception") return;
    if (body == "restart") {
        trace(c, "Timeout Network disconnecting");
        end_connection(c);
        return;
    }
    if (body.empty()) return;
    connected = 1;
    keep_piece(c, body);
}

void obj_network_controller::data_timeout(rt::Context& c) {
    // The tunnel has no data time-out; after a suspension it ends as the socket does.
    if (network_mode == 1 && !suspended_) return;
    if (const StoreLinkFields* m = store_link(c.world); m && m->viewing_ad == 1) {
        set_timer(kDataTimeoutTimer, timeout_time);
        return;
    }
    trace(c, "Timeout Network disconnecting");
    end_connection(c);
}

void obj_network_controller::watchdog(rt::Context& c) {
    set_timer(kWatchdogTimer, kWatchdogSteps);
    if (c.world.any("obj_checkpoint_transition")) {
        trace(c, "exiting because checkpoint");
        return;
    }
    // The prestige run's fly-off clears the field on purpose: a wave asked for now would fly into it.
    if (c.world.any("obj_prestige_begin")) {
        trace(c, "exiting because prestige fly-off");
        return;
    }
    if (!c.world.any("obj_ship_base")) {
        trace(c, "exiting because no player");
        return;
    }
    if (c.g->just_killed_boss == 1) {
        trace(c, "exiting because just killed boss");
        return;
    }
    miss_count = c.world.any("obj_enemy_base") ? 0 : miss_count + 1;
    if (network_mode == 0 && miss_count > 2) gNetworkInput(c, "sm_LC,TIMEOUT#");
}

void obj_network_controller::on_timer(rt::Context& c, int timer) {
    switch (timer) {
    case kDataTimeoutTimer:
        data_timeout(c);
        break;
    case kTunnelPollTimer:
        if (http_message_string.empty()) http_message_string = "x";
        tunnel_post(c);
        break;
    case kFallbackTimer:
        if (connected == 0) switch_to_tunnel(c);
        break;
    case kWatchdogTimer:
        watchdog(c);
        break;
    case kKeepAliveTimer:
        set_timer(kKeepAliveTimer, kKeepAliveSteps);
        if (connected == 1) gNetworkInput(c, "ka");
        break;
    default:
        break;
    }
}

void obj_network_controller::on_operation(rt::Context& c, int op, rt::Instance*) {
    switch (op) {
    case kConnectSocketOperation:
        connect_socket(c);
        break;
    case kSwitchToTunnelOperation:
        switch_to_tunnel(c);
        break;
    case kRunCommandsOperation:
        run_net_commands(c, *this);
        break;
    case kTunnelPostOperation:
        tunnel_post(c);
        break;
    default:
        break;
    }
}

void obj_network_controller::on_step(rt::Context& c) {
    const long long now = c.clock().now_ms();
    if (suspended_ || now - last_step > sleep_max) {
        // The app was suspended: the connection ends at the data time-out (after any ad), and nothing
        // more is taken or sent meanwhile.
        suspended_ = true;
        set_timer(kDataTimeoutTimer, 1);
        return;
    }
    last_step = now;
    bool go_on = true;
    receive(c, go_on);
    if (!go_on || !alive()) return;
    flush(c);
}

void obj_network_controller::receive(rt::Context& c, bool& go_on) {
    if (down_buffer.empty()) return;
    if (!down_buffer.ends_command()) {
        go_on = false;
        return;
    }
    // The batch's text is held here while its commands run, as they are views of it; a command that
    // receives again finds batch_ empty and the pieces it takes go to the storage the batch gave up.
    std::string batch;
    batch.swap(batch_);
    down_buffer.take(batch);
    if (c.trace.active()) trace(c, "got data:" + batch);
    net_batch = batch;
    on_operation(c, kRunCommandsOperation, this);
    batch_.swap(batch);
}

void obj_network_controller::flush(rt::Context& c) {
    if (signed_in) deliver_owed_reports(c, *this);
    if (up_buffer.empty() || !alive()) return;
    const std::string& player_class = c.g->playerClassID;
    if (network_mode == 1) {
        for (; !up_buffer.empty(); up_buffer.pop_front())
            append_wire_text(http_message_string, up_buffer.front(), player_class);
        return;
    }
    if (platform_kind(c) == PlatformKind::Desktop) {
        // The frames go out in one send: the same bytes on the stream, one copy for the whole queue.
        for (; !up_buffer.empty(); up_buffer.pop_front())
            append_socket_frame(frames_, up_buffer.front(), player_class);
        if (socket_) socket_->send(frames_);
        frames_.clear();
        return;
    }
    for (; !up_buffer.empty(); up_buffer.pop_front()) {
        wire_.clear();
        append_wire_text(wire_, up_buffer.front(), player_class);
        send_wire(c, wire_);
    }
}

void obj_network_controller::send_wire(rt::Context& c, const std::string& wire) {
    switch (platform_kind(c)) {
    case PlatformKind::Ios:
        c.platform.ios_net->send_message(wire);
        break;
    case PlatformKind::Android:
        c.platform.android_net->send_message(wire);
        break;
    case PlatformKind::Desktop:
        if (!socket_) break;
        frame_.assign(wire);
        append_socket_frame_end(frame_, 0);
        socket_->send(frame_);
        break;
    }
}

void obj_network_controller::send_tap(rt::Context& c, int critical_level) {
    if (network_mode == 1) return;
    switch (platform_kind(c)) {
    case PlatformKind::Ios:
        c.platform.ios_net->send_tap(critical_level);
        break;
    case PlatformKind::Android:
        c.platform.android_net->send_tap(critical_level);
        break;
    case PlatformKind::Desktop:
        if (socket_) {
            const char tap = critical_level == 0 ? '\0' : '\1';
            socket_->send(std::string_view(&tap, 1));
        }
        break;
    }
}

void obj_network_controller::on_key(rt::Context& c, int code) {
    if (code == rt::key::f(12)) {
        trace(c, "Player command disconnecting");
        end_connection(c);
    } else if (code == 'P') {
        gNetworkInput(c, kAnnouncement);
    } else if (code == rt::key::f(5)) {
        if (c.world.any("obj_ui_ruler"))
            c.world.destroy_all("obj_ui_ruler");
        else
            c.world.create("obj_ui_ruler", 0, 0);
    } else if (code == 'W') {
        gNetworkInput(c, "sm_errortest#");
    } else if (code == 'T') {
        c.g->send_LC = c.g->send_LC == 1 ? 0 : 1;
    }
}
