// What a wave does with the objects round its enemies, through the real dispatcher: the shadow it links
// to every enemy of a formation, the tutorial's story player (its next phase and the two flags the
// formation reads at level 0), the alert bar's upkeep and the seed on the debug displays. The story
// player and the alert bar are stand-ins of the test, built under the game's type names.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/level/commands/story_player_fields.h"
#include "battle/level/enemies/obj_enemies.h"
#include "battle/level/enemies/obj_enemy_shadow.h"
#include "battle/level/flow/formation_rules.h"
#include "battle/level/hud/obj_debug_display.h"
#include "core/state/globals.h"
#include "runtime/context.h"
#include "support/ship_rig.h"

namespace {

using test::ShipRig;

// A story player that keeps the operations it is asked for.
class StoryStandIn : public rt::Instance, public StoryPlayerFields {
public:
    static constexpr const char* kTypeName = "obj_story_player";
    std::vector<int> ops;
    void on_operation(rt::Context&, int op, rt::Instance*) override { ops.push_back(op); }
};

// An alert bar that keeps the operations it is asked for.
class AlertBarStandIn : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_alert_display";
    std::vector<int> ops;
    void on_operation(rt::Context&, int op, rt::Instance*) override { ops.push_back(op); }
};

template <class T> T* make_stand_in(ShipRig& r) {
    r.c().types.define<T>();
    EXPECT_TRUE(r.c().types.finalize().empty());
    return r.c().world.create<T>(0, 0);
}

// Every shadow's enemy, in the shadows' order.
std::vector<rt::InstanceId> shadow_enemies(rt::Context& c) {
    std::vector<rt::InstanceId> out;
    c.world.for_each(obj_enemy_shadow::kTypeName,
                     [&](rt::Instance& i) { out.push_back(static_cast<obj_enemy_shadow&>(i).my_enemy); });
    return out;
}

// The grid's entries that hold an enemy of the pattern (its placeholders left out).
std::set<rt::InstanceId> pattern_enemies(rt::Context& c, int pattern) {
    std::set<rt::InstanceId> out;
    for (std::size_t i = 0; i < c.g->enemy_array.size(); ++i)
        if (kFormationPatterns[static_cast<std::size_t>(pattern)][i] != 'o') out.insert(c.g->enemy_array[i]);
    return out;
}

TEST(WaveCompanions, AFormationLinksAShadowToEachOfItsEnemiesWhichFollowsItAndEndsWithIt) {
    ShipRig r;
    r.g().level = 4;
    ASSERT_TRUE(r.t.command("bhv_sEW,5,105,1")); // pattern 5, "xspxxspoxoorxox": eleven enemies
    const std::vector<rt::InstanceId> linked = shadow_enemies(r.c());
    EXPECT_EQ(std::set<rt::InstanceId>(linked.begin(), linked.end()), pattern_enemies(r.c(), 5));
    EXPECT_EQ(linked.size(), 11U);
    r.step(12); // every row reached
    r.c().world.for_each(obj_enemy_shadow::kTypeName, [&](rt::Instance& i) {
        const auto* enemy = r.c().world.find_as<obj_enemy_base>(static_cast<obj_enemy_shadow&>(i).my_enemy);
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(i.image_index, enemy->shadow);
        EXPECT_EQ(i.y, enemy->target_y + 48 + enemy->y_drift);
    });
    // A kill takes its shadow along; the next wave's clean-up takes the rest and links new ones.
    ASSERT_TRUE(r.t.command("b_EC,0,0"));
    r.step();
    EXPECT_EQ(shadow_enemies(r.c()).size(), 10U);
    ASSERT_TRUE(r.t.command("bhv_sEW,6,106,1")); // pattern 6, "orxxxxsopxospox"
    const std::vector<rt::InstanceId> next = shadow_enemies(r.c());
    EXPECT_EQ(std::set<rt::InstanceId>(next.begin(), next.end()), pattern_enemies(r.c(), 6));
}

TEST(WaveCompanions, TheStoryPlayerMovesOnAtEveryBuiltWaveWhileTheTutorialIsUnfinished) {
    struct Case {
        const char* t_prg;
        const char* wave;
        std::vector<int> ops;
    };
    const Case cases[] = {
        {"0", "bhv_sEW,0,105,1", {0}},
        {"1", "bhv_sEW,0,105,1", {}},
        {"0", "bhv_sEW,TIMEOUT,105,1", {0}},
        {"0", "bhv_sEW,-1,105,1", {}}, // the repeated level builds nothing
    };
    for (const Case& k : cases) {
        ShipRig r;
        r.stat("t_prg", k.t_prg);
        r.g().enemy_level = -1;
        StoryStandIn* story = make_stand_in<StoryStandIn>(r);
        ASSERT_TRUE(r.t.command(k.wave));
        EXPECT_EQ(story->ops, k.ops) << k.t_prg << " " << k.wave;
    }
}

TEST(WaveCompanions, AtLevelZeroTheStoryPlayersFlagsDecideThePowerupTheLookAndTheHitPoints) {
    struct Case {
        const char* what;
        bool story;
        int can_drop_powerup, spawn_large_enemy;
        int gun_powerups;
        char first_variant, last_variant;
        double hp_factor;
    };
    const Case cases[] = {
        {"no story player", false, 0, 0, 0, 'a', 'd', 0.5},
        {"a story player without flags", true, 0, 0, 0, 'a', 'd', 0.5},
        {"the powerup allowed", true, 1, 0, 1, 'a', 'd', 0.5},
        {"large enemies", true, 0, 1, 0, 'g', 'j', 9000},
    };
    for (const Case& k : cases) {
        ShipRig r;
        r.stat("t_prg", "1");
        for (const auto& [key, value] :
             {std::pair{"e_hp", "10"}, {"m_strt", "10"}, {"d_strt", "30"}, {"f_strt", "60"}, {"b_e", "40"}})
            r.g().balanceStats_ds.add_text_if_absent(key, value);
        r.g().enemy_level = -1;
        if (k.story) {
            StoryStandIn* story = make_stand_in<StoryStandIn>(r);
            story->can_drop_powerup = k.can_drop_powerup;
            story->spawn_large_enemy = k.spawn_large_enemy;
        }
        ASSERT_TRUE(r.t.command("bhv_sEW,0,105,1")); // pattern 5: cell 0 holds the first enemy
        int guns = 0;
        for (std::size_t i = 0; i < r.g().enemy_array.size(); ++i) {
            const auto* e = r.c().world.find_as<obj_enemy_base>(r.g().enemy_array[i]);
            if (kFormationPatterns[5][i] == 'o' || e == nullptr) continue;
            const std::string type = e->type_name();
            if (type == obj_gun_powerup::kTypeName) {
                ++guns;
                EXPECT_EQ(i, 0U) << k.what;
                continue;
            }
            ASSERT_EQ(type.rfind("obj_enemy_", 0), 0U) << k.what << ": " << type;
            EXPECT_GE(type.back(), k.first_variant) << k.what;
            EXPECT_LE(type.back(), k.last_variant) << k.what;
            EXPECT_EQ(e->_hp, enemy_hit_points(10, 0, 0) * k.hp_factor) << k.what;
        }
        EXPECT_EQ(guns, k.gun_powerups) << k.what;
    }
}

TEST(WaveCompanions, TheAlertBarDropsTheJoinAlertAndAddsThePrestigeAlertByTheLevelBeforeTheWave) {
    struct Case {
        int level;
        const char* join_game_level;
        std::vector<int> ops;
    };
    const Case cases[] = {
        {3, "", {}}, {4, "", {2}}, {5, "2", {}}, {6, "2", {2}}, {80, "90", {0}}, {85, "", {2, 0}},
    };
    for (const Case& k : cases) {
        ShipRig r;
        r.g().level = k.level;
        r.g().join_game_level = k.join_game_level;
        AlertBarStandIn* bar = make_stand_in<AlertBarStandIn>(r);
        ASSERT_TRUE(r.t.command("bhv_sEW,1,105,1"));
        EXPECT_EQ(bar->ops, k.ops) << k.level << " joined at '" << k.join_game_level << "'";
    }
}

} // namespace

TEST(WaveCompanions, TheWavesSeedHeadsEveryLiveDebugDisplay) {
    ShipRig r;
    r.g().enemy_level = -1;
    auto* fresh = r.c().world.create<obj_debug_display>(0, 0);
    auto* used = r.c().world.create<obj_debug_display>(0, 0);
    ASSERT_TRUE(fresh && used);
    used->debug_strings = {"old seed", "kept"};
    ASSERT_TRUE(r.t.command("bhv_sEW,5,123,1"));
    EXPECT_EQ(fresh->debug_strings, (std::vector<std::string>{"123"}));
    EXPECT_EQ(used->debug_strings, (std::vector<std::string>{"123", "kept"}));
}
