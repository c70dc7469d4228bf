// The local game server's wardrobe, in process: the character scene's lines, and the answers to the
// character screens' messages, with the stats kept for the next sign-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "game_session.h"
#include "scenes.h"

namespace {

using localserver::GameSession;
using localserver::Profile;

// Builds a session with the wardrobe switched on: the profile starts with the wardrobe's stats,
// and keep_wardrobe hands over the equipment table that item ids are looked up in. The prestige of
// 3 matches the number after the name in the expected display name and user name answers.
GameSession dressed_session() {
    Profile p;
    p.player_class = "beta";
    p.prestige = 3;
    p.stats = localserver::wardrobe_stats();
    GameSession s(std::move(p), {});
    s.keep_wardrobe(localserver::load_equipment_table(TB_DATA_DIR));
    return s;
}

TEST(Wardrobe, TheCharacterScreensMessagesAreAnsweredWithTheirStats) {
    struct Case {
        const char* message;
        const char* answer;
    };
    // One session runs through the rows, so their order matters. The bare sm_changeAvatar answers
    // 6 because the row before it set face 5, and the refused face 9 comes after both. The
    // sm_equip answers name the slot and a number, as in a_msk,1 for cos_12, and sm_rmCos puts -1
    // in that place.
    const Case cases[] = {
        {"sm_ui,h,beta#", "bhv_opInvNew,h,1-2-3-3-5-7-11-13-16-20-21#"},
        {"sm_ui,f,beta#", "bhv_opInvNew,f,1-3-3#"},
        {"sm_ui,d,beta#", "bhv_opInvNew,d,1-2-2-4#"},
        {"sm_setDisplayName,AcePilot7,beta#", "bhv_setDisplayName,AcePilot7,3#"},
        {"sm_setDisplayName,a#b,beta#", ""}, // not a name the client sends
        {"sm_equip,cos_12,0,beta#", "bhv_sps,a_msk,1,setup#"},
        {"sm_equip,cos_03,a_hat,beta#", "bhv_sps,a_hat,2,setup#"},
        {"sm_equip,cos_20,sh_lvl,beta#", "bhv_sps,sh_sk,5,setup#"},
        {"sm_equip,card,0,beta#", ""}, // the table's header is no item
        {"sm_changeAvatar,5,beta#", "bhv_sps,avr,5,setup#"},
        {"sm_changeAvatar,beta#", "bhv_sps,avr,6,setup#"}, // the bare form: the next face
        {"sm_changeAvatar,9,beta#", ""},
        {"sm_rmCos,0,beta#", "bhv_sps,a_hat,-1,setup#"},
        {"sm_rmCos,1,beta#", "bhv_sps,a_msk,-1,setup#"},
        {"sm_sAF,4,beta#", "bhv_sps,a_f,4,setup#"},
        {"sm_sAF,0,beta#", ""},
        {"sm_siv,cos_03,2,25,beta#", ""},
        {"sm_unequip,cos_03,beta#", ""},
    };
    GameSession s = dressed_session();
    for (const Case& e : cases)
        EXPECT_EQ(s.answer(e.message), e.answer) << e.message;
    const std::vector<std::string> notes = s.take_notes();
    // Searches for a part of a note, so the test does not fix what stands around the message. The
    // last two messages of the table get an empty answer, and the note is the only sign that they
    // arrived.
    const auto noted = [&](const std::string& text) {
        return std::any_of(notes.begin(), notes.end(),
                           [&](const std::string& n) { return n.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(noted("sm_siv,cos_03,2,25"));
    EXPECT_TRUE(noted("sm_unequip,cos_03"));
}

TEST(Wardrobe, WhatWasWornAndTheNameComeBackAtTheNextSignIn) {
    GameSession s = dressed_session();
    (void)s.answer("sm_equip,cos_12,0,beta#");
    (void)s.answer("sm_setDisplayName,AcePilot7,beta#");
    // The sign-in follows the changes in the same session, so it has to read back what they
    // stored. Its answer holds two messages, the class before the name.
    EXPECT_EQ(s.answer("sm_setMobileId,x,beta#"), "bhv_SetClass,beta#bhv_setUserName,AcePilot7,3#");
    std::string stats;
    // The stats come in numbered chunks. Joining ten of them finds the a_msk line whichever chunk
    // it falls in.
    for (int chunk = 0; chunk < 10; ++chunk)
        stats += s.answer("sm_getMyStats," + std::to_string(chunk) + ",beta#");
    EXPECT_NE(stats.find("bhv_sps,a_msk,1,setup#"), std::string::npos);
}

TEST(Wardrobe, WithoutTheCharacterSceneTheInventoriesStayEmpty) {
    Profile p;
    p.player_class = "beta";
    // There is no keep_wardrobe call here, which turns the inventory list into "x" and leaves
    // sm_sAF,4 unanswered, though a dressed session answers it.
    GameSession s(std::move(p), {});
    EXPECT_EQ(s.answer("sm_ui,h,beta#"), "bhv_opInvNew,h,x#");
    EXPECT_EQ(s.answer("sm_sAF,4,beta#"), "");
}

TEST(Wardrobe, TheCharacterSceneOpensTheOlderScreenWithTheWardrobeKept) {
    std::optional<localserver::Scene> scene = localserver::make_scene("character", "beta");
    ASSERT_TRUE(scene.has_value());
    EXPECT_TRUE(scene->wardrobe);
    ASSERT_EQ(scene->lines.size(), 1U);
    EXPECT_EQ(scene->lines[0].text, "bhv_openMenu,obj_character_menu,Pilot#");
    // The scene is moved into the player, so the checks on its own fields have to come before this
    // line.
    localserver::ScenePlayer player(std::move(*scene));
    // Neither this message nor the first keep-alive releases the scene's line; it comes out with
    // the second keep-alive.
    EXPECT_EQ(player.on_message("sm_getFS,beta", "bhv_sEW,1,7,1#"), "");
    EXPECT_EQ(player.on_message("ka,beta", ""), "");
    EXPECT_EQ(player.on_message("ka,beta", ""), "bhv_openMenu,obj_character_menu,Pilot#");
}

} // namespace
