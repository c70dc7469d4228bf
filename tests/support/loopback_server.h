// A game server on the loopback interface, for tests that run the real network backends, and the
// network side of the local game server (tools/localserver), which links it as the library tb_loopback.
//
// Two listeners on 127.0.0.1 (ephemeral ports unless given): the game socket and the HTTP side. One
// thread of its own serves both with plain POSIX sockets; everything it records is read through the
// methods below, which lock, so a test thread may call any of them at any time.
//
// Game socket: every client that connects is a connection of its own, numbered from 0; the newest one
// is "the client". The greeting (if set) is sent as soon as a client is accepted, send() writes to the
// client, close_client() hangs up on it. Every byte received is kept per connection, raw and as the
// recv() chunks it came in with their arrival times; messages() and texts() read the raw stream as
// client_stream.h explains (chunk boundaries are not write boundaries).
//
// HTTP side: requests to "/tunnel" take the scripted replies in order (queue_reply); with nothing
// scripted they wait, held, until the test answers one by its index (answer), a reply is scripted, or
// the handler (set_http_handler) returns one. A reply can be an answer with a status and a body, or a
// hang-up without a byte. "GET /crashes/<name>" is answered 200 at once and its name recorded; any
// other path gets 404. Every request is recorded with its method, path, headers (in order, as sent) and
// body. Each connection carries one request and is closed after the reply, so a hang-up is always
// seen as one failed request (a client retries a dead reused connection, which would double it).
//
// The wait_* helpers block until their condition holds or the time-out passes and say which; tests
// step the client between short waits instead of sleeping.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/client_stream.h"

namespace test {

using SteadyClock = std::chrono::steady_clock;
using std::chrono::milliseconds;

struct Chunk {
    std::string bytes;
    std::size_t offset = 0; // where it starts in the connection's stream
    SteadyClock::time_point at;
};

struct HttpReply {
    enum class Kind { Answer, HangUp };
    Kind kind = Kind::Answer;
    int status = 200;
    std::string body;

    [[nodiscard]] static HttpReply ok(std::string body) { return {Kind::Answer, 200, std::move(body)}; }
    [[nodiscard]] static HttpReply with_status(int status, std::string body = {}) {
        return {Kind::Answer, status, std::move(body)};
    }
    [[nodiscard]] static HttpReply hang_up() { return {Kind::HangUp, 0, {}}; }
};

struct HttpRecord {
    std::size_t index = 0; // in arrival order, from 0
    std::string method;
    std::string path; // the request target as sent, query included
    std::string version;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    SteadyClock::time_point at;

    // The first header of that name (names compare without case), or nullopt.
    [[nodiscard]] std::optional<std::string> header(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> header_names() const;
};

class LoopbackServer {
public:
    // Ports 0 pick free ones. When a listener cannot be made, ok() is false and error() says why.
    explicit LoopbackServer(int game_port = 0, int http_port = 0);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    [[nodiscard]] bool ok() const;
    [[nodiscard]] std::string error() const;
    [[nodiscard]] static std::string host() { return "127.0.0.1"; }
    [[nodiscard]] int port() const;
    [[nodiscard]] int http_port() const;
    // "http://127.0.0.1:<port>" and the same with "/tunnel".
    [[nodiscard]] std::string http_base() const;
    [[nodiscard]] std::string tunnel_url() const;

    // --- game socket ------------------------------------------------------------------------------
    void set_greeting(std::string text);
    void send(std::string bytes);
    void close_client();

    [[nodiscard]] int connection_count() const;
    // The newest connection is still open at both ends.
    [[nodiscard]] bool client_connected() const;
    // The connection (the newest for -1) was closed by the client.
    [[nodiscard]] bool client_closed(int connection = -1) const;
    [[nodiscard]] std::string stream(int connection = -1) const;
    [[nodiscard]] std::vector<Chunk> chunks(int connection = -1) const;
    [[nodiscard]] std::vector<ClientMessage> messages(int connection = -1) const;
    [[nodiscard]] std::vector<std::string> texts(int connection = -1) const;

    // --- HTTP side --------------------------------------------------------------------------------
    void queue_reply(HttpReply reply);
    // Answers a held tunnel request; false when it is not (or no longer) held.
    bool answer(std::size_t request_index, HttpReply reply);
    // Asked (on the server's thread, with nothing locked) for each tunnel request that finds no scripted
    // reply; nullopt holds the request. The handler may call this server's methods.
    void set_http_handler(std::function<std::optional<HttpReply>(const HttpRecord&)> handler);

    [[nodiscard]] std::vector<HttpRecord> requests() const;
    [[nodiscard]] std::vector<HttpRecord> tunnel_requests() const;
    [[nodiscard]] std::vector<std::string> crash_reports() const;
    // Indexes of the tunnel requests waiting for an answer, oldest first.
    [[nodiscard]] std::vector<std::size_t> held() const;

    // --- waiting ----------------------------------------------------------------------------------
    // Evaluates the condition (with nothing locked, so it may call the methods above) whenever the
    // server's record changes, until it holds or the time-out passes. Returns its last value.
    bool wait_until(const std::function<bool()>& condition, milliseconds timeout);
    bool wait_for_connections(int n, milliseconds timeout);
    bool wait_for_bytes(std::size_t n, milliseconds timeout, int connection = -1);
    bool wait_for_messages(std::size_t n, milliseconds timeout, int connection = -1);
    bool wait_for_texts(std::size_t n, milliseconds timeout, int connection = -1);
    bool wait_for_client_close(milliseconds timeout, int connection = -1);
    bool wait_for_requests(std::size_t n, milliseconds timeout);
    bool wait_for_held(std::size_t n, milliseconds timeout);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace test
