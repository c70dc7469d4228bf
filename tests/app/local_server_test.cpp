// The real executable against the stand-alone loopback server, as a developer runs it by hand: the
// title connects after its 300 steps and the client signs in over the socket.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "core/state/work_files.h"
#include "support/test_client.h"

namespace {

TEST(LocalServer, TheExecutableSignsInAgainstTheLoopbackServer) {
    const auto dir = test::make_temp_dir("local");
    const auto server_log = dir / "server.log";
    const pid_t server = ::fork();
    ASSERT_GE(server, 0);
    if (server == 0) {
        std::freopen(server_log.c_str(), "w", stdout);
        ::execl(TB_LOOPBACK_SERVER, TB_LOOPBACK_SERVER, "--port", "0", "--http-port", "0",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    std::smatch ports;
    std::string first;
    for (int i = 0;
         i < 200 && !std::regex_search(first, ports, std::regex(R"(127\.0\.0\.1:(\d+), HTTP on .*:(\d+))"));
         ++i) {
        ::usleep(20000);
        std::ifstream in(server_log);
        std::getline(in, first);
    }
    ASSERT_EQ(ports.size(), 3u) << first;
    const std::string game_port = ports[1], http_port = ports[2];

    const auto work = dir / "work";
    std::filesystem::create_directories(work);
    std::ofstream(work / kConsentFile) << "ok";
    const std::string command = std::string(TB_EXECUTABLE) +
                                " --headless --speed 4 --steps 420 --set 'display_name=Tap Brevix Test'"
                                " --set development_host=127.0.0.1 --set socket_port=" +
                                game_port + " --set tunnel_port=" + http_port +
                                " --set crash_host=127.0.0.1 --set crash_port=" + http_port +
                                " --set working_dir=" + work.string() + " > " +
                                (dir / "client.log").string() + " 2>&1";
    const int status = std::system(command.c_str());
    ::kill(server, SIGTERM);
    ::waitpid(server, nullptr, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);

    std::ifstream in(server_log);
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("client 0: sm_setMobileId,<identity hidden>"), std::string::npos) << log;
    EXPECT_NE(log.find("client 0: sm_getMyStats,10,alpha#"), std::string::npos) << log;
    // The identity the client made never reached either log.
    std::ifstream id_file(work / "user_info.dat");
    std::string identity;
    std::getline(id_file, identity);
    ASSERT_EQ(identity.size(), 24u);
    std::ifstream client_in(dir / "client.log");
    const std::string client_log((std::istreambuf_iterator<char>(client_in)),
                                 std::istreambuf_iterator<char>());
    EXPECT_EQ(log.find(identity), std::string::npos);
    EXPECT_EQ(client_log.find(identity), std::string::npos);
    std::filesystem::remove_all(dir);
}

} // namespace
