// The local game server: a game server on this machine for playing the desktop client and for end-to-end
// runs. It signs the client in with a profile, starts the game at a level and deals out the waves (see
// game_session.h); it checks what the client reports of each wave (see wave_check.h), and with a
// transcript also what else the client says (see transcript.h). It prints every message it receives,
// with the identity masked, every finding of the wave check ("check: ...") and what the session notes of
// the game ("game: ...": the boss fight's shield hits, destroyed and rescued ships, and the like).
//
//   tb_local_server [--port N] [--http-port N]   game socket and HTTP tunnel (8080 and 8020; 0 picks one)
//                   [--profile FILE]             the player (default: class alpha, "Pilot", no stats)
//                   [--stat KEY=VALUE ...]       a stat over the profile's (repeatable)
//                   [--level N] [--mode M]       the start level (1) and the powerup mode of the waves (1)
//                   [--seed N | --seeds A,B,..]  the wave seeds: a generator seeded with N (1) or a list
//                   [--transcript FILE]          check a transcript; then [--timeout SECONDS] (300)
//                   [--scene NAME]               play a scene over the game (see scenes.h)
//                   [--partner-ship N]           the partner's ship class in the partner scene (0)
//
// Exit status: 0 when stopped by a signal, or when a transcript held and its client hung up; 1 when a
// transcript line or the wave check failed (a transcript run ends at once then), the time-out passed
// first or a listener could not be made; 2 for bad flags or
// unreadable files. The time-out only keeps a run from hanging when no client ever comes; the
// transcript's own limits count the client's keep-alives. Purchases are priced from the source tree's
// data/tables (see shop.h).
#include <signal.h>

#include <charconv>
#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game_session.h"
#include "scenes.h"
#include "support/loopback_server.h"
#include "transcript.h"
#include "wave_check.h"

namespace {

using localserver::masked;

struct Options {
    int game_port = 8080, http_port = 8020;
    std::string profile, transcript, scene;
    int partner_ship = 0;
    bool level_given = false;
    std::vector<std::pair<std::string, std::string>> stats;
    localserver::WavePlan plan;
    int timeout_seconds = 300;
};

std::optional<long long> number(std::string_view text, long long low, long long high) {
    long long v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc{} || r.ptr != text.data() + text.size() || v < low || v > high) return std::nullopt;
    return v;
}

std::vector<std::string> seed_list(std::string_view text) {
    std::vector<std::string> out;
    std::istringstream in{std::string(text)};
    for (std::string s; std::getline(in, s, ',');)
        if (!s.empty()) out.push_back(s);
    return out;
}

bool plain(std::string_view s) {
    return !s.empty() && s.find_first_of(",# \t") == std::string_view::npos;
}

// One flag and its value; false for anything this program does not take.
bool take_flag(Options& o, std::string_view flag, std::string_view value) {
    auto set_int = [&](int& target, long long low, long long high) {
        const std::optional<long long> v = number(value, low, high);
        if (v) target = static_cast<int>(*v);
        return v.has_value();
    };
    if (flag == "--port") return set_int(o.game_port, 0, 65535);
    if (flag == "--http-port") return set_int(o.http_port, 0, 65535);
    if (flag == "--level") {
        o.level_given = true;
        return set_int(o.plan.start_level, 0, 1000000);
    }
    if (flag == "--partner-ship") return set_int(o.partner_ship, 0, 3);
    if (flag == "--timeout") return set_int(o.timeout_seconds, 1, 86400);
    if (flag == "--stat") {
        const std::size_t eq = value.find('=');
        if (eq == std::string_view::npos || !plain(value.substr(0, eq)) || !plain(value.substr(eq + 1)))
            return false;
        o.stats.emplace_back(value.substr(0, eq), value.substr(eq + 1));
        return true;
    }
    if (flag == "--profile")
        o.profile = std::string(value);
    else if (flag == "--transcript")
        o.transcript = std::string(value);
    else if (flag == "--scene")
        o.scene = std::string(value);
    else if (flag == "--mode" && plain(value))
        o.plan.mode = std::string(value);
    else if (flag == "--seeds" && !seed_list(value).empty() &&
             value.find_first_of("# \t") == std::string_view::npos)
        o.plan.seeds = seed_list(value);
    else if (flag == "--seed") {
        const std::optional<long long> v = number(value, 0, 4294967295LL);
        if (!v) return false;
        o.plan.seed = static_cast<std::uint32_t>(*v);
    } else
        return false;
    return !value.empty();
}

// The game on one server: the session, the transcript (when there is one), and where answers go.
class Server {
public:
    Server(test::LoopbackServer& net, localserver::GameSession session,
           std::optional<localserver::TranscriptRun> run, std::optional<localserver::ScenePlayer> scene)
        : net_(net), session_(std::move(session)), run_(std::move(run)), scene_(std::move(scene)) {}

    // Handles whatever arrived since the last call.
    void serve();
    [[nodiscard]] bool transcript_failed() const { return run_ && run_->failed(); }
    [[nodiscard]] bool check_failed() const { return check_.failed(); }
    [[nodiscard]] bool transcript_done() const { return run_ && run_->finished() && !run_->failed(); }
    [[nodiscard]] bool newest_hung_up() const { return connections_ > 0 && !open_.at(connections_ - 1); }
    [[nodiscard]] bool changed_since_serve() const {
        return net_.connection_count() != connections_ || net_.stream().size() != seen_bytes_ ||
               net_.requests().size() != seen_requests_;
    }

private:
    void take(std::string_view text, std::string& answers);
    void deliver(const std::string& text);
    void report();
    void serve_tunnel();

    test::LoopbackServer& net_;
    localserver::GameSession session_;
    std::optional<localserver::TranscriptRun> run_;
    std::optional<localserver::ScenePlayer> scene_;
    localserver::WaveCheck check_;
    int connections_ = 0;
    std::map<int, std::size_t> handled_;
    std::map<int, bool> open_;
    std::size_t seen_bytes_ = 0, seen_requests_ = 0;
    std::string tunnel_outbox_;
};

void Server::report() {
    for (const std::string& line : check_.take_report())
        std::cout << "check: " << line << std::endl;
    if (!run_) return;
    for (const std::string& line : run_->take_report())
        std::cout << "transcript: " << line << std::endl;
}

// Sends on the socket when a client is on it, else with the next tunnel poll.
void Server::deliver(const std::string& text) {
    if (text.empty()) return;
    std::cout << "send: " << masked(text) << std::endl;
    if (net_.client_connected()) {
        check_.on_sent(text);
        net_.send(text);
    } else {
        tunnel_outbox_ += text;
    }
}

void Server::take(std::string_view text, std::string& answers) {
    check_.on_received(localserver::without_end(text));
    const std::string answer = session_.answer(text);
    answers += answer;
    if (scene_) answers += scene_->on_message(localserver::without_end(text), answer);
    for (const std::string& note : session_.take_notes())
        std::cout << "game: " << note << std::endl;
    report();
    if (!run_) return;
    for (const std::string& s : run_->on_message(localserver::without_end(text)))
        answers += s;
    report();
}

void Server::serve() {
    seen_bytes_ = net_.stream().size();
    for (; connections_ < net_.connection_count(); ++connections_) {
        std::cout << "client " << connections_ << " connected" << std::endl;
        open_[connections_] = true;
    }
    for (int c = 0; c < connections_; ++c) {
        const std::vector<test::ClientMessage> messages = net_.messages(c);
        for (std::size_t k = handled_[c]; k < messages.size(); ++k) {
            const test::ClientMessage& m = messages[k];
            if (m.is_tap()) {
                std::cout << "client " << c << ": tap " << m.tap << std::endl;
                continue;
            }
            std::cout << "client " << c << ": " << masked(m.text) << std::endl;
            if (c != connections_ - 1) continue;
            std::string answers;
            take(m.text, answers);
            deliver(answers);
        }
        handled_[c] = messages.size();
        if (open_[c] && net_.client_closed(c)) {
            std::cout << "client " << c << " disconnected" << std::endl;
            open_[c] = false;
            if (c == connections_ - 1) {
                check_.on_hang_up();
                if (run_) run_->on_hang_up();
            }
            report();
        }
    }
    serve_tunnel();
    if (run_ && (net_.client_connected() || seen_requests_ > 0)) {
        for (const std::string& s : run_->advance())
            deliver(s);
        report();
    }
}

// Each held poll ("usr=<identity>&msg=<batch>") is answered at once with what its batch asks for and
// whatever waits for the tunnel; its first message is "handshake", answered with the greeting.
void Server::serve_tunnel() {
    const std::vector<test::HttpRecord> records = net_.requests();
    seen_requests_ = records.size();
    for (const std::size_t index : net_.held()) {
        if (index >= records.size()) continue; // came after the records were read: the next round takes it
        const std::string_view body = records[index].body;
        const std::size_t msg = body.find("&msg=");
        const std::string_view batch =
            msg == std::string_view::npos ? std::string_view{} : body.substr(msg + 5);
        std::string reply;
        std::size_t start = 0;
        while (start <= batch.size()) {
            std::size_t end = batch.find('#', start);
            if (end == std::string_view::npos) end = batch.size();
            const std::string_view m = batch.substr(start, end - start);
            if (!m.empty() && m != "x") {
                std::cout << "tunnel: " << masked(m) << std::endl;
                if (m == "handshake")
                    reply += localserver::GameSession::greeting();
                else
                    take(m, reply);
            }
            start = end + 1;
        }
        reply += tunnel_outbox_;
        tunnel_outbox_.clear();
        check_.on_sent(reply);
        if (!reply.empty()) std::cout << "send: " << masked(reply) << std::endl;
        net_.answer(index, test::HttpReply::ok(reply));
    }
}

std::optional<std::string> read_file(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int usage(const char* program) {
    std::cerr << "usage: " << program
              << " [--port N] [--http-port N] [--profile FILE] [--stat KEY=VALUE] [--level N] [--mode M]"
                 " [--seed N | --seeds A,B,...] [--transcript FILE] [--timeout SECONDS] [--scene NAME]"
                 " [--partner-ship N]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    for (int k = 1; k < argc; k += 2)
        if (k + 1 >= argc || !take_flag(o, argv[k], argv[k + 1])) return usage(argv[0]);

    localserver::Profile profile;
    std::string error;
    if (!o.profile.empty()) {
        std::optional<localserver::Profile> p = localserver::load_profile(o.profile, error);
        if (!p) {
            std::cerr << error << "\n";
            return 2;
        }
        profile = std::move(*p);
    }
    std::optional<localserver::ScenePlayer> scene;
    bool opening_story = false, hangar = false;
    if (!o.scene.empty()) {
        std::optional<localserver::Scene> s =
            localserver::make_scene(o.scene, profile.player_class, o.partner_ship);
        if (!s) {
            std::cerr << "no scene \"" << o.scene << "\"; the scenes:";
            for (const std::string& name : localserver::scene_names())
                std::cerr << " " << name;
            std::cerr << "\n";
            return 2;
        }
        if (s->start_level && !o.level_given) o.plan.start_level = *s->start_level;
        for (const auto& [key, value] : s->stats)
            localserver::set_stat(profile, key, value);
        for (const auto& [key, value] : s->balance)
            localserver::set_balance(profile, key, value);
        opening_story = s->opening_story;
        hangar = s->hangar;
        scene.emplace(std::move(*s));
    }
    for (const auto& [key, value] : o.stats)
        localserver::set_stat(profile, key, value);
    std::optional<localserver::TranscriptRun> run;
    if (!o.transcript.empty()) {
        const std::optional<std::string> text = read_file(o.transcript);
        std::optional<std::vector<localserver::TranscriptLine>> lines;
        if (text) lines = localserver::parse_transcript(*text, error);
        if (!lines) {
            std::cerr << o.transcript << ": " << (text ? error : "cannot be read") << "\n";
            return 2;
        }
        run.emplace(std::move(*lines));
    }

    // Taken by sigtimedwait below rather than by a handler, so no state is shared with one. Blocked
    // before the server's thread starts, which inherits the mask.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    test::LoopbackServer net(o.game_port, o.http_port);
    if (!net.ok()) {
        std::cerr << "cannot listen: " << net.error() << "\n";
        return 1;
    }
    net.set_greeting(localserver::GameSession::greeting());
    std::cout << "game socket on " << test::LoopbackServer::host() << ":" << net.port() << ", HTTP on "
              << net.http_base() << std::endl;

    const bool checking = run.has_value();
    localserver::GameSession session(std::move(profile), o.plan);
    if (opening_story) session.play_opening_story();
    if (hangar) session.keep_hangar();
    session.set_price_tables(localserver::load_price_tables(TB_LOCAL_DATA_DIR));
    session.set_store_tables(localserver::load_store_tables(TB_LOCAL_DATA_DIR));
    session.set_premium_table(localserver::load_premium_table(TB_LOCAL_DATA_DIR));
    Server server(net, std::move(session), std::move(run), std::move(scene));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(o.timeout_seconds);
    for (;;) {
        const timespec no_wait{0, 0};
        if (sigtimedwait(&stop_signals, nullptr, &no_wait) > 0) break;
        net.wait_until([&] { return server.changed_since_serve(); }, std::chrono::milliseconds(100));
        server.serve();
        if (!checking) continue;
        if (server.transcript_failed() || server.check_failed()) return 1;
        if (server.transcript_done() && server.newest_hung_up()) {
            std::cout << "transcript held" << std::endl;
            return 0;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            std::cout << "transcript: FAILED: time-out after " << o.timeout_seconds << " s" << std::endl;
            return 1;
        }
    }
    std::cout << "stopping" << std::endl;
    return server.check_failed() || (checking && !server.transcript_done()) ? 1 : 0;
}
