// An enemy's life in a running client: its set-up, its step, its drawing, the stack decay, the new
// enemy's frames, the placeholder, the band warning and the companions that end with it.
#include <gtest/gtest.h>

#include <vector>

#include "battle/level/enemies/obj_enemies.h"
#include "battle/level/enemies/obj_enemy_shadow.h"
#include "battle/level/flow/formation_rules.h"
#include "core/rules/number_format.h"
#include "core/state/globals.h"
#include "runtime/context.h"
#include "support/frame_calls.h"
#include "support/ship_rig.h"

namespace {

using test::ShipRig;

// Puts one balance figure into the rig's table as text. The tests call it before they make an
// enemy, since set-up reads the figures at creation.
void balance(ShipRig& r, const char* key, const char* value) {
    r.g().balanceStats_ds.add_text_if_absent(key, value);
}

TEST(EnemyLife, SetUpTakesHitPointsAndGoldFromTheLevelAndShowsFullHitPointsUntilItsFirstStep) {
    ShipRig r;
    balance(r, "e_hp", "10");
    r.g().level = 40;
    auto* e = r.c().world.create<obj_enemy_c>(100, -300);
    // Checked before any step, so the hit points, the gold and the text must come from creation
    // itself. Level and balance therefore have to be in place before the create call.
    EXPECT_EQ(e->_hp, enemy_hit_points(10, 40, 40));
    EXPECT_EQ(e->_hp_max, e->_hp);
    EXPECT_EQ(e->gold_val, enemy_gold_scale(40));
    EXPECT_EQ(e->shadow, 2);
    EXPECT_EQ(e->_hp_string, getNumberString(e->_hp));
    // From the first step on, the text is made from the hit points plus one, so 0.4 becomes 1.4
    // and reads "1". An enemy with a fraction of a point left does not show zero.
    e->_hp = 0.4;
    r.step();
    EXPECT_EQ(e->_hp_string, "1");
    EXPECT_NE(r.c().world.find(e->my_cross_attack), nullptr);
}

TEST(EnemyLife, TheHitPointTextFollowsEveryStepsHitPointsAndOverridesAnyOtherTextPutThere) {
    ShipRig r;
    auto* e = r.c().world.create<obj_enemy_a>(100, -300);
    struct Case {
        double hp;
        // Repeating 5 around the overwritten text catches a text that is rebuilt only when the hit
        // points change: 5 after 5 is no change, yet "stale" must still go. The pair -0.0 and 0
        // compares equal and must read the same, and -1 gives the text of 0.
        const char* put_there; // written over the text before the step, or null
    };
    // The same hit points twice, a text written over, the same again, and the hit points back to
    // earlier values.
    const std::vector<Case> cases = {{5, nullptr},     {5, nullptr},    {5, "stale"},     {5, nullptr},
                                     {2'500, nullptr}, {5, nullptr},    {-1, nullptr},    {-0.0, nullptr},
                                     {0, nullptr},     {1e12, nullptr}, {1e12, "999.9T"}, {1e12, nullptr}};
    for (const Case& k : cases) {
        e->_hp = k.hp;
        // Written after the hit points and before the step, so that the step has the last word on
        // the text.
        if (k.put_there) e->_hp_string = k.put_there;
        r.step();
        EXPECT_EQ(e->_hp_string, getNumberString(k.hp + 1))
            << k.hp << " " << (k.put_there ? k.put_there : "");
    }
}

TEST(EnemyLife, TheStacksDecayOneStepAfterSetUpAndThenEveryFifteen) {
    ShipRig r;
    auto* e = r.c().world.create<obj_enemy_a>(100, -300);
    e->emp_stax = 120;
    e->bleed_stax = 31;
    r.step(); // made between steps, it counts as made in this one
    EXPECT_EQ(e->emp_stax, 120);
    // The first decay. The numbers fit a loss of a twentieth rounded to the nearest whole: 120
    // gives 114, and 31 gives 29.45, so 29.
    r.step();
    EXPECT_EQ(e->emp_stax, 114);
    EXPECT_EQ(e->bleed_stax, 29);
    // Fourteen steps bring the count to one short of the next decay, which pins the interval at
    // exactly fifteen.
    r.step(14);
    EXPECT_EQ(e->emp_stax, 114);
    r.step();
    EXPECT_EQ(e->emp_stax, 108);
    // A twentieth off 29 leaves 27.55, which rounds to 28; cutting off the fraction would give 27.
    EXPECT_EQ(e->bleed_stax, 28);
}

TEST(EnemyLife, AnEnemyKeepsToItsLaneStopsAtItsRowAndLeavesBelowTheView) {
    ShipRig r;
    auto* e = r.c().world.create<obj_enemy_b>(0, -300);
    // The enemy was made at x 0, so ending on the right lane shows that its step takes x from the
    // column.
    e->column = 2;
    e->target_y = 250;
    e->set_vspeed(100);
    // Seven steps at 100 would carry it from -300 to 400, past its row at 250, so the exact 250
    // shows that it is set on the row and halted there.
    r.step(7);
    EXPECT_EQ(e->x, r.g().right_lane);
    EXPECT_EQ(e->y, 250);
    EXPECT_EQ(e->speed(), 0);
    rt::Instance* overlay = r.c().world.find(e->my_cross_attack);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->y, 250);
    // A row far below keeps the enemy from being stopped at 250 again, so that its place below the
    // view decides what happens.
    e->target_y = 5000;
    e->y = r.g().view_height + 1;
    // Both ids are copied before the step, because the pointers must not be used once the
    // instances are gone.
    const rt::InstanceId overlay_id = overlay->id();
    const rt::InstanceId id = e->id();
    r.step();
    EXPECT_FALSE(r.c().world.exists(id));
    EXPECT_FALSE(r.c().world.exists(overlay_id)) << "the overlay ends with its enemy";
}

// Every enemy type with its own picture and its shadow frame.
struct Look {
    const char* type;
    const char* picture;
    int shadow;
};
// The variants a to j use shadow frames 0 to 9, the new enemy shares frame 0 with a, and the
// powerup enemies all share frame 10.
constexpr Look kLooks[] = {
    {"obj_enemy_a", "spr_enemy_a", 0},
    {"obj_enemy_b", "spr_enemy_b", 1},
    {"obj_enemy_c", "spr_enemy_c", 2},
    {"obj_enemy_d", "spr_enemy_d", 3},
    {"obj_enemy_e", "spr_enemy_e", 4},
    {"obj_enemy_f", "spr_enemy_f", 5},
    {"obj_enemy_g", "spr_enemy_g", 6},
    {"obj_enemy_h", "spr_enemy_h", 7},
    {"obj_enemy_i", "spr_enemy_i", 8},
    {"obj_enemy_j", "spr_enemy_j", 9},
    {"obj_new_enemy", "spr_new_enemy", 0},
    {"obj_gun_powerup", "spr_gun_powerup", 10},
    {"obj_missile_powerup", "spr_missile_powerup", 10},
    {"obj_drone_powerup", "spr_drone_powerup", 10},
    {"obj_fighter_powerup", "spr_fighter_powerup", 10},
    {"obj_gold_powerup", "spr_gold_powerup", 10},
};

// An enemy of that type resting at its row.
obj_enemy_base* resting_enemy(ShipRig& r, const char* type, double x, double y) {
    // The cast gives null for a type that is not an enemy, so callers check the result before
    // using it.
    auto* e = dynamic_cast<obj_enemy_base*>(r.c().world.create(type, x, y));
    // With its row set to where it stands, the enemy does not travel, and tests can compare y with
    // a fixed number.
    if (e) e->target_y = y;
    return e;
}

TEST(EnemyLife, EveryEnemyDrawsItsOwnPictureAtItsWobbleRedPlainRedPlainAfterAHit) {
    for (const Look& k : kLooks) {
        ShipRig r;
        obj_enemy_base* e = resting_enemy(r, k.type, 200, 300);
        ASSERT_NE(e, nullptr) << k.type;
        const rt::SpriteId picture = r.c().assets.sprite(k.picture);
        ASSERT_NE(picture, rt::kNone) << k.picture;
        EXPECT_EQ(e->sprite_index, picture) << k.type;
        r.step();
        // Set after a first step, so the four draws recorded below start with the flash at its
        // full count of 4.
        e->_flash_ticks = 4;
        std::vector<bool> red;
        for (int step = 0; step < 4; ++step) {
            r.step();
            const auto calls = test::sprite_calls(r.t.platform().renderer.frame(), picture);
            ASSERT_EQ(calls.size(), 1u) << k.type;
            EXPECT_EQ(calls[0]->x, e->x + e->x_drift) << k.type;
            // Compared with the literal 300, not with the enemy's y: the wobble is added at
            // drawing and must not build up in the position.
            EXPECT_EQ(calls[0]->y, 300 + e->y_drift) << k.type;
            red.push_back(calls[0]->color == rt::make_color(255, 0, 0));
        }
        EXPECT_EQ(red, (std::vector<bool>{true, false, true, false})) << k.type;
    }
}

TEST(EnemyLife, TheNewEnemyFromLevel260ShowsFramesTwoAndThreeInTurnEveryTwoSteps) {
    ShipRig r;
    r.g().level = 260;
    auto* e = r.c().world.create<obj_new_enemy>(100, -300);
    r.step(); // made between steps, it counts as made in this one
    // Samples fall after steps 1, 3, 5 and 7, two steps apart, so each must show the other frame.
    std::vector<double> frames{e->image_index};
    for (int k = 0; k < 3; ++k) {
        r.step(2);
        frames.push_back(e->image_index);
    }
    EXPECT_EQ(frames, (std::vector<double>{2, 3, 2, 3}));
}

TEST(EnemyLife, ThePlaceholderIsGoneInItsFirstStepWithItsCoin) {
    ShipRig r;
    const rt::InstanceId id = make_empty_cell_placeholder(r.c())->id();
    r.step(2);
    EXPECT_FALSE(r.c().world.exists(id));
    // Looked up by type, since the test holds no id for the coin.
    EXPECT_FALSE(r.c().world.any("obj_gold_new"));
}

TEST(EnemyLife, TheLastEnemyBelowTheViewStillPlaysTheBandWarningWhenTheNextLevelEndsABand) {
    struct Case {
        int level;
        int plays;
    };
    // With the second band starting at 10, level 8 is followed by 9, the last level before it, and
    // the warning plays; level 7 is followed by 8 and stays silent. A new rig for each case starts
    // the play count afresh.
    for (const Case& k : {Case{8, 1}, Case{7, 0}}) {
        ShipRig r;
        balance(r, "m_strt", "10");
        balance(r, "d_strt", "100");
        balance(r, "f_strt", "200");
        r.g().level = k.level;
        auto* e = r.c().world.create<obj_enemy_a>(100, 2000);
        // Destroyed directly, with no step run, so the sound has to come from the enemy's removal.
        // It is the one enemy the test makes, hence the last.
        r.c().world.destroy(e);
        EXPECT_EQ(r.t.platform().audio.plays_of(r.c().assets.sound("snd_warning")), k.plays) << k.level;
    }
}

TEST(EnemyLife, TheShadowDrawsItsEnemysFrame48BelowItWithItsWobbleAndEndsWithIt) {
    for (const Look& k : kLooks) {
        ShipRig r;
        obj_enemy_base* e = resting_enemy(r, k.type, 100, 300);
        ASSERT_NE(e, nullptr) << k.type;
        // Made away from its enemy on purpose: the matching position below then has to come from
        // the shadow's own following.
        auto* s = r.c().world.create<obj_enemy_shadow>(0, 0);
        s->my_enemy = e->id();
        const rt::SpriteId sheet = r.c().assets.sprite(obj_enemy_shadow::kSheet);
        for (int step = 0; step < 3; ++step) {
            r.step();
            EXPECT_EQ(s->image_index, k.shadow) << k.type;
            EXPECT_EQ(s->x, e->x + e->x_drift) << k.type;
            // The shadow must match the enemy's position and wobble of the same step; with the
            // enemy resting at 300, a wobble of 2 would put it at 350.
            EXPECT_EQ(s->y, e->y + 48 + e->y_drift) << k.type;
            const auto calls = test::sprite_calls(r.t.platform().renderer.frame(), sheet);
            ASSERT_EQ(calls.size(), 1u) << k.type;
            EXPECT_EQ(calls[0]->frame, k.shadow) << k.type;
            EXPECT_EQ(calls[0]->y, s->y) << k.type;
        }
        // Kept before the enemy goes, because the shadow is removed by the end of the next step
        // and its pointer is then dead.
        const rt::InstanceId shadow_id = s->id();
        r.c().world.destroy(e);
        r.step();
        EXPECT_FALSE(r.c().world.exists(shadow_id)) << k.type;
    }
}

TEST(EnemyLife, AShadowNeverGivenAnEnemyIsGoneInItsFirstStep) {
    ShipRig r;
    // The link to an enemy is left unset here. Code that makes a shadow has to set it before the
    // next step runs, or the shadow is lost.
    const rt::InstanceId id = r.c().world.create<obj_enemy_shadow>(100, 100)->id();
    r.step();
    EXPECT_FALSE(r.c().world.exists(id));
}

} // namespace
