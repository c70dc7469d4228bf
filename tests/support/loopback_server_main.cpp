// A stand-alone loopback game server, for running the desktop client against by hand.
//
// It greets every client with "bhv_clientConnected#", signs it in (a class, a name and ten chunks of
// stats), answers each keep-alive "ka" with "Ka#", and prints what it receives. The same goes for the HTTP
// tunnel: the first poll ("handshake") is answered with the greeting and keep-alives with "Ka#". The player's
// identity is the account's only credential, so it is never printed: whatever follows "sm_setMobileId," and
// the "usr=" field of a tunnel poll are masked.
//
//   tb_loopback_server [--port N] [--http-port N]     (defaults 8080 and 8020; 0 picks a free port)
//
// The file is only compiled into its own program (which defines TB_LOOPBACK_SERVER_PROGRAM), never
// into the test support library, whose tests bring their own main().
#ifdef TB_LOOPBACK_SERVER_PROGRAM

#include <signal.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/loopback_server.h"

namespace {

constexpr std::string_view kIdentityMessage = "sm_setMobileId,";
constexpr std::string_view kGreeting = "bhv_clientConnected#";

std::string printable(std::string_view s) {
    std::string out;
    for (char ch : s) {
        const auto u = static_cast<unsigned char>(ch);
        if (u >= 32 && u < 127) {
            out += ch;
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", u);
            out += buf;
        }
    }
    return out;
}

// One client message for the log, without the identity.
std::string masked(std::string_view message) {
    const std::size_t at = message.find(kIdentityMessage);
    if (at == std::string_view::npos) return printable(message);
    return printable(message.substr(0, at + kIdentityMessage.size())) + "<identity hidden>";
}

bool is_keep_alive(std::string_view message) {
    return message == "ka" || message.substr(0, 3) == "ka,";
}

std::optional<int> port_value(std::string_view text) {
    int v = -1;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc{} || r.ptr != text.data() + text.size() || v < 0 || v > 65535) return std::nullopt;
    return v;
}

// What the server answers to one client message, to sign the client in: the class and a name for the
// identity, then ten chunks of stats (the title's loading bar fills with them), then keep-alives.
std::string sign_in_answer(std::string_view message) {
    if (is_keep_alive(message)) return "Ka#";
    if (message.substr(0, kIdentityMessage.size()) == kIdentityMessage)
        return "bhv_SetClass,alpha#bhv_setUserName,Pilot,0#";
    constexpr std::string_view stats = "sm_getMyStats,";
    if (message.substr(0, stats.size()) == stats) {
        const std::string_view rest = message.substr(stats.size());
        int chunk = 0;
        std::from_chars(rest.data(), rest.data() + rest.size(), chunk);
        if (chunk < 0 || chunk >= 10) return {};
        const int next = chunk + 1;
        return "bhv_sps,s_lvl," + std::to_string(next) + ",self#bhv_getStatChunk," + std::to_string(next) +
               "#";
    }
    return {};
}

// The answer to one tunnel poll ("usr=<identity>&msg=<batch>").
test::HttpReply tunnel_reply(const test::HttpRecord& r) {
    std::string_view body = r.body;
    const std::size_t msg = body.find("&msg=");
    const std::string_view batch = msg == std::string_view::npos ? std::string_view{} : body.substr(msg + 5);
    std::string reply;
    std::size_t start = 0;
    while (start <= batch.size()) {
        std::size_t end = batch.find('#', start);
        if (end == std::string_view::npos) end = batch.size();
        const std::string_view m = batch.substr(start, end - start);
        if (!m.empty() && m != "x") {
            std::cout << "tunnel: " << masked(m) << std::endl;
            if (m == "handshake") reply += kGreeting;
            reply += sign_in_answer(m);
        }
        start = end + 1;
    }
    return test::HttpReply::ok(reply);
}

} // namespace

int main(int argc, char** argv) {
    int game_port = 8080, http_port = 8020;
    for (int k = 1; k < argc; k += 2) {
        const std::string_view arg = argv[k];
        int* target = arg == "--port" ? &game_port : arg == "--http-port" ? &http_port : nullptr;
        const std::optional<int> value = (target && k + 1 < argc) ? port_value(argv[k + 1]) : std::nullopt;
        if (!value) {
            std::cerr << "usage: " << argv[0] << " [--port N] [--http-port N]\n";
            return 2;
        }
        *target = *value;
    }

    // Taken by sigtimedwait below rather than by a handler, so no state is shared with one. Blocked
    // before the server's thread starts, which inherits the mask.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    test::LoopbackServer server(game_port, http_port);
    if (!server.ok()) {
        std::cerr << "cannot listen: " << server.error() << "\n";
        return 1;
    }
    server.set_greeting(std::string(kGreeting));
    server.set_http_handler(
        [](const test::HttpRecord& r) -> std::optional<test::HttpReply> { return tunnel_reply(r); });
    std::cout << "game socket on " << test::LoopbackServer::host() << ":" << server.port() << ", HTTP on "
              << server.http_base() << std::endl;

    int connections = 0;
    std::map<int, std::size_t> handled; // messages already handled, per connection
    std::map<int, bool> open;
    std::size_t seen_bytes = 0; // of the newest connection
    for (;;) {
        const timespec no_wait{0, 0};
        if (sigtimedwait(&stop_signals, nullptr, &no_wait) > 0) break;

        server.wait_until(
            [&] { return server.connection_count() != connections || server.stream().size() != seen_bytes; },
            std::chrono::milliseconds(100));
        seen_bytes = server.stream().size();
        for (; connections < server.connection_count(); ++connections) {
            std::cout << "client " << connections << " connected" << std::endl;
            open[connections] = true;
        }
        for (int c = 0; c < connections; ++c) {
            const std::vector<test::ClientMessage> messages = server.messages(c);
            for (std::size_t k = handled[c]; k < messages.size(); ++k) {
                const test::ClientMessage& m = messages[k];
                if (m.is_tap()) {
                    std::cout << "client " << c << ": tap " << m.tap << std::endl;
                    continue;
                }
                std::cout << "client " << c << ": " << masked(m.text) << std::endl;
                if (c != connections - 1) continue;
                if (const std::string answer = sign_in_answer(m.text); !answer.empty()) server.send(answer);
            }
            handled[c] = messages.size();
            if (open[c] && server.client_closed(c)) {
                std::cout << "client " << c << " disconnected" << std::endl;
                open[c] = false;
            }
        }
    }
    std::cout << "stopping" << std::endl;
    return 0;
}

#endif // TB_LOOPBACK_SERVER_PROGRAM
