// The local game server's store, in process: what it answers to the client's purchase reports and which
// store and ad notices it writes to its log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_session.h"
#include "store_answers.h"

namespace {

using localserver::GameSession;
using localserver::Profile;

// Builds a session with the store's tables loaded from the data directory. The purchase answers
// rest on them: kd.bx.items.6 gets a receipt, while kd.bx.unknown gets an empty answer.
GameSession store_session() {
    Profile p;
    p.player_class = "beta";
    GameSession s(std::move(p), {});
    s.set_store_tables(localserver::load_store_tables(TB_DATA_DIR));
    return s;
}

TEST(LocalStore, AnswersEachPurchaseReportAsTheGameServerDoes) {
    struct Case {
        const char* message;
        const char* answer;
    };
    for (const Case& k : {
             Case{"sm_pIAP,kd.bx.items.6,tok,sig,order,P,beta#", "bhv_purchReceipt,4#"},
             Case{"sm_cIAP,kd.bx.items.7,x,x,GPA.1234,A,beta#", "bhv_purchReceipt,2#"},
             Case{"sm_cIAP,kd.bx.items.6,x,x,,I,beta#", "bhv_purchReceipt,4#"}, // the empty order field
             Case{"sm_cIAP,kd.bx.gems.2,x,x,GPA.1,A,beta#", "bhv_grantGems,500#"},
             Case{"sm_pIAP,kd.bx.items.7,x,x,GPA.1234,A,beta#", ""}, // billing details: noted only
             Case{"sm_pIAP,kd.bx.unknown,t,s,o,P,beta#", ""},
             Case{"sm_pIAP,bst_gold_bounty,x,x,x,X,beta#", "bhv_sps,bst_gold_bounty,1,setup#"},
             Case{"sm_startStore,beta#", ""},
         }) {
        // A new session for each row keeps one purchase from influencing the next, so these rows
        // may be reordered.
        GameSession s = store_session();
        EXPECT_EQ(s.answer(k.message), k.answer) << k.message;
    }
}

TEST(LocalStore, NotesTheStoreAndAdNoticesForItsLog) {
    GameSession s = store_session();
    for (const char* m :
         {"sm_startStore,beta#", "wm_lookedPD,store,beta#", "sm_clmRwrd,beta#", "sm_startAd,beta#",
          "sm_wAd,1,beta#", "sm_wPUAd,beta#", "sm_rAd,beta#", "sm_adsFP,beta#"})
        EXPECT_EQ(s.answer(m), "") << m;
    const std::vector<std::string> notes = s.take_notes();
    // Eight messages leave eight notes in the order sent, which is what the indexes below rely on.
    // A note carries the prefix "store: " and loses the closing class field and the "#".
    ASSERT_EQ(notes.size(), 8u);
    EXPECT_EQ(notes[1], "store: wm_lookedPD,store");
    EXPECT_EQ(notes[4], "store: sm_wAd,1");
}

} // namespace
