// The fighter hangar end to end: the real executable, headless at ten times the game's speed, against the
// local game server's hangar scene with the autopilot profile from level 19 (whose boss the autopilot
// brings down with seeds 1000 and 7). Every level room's start asks for the hangar ("sm_getFS"), at the
// sign-in and again after the checkpoint; the FIGHTER screen the server opens asks for its run-out gold
// harvest until the result comes, and then no more; and each wave's gold report ("sm_tH") carries the
// gold of the cargo and the harvest that reached the client before the wave began. Kills give no gold
// here (g_x 0), so the reports hold the hangar's gold alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "support/local_game.h"
#include "support/test_client.h"

namespace {

// Every step limit counts keep-alives, one for each 30 of the client's steps.
constexpr const char* kHangarTranscript = "// the sign-in's room asks for the hangar before its first wave\n"
                                          "expect sm_setMobileId,* within 5\n"
                                          "expect sm_getMyStats,10,beta within 5\n"
                                          "expect sm_getFS,beta within 5\n"
                                          "expect sm_tH*,beta within 2\n"
                                          "// the FIGHTER screen asks again, then for the run-out harvest\n"
                                          "expect sm_getFS,beta within 4\n"
                                          "expect sm_getFR,2,250,beta within 2\n"
                                          "// the boss falls and the checkpoint launches level 20\n"
                                          "expect bhv_BMD,*,beta within 100\n"
                                          "expect sm_LC,19,beta within 200\n"
                                          "expect sm_playerReady,beta within 40\n"
                                          "// level 20's room asks for the hangar again before its wave\n"
                                          "expect sm_LC,20,beta within 3\n"
                                          "expect sm_getFS,beta within 3\n"
                                          "expect sm_tH*,beta within 3\n"
                                          "send bhv_SignInRejected,done\n";

struct LogLine {
    std::size_t at; // its offset in the log
    std::string text;
};

std::vector<LogLine> lines_of(const std::string& log) {
    std::vector<LogLine> out;
    for (std::size_t at = 0; at < log.size();) {
        const std::size_t end = log.find('\n', at);
        const std::size_t stop = end == std::string::npos ? log.size() : end;
        out.push_back({at, log.substr(at, stop - at)});
        at = stop + 1;
    }
    return out;
}

bool starts(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

// The gold the server's commands on one sent line credit: a cargo's first number, a gold harvest's amount.
double credited_gold(const std::string& sent) {
    double gold = 0;
    for (std::size_t at = sent.find("bhv_fl,"); at != std::string::npos; at = sent.find("bhv_fl,", at + 1))
        gold += std::stod(sent.substr(at + 7));
    for (std::size_t at = sent.find("bhv_fRes,"); at != std::string::npos;
         at = sent.find("bhv_fRes,", at + 1)) {
        const std::string fields = sent.substr(at + 9);
        const std::size_t a = fields.find(','), b = fields.find(',', a + 1);
        if (a != std::string::npos && b != std::string::npos && fields.substr(a + 1, b - a - 1) == "6")
            gold += std::stod(fields.substr(b + 1));
    }
    return gold;
}

TEST(HangarRun, RoomStartsAskForTheHangarAndEachWavesGoldCarriesTheCargoAndTheHarvest) {
    const auto dir = test::make_temp_dir("hangar");
    const test::PlayedGame game = test::play_transcript_game(
        dir, kHangarTranscript,
        {"--scene", "hangar", "--profile", TB_SOURCE_DIR "/tools/localserver/profiles/autopilot.profile",
         "--level", "19", "--seeds", "1000,7", "--stat", "g_x=0", "--timeout", "120"},
        20000);
    const std::string& log = game.server_log;
    ASSERT_EQ(game.status, 0) << log << game.client_log;
    EXPECT_EQ(log.find("FAILED"), std::string::npos) << log;

    // Walk the log: the gold credited so far, what was credited when the current wave was sent, and
    // whether the current room has asked for the hangar.
    double credited = 0, credited_at_wave = 0;
    int rooms = 0, waves = 0;
    bool room_asked = true;
    for (const LogLine& line : lines_of(log)) {
        const std::string& t = line.text;
        if (starts(t, "send: ")) {
            if (t.find("bhv_startGame,") != std::string::npos ||
                t.find("bhv_startNewLevel,") != std::string::npos) {
                EXPECT_TRUE(room_asked) << "a room before " << t << " never asked for the hangar";
                ++rooms;
                room_asked = false;
            }
            // A wave command sent behind a credit is run after it; a report may still beat a later one.
            if (t.find("bhv_sEW,") != std::string::npos) credited_at_wave = credited + credited_gold(t);
            credited += credited_gold(t);
        }
        if (starts(t, "client 0: sm_getFS,")) room_asked = true;
        if (starts(t, "client 0: sm_tH")) {
            ++waves;
            EXPECT_TRUE(room_asked) << "the wave began before its room asked for the hangar";
            const double reported = std::stod(t.substr(15));
            EXPECT_GE(reported, credited_at_wave - 0.5) << t << "\n" << log;
            EXPECT_LE(reported, credited + 0.5) << t << "\n" << log;
        }
    }
    EXPECT_EQ(rooms, 2) << log;
    EXPECT_EQ(waves, 2) << log;
    EXPECT_GT(credited_at_wave, 750) << "level 20's wave began after the harvest and cargo: " << log;

    // The harvest's result ends the requests: none after the next keep-alive.
    const std::size_t result = log.find("send: bhv_fRes,2,6,250#");
    ASSERT_NE(result, std::string::npos) << log;
    const std::size_t settled = log.find("client 0: ka,", result);
    ASSERT_NE(settled, std::string::npos);
    EXPECT_EQ(log.find("client 0: sm_getFR", settled), std::string::npos) << log;
    std::filesystem::remove_all(dir);
}

} // namespace
