// The tutorial's story on the wire, class "beta": the opening from the level start through the battle
// station, the crash and the system map to its end; a wave under the gamma blast; the later segments
// that the progress display starts; and the one "sm_LC,7" of every story player made after the crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/level/flow/obj_music_controller.h"
#include "battle/level/hud/obj_alert_display.h"
#include "battle/level/hud/obj_hud.h"
#include "battle/level/hud/obj_player_profile.h"
#include "battle/level/story/obj_battle_station.h"
#include "battle/level/story/obj_story_player.h"
#include "core/net/obj_network_controller.h"
#include "core/state/enemy_fields.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "support/ship_rig.h"

namespace {

using test::ShipWireRig;
using Texts = std::vector<std::string>;

constexpr const char* kWave = "bhv_sEW,0,105,1#";

// A story rig: signed in, the station's phase sent as the server sends balance values.
class StoryWire {
public:
    explicit StoryWire(int first_station = 3) {
        if (!r.signed_in) return;
        server("bhv_sbs,t_fs," + std::to_string(first_station) + "#bhv_sbs,e_hp,100#");
        // The later segments run for thousands of steps in which this test's server says nothing; a
        // real server's traffic would keep the connection, so its silence must not end it here.
        auto* link = c().world.first_as<obj_network_controller>();
        if (link == nullptr) return;
        link->timeout_time = 100000;
        link->set_timer(obj_network_controller::kDataTimeoutTimer, link->timeout_time);
        ready = true;
    }
    rt::Context& c() { return r.c(); }
    Globals& g() { return r.g(); }
    void step(int n = 1) { r.step(n); }
    // Sends a batch as the server would and runs the step that takes it.
    void server(const std::string& batch) {
        r.n.server().send(batch);
        r.n.take();
    }
    // Sends a batch that changes the room and runs the step that sets the new room up.
    void enter(const std::string& batch) {
        server(batch);
        r.step();
    }
    obj_story_player* story() { return c().world.first_as<obj_story_player>(); }
    std::string song() {
        const obj_music_controller* music = nullptr; // the newest one plays
        c().world.for_each(obj_music_controller::kTypeName,
                           [&](rt::Instance& i) { music = static_cast<obj_music_controller*>(&i); });
        if (music == nullptr) return "";
        const rt::SoundInfo* info = c().assets.sound_info(music->song);
        return info ? info->name : "";
    }
    // The client's messages so far that start with one of the prefixes, in order.
    Texts sent(const Texts& prefixes) {
        Texts out;
        for (const std::string& t : r.texts())
            for (const std::string& p : prefixes)
                if (t.rfind(p, 0) == 0) out.push_back(t);
        return out;
    }
    bool hud_shown() {
        const auto* hud = c().world.first_as<obj_hud>();
        const rt::Instance* progress = c().world.first("obj_progress_display");
        const auto* badge = c().world.first_as<obj_player_profile>();
        return hud && progress && badge && hud->draw_top == 1 && progress->visible && badge->visible;
    }

    // The largest hit points of a plain enemy on the field (powerup enemies left out), 0 without one.
    double toughest_enemy() {
        double most = 0;
        c().world.for_each("obj_enemy_base", [&](rt::Instance& i) {
            const auto* f = dynamic_cast<const EnemyFields*>(&i);
            if (f && !i.is_a(c().types.find("obj_powerup_base"))) most = std::max(most, f->_hp_max);
        });
        return most;
    }
    bool alert_bar_visible() {
        const auto* bar = c().world.first_as<obj_alert_display>();
        return bar != nullptr && bar->visible;
    }

    ShipWireRig r;
    bool ready = false;
};

TEST(StoryWire, TheOpeningTutorialRunsFromTheLevelStartThroughTheCrashAndTheMapToLevelOne) {
    StoryWire s;
    ASSERT_TRUE(s.ready);
    s.enter("bhv_startGame,0#");
    ASSERT_EQ(s.c().room_name(), "lvl_space");
    ASSERT_NE(s.story(), nullptr);
    EXPECT_EQ(s.story()->phase, -1);
    EXPECT_FALSE(s.hud_shown());

    s.server(kWave);
    EXPECT_EQ(s.story()->phase, 0);
    EXPECT_EQ(s.song(), "mus_tutorial");
    s.server(kWave);
    EXPECT_EQ(s.story()->can_drop_powerup, 1); // phase 1 carries the gun powerup
    s.server(kWave);
    EXPECT_EQ(s.story()->spawn_large_enemy, 0);
    EXPECT_FALSE(s.c().world.any(obj_battle_station::kTypeName));
    const double weak = s.toughest_enemy();
    EXPECT_GT(weak, 1); // more than an empty cell

    s.server(kWave); // phase 3 = t_fs: the station and the boss song, and strong enemies from now
    EXPECT_EQ(s.story()->phase, 3);
    auto* station = s.c().world.first_as<obj_battle_station>();
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(s.song(), "mus_boss");
    EXPECT_EQ(s.story()->spawn_large_enemy, 1);
    EXPECT_DOUBLE_EQ(s.toughest_enemy(), weak * 18000); // 9000 times instead of half the hit points
    s.server(kWave);
    EXPECT_EQ(s.c().world.count(obj_battle_station::kTypeName), 1);
    EXPECT_EQ(station->active, 0);
    s.server(kWave); // phase 5 charges the station
    EXPECT_EQ(station->active, 1);

    s.server(kWave); // phase 6: the blast, and the desert room 30 steps later
    EXPECT_EQ(s.story()->phase, 6);
    EXPECT_TRUE(s.c().world.any(obj_ds_gamma_blast::kTypeName));
    EXPECT_EQ(s.story()->spawn_large_enemy, 1);
    s.step(29);
    EXPECT_EQ(s.c().room_name(), "lvl_space");
    s.step();
    ASSERT_EQ(s.c().room_name(), "lvl_desert_planet");
    ASSERT_NE(s.story(), nullptr);
    EXPECT_EQ(s.story()->phase, 6);
    s.step(3);
    // The space room's requests, then the desert room's: the level clear of 7 goes before them.
    EXPECT_EQ(s.sent({"sm_LC", "sm_ui,d"}), (Texts{"sm_ui,d,beta#", "sm_LC,7,beta#", "sm_ui,d,beta#"}));
    EXPECT_FALSE(s.hud_shown());

    for (int phase = 7; phase <= 9; ++phase) {
        s.server(kWave);
        EXPECT_EQ(s.story()->phase, phase);
        s.step(119);
        EXPECT_EQ(s.story()->show_progress_bar_animation, 0) << phase;
        s.step();
        EXPECT_EQ(s.story()->show_progress_bar_animation, 1) << phase;
        s.step(150);
        EXPECT_EQ(s.story()->show_progress_bar_animation, 0) << phase;
    }
    EXPECT_EQ(s.sent({"sm_tutComplete"}), Texts{});
    s.server(kWave);
    EXPECT_EQ(s.story(), nullptr);
    EXPECT_EQ(s.g().level, 1);
    EXPECT_EQ(s.g().tutorial_phase, 9);
    EXPECT_EQ(getPlayerStat(s.c(), "t_prg", "self"), 0); // the server's answer raises it
    EXPECT_TRUE(s.hud_shown());
    EXPECT_TRUE(s.alert_bar_visible());
    EXPECT_EQ(s.sent({"sm_tutComplete", "sm_LC"}), (Texts{"sm_LC,7,beta#", "sm_tutComplete,A,beta#"}));
}

TEST(StoryWire, AWaveUnderTheGammaBlastLeavesTheStoryAtTheCrash) {
    StoryWire s;
    ASSERT_TRUE(s.ready);
    s.enter("bhv_startGame,0#");
    for (int wave = 0; wave <= 6; ++wave)
        s.server(kWave);
    ASSERT_EQ(s.story()->phase, 6);
    s.step(10);
    s.server(kWave); // inside the blast's 30 steps
    EXPECT_EQ(s.story()->phase, 6);
    EXPECT_EQ(s.g().tutorial_phase, 6);
    s.step(20);
    ASSERT_EQ(s.c().room_name(), "lvl_desert_planet");
    ASSERT_NE(s.story(), nullptr);
    EXPECT_EQ(s.story()->phase, 6);
    s.step(3);
    EXPECT_EQ(s.sent({"sm_LC"}), Texts{"sm_LC,7,beta#"});
}

TEST(StoryWire, EveryStoryPlayerMadeAfterTheCrashSendsTheLevelClearOfSevenOnce) {
    StoryWire s;
    ASSERT_TRUE(s.ready);
    s.g().tutorial_phase = 6;
    s.enter("bhv_startGame,0#");
    s.step(5);
    s.enter("bhv_startGame,0#"); // the same room again: a second story player after the crash
    s.step(5);
    EXPECT_EQ(s.sent({"sm_LC"}), (Texts{"sm_LC,7,beta#", "sm_LC,7,beta#"}));
    // A later segment never takes the crash's phase, even when the opening was left at the crash.
    s.server("bhv_sps,t_prg,1,setup#");
    s.enter("bhv_startGame,45#");
    s.step(12);
    ASSERT_NE(s.story(), nullptr);
    EXPECT_EQ(s.story()->phase, 10);
    EXPECT_EQ(s.sent({"sm_LC"}), (Texts{"sm_LC,7,beta#", "sm_LC,7,beta#"}));
}

struct SegmentCase {
    const char* name;
    int level;
    int lessons;
    // (step after the room started, what the client has sent of the reports by then)
    std::vector<std::pair<int, Texts>> reports;
    double lessons_after;
    double unlocks_after; // 0: whatever the level start unlocked
};

TEST(StoryWire, TheProgressDisplayStartsTheLaterSegmentsWhichReportByTheirTimer) {
    const SegmentCase cases[] = {
        {"level 45, first segment", 45, 1, {{309, {}}, {310, {"sm_tutComplete,B,beta#"}}}, 2, 0},
        {"level 61, both segments",
         61,
         1,
         {{310, {"sm_tutComplete,B,beta#"}},
          {1219, {"sm_tutComplete,B,beta#"}},
          {1820, {"sm_tutComplete,B,beta#", "sm_tutComplete,C,beta#"}}},
         3,
         0},
        {"level 65, second segment",
         65,
         2,
         {{609, {}},
          {610, {"sm_tutComplete,C,beta#"}},
          {1809, {"sm_tutComplete,C,beta#"}},
          {1810, {"sm_tutComplete,C,beta#", "sm_tutComplete,D,beta#"}}},
         4,
         4},
    };
    for (const SegmentCase& k : cases) {
        StoryWire s;
        ASSERT_TRUE(s.ready);
        s.server("bhv_sps,t_prg," + std::to_string(k.lessons) + ",setup#");
        s.enter("bhv_startGame," + std::to_string(k.level) + "#");
        // The room is set up at the end of the step that took the command, the one before the last.
        const long long start = s.c().step_number() - 2;
        for (const auto& [at, want] : k.reports) {
            s.r.n.run_until(start + at + 1);
            EXPECT_EQ(s.sent({"sm_tutComplete"}), want) << k.name << " at " << at;
        }
        EXPECT_EQ(getPlayerStat(s.c(), "t_prg", "self"), k.lessons_after) << k.name;
        if (k.unlocks_after > 0) {
            EXPECT_EQ(getPlayerStat(s.c(), "u_p", "self"), k.unlocks_after) << k.name;
        }
    }
}

TEST(StoryWire, ASegmentHidesTheHudUntilItEnds) {
    StoryWire s;
    ASSERT_TRUE(s.ready);
    s.server("bhv_sps,t_prg,1,setup#");
    s.enter("bhv_startGame,45#");
    EXPECT_TRUE(s.hud_shown());
    s.step(10);
    ASSERT_NE(s.story(), nullptr);
    EXPECT_EQ(s.story()->phase, 10);
    EXPECT_EQ(s.story()->opening_tutorial, 0);
    EXPECT_FALSE(s.hud_shown());
    EXPECT_FALSE(s.alert_bar_visible());
    s.step(1200); // phases 11, 12, 13, then 14 ends it
    EXPECT_EQ(s.story(), nullptr);
    EXPECT_TRUE(s.hud_shown());
    EXPECT_TRUE(s.alert_bar_visible());
}

} // namespace
