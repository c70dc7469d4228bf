// The local game server's SPACE map and ratings, in process: the lists it answers the map's polls with,
// and its answers to a tapped game, a join, a fighter call and the ratings.
#include <gtest/gtest.h>

#include <string>

#include "game_session.h"

namespace {

using localserver::GameSession;
using localserver::Profile;

// Builds a session that has answered nothing yet, for a player of class "beta", the word that also
// closes the tests' messages. Each test takes its own, because the answer to a repeated poll or
// fighter call depends on what the session was asked before.
GameSession session() {
    Profile p;
    p.player_class = "beta";
    return GameSession(std::move(p), {});
}

TEST(SocialDesk, ThePollsOfAViewGetListsInItsBandThatChangeEveryPoll) {
    GameSession s = session();
    for (const char* view : {"0", "1", "2", "3"}) {
        const std::string first = s.answer(std::string("sm_umap,") + view + ",beta#");
        // The text is the same as in the first poll, so a difference can only come from what the
        // session keeps between polls.
        const std::string second = s.answer(std::string("sm_umap,") + view + ",beta#");
        // Searching from position 0 backwards matches only at the front. The assertion also keeps
        // back() below from running on an empty answer.
        ASSERT_EQ(first.rfind("bhv_map,", 0), 0U) << view;
        EXPECT_NE(first, second) << view;
        EXPECT_EQ(first.back(), '#');
    }
    EXPECT_EQ(localserver::SocialDesk::games(0, 0).substr(0, 10), "2.a1k.1.c.");
    EXPECT_EQ(localserver::SocialDesk::games(1, 0).substr(0, 12), "103.a1k.1.c.");
}

TEST(SocialDesk, TappedGamesJoinsCallsAndRatingsAreAnswered) {
    struct Case {
        const char* message;
        const char* answer;
    };
    const Case cases[] = {
        {"sm_status,a1k,20,beta#", "bhv_gmdata,1@Nova@2@1@3@Rook@4@2@5,a1k,20#"},
        {"sm_status,b2m,20,beta#", "bhv_gmdata,0@Quill@1@-1@2@x,b2m,20#"},
        {"sm_status,c3p,20,beta#", "bhv_gmdata,1@Vega@5@3@-1@Skiff@-1@4@-1,c3p,20#"},
        {"sm_join,a1k,20,beta#", "bhv_PlayerStatus,joined,alpha,0#"},
        {"sm_join,b2m,20,beta#", "bhv_JFailed,0#"},
        {"sm_getFighter,3,4,beta#", "bhv_lf,2,3,3,4#"},
        {"sm_getFighter,3,4,beta#", "bhv_JFailed,1,1#"},
        {"sm_myRate,beta#", "bhv_ratingResult,-1,12-30-4-9,90#"},
        {"sm_subRate,1,beta#", "bhv_ratingResult,4,5-9-2-1,90#"},
        {"sm_subRate,2,beta#", "bhv_ratingResult,0,5-9-2-1,90#"},
    };
    // The rows share one session and must stay in order: the first sm_getFighter,3,4 is answered
    // with bhv_lf, the identical second one with bhv_JFailed.
    GameSession s = session();
    for (const Case& e : cases)
        EXPECT_EQ(s.answer(e.message), e.answer) << e.message;
}

} // namespace
