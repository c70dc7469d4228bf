// The ARMS and MISSILE screens and the drone acknowledgement end to end: the real executable, headless at
// ten times the game's speed, against the local game server in transcript mode. The tapper profile
// fires only on taps and nobody taps, so the only kills of the run are those of the drone the server's
// acknowledgement brings. The server signs the client in, starts level 1, opens both weapon screens by
// name with the profile's equipped weapons, then fills drone slot 0 and acknowledges it; the client's
// reveal files must then hold exactly what the two screens showed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/state/work_files.h"
#include "support/local_game.h"
#include "support/test_client.h"

namespace {

// Steps are the client's keep-alives, one for each 30 of its steps.
constexpr const char* kTranscript = "expect sm_setMobileId,* within 5\n"
                                    "expect sm_getFS,alpha within 10\n"
                                    "send bhv_openMenu,obj_arms_menu,ARMS\n"
                                    "expect ka,* within 2\n"
                                    "expect ka,* within 2\n"
                                    "send bhv_openMenu,obj_missile_menu,MISSILE\n"
                                    "expect ka,* within 2\n"
                                    "expect ka,* within 2\n"
                                    "send bhv_sps,d_type0,1,setup\n"
                                    "send bhv_oam,Drone,0\n"
                                    "expect b_EC,* within 30\n"
                                    "send bhv_SignInRejected,done\n";

TEST(WeaponScreensEndToEnd, BothScreensWriteTheirRevealFilesAndTheAcknowledgedDroneShootsDownEnemies) {
    const auto dir = test::make_temp_dir("weapons");
    // Arms 3 (Scatter Vulcan) offers ids 5 and 6; missile 1 (Dart Rocket) offers only id 2. The drones'
    // damage factor (dd_x) is one the tapper profile leaves out.
    const test::PlayedGame game = test::play_transcript_game(
        dir, kTranscript,
        {"--profile", TB_SOURCE_DIR "/tools/localserver/profiles/tapper.profile", "--stat", "a_type=3",
         "--stat", "m_type=1", "--stat", "dd_x=1", "--timeout", "120"},
        20000);
    const std::string& log = game.server_log;
    ASSERT_EQ(game.status, 0) << log << game.client_log;
    EXPECT_NE(log.find("transcript held"), std::string::npos) << log;
    EXPECT_EQ(log.find("FAILED"), std::string::npos) << log;

    // The equipped weapon is marked in memory only; the next write, a choice's, carries it along. The
    // missile screen saves its only choice too. One flag a table row, no line end.
    EXPECT_EQ(test::slurp(dir / "work" / kArmsRevealFile), "0001011" + std::string(38, '0'));
    EXPECT_EQ(test::slurp(dir / "work" / kMissilesRevealFile), "011" + std::string(31, '0'));

    // Nothing was shot down before the drone came.
    const std::size_t acknowledged = log.find("bhv_oam,Drone,0#");
    ASSERT_NE(acknowledged, std::string::npos) << log;
    const std::size_t first_kill = log.find(": b_EC,");
    ASSERT_NE(first_kill, std::string::npos) << log;
    EXPECT_GT(first_kill, acknowledged) << log;
    std::filesystem::remove_all(dir);
}

} // namespace
