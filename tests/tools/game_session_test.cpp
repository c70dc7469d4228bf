// The local game server's answers to the client's messages, its profile files and its transcripts,
// without sockets: what the server would write back for each message.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "game_session.h"
#include "transcript.h"

namespace {

using localserver::GameSession;
using localserver::Profile;
using localserver::WavePlan;

// Several tests count on this exact content and order: two stats and one balance entry decide
// which stat chunk carries what.
Profile beta_profile() {
    Profile p;
    p.player_class = "beta";
    p.name = "Ann";
    p.prestige = 2;
    p.stats = {{"a_f", "3"}, {"s_dmg", "10"}};
    p.balance = {{"b_e", "20"}};
    return p;
}

// Fixes the wave seeds so that replies can be written out in full. The session hands them out in
// turn and begins again after the last.
WavePlan listed(std::vector<std::string> seeds, int level = 5) {
    WavePlan plan;
    plan.start_level = level;
    plan.seeds = std::move(seeds);
    return plan;
}

// One session answers all rows in order, so each reply depends on the rows before it. The seeds
// show this: 123 goes to the first wave, 105 to the clear of level 5, 123 to the timeout and 105
// to the clear of level 24, while the repeated sm_getFS uses none.
TEST(LocalGameSession, AnswersTheSignInAndTheLevelLoopAsATableOfMessages) {
    GameSession s(beta_profile(), listed({"123", "105"}));
    // A list of pairs and not a map, because the order matters and sm_getFS occurs twice with
    // different replies.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"sm_setMobileId,ABC,1.13.6,none#", "bhv_SetClass,beta#bhv_setUserName,Ann,2#"},
        {"sm_getMyStats,0,beta#", "bhv_getStatChunk,1#"},
        {"sm_getMyStats,3,beta#", "bhv_sps,a_f,3,setup#bhv_getStatChunk,4#"},
        {"sm_getMyStats,6,beta#", "bhv_sps,s_dmg,10,setup#bhv_getStatChunk,7#"},
        {"sm_getMyStats,9,beta#", "bhv_sbs,b_e,20#bhv_getStatChunk,10#"},
        {"sm_getMyStats,10,beta#", "bhv_startGame,5#"},
        {"sm_ui,d,beta#", "bhv_opInvNew,d,x#"},
        {"sm_ui,c,beta#", "bhv_opInvNew,c,x#"},
        {"sm_getFS,beta#", "bhv_sEW,5,123,1#"},
        {"sm_getFS,beta#", ""}, // the hangar screen asks again: no second first wave
        {"ka,beta#", "Ka#"},
        {"sm_LC,5,beta#", "bhv_sEW,6,105,1#"},
        {"sm_LC,TIMEOUT,beta#", "bhv_sEW,TIMEOUT,123,1#"},
        {"sm_LC,24,beta#", "bhv_sEW,25,105,1#"},
        {"sm_LC,x,beta#", ""},
        {"sm_LC,-4,beta#", ""},
        {"sm_getMyStats,11,beta#", ""},
        {"sm_getMyStats,,beta#", ""},
        {"sm_ui,beta#", ""},
        {"", ""},
        {"#", ""},
        {"sm_tH0e+0,beta#", ""},
    };
    for (const auto& [message, reply] : rows)
        EXPECT_EQ(s.answer(message), reply) << message;
    // The clear of level 24 was the last one accepted; the malformed messages after it must leave
    // the level alone.
    EXPECT_EQ(s.level(), 25);
}

// Seeds 1000 and 7 in turn; the profile awards a crystal and the gems, with two rolls to spin.
TEST(LocalGameSession, ABossLevelEndsInTheCheckpointWhoseLaunchStartsTheNextLevel) {
    Profile p = beta_profile();
    // These three values come back as the fields of "bhv_mStart,1,1,2" at each checkpoint.
    p.won_crystal = true;
    p.show_premium_award = true;
    p.rolls = 2;
    // Starts on a boss level. The replay after sm_resetBoss repeats seed 1000 without using up the
    // next one, so level 20 still gets 7, level 21 gets 1000 again and level 419 gets 7.
    GameSession s(p, listed({"1000", "7"}, 19));
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"sm_getMyStats,10,beta#", "bhv_startGame,19#"},
        {"sm_getFS,beta#", "bhv_sEW,19,1000,1#"},
        {"sm_playerReady,beta#", ""}, // no checkpoint open
        // A lost fight: the same boss wave again, as the one form that builds at the same level.
        {"sm_resetBoss,beta#", "bhv_sEW,G,1000,1#"},
        {"sm_LC,19,beta#", "bhv_mStart,1,1,2#"},
        {"sm_playerReady,beta#", "bhv_startNewLevel,20#"},
        {"sm_playerReady,beta#", ""}, // a second press of "Launch!"
        {"sm_LC,20,beta#", ""},       // the clear owed after the kill, from the new level's room
        {"sm_getFS,beta#", "bhv_sEW,20,7,1#"},
        {"sm_LC,20,beta#", "bhv_sEW,21,1000,1#"},
        // The mini boss's level ends in the checkpoint too, and its grand prestige starts again.
        {"sm_LC,418,beta#", "bhv_sEW,419,7,1#"},
        {"sm_LC,419,beta#", "bhv_mStart,1,1,2#"},
        {"sm_grandPrestige,beta#", "bhv_startGame,1#"},
        {"sm_playerReady,beta#", ""},
        {"sm_LC,1,beta#", ""},
        {"sm_getFS,beta#", "bhv_sEW,1,1000,1#"},
    };
    for (const auto& [message, reply] : rows)
        EXPECT_EQ(s.answer(message), reply) << message;
    EXPECT_EQ(s.level(), 1);
    // Notes are taken once for the whole table, so this also pins their order. The messages
    // answered in the usual way add none; those refused, the lost fight and the grand prestige add
    // one each.
    EXPECT_EQ(s.take_notes(), (std::vector<std::string>{
                                  "sm_playerReady with no checkpoint open: nothing sent",
                                  "the fight at level 19 was lost: its wave again",
                                  "sm_playerReady with no checkpoint open: nothing sent",
                                  "sm_LC,20 before the level's first wave: nothing sent",
                                  "grand prestige: the game starts again at level 1",
                                  "sm_playerReady with no checkpoint open: nothing sent",
                                  "sm_LC,1 before the level's first wave: nothing sent",
                              }));
}

// Fight reports get no reply, so their effect shows only in the notes. The first two messages
// bring the session to a running wave.
TEST(LocalGameSession, EveryShieldDestroyAndRescueReportIsNotedWithTheFightsTallies) {
    GameSession s(beta_profile(), listed({"1000"}, 19));
    (void)s.answer("sm_getMyStats,10,beta#");
    (void)s.answer("sm_getFS,beta#");
    // The tallies run on from row to row, and a loss counts the same for the player's own ship and
    // for another that the player flies: the second shield row already says 2.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"sm_shieldImpact,self,beta#",
         "beta's own ship lost a shield (this fight: 1 shield hits, 0 destroyed, "
         "0 rescued)"},
        {"sm_shieldImpact,other,beta#",
         "a ship that beta flies lost a shield (this fight: 2 shield hits, 0 destroyed, 0 rescued)"},
        {"sm_playerDestroyed,self,beta#",
         "beta's own ship was destroyed (this fight: 2 shield hits, 1 destroyed, 0 rescued)"},
        {"sm_playerDestroyed,other,beta#",
         "a ship that beta flies was destroyed (this fight: 2 shield hits, 2 destroyed, 0 rescued)"},
        {"sm_resPlayer,beta#",
         "beta brought a ship back from the prison (this fight: 2 shield hits, 2 destroyed, 1 rescued)"},
        {"sm_shieldImpact,x,beta#", "an unreadable fight report: sm_shieldImpact,x,beta"},
        {"sm_playerDestroyed,self#", "an unreadable fight report: sm_playerDestroyed,self"},
        {"sm_resPlayer,self,beta#", "an unreadable fight report: sm_resPlayer,self,beta"},
        {"sm_shieldImpact,\x01,beta#", "an unreadable fight report: sm_shieldImpact,\\x01,beta"},
    };
    for (const auto& [message, note] : rows) {
        EXPECT_EQ(s.answer(message), "") << message;
        // Expecting exactly one note also proves that taking the notes empties the list, or
        // earlier ones would still be in it.
        EXPECT_EQ(s.take_notes(), std::vector<std::string>{note}) << message;
    }
    // A new wave starts the tallies again.
    (void)s.answer("sm_resetBoss,beta#");
    (void)s.take_notes();
    (void)s.answer("sm_shieldImpact,self,beta#");
    // The count is 1 and not 3, so the replayed wave cleared it. The note about the lost fight was
    // taken and dropped just before.
    EXPECT_EQ(s.take_notes(), std::vector<std::string>{"beta's own ship lost a shield (this fight: 1 shield "
                                                       "hits, 0 destroyed, 0 rescued)"});
}

// No seeds are listed, so the session has to make them. Two sessions with equal plans must agree
// on each wave, without the test knowing any seed.
TEST(LocalGameSession, GeneratedSeedsRepeatForTheSameGeneratorSeed) {
    WavePlan plan;
    plan.seed = 7;
    plan.mode = "2";
    GameSession a(Profile{}, plan), b(Profile{}, plan);
    for (int level = 1; level < 6; ++level) {
        const std::string message = "sm_LC," + std::to_string(level) + ",alpha#";
        const std::string wave = a.answer(message);
        EXPECT_EQ(wave, b.answer(message));
        // Clearing a level brings the wave of the next: level 1 expects "bhv_sEW,2," at the very
        // start of the reply.
        EXPECT_EQ(wave.rfind("bhv_sEW," + std::to_string(level + 1) + ",", 0), 0u) << wave;
        // The plan's mode is the last field of the wave, just before the closing mark.
        EXPECT_EQ(wave.substr(wave.size() - 3), ",2#") << wave;
    }
}

TEST(LocalGameSession, ALogLineHidesTheIdentityAndShowsOddBytes) {
    // All that follows the message name is hidden, the version included, and not just the identity
    // field.
    EXPECT_EQ(localserver::masked("sm_setMobileId,SECRET,1.13.6,none#"), "sm_setMobileId,<identity hidden>");
    // Bytes outside the printable range appear as a backslash, an x and two capital hex digits, so
    // a log line stays readable.
    EXPECT_EQ(localserver::masked(std::string("a\x01\x7f", 3)), "a\\x01\\x7F");
}

// Reads one full profile, one with only the checkpoint entries, and then a list of lines that must
// be refused.
TEST(LocalGameSession, AProfileFileReadsItsEntriesAndRefusesABrokenLine) {
    std::string error;
    const auto p = localserver::parse_profile("# comment\nclass delta\nname Zed\nprestige 3\n"
                                              "stat a_f 3 # full auto-fire\nbalance b_e 20\n\n",
                                              error);
    ASSERT_TRUE(p) << error;
    EXPECT_EQ(p->player_class, "delta");
    EXPECT_EQ(p->name, "Zed");
    EXPECT_EQ(p->prestige, 3);
    ASSERT_EQ(p->stats.size(), 1u);
    // The text after the # on the same line is not part of the value.
    EXPECT_EQ(p->stats[0], (std::pair<std::string, std::string>{"a_f", "3"}));
    ASSERT_EQ(p->balance.size(), 1u);
    // Entries that the file leaves out keep their defaults: false, false and 0.
    EXPECT_FALSE(p->won_crystal);
    EXPECT_FALSE(p->show_premium_award);
    EXPECT_EQ(p->rolls, 0);
    const auto checkpoint =
        localserver::parse_profile("won_crystal 1\nshow_premium_award 1\nrolls 3\n", error);
    ASSERT_TRUE(checkpoint) << error;
    EXPECT_TRUE(checkpoint->won_crystal);
    EXPECT_TRUE(checkpoint->show_premium_award);
    EXPECT_EQ(checkpoint->rolls, 3);
    // The list mixes unknown words, missing and extra values, and values out of range. A comma in
    // a stat name must be refused because messages separate their fields with commas.
    for (const char* bad : {"class gamma\n", "stat a_f\n", "stat a,f 3\n", "prestige -1\n", "name A B\n",
                            "level 3\n", "stat a_f 3 4\n", "won_crystal 2\n", "show_premium_award\n",
                            "rolls -1\n", "rolls x\n", "rolls 1 2\n"}) {
        // Cleared each time, so that the message of the previous bad line cannot satisfy the check
        // below.
        error.clear();
        EXPECT_FALSE(localserver::parse_profile(std::string("name Ok\n") + bad, error)) << bad;
        // The good name line comes first, so the reported number must be 2.
        EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
    }
    // A file that cannot be read gives no profile, not an empty one.
    EXPECT_FALSE(localserver::load_profile("/nonexistent/profile", error));
}

// A replaced stat keeps its place in the list and a new one goes to the end. The order matters
// because it decides the chunk a stat is sent in.
TEST(LocalGameSession, AStatSetOverAProfileReplacesItsValueOrComesLast) {
    Profile p = beta_profile();
    localserver::set_stat(p, "a_f", "0");
    localserver::set_stat(p, "u_p", "2");
    EXPECT_EQ(p.stats, (std::vector<std::pair<std::string, std::string>>{
                           {"a_f", "0"}, {"s_dmg", "10"}, {"u_p", "2"}}));
    GameSession s(p, listed({"1"}));
    EXPECT_EQ(s.answer("sm_getMyStats,0,beta#"), "bhv_getStatChunk,1#");
    EXPECT_EQ(s.answer("sm_getMyStats,9,beta#"), "bhv_sbs,b_e,20#bhv_getStatChunk,10#");
    // The added third stat arrives in chunk 7, while the balance entry stays in chunk 9 as with
    // two stats. The chunks are asked for out of order here, so each reply depends on the number
    // requested.
    EXPECT_EQ(s.answer("sm_getMyStats,7,beta#"), "bhv_sps,u_p,2,setup#bhv_getStatChunk,8#");
}

TEST(LocalGameSession, TheShippedProfilesRead) {
    std::string error;
    const auto autopilot =
        localserver::load_profile(TB_SOURCE_DIR "/tools/localserver/profiles/autopilot.profile", error);
    ASSERT_TRUE(autopilot) << error;
    EXPECT_EQ(autopilot->player_class, "beta");
    // The autopilot profile has to carry this stat with exactly this value; the other two only
    // have to parse.
    EXPECT_NE(std::find(autopilot->stats.begin(), autopilot->stats.end(),
                        std::pair<std::string, std::string>{"a_f", "3"}),
              autopilot->stats.end());
    for (const char* other : {"tapper.profile", "showcase.profile"})
        EXPECT_TRUE(localserver::load_profile(
            TB_SOURCE_DIR "/tools/localserver/profiles/" + std::string(other), error))
            << other << ": " << error;
}

// A pattern must cover the whole text: * stands for any run of characters, even none, and ? for
// exactly one, so "cc" does not fit it.
TEST(LocalTranscript, GlobPatternsMatchWholeMessages) {
    const std::vector<std::tuple<const char*, const char*, bool>> rows = {
        {"sm_ui,d,beta", "sm_ui,d,beta", true},
        {"sm_ui,*,beta", "sm_ui,c,beta", true},
        {"sm_ui,?,beta", "sm_ui,cc,beta", false},
        {"sm_ui", "sm_ui,d,beta", false},
        {"*", "", true},
        {"sm_tH*e+*", "sm_tH1.50e+4,beta", true},
        {"a*b*c", "aXbYbZc", true},
        {"a*b*c", "aXbYbZ", false},
    };
    for (const auto& [pattern, text, match] : rows)
        EXPECT_EQ(localserver::glob_match(pattern, text), match) << pattern << " / " << text;
}

std::vector<localserver::TranscriptLine> lines(const char* text) {
    std::string error;
    auto l = localserver::parse_transcript(text, error);
    // An EXPECT, because a fatal assertion cannot be used in a function that returns a value. A
    // script that fails to parse is reported here and then runs as an empty one.
    EXPECT_TRUE(l) << error;
    return l.value_or(std::vector<localserver::TranscriptLine>{});
}

TEST(LocalTranscript, LinesRunInOrderAndRulesAnswerLaterMessages) {
    localserver::TranscriptRun run(
        lines("// a comment\nsend bhv_startGame,1\non sm_ui,* send bhv_opInvNew,d,x\n"
              "expect sm_ui,d,* within 2\nsend Ka#\n"));
    // advance runs the send, takes up the rule and stops at the expectation, so only the first
    // message goes out.
    EXPECT_EQ(run.advance(), (std::vector<std::string>{"bhv_startGame,1#"}));
    EXPECT_FALSE(run.finished());
    // This keep-alive uses up one of the two the expectation allows, and sends nothing.
    EXPECT_EQ(run.on_message("ka,beta"), std::vector<std::string>{});
    // One message does two things: the rule answers it first, then it meets the expectation, which
    // lets the script go on to its last send.
    EXPECT_EQ(run.on_message("sm_ui,d,beta"), (std::vector<std::string>{"bhv_opInvNew,d,x#", "Ka#"}));
    EXPECT_TRUE(run.finished());
    EXPECT_FALSE(run.failed());
}

// The wait is counted in keep-alive messages and not in seconds, so the test needs no clock.
TEST(LocalTranscript, AnExpectationFailsAfterItsKeepAlivesOrAHangUp) {
    localserver::TranscriptRun counted(lines("expect sm_LC,* within 2\n"));
    (void)counted.advance();
    (void)counted.on_message("ka,beta");
    EXPECT_FALSE(counted.failed());
    (void)counted.on_message("ka,beta");
    // The first keep-alive was still within the limit of 2; the second one reaches it and fails
    // the line.
    EXPECT_TRUE(counted.failed());
    const std::vector<std::string> report = counted.take_report();
    ASSERT_EQ(report.size(), 1u);
    EXPECT_EQ(report[0], "FAILED line 1: expect sm_LC,* within 2 (2 keep-alives, no match)");

    localserver::TranscriptRun hung(lines("expect sm_LC,* within 2\n"));
    (void)hung.advance();
    // A hang-up fails the open expectation at once, though no keep-alive has arrived.
    hung.on_hang_up();
    EXPECT_TRUE(hung.failed());
}

TEST(LocalTranscript, AMessageBeforeItsLineStillMeetsItButAConsumedOneDoesNot) {
    // Two equal expectations and a single "a": the message meets the first and is used up, so the
    // second keeps waiting and fails at its first keep-alive.
    localserver::TranscriptRun run(lines("expect a within 1\nexpect a within 1\n"));
    (void)run.on_message("a");
    EXPECT_FALSE(run.finished());
    (void)run.on_message("ka,alpha");
    EXPECT_TRUE(run.failed());
}

TEST(LocalTranscript, BrokenLinesAreRefusedWithTheirNumber) {
    for (const char* bad :
         {"expect a within\n", "expect a within 0\n", "expect a\n", "on a\n", "send\n", "wait 3\n"}) {
        std::string error;
        EXPECT_FALSE(localserver::parse_transcript(std::string("send x\n") + bad, error)) << bad;
        EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
    }
}

} // namespace
