// The whole level loop end to end: the real executable, headless at ten times the game's speed, against
// the local game server with the autopilot profile. The server signs the client in and starts the game
// at level 1; auto-fire and the autopilot clear each wave, and each level clear brings the next wave.
// Level 19 is a boss level: auto-fire breaks the wall, the clear after the kill opens the checkpoint,
// which launches by itself, and level 20 starts in a room of its own, whose first report is the clear the
// kill still owed (boss_level_test.cpp follows that part closely). The server's wave check judges every
// shared kill against its wave's pattern and counts one level clear a wave; its transcript
// waits for each clear in turn and then ends the game as a rejected sign-in does, so the client hangs up.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "support/local_game.h"
#include "support/test_client.h"

namespace {

// Every step limit counts keep-alives, one for each 30 of the client's steps.
std::string level_loop_transcript() {
    std::string t = "// sign-in, the level start and the room's requests\n"
                    "expect sm_setMobileId,* within 5\n"
                    "expect sm_getMyStats,10,beta within 5\n"
                    "expect sm_ui,d,beta within 5\n"
                    "expect sm_ui,c,beta within 1\n"
                    "expect sm_ui,h,beta within 1\n"
                    "expect sm_ui,f,beta within 1\n"
                    "expect sm_getFS,beta within 1\n";
    for (int level = 1; level <= 20; ++level) {
        t += "expect sm_LC," + std::to_string(level) + ",beta within " + (level == 19 ? "300" : "60") + "\n";
        if (level == 19) t += "expect sm_playerReady,beta within 40\nexpect sm_LC,20,beta within 3\n";
    }
    return t + "send bhv_SignInRejected,done\n";
}

TEST(LevelLoop, TheAutopilotClearsTwentyWavesAgainstTheLocalServerAndEveryWaveChecksOut) {
    const auto dir = test::make_temp_dir("loop");
    const test::PlayedGame game = test::play_transcript_game(
        dir, level_loop_transcript(),
        {"--profile", TB_SOURCE_DIR "/tools/localserver/profiles/autopilot.profile", "--timeout", "240"},
        40000);
    const std::string& log = game.server_log;
    ASSERT_EQ(game.status, 0) << log << game.client_log;
    EXPECT_NE(log.find("transcript held"), std::string::npos);
    EXPECT_EQ(log.find("FAILED"), std::string::npos) << log;
    // Mode "1": a formation has eleven enemies (twelve in one pattern), one of them a powerup enemy,
    // whose kill is not shared; the boss wave shares its fifteen modules.
    for (int wave = 1; wave <= 20; ++wave) {
        const std::string n = std::to_string(wave);
        const std::string kills = wave == 19 ? "15 modules" : "1[01] kills";
        EXPECT_TRUE(std::regex_search(log, std::regex("check: wave " + n + ", level " + n +
                                                      ", seed \\d+: " + kills + " shared, cleared")))
            << "wave " << wave;
    }
    std::filesystem::remove_all(dir);
}

} // namespace
