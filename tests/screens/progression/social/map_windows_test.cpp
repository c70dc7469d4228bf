// The game and fighter windows of the SPACE map through the real dispatcher and the loopback server: the
// server's game data, "Join Game", "Call Fighter", the close cross, the server's closing of every window,
// and that nothing on the map or in the rating screens ever reaches the store.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "battle/level/hud/quick_alert_fields.h"
#include "core/state/globals.h"
#include "screens/progression/social/map_overlays.h"
#include "screens/progression/social/map_windows.h"
#include "screens/progression/social/obj_map.h"
#include "screens/progression/social/obj_map_item.h"
#include "screens/progression/social/obj_rate_menu.h"
#include "screens/progression/social/obj_social_menu.h"
#include "screens/progression/social/rating_dialogs.h"
#include "support/space_rig.h"
#include "ui/obj_kd_button.h"

namespace {

using test::SpaceRig;
using Texts = std::vector<std::string>;

// The map with one player game and one fighter; the player game tapped.
void tap_player_game(SpaceRig& s) {
    // Entries are parted by "-" and their fields by ".". The game "ab1" carries 20, the level that
    // a later join sends back, and "4fox" is the fighter.
    s.list("20.ab1.1.c.d-45.4fox.2.i");
    s.k.r.step();
    s.tap(*s.marker("ab1"));
    // The tap asks for the game's status: wait for that request itself, so that a poll still on its way
    // is not taken for it and the replies that follow start afresh.
    for (int tries = 0; tries < 5; ++tries) {
        const Texts got = s.fresh(1);
        if (std::any_of(got.begin(), got.end(),
                        [](const std::string& t) { return t.starts_with("sm_status,"); }))
            return;
    }
    // The failure is recorded but does not stop the calling test, which goes on to its own checks
    // after this helper returns.
    ADD_FAILURE() << "the tap asked for no status";
}

// Finds a fighter window as well as a game window, since the fighter test casts this result down.
// With two open it gives the first, and with none it gives null.
obj_map_window* window(SpaceRig& s) {
    return s.c().world.first_as<obj_map_window>();
}

TEST(MapWindows, GameDataOpensTheWindowWithItsPlayers) {
    struct Case {
        std::string data;
        int joinable;
        std::string second;
        std::vector<int> first_look, second_look;
        bool join_button;
    };
    // The data is the joinable flag, then name, avatar, mask and hat for each player, parted by
    // "@". A second name of "x" means nobody is there and leaves the name empty. Fields missing at
    // the end read as -1, as for Rook's mask and hat in the last row.
    const Case cases[] = {
        {"1@Nova@2@1@3@Rook@4@2@5", 1, "Rook", {2, 1, 3}, {4, 2, 5}, true},
        {"0@Nova@2@1@3@Rook@4@2@5", 0, "Rook", {2, 1, 3}, {4, 2, 5}, false},
        {"1@Nova@2@-1@-1@x", 1, "", {2, -1, -1}, {-1, -1, -1}, true},
        {"1@Nova@2@1@3@Skiff@-1@4@-1", 1, "Skiff", {2, 1, 3}, {-1, 4, -1}, true},
        {"1@Nova@2@1@3@Rook@4", 1, "Rook", {2, 1, 3}, {4, -1, -1}, true},
    };
    for (const Case& e : cases) {
        SpaceRig s(50);
        tap_player_game(s);
        // The game's tag and level follow the data. They name the game that was tapped, and a
        // later join sends them back.
        s.k.send("bhv_gmdata," + e.data + ",ab1,20");
        obj_map_window* w = window(s);
        ASSERT_NE(w, nullptr) << e.data;
        // The window stands 128 left of the middle of a 522 wide canvas, so x is 261 - 128 = 133.
        // Its y is taken from the map and moves with it.
        EXPECT_EQ(w->x, 522.0 / 2 - 128);
        EXPECT_EQ(w->y, s.map()->y + 160);
        EXPECT_EQ(w->joinable, e.joinable) << e.data;
        EXPECT_EQ(w->player_1_name, "Nova");
        EXPECT_EQ(w->player_2_name, e.second) << e.data;
        EXPECT_EQ((std::vector<int>{w->player_1_avatar, w->player_1_mask, w->player_1_hat}), e.first_look);
        EXPECT_EQ((std::vector<int>{w->player_2_avatar, w->player_2_mask, w->player_2_hat}), e.second_look);
        // A button id of 0 means no button was made. A game that cannot be joined still opens its
        // window, only without the button.
        EXPECT_EQ(w->join_button != 0, e.join_button) << e.data;
        EXPECT_EQ(s.map()->map_mode, map_mode_status);
        EXPECT_EQ(s.count(obj_space_wait_dialog::kTypeName), 0);
    }
}

TEST(MapWindows, GameDataTheMapCannotUseIsIgnored) {
    SpaceRig s(50);
    tap_player_game(s);
    // The data ends after the first player's hat, with nothing for the second player, not even the
    // "x" that marks an empty place. It is dropped whole instead of opening half a window.
    s.k.send("bhv_gmdata,1@Nova@2@1@3,ab1,20");
    EXPECT_EQ(window(s), nullptr);
    EXPECT_EQ(s.map()->map_mode, map_mode_status_init) << "until the next list";
    // The wait dialog stays as well, so refused data does not count as the answer the map is
    // waiting for.
    EXPECT_EQ(s.count(obj_space_wait_dialog::kTypeName), 1);
    s.list("20.ab1.1.c.d");
    EXPECT_EQ(s.map()->map_mode, map_mode_normal);
    s.list("x");
    // The marker is taken off the current list by hand, and the step then lets it go before the
    // next reply comes. That reply is well formed, so its form cannot be why no window opens.
    s.marker("ab1")->current = 0; // the tapped game goes
    s.k.r.step();
    s.k.send("bhv_gmdata,1@Nova@2@1@3@x,ab1,20");
    EXPECT_EQ(window(s), nullptr);
}

TEST(MapWindows, JoinGameJoinsWhileTheGameIsOnTheMap) {
    for (bool marker_alive : {true, false}) {
        SpaceRig s(50);
        tap_player_game(s);
        s.k.send("bhv_gmdata,1@Nova@2@1@3@x,ab1,20");
        ASSERT_NE(window(s), nullptr);
        // The marker is destroyed only after the window has opened, so the window outlives its
        // game. Join must therefore look for the game again at the press and not rely on what was
        // there at the tap.
        if (!marker_alive) {
            s.c().world.destroy(s.marker("ab1"));
            s.k.r.step();
        }
        s.press(window(s)->id(), "join");
        if (!marker_alive) {
            // With the game gone nothing may change: no message goes out, the screen stays, and no
            // tag is stored that would later pass for a join in progress.
            EXPECT_EQ(s.fresh(), Texts{});
            EXPECT_NE(s.screen(), nullptr);
            EXPECT_TRUE(s.g().join_game_tag.empty());
            continue;
        }
        // The message carries tag, level and the player's class. The same tag and level are kept
        // in the globals, and screen and window both close.
        EXPECT_EQ(s.fresh(1), Texts{"sm_join,ab1,20,beta#"});
        EXPECT_EQ(s.g().join_game_tag, "ab1");
        EXPECT_EQ(s.g().join_game_level, "20");
        EXPECT_EQ(s.screen(), nullptr);
        EXPECT_EQ(window(s), nullptr);
        EXPECT_EQ(s.k.notices(), Texts{"Connecting with player, please wait!"});
        auto* notice = dynamic_cast<QuickAlertFields*>(s.c().world.first(kQuickAlertType));
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->alert_color, 3);
    }
}

TEST(MapWindows, CallFighterCallsAndKeepsTheWindowAndCloseGivesTapsBack) {
    SpaceRig s(50);
    s.list("20.ab1.1.c.d-45.4fox.2.i");
    s.k.r.step();
    // A tap on a fighter opens its window at once, without the status request and reply that a
    // player's game needs.
    s.tap(*s.marker("4fox"));
    auto* w = dynamic_cast<obj_map_fighter_window*>(window(s));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->fighter_type, 4);
    EXPECT_EQ(w->fighter_level, 4);
    EXPECT_EQ(w->height, 380);
    // Levels count from 0 while the numeral shown counts from I, so level 4 reads " V".
    EXPECT_EQ(w->player_1_name, s.g().fighter_data.at(4, 0) + " V");
    EXPECT_EQ(s.fresh().size(), 1U) << "only the first poll: the tap sent nothing";
    // Called twice to show that a call neither closes the window nor uses up its button.
    for (int call = 0; call < 2; ++call) {
        s.press(w->id(), "join_auto");
        EXPECT_EQ(s.fresh(1), Texts{"sm_getFighter,4,4,beta#"});
        EXPECT_EQ(window(s), w) << "the window stays";
    }
    EXPECT_EQ(s.k.notices().front(), "Connecting with fighter, please wait!");
    // The mode is set by hand so that there is something to undo. Without it, finding the normal
    // mode after the close could mean that it had never changed.
    s.map()->map_mode = map_mode_status;
    s.press(w->id(), "close");
    EXPECT_EQ(window(s), nullptr);
    EXPECT_EQ(s.map()->map_mode, map_mode_normal);
}

TEST(MapWindows, TheServerClosesEveryWindowAndLeavesTheMode) {
    SpaceRig s(50);
    tap_player_game(s);
    s.k.send("bhv_gmdata,1@Nova@2@1@3@x,ab1,20");
    // A fighter window is added directly beside the game window, so that closing only the first
    // one found would leave a count of 1.
    open_fighter_window(s.c(), 2, 1);
    ASSERT_EQ(s.count(obj_map_window::kTypeName), 2);
    s.k.send("bhv_jfail");
    EXPECT_EQ(s.count(obj_map_window::kTypeName), 0);
    EXPECT_EQ(s.map()->map_mode, map_mode_status);
    // The buttons are objects of their own in the world, so they could outlive their windows. They
    // are counted by action because the windows they belonged to are gone.
    int window_buttons = 0;
    s.c().world.for_each(obj_kd_button::kTypeName, [&](rt::Instance& b) {
        const std::string& a = static_cast<obj_kd_button&>(b).action;
        window_buttons += a == "join" || a == "join_auto" ? 1 : 0;
    });
    EXPECT_EQ(window_buttons, 0);
}

TEST(MapWindows, AFightersLevelAddsItsNumeral) {
    const char* numerals[] = {" I", " II", " III", " IV", " V", " VI", " VII", " IIX", " IX", "", ""};
    // Index 10 stands in for level -1, so both ends are covered: below 0 and at 9 the numeral is
    // empty, and 0 to 8 each have one.
    for (int level = 0; level <= 10; ++level)
        EXPECT_EQ(fighter_numeral(level == 10 ? -1 : level), numerals[level]) << level;
}

TEST(MapWindows, NoActionOfTheMapOrTheRatingsReachesTheStore) {
    SpaceRig s(50);
    s.k.r.n.t().platform().store.status_value = 1;
    // With a wingmate set, submitting a rating really sends its message. Without one that path
    // would stay silent and the check below would cover less.
    s.g().wingmate_class = "alpha";
    tap_player_game(s);
    s.k.send("bhv_gmdata,1@Nova@2@1@3@x,ab1,20");
    open_fighter_window(s.c(), 2, 1);
    const char* actions[] = {"close", "join_auto", "unknown", "buy", "ok", "join"};
    for (const char* a : actions)
        s.c().world.for_each(obj_map_window::kTypeName, [&](rt::Instance& w) {
            // The button is a bare local object with only its action filled in. That lets actions
            // be tried which none of the window's real buttons carry, such as "buy".
            obj_kd_button b;
            b.action = a;
            w.on_operation(s.c(), rt::kActionOp, &b);
        });
    auto* menu = s.c().world.create<obj_rate_menu>(0, 108);
    // The order matters: "confirm_rating1" makes the choice that "confirm_rating" submits.
    // Submitting replaces the menu with the result dialog, which is tried next.
    for (const char* a : {"confirm_rating1", "confirm_rating", "unknown", "buy"}) {
        obj_kd_button b;
        b.action = a;
        if (s.c().world.find(menu->id())) menu->on_operation(s.c(), rt::kActionOp, &b);
    }
    if (auto* d = s.c().world.first_as<obj_rating_result>()) {
        obj_kd_button b;
        b.action = "unknown";
        d->on_operation(s.c(), rt::kActionOp, &b);
    }
    // A second rig gives the social screen a fresh start, since joining a game in the first one
    // can close its screen. "show_my_role" comes last because it closes the screen too.
    SpaceRig t(50);
    t.k.r.n.t().platform().store.status_value = 1;
    for (const char* a :
         {"awards_toggle", "change_view", "toggle_generous_mode", "unknown", "show_my_role"}) {
        obj_kd_button b;
        b.action = a;
        if (obj_social_menu* screen = t.screen()) screen->on_operation(t.c(), rt::kActionOp, &b);
    }
    // The steps let messages still on their way arrive before the two logs are read.
    s.k.r.step(2);
    t.k.r.step(2);
    for (SpaceRig* r : {&s, &t}) {
        // rfind with position 0 matches only at the start of the text, so npos means the entry
        // does not begin with that word. Both sides are checked: calls to the platform's store and
        // messages to the server.
        for (const std::string& call : r->k.r.n.t().platform().store.calls)
            EXPECT_EQ(call.rfind("acquire", 0), std::string::npos) << call;
        for (const std::string& sent : r->texts())
            EXPECT_EQ(sent.rfind("sm_startStore", 0), std::string::npos) << sent;
    }
}

} // namespace
