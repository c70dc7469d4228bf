// The level start through the real dispatcher and the loopback server: the room change after the step,
// what a level room asks the server for, the level clear owed after a boss kill, the unlock boxes, the
// tutorial's scene, the rooms' songs, and the ships that come back to their lanes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/level/flow/level_start.h"
#include "battle/level/flow/obj_music_controller.h"
#include "battle/level/hud/obj_hud.h"
#include "battle/level/hud/obj_player_profile.h"
#include "battle/ships/obj_ship_base.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "platform/headless/headless_platform.h"
#include "support/level_rig.h"
#include "support/ship_rig.h"
#include "ui/obj_modal_dialog.h"

namespace {

using test::ShipRig;
using test::ShipWireRig;
using Texts = std::vector<std::string>;

// What a level room sends while it is set up, in sending order. The tests compare whole lists, so
// a request added to the room's setup, or moved within it, must be changed here as well.
const Texts kRequests = {"sm_ui,d,beta#", "sm_ui,c,beta#", "sm_ui,h,beta#", "sm_ui,f,beta#",
                         "sm_getFS,beta#"};

// The first list is taken by value and extended, so kRequests itself is left unchanged for the
// next use.
Texts joined(Texts a, const Texts& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Sends one batch as the server would and steps until the room it names has been entered and set up.
void send_and_enter(ShipWireRig& r, const std::string& batch) {
    r.n.server().send(batch);
    r.n.take();
    r.step();
}

// The start goes through the server connection and not straight to the dispatcher, so the requests
// are checked as the text that was sent.
TEST(LevelStart, TheNewRoomAsksForTheInventoriesAndTheHangarOnceInOrder) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    send_and_enter(r, "bhv_startGame,5#");
    EXPECT_EQ(r.c().room_name(), "lvl_alien_planet"); // no band values sent: every level is band 0
    EXPECT_EQ(r.g().level, 5);
    EXPECT_EQ(r.g().start_received, 1);
    r.step(3);
    EXPECT_EQ(r.texts(kRequests.size()), kRequests);
}

// A start command just marks the room change, which waits for the end of the step. The rest of the
// batch therefore still runs against the old room, and whatever it creates there is gone once the
// new room opens.
TEST(LevelStart, ACommandLaterInTheSameBatchRunsInTheOldRoom) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    const std::string old_room = r.c().room_name();
    // The wave is built in the old room and goes with it: the new room starts without enemies, and sends
    // no kill for them.
    send_and_enter(r, "bhv_startGame,5#bhv_sEW,5,105,1#");
    EXPECT_NE(r.c().room_name(), old_room);
    EXPECT_FALSE(r.c().world.any("obj_enemy_base"));
    // The wave's level is a global and outlives the enemies that were removed with the old room.
    EXPECT_EQ(r.g().enemy_level, 5);
    r.step(3);
    // The old room's one message comes first, followed by the new room's five requests.
    EXPECT_EQ(r.texts(6), joined({"sm_tH0e+0,beta#"}, kRequests));
}

// The flag is raised by hand in place of a boss fight. The first room must send the level clear
// ahead of its own requests and drop the flag, so that the second room has nothing left to send
// for it.
TEST(LevelStart, ALevelClearOwedAfterABossKillGoesFirstOnceAndNeverInALaterRoom) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    r.g().just_killed_boss = 1;
    send_and_enter(r, "bhv_startGame,5#");
    EXPECT_EQ(r.g().just_killed_boss, 0);
    send_and_enter(r, "bhv_startNewLevel,6#");
    r.step(3);
    // Eleven texts are expected: one level clear and five requests from each of the two rooms.
    EXPECT_EQ(r.texts(11), joined(joined({"sm_LC,5,beta#"}, kRequests), kRequests));
}

// A wave is built once per level, by comparing its level with the stored enemy_level. A new game
// sets that back to -1, so level 5 builds again; a plain new level leaves it at 5, and the
// repeated command builds nothing.
TEST(LevelStart, OnlyANewGameLetsTheNextWaveOfTheSameLevelBuild) {
    struct Case {
        const char* start;
        bool builds;
    };
    for (const Case k : {Case{"bhv_startGame", true}, Case{"bhv_startNewLevel", false}}) {
        ShipRig r;
        ASSERT_TRUE(r.t.command("bhv_sEW,5,105,1"));
        ASSERT_TRUE(r.t.command(std::string(k.start) + ",5"));
        r.step();
        // The first wave must be gone before the second command, or its enemies would be taken for
        // a new wave.
        ASSERT_FALSE(r.c().world.any("obj_enemy_base")) << k.start;
        ASSERT_TRUE(r.t.command("bhv_sEW,5,105,1"));
        EXPECT_EQ(r.c().world.any("obj_enemy_base"), k.builds) << k.start;
    }
}

// The stored energy is the larger of the current value and the stat: 25 against 40 becomes 40, and
// 70 against 40 stays 70. The gold text is rebuilt from the number, so 15000 reads 15.0K.
TEST(LevelStart, BothStartsTopUpTheEnergyAndRefreshTheGoldText) {
    for (const char* start : {"bhv_startGame", "bhv_startNewLevel"}) {
        ShipRig r;
        r.stat("energy", "40");
        r.stat("energyMax", "90");
        r.g().energy = 25;
        r.g().gold = 15000;
        // The wave's level is set equal to the level being started, so the -1 checked below can
        // come from nothing but the new game's reset.
        r.g().enemy_level = 7;
        ASSERT_TRUE(r.t.command(std::string(start) + ",7"));
        EXPECT_EQ(r.g().energy, 40) << start;
        EXPECT_EQ(r.g().max_energy, 90) << start;
        EXPECT_EQ(r.g().gold_string, "15.0K") << start;
        EXPECT_EQ(r.g().enemy_level, std::string(start) == "bhv_startGame" ? -1 : 7) << start;
        r.g().energy = 70; // a higher energy is kept
        ASSERT_TRUE(r.t.command(std::string(start) + ",7"));
        EXPECT_EQ(r.g().energy, 70) << start;
    }
}

// Text that is no number leaves the room and start_received as they were, though the command
// itself still counts as handled. 1e400 is a number too large for a double, so it must be held
// within range before it is used as a level, and it still starts. A negative level starts too.
TEST(LevelStart, ALevelThatIsNoNumberStartsNothingAndAWildOneIsHeld) {
    struct Case {
        const char* level;
        bool starts;
    };
    for (const Case k : {Case{"abc", false}, Case{"", false}, Case{"1e400", true}, Case{"-3", true}}) {
        ShipRig r;
        const std::string room = r.c().room_name();
        ASSERT_TRUE(r.t.command(std::string("bhv_startGame,") + k.level));
        // Two steps give a wrongly accepted start the time to change the room, so an unchanged
        // room here means something.
        r.step(2);
        EXPECT_EQ(r.c().room_name() != room, k.starts) << k.level;
        EXPECT_EQ(r.g().start_received, k.starts ? 1 : 0) << k.level;
    }
}

// The progress jumps straight to the step that fits the level and does not stop at those between:
// level 35 takes u_p from 0 to 2 and shows the drones' box alone. Level 55 moves it from 0 to 3
// without a box, and a u_p that is already at its step shows nothing again.
TEST(LevelStart, TheUnlockProgressMovesOnAndShowsAtMostOneBox) {
    struct Case {
        int level;
        int u_p;
        int expected_u_p;
        const char* title; // "" for no box
    };
    const Case cases[] = {
        {55, 0, 3, ""},
        {62, 3, 4, "Fighters Unlocked"},
        {35, 0, 2, "Drones Unlocked"},
        {12, 0, 1, "Missiles Unlocked"},
        {12, 1, 1, ""},
        {0, 0, 0, ""},
        {70, 4, 4, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("level " + std::to_string(k.level) + ", u_p " + std::to_string(k.u_p));
        ShipRig r;
        r.stat("u_p", std::to_string(k.u_p));
        ASSERT_TRUE(r.t.command("bhv_startGame," + std::to_string(k.level)));
        r.step();
        EXPECT_EQ(getPlayerStat(r.c(), "u_p", "self"), k.expected_u_p);
        const auto* box = r.c().world.first_as<obj_modal_dialog>();
        // The title is turned into a string because comparing two char pointers would compare
        // addresses and not text.
        ASSERT_EQ(box != nullptr, std::string(k.title) != "");
        // The cases without a box end here, after their progress has been checked.
        if (!box) continue;
        EXPECT_EQ(box->title_string, k.title);
        EXPECT_EQ(box->x, 0);
        EXPECT_EQ(box->y, 128);
        // The box spans the view from x 0, so its width follows the view while its top and height
        // are fixed.
        EXPECT_EQ(box->width, r.g().view_width);
        EXPECT_EQ(box->height, 456);
        EXPECT_EQ(box->depth, -100);
        EXPECT_EQ(box->uncancelable, 1);
        EXPECT_EQ(box->action, "close");
        // The close action carries no target object, and the player cannot dismiss the box in
        // another way.
        EXPECT_EQ(box->action_object, rt::kUnset);
    }
}

// All three cases start from u_p 0, so level 62 also shows that the fighters' box wins over the
// two earlier unlocks that were never shown.
TEST(LevelStart, TheUnlockBoxesShowTheirPowerupIconsAndTexts) {
    struct Case {
        int level, u_p;
        const char* icon;
        const char* body_start;
    };
    const Case cases[] = {
        {12, 0, "spr_unlock_missile", "Missiles fire automatically and deal significant damage."},
        {35, 0, "spr_unlock_drone", "Drones fight along side you, changing lanes"},
        {62, 0, "spr_unlock_fighter", "Fighters can be summoned to fight along side you"},
    };
    for (const Case& k : cases) {
        ShipRig r;
        ASSERT_TRUE(r.t.command("bhv_startGame," + std::to_string(k.level)));
        r.step();
        const auto* box = r.c().world.first_as<obj_modal_dialog>();
        ASSERT_NE(box, nullptr) << k.icon;
        EXPECT_EQ(box->things_sprite, r.c().assets.sprite(k.icon));
        EXPECT_EQ(box->icon, 0);
        // A reverse search held to position 0 is a starts-with test, so the rest of the text may
        // change without breaking this.
        EXPECT_EQ(box->body_string.rfind(k.body_start, 0), 0U) << box->body_string;
    }
}

// Level 0 goes to the same space room as the highest levels, so the room's setup must tell the two
// apart by level: here it adds the story player and hides parts of the display that an ordinary
// level shows.
TEST(LevelStart, TheTutorialStartsInSpaceWithTheStoryPlayerAndHidesThePlatesAndProgress) {
    ShipRig r;
    // A phase left over from an earlier run, so that the reset to -1 can be seen.
    r.g().tutorial_phase = 3;
    ASSERT_TRUE(r.t.command("bhv_startGame,0"));
    r.step();
    rt::Context& c = r.c();
    EXPECT_EQ(c.room_name(), "lvl_space");
    EXPECT_EQ(r.g().tutorial_phase, -1);
    ASSERT_NE(c.world.first("obj_story_player"), nullptr);
    EXPECT_EQ(c.world.first("obj_story_player")->x, 200);
    ASSERT_NE(c.world.first_as<obj_hud>(), nullptr);
    EXPECT_EQ(c.world.first_as<obj_hud>()->draw_top, 0);
    EXPECT_FALSE(c.world.first("obj_progress_display")->visible);
    EXPECT_FALSE(c.world.first_as<obj_player_profile>()->visible);
    // The same room does make a music controller at level 425, so its absence belongs to the
    // tutorial and not to the room.
    EXPECT_FALSE(c.world.any(obj_music_controller::kTypeName));
}

// Places are given against the view's size where a piece hangs from the bottom or the centre, and
// as plain numbers where it is fixed to the top left.
TEST(LevelStart, ALevelRoomMakesOneOfEachPieceAtItsPlace) {
    ShipRig r;
    const double w = r.g().view_width, h = r.g().view_height;
    ASSERT_TRUE(r.t.command("bhv_startGame,5"));
    r.step();
    // Two starts in a row catch a piece that survives the room change and is then made a second
    // time.
    ASSERT_TRUE(r.t.command("bhv_startNewLevel,6")); // a second room: nothing piles up
    r.step();
    struct Case {
        const char* type;
        double x, y;
    };
    const Case cases[] = {
        {"obj_swipe_ship_controller", 0, 0},
        {"obj_resource_display", 10, 2},
        {"obj_powerup_display", 88, 92},
        {"obj_alert_display", 140, 818},
        {"obj_hud", 0, h - 206},
        {"obj_progress_display", w / 2, h - 154},
        {"obj_controls_controller", 0, 0},
        {"obj_player_profile", 16, h - 130},
        {"obj_menu_controller", 0, 0},
        {"obj_fade_in", 0, 0},
    };
    for (const Case& k : cases) {
        int count = 0;
        r.c().world.for_each(k.type, [&](rt::Instance& i) {
            ++count;
            EXPECT_EQ(i.x, k.x) << k.type;
            EXPECT_EQ(i.y, k.y) << k.type;
        });
        // The place checks run inside the visit and would pass unnoticed if nothing were visited,
        // so the count also proves that the piece exists.
        EXPECT_EQ(count, 1) << k.type;
    }
    EXPECT_FALSE(r.c().world.any("obj_story_player"));
    EXPECT_EQ(r.c().world.first_as<obj_hud>()->draw_top, 1);
    const auto* local = r.c().world.find_as<obj_ship_base>(r.g().local_ship);
    ASSERT_NE(local, nullptr);
    // No lane has been saved in this test, so the local ship stands in the centre.
    EXPECT_EQ(local->x, w / 2);
}

// Thirteen rooms share six songs. A loop point above 0 means that the song, once through, resumes
// from that time in seconds and not from its start; 0 means a plain loop with the advance flag
// off.
TEST(LevelStart, EachRoomStartsItsSongWithItsLoopPoint) {
    struct Case {
        int level;
        const char* room;
        const char* song;
        double loop;
    };
    const Case cases[] = {
        {5, "lvl_desert_planet", "mus_desert", 2.838},   {15, "lvl_ice_planet", "mus_ice", 0},
        {35, "lvl_jungle_planet", "mus_jungle", 0},      {65, "lvl_alien_planet", "mus_alien", 1.145},
        {85, "lvl_cinder_planet", "mus_desert", 2.838},  {105, "lvl_urtara_planet", "mus_jungle", 0},
        {125, "lvl_atmos_planet", "mus_ice", 0},         {145, "lvl_ocean_planet", "mus_alien", 1.145},
        {165, "lvl_base_approach", "mus_desert", 2.838}, {185, "lvl_base_exterior", "mus_exterior", 0},
        {205, "lvl_base_interior", "mus_tutorial", 0},   {225, "lvl_base_core", "mus_tutorial", 0},
        {425, "lvl_space", "mus_desert", 2.838},
    };
    for (const Case& k : cases) {
        ShipRig r;
        // Bands of 20 levels keep the levels low: 225 is band 165 / 20 = 8, the last base room.
        // The bands must be sent before the start, or level 5 would already land on the alien
        // planet.
        test::set_level_bands(r.t, 10, 30, 60, 20);
        ASSERT_TRUE(r.t.command("bhv_startGame," + std::to_string(k.level)));
        r.step();
        EXPECT_EQ(r.c().room_name(), k.room);
        const auto* music = r.c().world.first_as<obj_music_controller>();
        ASSERT_NE(music, nullptr) << k.room;
        EXPECT_EQ(music->song, r.c().assets.sound(k.song)) << k.room;
        EXPECT_EQ(music->play_with_advance_loop, k.loop > 0 ? 1 : 0) << k.room;
        EXPECT_EQ(music->loop_advance, k.loop) << k.room;
        // The controller's fields tell what it was asked to play; this checks that the sound
        // really reached the audio platform.
        EXPECT_TRUE(r.t.platform().audio.is_playing(r.c().assets.sound(k.song))) << k.room;
    }
}

// Level 225 is the base core, and 245 is band 9, which is already space but below 420. That room
// makes no music controller, and the core's song must carry on across the room change.
TEST(LevelStart, TheSpaceRoomBelowLevel420LetsTheSongThatPlaysGoOn) {
    ShipRig r;
    test::set_level_bands(r.t, 10, 30, 60, 20);
    ASSERT_TRUE(r.t.command("bhv_startGame,225"));
    r.step();
    const rt::SoundId song = r.c().assets.sound("mus_tutorial");
    ASSERT_TRUE(r.t.platform().audio.is_playing(song));
    ASSERT_TRUE(r.t.command("bhv_startNewLevel,245"));
    r.step();
    EXPECT_EQ(r.c().room_name(), "lvl_space");
    EXPECT_FALSE(r.c().world.any(obj_music_controller::kTypeName));
    EXPECT_TRUE(r.t.platform().audio.is_playing(song));
    // A song stopped and started again would also count as playing, so the number of plays is what
    // shows that it was never restarted.
    EXPECT_EQ(r.t.platform().audio.plays_of(song), 1);
}

// The saved positions are written as if by the previous room, and the ships are then looked at
// once they have settled in the new one.
TEST(LevelStart, AReturningWingmateAndTheLocalShipComeBackToTheirSavedLanes) {
    // Left, Centre and Right are real lanes. Junk is a spot between two lanes, as when a room ends
    // during a glide, and Never is the untouched 0. Neither of the last two is a lane, so both
    // must bring the ship back to the centre.
    enum Lane { Left, Centre, Right, Junk, Never };
    struct Case {
        const char* name;
        Lane my_x, wing_x;
        Lane local_lane, wing_lane;
    };
    const Case cases[] = {
        {"wingmate left, local right", Right, Left, Right, Left},
        {"both in the centre", Centre, Centre, Centre, Centre},
        {"saved mid-glide", Junk, Right, Centre, Right},
        {"never saved", Never, Never, Centre, Centre},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ShipRig r;
        Globals& g = r.g();
        const double centre = g.view_width / 2.0;
        // Used both to write the saved positions and to work out the expected ones, so a case
        // names lanes and holds for whatever width the rig has.
        const auto x_of = [&](Lane lane) {
            switch (lane) {
            case Left:
                return centre - 128;
            case Right:
                return centre + 128;
            case Junk:
                return centre + 57.5;
            case Never:
                return 0.0;
            case Centre:
                break;
            }
            return centre;
        };
        // The class, the positions and the wingmate's stats must all be in place before the start,
        // since the ship and its plate are made from them while the room is set up.
        g.wingmate_class = "alpha";
        g.my_x = x_of(k.my_x);
        g.wing_x = x_of(k.wing_x);
        r.stat("avr", "3", "alpha");
        r.stat("userName", "Wing", "alpha");
        ASSERT_TRUE(r.t.command("bhv_startNewLevel,5"));
        r.step(40); // any glide has ended
        const auto* local = r.c().world.find_as<obj_ship_base>(g.local_ship);
        const auto* wing = r.c().world.find_as<obj_ship_base>(g.network_ship[0]);
        ASSERT_NE(local, nullptr);
        ASSERT_NE(wing, nullptr);
        EXPECT_EQ(local->x, x_of(k.local_lane));
        EXPECT_EQ(wing->x, x_of(k.wing_lane));
        const auto* plate = r.c().world.find_as<obj_player_profile>(g.wingmate_profile);
        ASSERT_NE(plate, nullptr);
        EXPECT_EQ(plate->owner, "alpha");
        // The plate's picture comes from the avr stat and its name from userName, both read under
        // the wingmate's class and not under the local player's.
        EXPECT_EQ(plate->image_index, 3);
        EXPECT_EQ(plate->player_name, "Wing");
        EXPECT_EQ(plate->text_align, 2);
        EXPECT_EQ(plate->x, g.view_width - 80);
    }
}

// A ship count of one could also mean that the wingmate came back in place of the local ship, so
// the local ship is looked up as well.
TEST(LevelStart, AWingmateOfNoKnownClassBringsNoShipBack) {
    ShipRig r;
    r.g().wingmate_class = "gamma";
    ASSERT_TRUE(r.t.command("bhv_startNewLevel,5"));
    r.step(2);
    EXPECT_EQ(r.c().world.count("obj_ship_base"), 1);
    EXPECT_NE(r.c().world.find(r.g().local_ship), nullptr);
}

// Each value is first moved off its resting state, since a reset that did not run could not be
// noticed otherwise.
TEST(LevelStart, TheRoomResetsTheTreesAndTheBattleCounters) {
    ShipRig r;
    Globals& g = r.g();
    g.prestige_menu_status.set(2, 1);
    g.premium_menu_status.set(0, 2);
    g.numbers_count = 12;
    g.in_transition = 1;
    g.active_fighter_slot = 3;
    ASSERT_TRUE(r.t.command("bhv_startGame,5"));
    r.step();
    // The status list must be as long as the menu's data, one entry per node, because the loop
    // below and the menu both index it by node.
    EXPECT_EQ(g.prestige_menu_status.size(), g.prestige_menu_data.item_count());
    for (std::size_t node = 0; node < g.prestige_menu_status.size(); ++node)
        EXPECT_EQ(g.prestige_menu_status.at(static_cast<long long>(node)), 0);
    EXPECT_EQ(g.premium_menu_status.at(0), 0);
    EXPECT_EQ(g.numbers_count, 0);
    EXPECT_EQ(g.in_transition, 0);
    // Slot numbers can be 0, so -1 stands for no active fighter.
    EXPECT_EQ(g.active_fighter_slot, -1);
    // The trace line shows that the room's setup ran as far as its closing message.
    EXPECT_TRUE(r.c().trace.contains("Enter Game Room Complete"));
}

} // namespace
