// The SPACE screen end to end: the real executable, headless at ten times the game's speed, against the
// local game server in transcript mode. The server signs the client in, starts level 1 and opens the
// SPACE screen by name; the screen polls for the games of view "0" on arrival and every 90 steps, the
// server's social desk answers each poll with a changing list, and the client writes the map with its
// markers as a screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/local_game.h"
#include "support/test_client.h"

namespace {

// Keep-alives come one for each 30 of the client's steps: three polls take some nine of them. The level
// room opens near step 320, so step 500 shows the map after its second list.
constexpr const char* kTranscript = "expect sm_setMobileId,* within 5\n"
                                    "expect sm_getFS,beta within 10\n"
                                    "send bhv_openMenu,obj_social_menu,SPACE\n"
                                    "expect sm_umap,0,beta within 3\n"
                                    "expect sm_umap,0,beta within 5\n"
                                    "expect sm_umap,0,beta within 5\n"
                                    "expect ka,* within 2\n"
                                    "expect ka,* within 2\n"
                                    "send bhv_SignInRejected,done\n";

TEST(SpaceEndToEnd, TheServerOpensTheMapWhosePollsAreAnsweredAndDrawn) {
    const auto dir = test::make_temp_dir("space");
    const std::string shot = (dir / "space.png").string();
    const test::PlayedGame game = test::play_transcript_game(
        dir, kTranscript,
        {"--profile", TB_SOURCE_DIR "/tools/localserver/profiles/autopilot.profile", "--timeout", "120"},
        20000, {"--screenshot", "500:" + shot});
    const std::string& log = game.server_log;
    ASSERT_EQ(game.status, 0) << log << game.client_log;
    EXPECT_NE(log.find("transcript held"), std::string::npos) << log;
    // Three polls, each answered with the view's list of that poll.
    std::size_t at = 0;
    for (int poll = 0; poll < 3; ++poll) {
        at = log.find("sm_umap,0,beta#", at);
        ASSERT_NE(at, std::string::npos) << poll << "\n" << log;
        ++at;
    }
    EXPECT_NE(log.find("bhv_map,2.a1k.1.c.d"), std::string::npos) << log;
    EXPECT_NE(log.find("bhv_map,5.a1k.1.c.d"), std::string::npos) << "the second list moved on\n" << log;
    EXPECT_TRUE(std::filesystem::exists(shot)) << game.client_log;
    EXPECT_GT(std::filesystem::file_size(shot), 10000U);
    std::filesystem::remove_all(dir);
}

} // namespace
