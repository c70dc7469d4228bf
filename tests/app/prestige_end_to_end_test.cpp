// The prestige fly-off end to end: the real executable, headless at ten times the game's speed, against
// the local game server in transcript mode. The server signs the autopilot in, starts level 1 with its
// first wave and opens the fly-off by name; the ships fly off, the game goes to the carrier, and until
// the server's next level start 450 steps later the client asks for no wave ("sm_LC,TIMEOUT": the
// watchdog waits) and reports no kill ("b_EC"). The level start then brings the level room's five requests in
// order, and the client writes the carrier bay as a screenshot on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "support/local_game.h"
#include "support/test_client.h"

namespace {

// Keep-alives come one for each 30 of the client's steps. The level room opens near step 320 and the
// fly-off some 60 steps later; the carrier room follows 101 steps after it, and the level start 15
// keep-alives after the fly-off. Step 680 falls in the carrier however the sign-in's timing moves.
constexpr int kShotStep = 680;
constexpr int kCarrierKeepAlives = 15;

std::string transcript() {
    std::string t = "expect sm_setMobileId,* within 5\n"
                    "expect sm_getFS,beta within 10\n"
                    "expect ka,* within 2\n"
                    "expect ka,* within 2\n"
                    "send bhv_openMenu,obj_prestige_begin,x\n";
    for (int n = 0; n < kCarrierKeepAlives; ++n)
        t += "expect ka,* within 2\n";
    return t + "send bhv_startGame,1\n"
               "// the level room's requests, in the order its set-up queues them\n"
               "expect sm_ui,d,beta within 3\n"
               "expect sm_ui,c,beta within 1\n"
               "expect sm_ui,h,beta within 1\n"
               "expect sm_ui,f,beta within 1\n"
               "expect sm_getFS,beta within 1\n"
               "send bhv_SignInRejected,done\n";
}

// The rooms the client's log says it entered, with their steps, in order.
std::vector<std::pair<std::string, long long>> rooms_entered(const std::string& client_log) {
    std::vector<std::pair<std::string, long long>> out;
    const std::regex line("room ([a-z_]+) entered at step ([0-9]+)");
    for (auto it = std::sregex_iterator(client_log.begin(), client_log.end(), line);
         it != std::sregex_iterator(); ++it)
        out.emplace_back((*it)[1], std::stoll((*it)[2]));
    return out;
}

TEST(PrestigeEndToEnd, TheFlyOffReachesTheCarrierAsksForNoWaveAndTheNextLevelStartBuildsTheRoom) {
    const auto dir = test::make_temp_dir("prestige");
    const std::string shot = (dir / "carrier_bay.png").string();
    const test::PlayedGame game = test::play_transcript_game(
        dir, transcript(),
        {"--profile", TB_SOURCE_DIR "/tools/localserver/profiles/autopilot.profile", "--timeout", "120"},
        20000, {"--screenshot", std::to_string(kShotStep) + ":" + shot});
    const std::string& log = game.server_log;
    ASSERT_EQ(game.status, 0) << log << game.client_log;
    EXPECT_NE(log.find("transcript held"), std::string::npos) << log;

    // From the fly-off to the level start, no wave asked for and no kill reported. The window opens at
    // the second keep-alive after the server sent the fly-off, which surely came after the client had it:
    // a kill reported before, or by a shot already on its way, is the battle's own.
    const std::size_t sent = log.find("bhv_openMenu,obj_prestige_begin,x#");
    ASSERT_NE(sent, std::string::npos) << log;
    const std::size_t opened = log.find("client 0: ka,", log.find("client 0: ka,", sent) + 1);
    const std::size_t level_start = log.find("bhv_startGame,1#", sent);
    ASSERT_LT(opened, level_start) << log;
    const std::string between = log.substr(opened, level_start - opened);
    EXPECT_EQ(between.find("sm_LC,TIMEOUT"), std::string::npos) << between;
    EXPECT_EQ(between.find("b_EC,"), std::string::npos) << between;
    EXPECT_NE(game.client_log.find("exiting because prestige fly-off"), std::string::npos)
        << "the watchdog waited";

    // The screenshot shows the carrier: taken after the room was entered and before it was left.
    const auto rooms = rooms_entered(game.client_log);
    const auto carrier =
        std::find_if(rooms.begin(), rooms.end(), [](const auto& r) { return r.first == "lvl_carrier"; });
    ASSERT_NE(carrier, rooms.end()) << game.client_log;
    ASSERT_NE(carrier + 1, rooms.end()) << "the level start leaves it\n" << game.client_log;
    EXPECT_LT(carrier->second, kShotStep) << game.client_log;
    EXPECT_GT((carrier + 1)->second, kShotStep) << game.client_log;
    EXPECT_TRUE(std::filesystem::exists(shot)) << game.client_log;
    std::filesystem::remove_all(dir);
}

} // namespace
