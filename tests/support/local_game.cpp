/*
 * Runs the server and the client as child processes and collects their exit statuses and logs. The
 * server is started first because the client's command line needs the ports it prints; they are
 * read back from its log. In a transcript game the server decides the end: its exit is awaited,
 * then the client is stopped, and the logs are read once both are gone.
 */
#include "support/local_game.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>

#include "core/state/work_files.h"

namespace test {

namespace {

// Runs `args` in a child with standard output (and error, when `both`) into `log`.
pid_t spawn(std::vector<std::string> args, const std::filesystem::path& log, bool both) {
    // The parent leaves here with the child's id, or -1 when the fork failed. The child never
    // returns to the test: it becomes the program or exits with 127.
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    if (!std::freopen(log.c_str(), "w", stdout)) ::_exit(127);
    if (both) ::dup2(::fileno(stdout), ::fileno(stderr));
    // `execv` wants a null-terminated array of mutable pointers; these point into `args`, which
    // outlives the call.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

// A child ended by a signal has no exit status and gives -1, as a failed wait does.
int wait_for(pid_t pid) {
    int status = -1;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

ServerRun start_local_server(const std::filesystem::path& log, std::vector<std::string> args) {
    // Port 0 lets the system pick a free port, so parallel runs don't collide.
    args.insert(args.begin(), {TB_LOCAL_SERVER, "--port", "0", "--http-port", "0"});
    ServerRun run;
    run.pid = spawn(std::move(args), log, false);
    std::smatch ports;
    std::string first;
    // Looks at the log's first line up to 200 times, 20 ms apart, so a silent server is given up
    // after about four seconds.
    for (int i = 0;
         i < 200 && !std::regex_search(first, ports, std::regex(R"(127\.0\.0\.1:(\d+), HTTP on .*:(\d+))"));
         ++i) {
        ::usleep(20000);
        std::ifstream in(log);
        std::getline(in, first);
    }
    // A match holds three entries, the whole text and the two ports; a failed search holds none,
    // and the ports stay empty.
    if (ports.size() == 3) {
        run.game_port = ports[1];
        run.http_port = ports[2];
    }
    return run;
}

void stop_local_server(const ServerRun& server) {
    // The check matters: `kill` with -1 would signal every process the user may signal, and with 0
    // the test's own group.
    if (server.pid <= 0) return;
    ::kill(server.pid, SIGTERM);
    (void)wait_for(server.pid);
}

int wait_local_server(const ServerRun& server) {
    return server.pid <= 0 ? -1 : wait_for(server.pid);
}

std::vector<std::string> client_command(const std::filesystem::path& dir, const ServerRun& server,
                                        const std::vector<std::string>& flags) {
    const auto work = dir / "work";
    std::filesystem::create_directories(work);
    // The marker must be on disk before the client starts; the temporary stream closes at the end
    // of this statement.
    std::ofstream(work / kConsentFile) << "ok";
    std::vector<std::string> args = {TB_EXECUTABLE};
    args.insert(args.end(), flags.begin(), flags.end());
    const std::vector<std::string> settings = {
        "display_name=Tap Brevix Test",    "development_host=127.0.0.1", "socket_port=" + server.game_port,
        "tunnel_port=" + server.http_port, "crash_host=127.0.0.1",       "crash_port=" + server.http_port,
        "working_dir=" + work.string()};
    for (const std::string& setting : settings)
        args.insert(args.end(), {"--set", setting});
    return args;
}

int run_client(const std::filesystem::path& dir, const ServerRun& server,
               const std::vector<std::string>& flags) {
    return wait_for(start_client(dir, server, flags));
}

pid_t start_client(const std::filesystem::path& dir, const ServerRun& server,
                   const std::vector<std::string>& flags) {
    return spawn(client_command(dir, server, flags), dir / "client.log", true);
}

void end_client(pid_t client) {
    if (client <= 0) return;
    ::kill(client, SIGTERM);
    (void)wait_for(client);
}

PlayedGame play_transcript_game(const std::filesystem::path& dir, const std::string& transcript,
                                std::vector<std::string> server_args, long long steps,
                                const std::vector<std::string>& client_flags) {
    // The transcript is written and closed here, before the server is told to read it.
    std::ofstream(dir / "game.transcript") << transcript;
    server_args.insert(server_args.end(), {"--transcript", (dir / "game.transcript").string()});
    const ServerRun server = start_local_server(dir / "server.log", std::move(server_args));
    PlayedGame out;
    // With no port there is nothing to connect to: the server is stopped and `status` stays -1.
    if (server.game_port.empty()) {
        stop_local_server(server);
    } else {
        std::vector<std::string> flags = {"--headless", "--speed", "10", "--steps", std::to_string(steps)};
        flags.insert(flags.end(), client_flags.begin(), client_flags.end());
        const pid_t client = start_client(dir, server, flags);
        out.status = wait_local_server(server);
        end_client(client);
    }
    out.server_log = slurp(dir / "server.log");
    out.client_log = slurp(dir / "client.log");
    return out;
}

std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace test
