// A boss level end to end: the real executable, headless at ten times the game's speed, against the local
// game server with the autopilot profile from level 19. Auto-fire and the autopilot bring down the boss's
// wall of fifteen modules; 150 steps after the kill the client reports the level cleared and the server
// opens the checkpoint ("bhv_mStart"); the checkpoint launches by itself after its 900 steps
// ("sm_playerReady"), the server starts level 20 ("bhv_startNewLevel,20"), whose room first reports the
// clear the kill still owed and then asks for the level's first wave. And a fight lost: the ship's shield
// and then the ship itself go, the wall comes down with a report of every module left, and the server
// sends the boss wave again.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "support/local_game.h"
#include "support/test_client.h"

namespace {

// Every step limit counts keep-alives, one for each 30 of the client's steps.
constexpr const char* kBossTranscript = "// sign-in at level 19 and its boss wave\n"
                                        "expect sm_setMobileId,* within 5\n"
                                        "expect sm_getMyStats,10,beta within 5\n"
                                        "expect sm_getFS,beta within 5\n"
                                        "expect sm_tH*,beta within 2\n"
                                        "// the wall comes down and the level is cleared after the kill\n"
                                        "expect bhv_BMD,*,beta within 100\n"
                                        "expect sm_LC,19,beta within 200\n"
                                        "// the checkpoint's automatic launch\n"
                                        "expect sm_playerReady,beta within 40\n"
                                        "// level 20's room: the owed clear, its requests, its first wave\n"
                                        "expect sm_LC,20,beta within 3\n"
                                        "expect sm_getFS,beta within 3\n"
                                        "expect sm_tH*,beta within 3\n"
                                        "send bhv_SignInRejected,done\n";

// The keep-alives the client sent between two lines of the log.
int keep_alives_between(const std::string& log, const std::string& from, const std::string& to) {
    const std::size_t start = log.find(from);
    const std::size_t end = log.find(to, start);
    if (start == std::string::npos || end == std::string::npos) return -1;
    int count = 0;
    for (std::size_t at = log.find("client 0: ka,", start); at < end; at = log.find("client 0: ka,", at + 1))
        ++count;
    return count;
}

TEST(BossLevel, AutoFireKillsLevel19sBossAndTheCheckpointLaunchesLevel20ByItself) {
    const auto dir = test::make_temp_dir("boss");
    // Seed 1000 builds the wall with modules 1, 0 and 8 as the cannons and 14 as the loot.
    const test::PlayedGame game = test::play_transcript_game(
        dir, kBossTranscript,
        {"--profile", TB_SOURCE_DIR "/tools/localserver/profiles/autopilot.profile", "--level", "19",
         "--seeds", "1000,7", "--timeout", "120"},
        20000);
    const std::string& log = game.server_log;
    ASSERT_EQ(game.status, 0) << log << game.client_log;
    EXPECT_EQ(log.find("FAILED"), std::string::npos) << log;
    // Every module shared once, the level's clear 4 to 6 keep-alives after the kill, the owed clear next.
    EXPECT_TRUE(std::regex_search(log, std::regex("check: wave 1, level 19, seed 1000: 15 modules shared, "
                                                  "cleared; sm_LC,20 owed after the kill came next")))
        << log;
    EXPECT_NE(log.find("send: bhv_mStart,0,1,0#"), std::string::npos) << log;
    // The screen launched by itself, once, its 900 steps after it opened.
    const int waited = keep_alives_between(log, "send: bhv_mStart", "client 0: sm_playerReady");
    EXPECT_GE(waited, 29) << log;
    EXPECT_LE(waited, 31) << log;
    EXPECT_EQ(log.find("client 0: sm_playerReady", log.find("client 0: sm_playerReady") + 1),
              std::string::npos);
    EXPECT_NE(log.find("send: bhv_startNewLevel,20#"), std::string::npos) << log;
    EXPECT_NE(log.find("game: sm_LC,20 before the level's first wave: nothing sent"), std::string::npos)
        << log;
    EXPECT_NE(log.find("send: bhv_sEW,20,7,1#"), std::string::npos) << log;
    std::filesystem::remove_all(dir);
}

// Fire only (no autopilot, so the ship stays in the centre lane), the cannons as fast as they go and one
// shield. Seed 9 puts a cannon at the top of the centre column, the last of that column to fall.
constexpr const char* kLostTranscript = "expect sm_setMobileId,* within 5\n"
                                        "expect sm_getMyStats,10,beta within 5\n"
                                        "expect sm_getFS,beta within 5\n"
                                        "expect sm_shieldImpact,self,beta within 100\n"
                                        "expect sm_playerDestroyed,self,beta within 100\n"
                                        "expect sm_resetBoss,beta within 1\n"
                                        "// the wave again: the wall is built and shot at again\n"
                                        "expect sm_tH*,beta within 3\n"
                                        "expect bhv_BMD,*,beta within 100\n"
                                        "send bhv_SignInRejected,done\n";

TEST(BossLevel, AFightLostReportsEveryModuleLeftAndTheServerSendsTheBossWaveAgain) {
    const auto dir = test::make_temp_dir("boss");
    const test::PlayedGame game = test::play_transcript_game(
        dir, kLostTranscript,
        {"--profile", TB_SOURCE_DIR "/tools/localserver/profiles/autopilot.profile", "--level", "19",
         "--seeds", "9", "--stat", "a_f=4", "--stat", "b_si=1", "--stat", "shld_lv=1", "--timeout", "120"},
        20000);
    const std::string& log = game.server_log;
    ASSERT_EQ(game.status, 0) << log << game.client_log;
    EXPECT_EQ(log.find("FAILED"), std::string::npos) << log;
    EXPECT_NE(
        log.find("game: beta's own ship lost a shield (this fight: 1 shield hits, 0 destroyed, 0 rescued)"),
        std::string::npos)
        << log;
    EXPECT_NE(
        log.find("game: beta's own ship was destroyed (this fight: 1 shield hits, 1 destroyed, 0 rescued)"),
        std::string::npos)
        << log;
    // The wave check saw all fifteen modules shared by the time of the reset.
    EXPECT_NE(log.find("check: wave 1, level 19, seed 9: 15 modules shared, lost"), std::string::npos) << log;
    EXPECT_NE(log.find("send: bhv_sEW,G,9,1#"), std::string::npos) << log;
    std::filesystem::remove_all(dir);
}

} // namespace
