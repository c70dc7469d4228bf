// The local game server and the real executable run as programs, as a developer runs them by hand: the
// server on free ports with its output in a log file, the client headless, pointed at it with `--set`.
//
// Only children these helpers started are ever signalled or waited for.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace test {

// The server started with some flags, and the ports it printed (empty when it never printed them).
struct ServerRun {
    pid_t pid = -1;
    std::string game_port, http_port;
};

// Starts the server on free ports with `args` besides, its standard output in `log`.
[[nodiscard]] ServerRun start_local_server(const std::filesystem::path& log, std::vector<std::string> args);
// Ends a server that runs with no transcript (or failed to start) and waits for it.
void stop_local_server(const ServerRun& server);
// Waits for the server to exit by itself: its exit status, -1 when it did not exit normally.
[[nodiscard]] int wait_local_server(const ServerRun& server);

// The client's command line against the server: `flags` (such as "--headless --speed 4 --steps 600"),
// the settings that point it at the server, the working folder `dir`/work (made, with the consent
// marker, so the title comes at once), its output into `dir`/client.log.
[[nodiscard]] std::vector<std::string> client_command(const std::filesystem::path& dir,
                                                      const ServerRun& server,
                                                      const std::vector<std::string>& flags);
// Runs the client to its end: its exit status, -1 when it did not exit normally.
[[nodiscard]] int run_client(const std::filesystem::path& dir, const ServerRun& server,
                             const std::vector<std::string>& flags);
// Starts the client and returns at once; end_client stops it (when still running) and reaps it.
[[nodiscard]] pid_t start_client(const std::filesystem::path& dir, const ServerRun& server,
                                 const std::vector<std::string>& flags);
void end_client(pid_t client);

// A game played to the server's end: the server in transcript mode with `transcript` (written to
// `dir`/game.transcript) and `server_args` besides, the client headless at ten times the game's speed for
// at most `steps` steps (a budget that only bounds a run that goes wrong: the server ends a good one), with
// `client_flags` besides.
struct PlayedGame {
    int status = -1; // the server's exit status; -1 when it never started or did not exit normally
    std::string server_log, client_log;
};
[[nodiscard]] PlayedGame play_transcript_game(const std::filesystem::path& dir, const std::string& transcript,
                                              std::vector<std::string> server_args, long long steps,
                                              const std::vector<std::string>& client_flags = {});

// A whole file, "" when it cannot be read.
[[nodiscard]] std::string slurp(const std::filesystem::path& file);

} // namespace test
