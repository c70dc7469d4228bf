// The network interfaces: a TCP client and an HTTP client.
//
// Both are non-blocking; backends poll them once a step and deliver what happened as async events
// (Networking for the socket, Http for requests). Map keys of the events are given below so game code
// and backends agree.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

// Socket events (AsyncKind::Networking): "socket" = the socket id; "type" = "connected", "failed",
// "data" or "closed"; "data" holds the received bytes of a "data" event (may include zero bytes).
class Socket {
public:
    virtual ~Socket() = default;
    [[nodiscard]] virtual int id() const = 0;
    // Starts name lookup and connection; the result arrives as an event.
    virtual void connect(const std::string& host, int port, int timeout_ms) = 0;
    // Queues a copy of the bytes; partial sends are completed in order. The caller keeps its buffer, so a
    // sender that reuses one costs no allocation a send.
    virtual void send(std::string_view bytes) = 0;
    virtual void close() = 0;
};

class SocketFactory {
public:
    virtual ~SocketFactory() = default;
    [[nodiscard]] virtual std::unique_ptr<Socket> make_socket() = 0;
};

struct HttpRequest {
    std::string method = "GET"; // "GET" or "POST"
    std::string url;            // "http://host:port/path"
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    int timeout_ms = 10000;
};

// HTTP events (AsyncKind::Http): "id" = the request id; "status" = the HTTP status ("" when the
// request failed without one); "result" = the body; "ok" = "1" or "0".
class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Starts a request and returns its id (>= 1).
    virtual int request(const HttpRequest& r) = 0;
    // Forgets a request: its reply, if one comes, is dropped.
    virtual void cancel(int id) = 0;
};

} // namespace rt
