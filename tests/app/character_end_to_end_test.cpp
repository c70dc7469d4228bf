// The older character screen end to end: the real executable, headless at ten times the game's speed,
// against the local game server's character scene in transcript mode. The server signs the client in,
// starts level 1 and opens the older character screen by name; the screen asks for the clothes
// ("sm_ui,h"), the wardrobe answers with the player's items, and the client writes the screen with them
// in its inventory panel as a screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/local_game.h"
#include "support/test_client.h"

namespace {

// Keep-alives come one for each 30 of the client's steps. The level room opens near step 320 and the
// scene opens the screen two keep-alives after the first wave, so step 560 shows it at rest.
std::string transcript() {
    std::string t = "expect sm_setMobileId,* within 5\n"
                    "expect sm_getFS,beta within 10\n"
                    "expect sm_ui,h,beta within 6\n";
    for (int k = 0; k < 8; ++k)
        t += "expect ka,* within 2\n";
    return t + "send bhv_SignInRejected,done\n";
}

TEST(CharacterEndToEnd, TheServerOpensTheOlderScreenWhoseClothesRequestIsAnsweredAndShown) {
    const auto dir = test::make_temp_dir("character");
    const std::string shot = (dir / "character.png").string();
    const test::PlayedGame game = test::play_transcript_game(
        dir, transcript(),
        {"--profile", TB_SOURCE_DIR "/tools/localserver/profiles/autopilot.profile", "--timeout", "120",
         "--scene", "character"},
        20000, {"--screenshot", "560:" + shot});
    const std::string& log = game.server_log;
    ASSERT_EQ(game.status, 0) << log << game.client_log;
    EXPECT_NE(log.find("transcript held"), std::string::npos) << log;
    // The client asks for every inventory as it signs in; the screen asks for the clothes again.
    const std::size_t opened = log.find("bhv_openMenu,obj_character_menu,Pilot#");
    ASSERT_NE(opened, std::string::npos) << log;
    const std::size_t asked = log.find("client 0: sm_ui,h,beta#", opened);
    ASSERT_NE(asked, std::string::npos) << log;
    EXPECT_NE(log.find("send: bhv_opInvNew,h,1-2-3-3-5-7-11-13-16-20-21#", asked), std::string::npos) << log;
    EXPECT_EQ(log.find("client 0: sm_ui,h,beta#", asked + 1), std::string::npos) << "asked once\n" << log;
    EXPECT_TRUE(std::filesystem::exists(shot)) << game.client_log;
    EXPECT_GT(std::filesystem::file_size(shot), 10000U);
    std::filesystem::remove_all(dir);
}

} // namespace
