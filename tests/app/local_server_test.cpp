// The real executable against the local game server, as a developer runs it by hand: the title connects
// after its 300 steps and the client signs in over the socket; and the same in the server's transcript
// mode, whose exit status says whether the client answered as the transcript expects.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/local_game.h"
#include "support/test_client.h"

namespace {

using test::ServerRun;
using test::slurp;

// Runs the client headless against the server for `steps` steps; its exit status.
int run_client(const std::filesystem::path& dir, const ServerRun& server, int steps) {
    return test::run_client(dir, server, {"--headless", "--speed", "4", "--steps", std::to_string(steps)});
}

TEST(LocalServer, TheExecutableSignsInAgainstTheLocalServer) {
    const auto dir = test::make_temp_dir("local");
    const ServerRun server = test::start_local_server(dir / "server.log", {});
    if (server.game_port.empty()) test::stop_local_server(server);
    ASSERT_FALSE(server.game_port.empty()) << slurp(dir / "server.log");
    EXPECT_EQ(run_client(dir, server, 420), 0);
    test::stop_local_server(server);

    const std::string log = slurp(dir / "server.log");
    EXPECT_NE(log.find("client 0: sm_setMobileId,<identity hidden>"), std::string::npos) << log;
    EXPECT_NE(log.find("client 0: sm_getMyStats,10,alpha#"), std::string::npos) << log;
    EXPECT_NE(log.find("send: bhv_startGame,1#"), std::string::npos) << log;
    // The identity the client made never reached either log.
    std::ifstream id_file(dir / "work" / "user_info.dat");
    std::string identity;
    std::getline(id_file, identity);
    ASSERT_EQ(identity.size(), 24u);
    EXPECT_EQ(log.find(identity), std::string::npos);
    EXPECT_EQ(slurp(dir / "client.log").find(identity), std::string::npos);
    std::filesystem::remove_all(dir);
}

// The server in transcript mode (with `args` besides) and the client for 600 steps: the server's exit
// status (-1 when it did not exit normally) and its log.
struct TranscriptOutcome {
    int status = -1;
    std::string log;
};

TranscriptOutcome run_transcript(const std::filesystem::path& dir, const std::string& transcript,
                                 std::vector<std::string> args = {}) {
    std::ofstream(dir / "run.transcript") << transcript;
    args.insert(args.end(), {"--transcript", (dir / "run.transcript").string(), "--timeout", "120"});
    const ServerRun server = test::start_local_server(dir / "server.log", args);
    TranscriptOutcome out;
    if (server.game_port.empty()) {
        test::stop_local_server(server);
        out.log = slurp(dir / "server.log");
        return out;
    }
    EXPECT_EQ(run_client(dir, server, 600), 0);
    out.status = test::wait_local_server(server);
    out.log = slurp(dir / "server.log");
    return out;
}

// The autopilot profile signs in as beta, a rule answers one stat request and a sent command runs
// between two keep-alives. (The level loop itself is played in level_loop_test.cpp.)
TEST(LocalServer, ATranscriptThatTheClientFollowsEndsTheServerWithStatusZero) {
    const auto dir = test::make_temp_dir("local");
    const TranscriptOutcome run =
        run_transcript(dir,
                       "// sign-in with the autopilot profile\n"
                       "on sm_getMyStats,5,beta send bhv_sps,u_p,0,setup\n"
                       "expect sm_setMobileId,* within 3\n"
                       "expect sm_getMyStats,0,beta within 3\n"
                       "expect sm_getMyStats,10,beta within 3\n"
                       "expect ka,beta within 2\n"
                       "send bhv_opInvNew,d,x\n"
                       "expect ka,beta within 2\n",
                       {"--profile", TB_SOURCE_DIR "/tools/localserver/profiles/autopilot.profile"});
    const std::string& log = run.log;
    EXPECT_EQ(run.status, 0) << log;
    EXPECT_NE(log.find("transcript held"), std::string::npos) << log;
    EXPECT_NE(log.find("send: bhv_SetClass,beta#bhv_setUserName,Autopilot,0#"), std::string::npos) << log;
    EXPECT_NE(log.find("bhv_sps,a_f,3,setup#"), std::string::npos) << log;
    EXPECT_NE(log.find("bhv_sbs,b_e,20#"), std::string::npos) << log;
    EXPECT_NE(log.find("bhv_getStatChunk,6#bhv_sps,u_p,0,setup#"), std::string::npos) << log;
    EXPECT_NE(log.find("bhv_opInvNew,d,x#"), std::string::npos) << log;
    EXPECT_EQ(log.find("FAILED"), std::string::npos) << log;
    std::filesystem::remove_all(dir);
}

// The server opens the DRONE screen, which asks for the drone inventory and gets the profile's; a first
// drone computer is acknowledged and a loot crate granted, and the run still ends with every line held.
TEST(LocalServer, TheDroneScreenAsksForTheInventoryAndTheRunTakesAComputerAndACrate) {
    const auto dir = test::make_temp_dir("local");
    std::ofstream(dir / "drones.profile") << "class beta\nname Pilot\ndrone 3\ndrone 1\ndrone 1\n";
    const TranscriptOutcome run = run_transcript(dir,
                                                 "expect sm_getMyStats,10,beta within 3\n"
                                                 "expect ka,beta within 2\n"
                                                 "send bhv_openMenu,obj_nudrone_menu,DRONE\n"
                                                 "expect sm_ui,d,beta within 2\n"
                                                 "send bhv_sps,d_cmp,0,setup#bhv_oam,Drone,-1\n"
                                                 "expect ka,beta within 2\n"
                                                 "send bhv_getLoot,d,3,r,true\n"
                                                 "expect ka,beta within 2\n",
                                                 {"--profile", (dir / "drones.profile").string()});
    EXPECT_EQ(run.status, 0) << run.log;
    EXPECT_NE(run.log.find("bhv_opInvNew,d,1-1-3#"), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("FAILED"), std::string::npos) << run.log;
    std::filesystem::remove_all(dir);
}

// The hangar scene: the server opens the FIGHTER screen, which asks for the hangar and then, every step,
// for the result of the run-out gold harvest until the server sends it; then it asks no more.
TEST(LocalServer, TheFighterScreenAsksForARunOutHarvestUntilItsResultComes) {
    const auto dir = test::make_temp_dir("local");
    const TranscriptOutcome run = run_transcript(dir,
                                                 "expect sm_getMyStats,10,alpha within 3\n"
                                                 "expect sm_getFS,alpha within 4\n"
                                                 "expect sm_ui,f,alpha within 6\n"
                                                 "expect sm_getFS,alpha within 2\n"
                                                 "expect sm_getFR,2,250,alpha within 2\n"
                                                 "expect ka,alpha within 2\n"
                                                 "expect ka,alpha within 2\n",
                                                 {"--scene", "hangar"});
    EXPECT_EQ(run.status, 0) << run.log;
    EXPECT_NE(run.log.find("bhv_fRes,2,6,250#"), std::string::npos) << run.log;
    const std::size_t result = run.log.find("harvest of slot 2 returned");
    ASSERT_NE(result, std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("harvest of slot 2 returned", result + 1), std::string::npos) << "one result";
    EXPECT_EQ(run.log.find("FAILED"), std::string::npos) << run.log;
    std::filesystem::remove_all(dir);
}

TEST(LocalServer, ATranscriptThatTheClientDoesNotFollowEndsTheServerWithStatusOne) {
    const auto dir = test::make_temp_dir("local");
    const TranscriptOutcome run =
        run_transcript(dir, "expect sm_setMobileId,* within 3\nexpect sm_neverSent within 2\n");
    EXPECT_EQ(run.status, 1) << run.log;
    EXPECT_NE(
        run.log.find("transcript: FAILED line 2: expect sm_neverSent within 2 (2 keep-alives, no match)"),
        std::string::npos)
        << run.log;
    std::filesystem::remove_all(dir);
}

} // namespace
