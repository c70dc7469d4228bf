/*
 * Plays both servers a game client talks to, a raw TCP game port and an HTTP port, on one
 * background thread, and records what the client sends. The thread polls the sockets, stores
 * received bytes and writes queued output; the test's thread reads copies of the records and
 * queues replies. One mutex guards what the two threads share, a pipe wakes the poller when the
 * test has queued something, and a version counter with a condition variable wakes a waiting test.
 * Public methods that touch the shared records lock the mutex themselves, so code already holding
 * it uses the `Impl` methods.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

namespace test {

namespace {

// The most one `recv` takes, and so the largest a single chunk can be.
constexpr std::size_t kReadSize = 64 * 1024;
constexpr std::size_t kMaxHead = 64 * 1024;
// A larger `Content-Length` is refused as soon as the head is parsed, before the body is
// collected.
constexpr std::size_t kMaxBody = 16u * 1024u * 1024u;

// Header names compare without regard to case. The casts are needed because `tolower` is undefined
// for a negative `char`.
bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

const char* reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// `Connection: close` tells the client that the connection serves one request, which matches the
// close after the reply is written.
std::string response(int status, const std::string& body) {
    std::string r = "HTTP/1.1 " + std::to_string(status) + " " + reason(status) + "\r\n";
    r += "Content-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n";
    r += body;
    return r;
}

// True for errors that mean "nothing now" rather than a broken connection. The two names may share
// one value, and then the second test is left out.
bool retry_later(int error) {
#if EAGAIN != EWOULDBLOCK
    if (error == EWOULDBLOCK) return true;
#endif
    return error == EAGAIN || error == EINTR;
}

// Setting -1 marks the connection closed for the rest of the code and makes a second call
// harmless.
void close_fd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// A listening socket on 127.0.0.1; returns -1 and fills `error` when it cannot be made.
int listen_on(int port, int& bound_port, std::string& error) {
    // Non-blocking, so the accept loops can run until the queue is empty without stalling the
    // server thread.
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = std::string("socket: ") + std::strerror(errno);
        return -1;
    }
    // Lets a fixed port be bound again while connections of an earlier run still linger in the
    // system.
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sockaddr* sa = reinterpret_cast<sockaddr*>(&a);
    if (::bind(fd, sa, sizeof a) != 0 || ::listen(fd, 16) != 0) {
        // The message is built before `close`, which may overwrite `errno`.
        error = "port " + std::to_string(port) + ": " + std::strerror(errno);
        ::close(fd);
        return -1;
    }
    // With port 0 the system chose the number, so the real one is read back from the socket.
    socklen_t len = sizeof a;
    ::getsockname(fd, sa, &len);
    bound_port = ntohs(a.sin_port);
    return fd;
}

// One game connection. It stays in the list after it closes, so its bytes can still be read and
// its index stays its number.
struct GameConn {
    int fd = -1;
    std::string raw;
    std::vector<Chunk> chunks;
    std::string out;
    bool closed_by_client = false;
    bool hang_up = false; // asked for by the test; done by the server thread once `out` is written
};

// One HTTP connection, good for one request: input gathers until the request is complete, then it
// is answered at once or held for the test, and the entry is dropped once its descriptor is
// closed.
struct HttpConn {
    int fd = -1;
    std::string in;
    std::string out;
    bool have_request = false;
    bool continued = false; // "100 Continue" sent
    // The index of this connection's record, meaningful once a complete request has been recorded.
    std::size_t request = 0;
    bool held = false;
    bool close_after_write = false;
    bool hang_up = false; // closed by the server thread, which alone touches the descriptors
};

// `body_at` is an offset into the connection's input; `length` stays 0 when no `Content-Length`
// came.
struct Head {
    std::string method, path, version;
    std::vector<std::pair<std::string, std::string>> headers;
    std::size_t body_at = 0;
    std::size_t length = 0;
    bool expect_continue = false;
};

enum class HeadResult { Incomplete, Bad, Complete };

// Parses once the blank line has arrived. For "POST /tunnel HTTP/1.1" with the single header
// "Content-Length: 5" the blank line's marker is found at 40, so `body_at` is 44 and the request
// is complete at 49 bytes.
HeadResult parse_head(const std::string& in, Head& h) {
    const std::size_t end = in.find("\r\n\r\n");
    if (end == std::string::npos) return in.size() > kMaxHead ? HeadResult::Bad : HeadResult::Incomplete;
    std::string_view rest(in.data(), end);
    std::size_t eol = rest.find("\r\n");
    const std::string_view line = rest.substr(0, eol);
    // The last line has no line end of its own; adding 2 to `npos` would wrap round and parse from
    // the start again.
    rest = eol == std::string_view::npos ? std::string_view{} : rest.substr(eol + 2);
    const std::size_t s1 = line.find(' ');
    // A missing first space is passed on as `npos`, so the check below catches a line lacking
    // either space.
    const std::size_t s2 = s1 == std::string_view::npos ? s1 : line.find(' ', s1 + 1);
    if (s2 == std::string_view::npos) return HeadResult::Bad;
    h.method = std::string(line.substr(0, s1));
    h.path = std::string(line.substr(s1 + 1, s2 - s1 - 1));
    h.version = std::string(line.substr(s2 + 1));
    while (!rest.empty()) {
        eol = rest.find("\r\n");
        const std::string_view l = rest.substr(0, eol);
        rest = eol == std::string_view::npos ? std::string_view{} : rest.substr(eol + 2);
        const std::size_t colon = l.find(':');
        if (colon == std::string_view::npos) return HeadResult::Bad;
        std::string name(l.substr(0, colon));
        std::string value(trim(l.substr(colon + 1)));
        if (same_name(name, "Content-Length")) {
            // Text with no leading digits and a number too large for the type both set `ec`.
            const auto r = std::from_chars(value.data(), value.data() + value.size(), h.length);
            if (r.ec != std::errc{} || h.length > kMaxBody) return HeadResult::Bad;
        } else if (same_name(name, "Transfer-Encoding")) {
            return HeadResult::Bad; // the client sends bodies with their length
        } else if (same_name(name, "Expect")) {
            h.expect_continue = same_name(value, "100-continue");
        }
        h.headers.emplace_back(std::move(name), std::move(value));
    }
    h.body_at = end + 4;
    return HeadResult::Complete;
}

} // namespace

// The first header of that name wins when it was sent twice.
std::optional<std::string> HttpRecord::header(std::string_view name) const {
    for (const auto& [n, v] : headers)
        if (same_name(n, name)) return v;
    return std::nullopt;
}

std::vector<std::string> HttpRecord::header_names() const {
    std::vector<std::string> out;
    for (const auto& h : headers)
        out.push_back(h.first);
    return out;
}

// The state both threads share. While the server thread runs, it alone closes descriptors; the
// test side sets flags and wakes it.
struct LoopbackServer::Impl {
    mutable std::mutex m;
    std::condition_variable changed;
    // Goes up with each announced change, so a waiter can tell that something happened while it
    // wasn't waiting.
    unsigned long version = 0;

    int game_listen = -1, http_listen = -1, wake_read = -1, wake_write = -1;
    int game_port = 0, http_port = 0;
    std::string error;

    // Copied into a connection when it is accepted; a later change reaches later connections.
    std::string greeting;
    // Entries are never removed, but a new connection can move them, so a pointer to one holds
    // only while the lock is held.
    std::vector<GameConn> games;
    std::vector<std::unique_ptr<HttpConn>> https;
    std::vector<HttpRecord> records;
    std::vector<std::string> crashes;
    // Replies queued before their tunnel request came, used up in order.
    std::deque<HttpReply> script;
    std::function<std::optional<HttpReply>(const HttpRecord&)> handler;
    bool stop = false;
    std::thread thread;

    // --- called with the lock held ------------------------------------------------------------------
    void touch() {
        ++version;
        changed.notify_all();
    }
    void wake() const {
        const char b = 1;
        // The result can be ignored: when the pipe is full, a wake-up is already waiting in it.
        [[maybe_unused]] const auto n = ::write(wake_write, &b, 1);
    }
    // A negative number means the newest connection; one out of range gives null.
    [[nodiscard]] const GameConn* game(int connection) const {
        if (games.empty()) return nullptr;
        if (connection < 0) return &games.back();
        return static_cast<std::size_t>(connection) < games.size()
                   ? &games[static_cast<std::size_t>(connection)]
                   : nullptr;
    }
    HttpConn* held_conn(std::size_t request) {
        for (auto& c : https)
            if (c->fd >= 0 && c->held && !c->hang_up && c->request == request) return c.get();
        return nullptr;
    }
    // Oldest by request index, as connections may finish their requests in another order than they
    // were accepted.
    HttpConn* oldest_held() {
        HttpConn* best = nullptr;
        for (auto& c : https)
            if (c->fd >= 0 && c->held && (!best || c->request < best->request)) best = c.get();
        return best;
    }
    void apply(HttpConn& c, const HttpReply& r) {
        c.held = false;
        if (r.kind == HttpReply::Kind::HangUp) {
            c.hang_up = true;
        } else {
            // Appended rather than assigned, as a "100 Continue" may still be waiting to go out.
            c.out += response(r.status, r.body);
            c.close_after_write = true;
        }
        // The poller may be asleep without watching this socket for writing; waking it makes it
        // rebuild its list.
        wake();
        touch();
    }

    // --- the server thread ------------------------------------------------------------------------
    void run() {
        // Each round rebuilds the poll list under the lock, polls without it, then serves what is
        // ready under it again. Slots 0 to 2 are the pipe and the two listeners, and connections
        // start at 3.
        std::vector<pollfd> fds;
        for (;;) {
            fds.clear();
            {
                std::lock_guard lock(m);
                if (stop) return;
                fds.push_back({wake_read, POLLIN, 0});
                fds.push_back({game_listen, POLLIN, 0});
                fds.push_back({http_listen, POLLIN, 0});
                for (auto& g : games) {
                    if (g.fd < 0) continue;
                    // What was sent before the hang-up still goes out first.
                    if (g.hang_up && g.out.empty()) {
                        close_fd(g.fd);
                        touch();
                        continue;
                    }
                    // Writing is watched only with output waiting. An idle socket is nearly always
                    // writable, and `poll` would return at once, over and over.
                    fds.push_back({g.fd, static_cast<short>(POLLIN | (g.out.empty() ? 0 : POLLOUT)), 0});
                }
                for (auto& h : https) {
                    if (h->fd < 0) continue;
                    if (h->hang_up) {
                        close_fd(h->fd);
                        touch();
                        continue;
                    }
                    fds.push_back({h->fd, static_cast<short>(POLLIN | (h->out.empty() ? 0 : POLLOUT)), 0});
                }
            }
            if (::poll(fds.data(), fds.size(), 500) < 0 && errno != EINTR) return;

            // Requests for the handler are gathered under the lock and asked about after it is
            // released.
            std::vector<HttpRecord> to_ask;
            {
                std::lock_guard lock(m);
                if (stop) return;
                if (fds[0].revents) {
                    char buf[256];
                    // The pipe is emptied, or the next `poll` would return at once for the same
                    // wake-up.
                    while (::read(wake_read, buf, sizeof buf) > 0) {
                    }
                }
                // A connection accepted here is not in this round's list and is first served in
                // the next.
                if (fds[1].revents & POLLIN) accept_games();
                if (fds[2].revents & POLLIN) accept_http();
                for (std::size_t k = 3; k < fds.size(); ++k) {
                    if (!fds[k].revents) continue;
                    serve_fd(fds[k].fd, fds[k].revents, to_ask);
                }
                https.erase(
                    std::remove_if(https.begin(), https.end(), [](const auto& c) { return c->fd < 0; }),
                    https.end());
            }
            // The handler may call this server's own methods, which take the same non-recursive
            // mutex, so it must run unlocked.
            if (!to_ask.empty()) ask_handler(to_ask);
        }
    }

    void accept_games() {
        for (;;) {
            const int fd = ::accept4(game_listen, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) return;
            GameConn g;
            g.fd = fd;
            g.out = greeting;
            games.push_back(std::move(g));
            touch();
        }
    }

    void accept_http() {
        for (;;) {
            const int fd = ::accept4(http_listen, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) return;
            auto c = std::make_unique<HttpConn>();
            c->fd = fd;
            https.push_back(std::move(c));
        }
    }

    // Looks the connection up by descriptor; closed ones hold -1 and can't match.
    void serve_fd(int fd, short revents, std::vector<HttpRecord>& to_ask) {
        for (auto& g : games)
            if (g.fd == fd) {
                serve_game(g, revents);
                return;
            }
        for (auto& h : https)
            if (h->fd == fd) {
                serve_http(*h, revents, to_ask);
                return;
            }
    }

    void serve_game(GameConn& g, short revents) {
        // Hang-ups and errors go through `recv` too, so bytes still unread are taken before the
        // close is seen.
        if (revents & (POLLIN | POLLHUP | POLLERR)) {
            char buf[kReadSize];
            const ssize_t n = ::recv(g.fd, buf, sizeof buf, 0);
            if (n > 0) {
                const auto count = static_cast<std::size_t>(n);
                // The chunk's offset is the stream's size before the append: reads of 10 and then
                // 5 bytes get offsets 0 and 10.
                g.chunks.push_back(Chunk{std::string(buf, count), g.raw.size(), SteadyClock::now()});
                g.raw.append(buf, count);
                touch();
            } else if (n == 0 || !retry_later(errno)) {
                g.closed_by_client = true;
                close_fd(g.fd);
                touch();
                return;
            }
        }
        if ((revents & POLLOUT) && !g.out.empty()) {
            // A partial write leaves the rest for the next round. The flag keeps a vanished client
            // from ending the test with SIGPIPE.
            const ssize_t n = ::send(g.fd, g.out.data(), g.out.size(), MSG_NOSIGNAL);
            if (n > 0) g.out.erase(0, static_cast<std::size_t>(n));
            if (g.out.empty() && g.hang_up) wake(); // the next round closes it
        }
    }

    void serve_http(HttpConn& c, short revents, std::vector<HttpRecord>& to_ask) {
        if (revents & (POLLIN | POLLHUP | POLLERR)) {
            char buf[kReadSize];
            const ssize_t n = ::recv(c.fd, buf, sizeof buf, 0);
            if (n > 0) {
                // Bytes after the first complete request are read and dropped.
                if (!c.have_request) {
                    c.in.append(buf, static_cast<std::size_t>(n));
                    take_request(c, to_ask);
                }
            } else if (n == 0 || !retry_later(errno)) {
                // The client gave up (a time-out or a cancel); a held request goes with it.
                c.held = false;
                close_fd(c.fd);
                touch();
                return;
            }
        }
        if ((revents & POLLOUT) && !c.out.empty()) {
            const ssize_t n = ::send(c.fd, c.out.data(), c.out.size(), MSG_NOSIGNAL);
            if (n > 0) c.out.erase(0, static_cast<std::size_t>(n));
            if (c.out.empty() && c.close_after_write) close_fd(c.fd);
        }
    }

    // Runs after each read and parses the whole input afresh until the head and body are complete,
    // then records the request and decides its answer.
    void take_request(HttpConn& c, std::vector<HttpRecord>& to_ask) {
        Head h;
        switch (parse_head(c.in, h)) {
        case HeadResult::Incomplete:
            return;
        case HeadResult::Bad:
            // Stops further parsing. A malformed request gets its 400 without a record, so the
            // test doesn't see it among the requests.
            c.have_request = true;
            c.out = response(400, "");
            c.close_after_write = true;
            return;
        case HeadResult::Complete:
            break;
        }
        if (c.in.size() < h.body_at + h.length) {
            // A client that asked may hold its body back until told to go on. The flag keeps this
            // to one reply, though later reads come through here again.
            if (h.expect_continue && !c.continued) {
                c.continued = true;
                c.out += "HTTP/1.1 100 Continue\r\n\r\n";
            }
            return;
        }
        c.have_request = true;
        HttpRecord r;
        // The record's position is also the number the test passes to `answer`.
        r.index = records.size();
        r.method = std::move(h.method);
        r.path = std::move(h.path);
        r.version = std::move(h.version);
        r.headers = std::move(h.headers);
        r.body = c.in.substr(h.body_at, h.length);
        r.at = SteadyClock::now();
        c.request = r.index;
        records.push_back(r);
        touch();

        const std::string_view path = std::string_view(r.path).substr(0, r.path.find('?'));
        if (path == "/tunnel") {
            // A queued reply goes first; without one the request is held, and the handler, if set,
            // is asked.
            if (!script.empty()) {
                const HttpReply reply = script.front();
                script.pop_front();
                apply(c, reply);
            } else {
                c.held = true;
                if (handler) to_ask.push_back(r);
            }
        } else if (path.substr(0, 9) == "/crashes/") {
            // Skips the nine characters of the prefix; a query was already cut off above.
            crashes.emplace_back(path.substr(9));
            apply(c, HttpReply::ok(""));
        } else {
            apply(c, HttpReply::with_status(404));
        }
    }

    void ask_handler(const std::vector<HttpRecord>& asks) {
        std::function<std::optional<HttpReply>(const HttpRecord&)> h;
        {
            std::lock_guard lock(m);
            // Copied, so the test can replace the handler while this copy runs. The sockets are
            // not served until the handler returns.
            h = handler;
        }
        if (!h) return;
        for (const auto& r : asks) {
            const std::optional<HttpReply> reply = h(r);
            if (!reply) continue;
            std::lock_guard lock(m);
            // Looked up again because the test may have answered the request while the handler
            // ran. No reply from the handler leaves it held.
            if (HttpConn* c = held_conn(r.index)) apply(*c, *reply);
        }
    }
};

// A failed step records its error and leaves the thread unstarted, which is how `ok` tells; the
// destructor closes whatever was opened.
LoopbackServer::LoopbackServer(int game_port, int http_port) : impl_(std::make_unique<Impl>()) {
    Impl& s = *impl_;
    int pipe_fds[2] = {-1, -1};
    if (::pipe2(pipe_fds, O_NONBLOCK | O_CLOEXEC) != 0) {
        s.error = std::string("pipe: ") + std::strerror(errno);
        return;
    }
    s.wake_read = pipe_fds[0];
    s.wake_write = pipe_fds[1];
    s.game_listen = listen_on(game_port, s.game_port, s.error);
    if (s.game_listen < 0) return;
    s.http_listen = listen_on(http_port, s.http_port, s.error);
    if (s.http_listen < 0) return;
    // Started last, so the thread finds the descriptors in place.
    s.thread = std::thread([this] { impl_->run(); });
}

LoopbackServer::~LoopbackServer() {
    Impl& s = *impl_;
    if (s.thread.joinable()) {
        {
            std::lock_guard lock(s.m);
            s.stop = true;
            // Without the wake-up the join could wait out the poll's 500 ms.
            s.wake();
        }
        s.thread.join();
    }
    // The thread has ended or never ran, so no lock is needed from here on.
    for (auto& g : s.games)
        close_fd(g.fd);
    for (auto& h : s.https)
        close_fd(h->fd);
    close_fd(s.game_listen);
    close_fd(s.http_listen);
    close_fd(s.wake_read);
    close_fd(s.wake_write);
}

bool LoopbackServer::ok() const {
    return impl_->thread.joinable();
}
std::string LoopbackServer::error() const {
    return impl_->error;
}
int LoopbackServer::port() const {
    return impl_->game_port;
}
int LoopbackServer::http_port() const {
    return impl_->http_port;
}
std::string LoopbackServer::http_base() const {
    return "http://" + host() + ":" + std::to_string(http_port());
}
std::string LoopbackServer::tunnel_url() const {
    return http_base() + "/tunnel";
}

void LoopbackServer::set_greeting(std::string text) {
    std::lock_guard lock(impl_->m);
    impl_->greeting = std::move(text);
}

// Goes to the newest connection; with none open the bytes are dropped, not kept for the next.
void LoopbackServer::send(std::string bytes) {
    std::lock_guard lock(impl_->m);
    if (impl_->games.empty() || impl_->games.back().fd < 0) return;
    impl_->games.back().out += bytes;
    impl_->wake();
}

void LoopbackServer::close_client() {
    std::lock_guard lock(impl_->m);
    if (impl_->games.empty() || impl_->games.back().fd < 0) return;
    // A request only: the server thread closes the socket after the output already queued has been
    // written.
    impl_->games.back().hang_up = true;
    impl_->wake();
}

int LoopbackServer::connection_count() const {
    std::lock_guard lock(impl_->m);
    return static_cast<int>(impl_->games.size());
}

bool LoopbackServer::client_connected() const {
    std::lock_guard lock(impl_->m);
    const GameConn* g = impl_->game(-1);
    // Already false once a hang-up is asked for, even if the socket is still open.
    return g && g->fd >= 0 && !g->hang_up;
}

// Tells of the client's own close or a broken connection, not of one ended by `close_client`.
bool LoopbackServer::client_closed(int connection) const {
    std::lock_guard lock(impl_->m);
    const GameConn* g = impl_->game(connection);
    return g && g->closed_by_client;
}

std::string LoopbackServer::stream(int connection) const {
    std::lock_guard lock(impl_->m);
    const GameConn* g = impl_->game(connection);
    return g ? g->raw : std::string();
}

std::vector<Chunk> LoopbackServer::chunks(int connection) const {
    std::lock_guard lock(impl_->m);
    const GameConn* g = impl_->game(connection);
    return g ? g->chunks : std::vector<Chunk>{};
}

// Takes no lock here, since `stream` locks for itself and parsing works on its copy.
std::vector<ClientMessage> LoopbackServer::messages(int connection) const {
    return parse_client_stream(stream(connection)).messages;
}

std::vector<std::string> LoopbackServer::texts(int connection) const {
    return client_texts(stream(connection));
}

// Answers the oldest waiting request at once, or is kept for the next tunnel request, so a test
// may queue before or after the client asks.
void LoopbackServer::queue_reply(HttpReply reply) {
    std::lock_guard lock(impl_->m);
    if (HttpConn* c = impl_->oldest_held()) {
        impl_->apply(*c, reply);
        return;
    }
    impl_->script.push_back(std::move(reply));
}

bool LoopbackServer::answer(std::size_t request_index, HttpReply reply) {
    std::lock_guard lock(impl_->m);
    // Null when the request is unknown, already answered or given up by the client.
    HttpConn* c = impl_->held_conn(request_index);
    if (!c) return false;
    impl_->apply(*c, reply);
    return true;
}

// Asked about requests that arrive from now on; those already held still need `answer` or
// `queue_reply`.
void LoopbackServer::set_http_handler(std::function<std::optional<HttpReply>(const HttpRecord&)> handler) {
    std::lock_guard lock(impl_->m);
    impl_->handler = std::move(handler);
}

std::vector<HttpRecord> LoopbackServer::requests() const {
    std::lock_guard lock(impl_->m);
    return impl_->records;
}

std::vector<HttpRecord> LoopbackServer::tunnel_requests() const {
    std::vector<HttpRecord> out;
    for (auto& r : requests())
        if (std::string_view(r.path).substr(0, r.path.find('?')) == "/tunnel") out.push_back(r);
    return out;
}

std::vector<std::string> LoopbackServer::crash_reports() const {
    std::lock_guard lock(impl_->m);
    return impl_->crashes;
}

std::vector<std::size_t> LoopbackServer::held() const {
    std::lock_guard lock(impl_->m);
    std::vector<std::size_t> out;
    for (const auto& c : impl_->https)
        if (c->fd >= 0 && c->held) out.push_back(c->request);
    // The list is in order of connection, which need not be the order of the requests.
    std::sort(out.begin(), out.end());
    return out;
}

// The condition runs unlocked because it usually calls methods that lock. The version is read
// before it runs, so a change made during the check ends the wait at once instead of being missed.
// At the deadline the condition gets one last try.
bool LoopbackServer::wait_until(const std::function<bool()>& condition, milliseconds timeout) {
    const auto deadline = SteadyClock::now() + timeout;
    std::unique_lock lock(impl_->m);
    for (;;) {
        const unsigned long seen = impl_->version;
        lock.unlock();
        const bool done = condition();
        lock.lock();
        if (done) return true;
        if (!impl_->changed.wait_until(lock, deadline, [&] { return impl_->version != seen; })) {
            lock.unlock();
            return condition();
        }
    }
}

// This and the waits below ask for at least `n`, so more than expected also passes.
bool LoopbackServer::wait_for_connections(int n, milliseconds timeout) {
    return wait_until([&] { return connection_count() >= n; }, timeout);
}

bool LoopbackServer::wait_for_bytes(std::size_t n, milliseconds timeout, int connection) {
    return wait_until([&] { return stream(connection).size() >= n; }, timeout);
}

bool LoopbackServer::wait_for_messages(std::size_t n, milliseconds timeout, int connection) {
    return wait_until([&] { return messages(connection).size() >= n; }, timeout);
}

bool LoopbackServer::wait_for_texts(std::size_t n, milliseconds timeout, int connection) {
    return wait_until([&] { return texts(connection).size() >= n; }, timeout);
}

bool LoopbackServer::wait_for_client_close(milliseconds timeout, int connection) {
    return wait_until([&] { return client_closed(connection); }, timeout);
}

bool LoopbackServer::wait_for_requests(std::size_t n, milliseconds timeout) {
    return wait_until([&] { return requests().size() >= n; }, timeout);
}

bool LoopbackServer::wait_for_held(std::size_t n, milliseconds timeout) {
    return wait_until([&] { return held().size() >= n; }, timeout);
}

} // namespace test
