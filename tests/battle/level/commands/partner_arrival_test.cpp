// A partner's arrival and a partner's loss in a boss fight, through the loopback server and the real
// dispatcher: the host's field for the newcomer, the badge, the notice, the partner's ship and the
// rating alert; the explosion, the rescue pod and the lost fight.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "battle/level/boss/boss_rules.h"
#include "battle/level/boss/obj_boss_module.h"
#include "battle/level/boss/obj_boss_parts.h"
#include "battle/level/boss/obj_kd_boss.h"
#include "battle/level/commands/level_formulas.h"
#include "battle/level/effects/obj_master_explosion.h"
#include "battle/level/flow/formation_rules.h"
#include "battle/level/hud/alert_bar_fields.h"
#include "battle/level/hud/notices.h"
#include "battle/level/hud/obj_player_profile.h"
#include "battle/ships/drones/obj_drone.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "core/state/stat_readers.h"
#include "support/alert_rig.h"
#include "support/boss_rig.h"
#include "support/ship_rig.h"

namespace {

using test::AlertRig;
using test::BossWireRig;
using test::ShipWireRig;
using Texts = std::vector<std::string>;

constexpr const char* kFighterType = "obj_fighter";

// Keeps the order of the texts and matches only at their start, so one comparison checks both how
// many there are and what they say.
Texts with_prefix(const Texts& all, const std::string& prefix) {
    Texts out;
    for (const std::string& t : all)
        if (t.rfind(prefix, 0) == 0) out.push_back(t);
    return out;
}

// Alpha as the server describes it: a name and an avatar.
void describe_alpha(ShipWireRig& r) {
    // These must be set before the arrival, since the badge and the notice take their name, and
    // the badge its picture, from them.
    r.stat("userName", "Ann", "alpha");
    r.stat("avr", "3", "alpha");
}

// Alpha's ships now flying (its partner ship and anything else made for its stats).
int alpha_ships(rt::Context& c) {
    int n = 0;
    // Goes through the ships in the world instead of the network slots, so a ship that has lost
    // its slot but was never destroyed is counted too.
    c.world.for_each(obj_ship_base::kTypeName, [&](rt::Instance& i) {
        if (const auto* s = dynamic_cast<obj_ship_base*>(&i); s && s->_owner == "alpha") ++n;
    });
    return n;
}

TEST(PartnerArrival, AJoinedPartnerMidWaveGetsTheFieldTheBadgeTheNoticeAndAShipAtTheRearRank) {
    AlertRig a;
    ShipWireRig& r = a.r;
    ASSERT_TRUE(r.signed_in);
    describe_alpha(r);
    r.g().level = 4;
    a.send("bhv_sEW,5,105,1");
    r.step(20); // the formation is at rest
    // Kills the enemy in column 1, row 0, so the field to be sent differs from the wave as it was
    // built.
    a.send("b_EC,1,0");
    // The expected field comes from the formation planner with the wave's own seed and level, not
    // from the enemies in the world. The cell just killed is then marked "x" by hand.
    const FormationInput in{"105", "1", 5, level_bands(r.c()), 0, false};
    const std::array<FormationCell, kGridCells> plan = plan_formation(in);
    std::string field;
    for (int i = 0; i < kGridCells; ++i)
        field += plan[static_cast<std::size_t>(i)].enemy && i != cell_index(1, 0) ? 'o' : 'x';
    // Guards for the comparison below: a plan without enemies would give fifteen "x", and an empty
    // field would then pass.
    ASSERT_EQ(field.size(), 15u);
    ASSERT_NE(field, std::string(15, 'x'));
    // Texts sent before the arrival are counted, so that one more than these can be asked for
    // afterwards.
    const std::size_t before = a.texts().size();

    a.send("bhv_PlayerStatus,joined,alpha,1");
    const Texts sent = a.texts(before + 1);
    // The sender's own class, beta, closes the line, not the class of the newcomer.
    EXPECT_EQ(with_prefix(sent, "bhv_clearEnemies"), Texts{"bhv_clearEnemies," + field + ",beta#"})
        << "in the flush of the step that took the arrival";

    const auto* badge = r.c().world.find_as<obj_player_profile>(r.g().wingmate_profile);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->owner, "alpha");
    EXPECT_EQ(badge->player_name, "Ann");
    EXPECT_EQ(badge->image_index, 3);
    EXPECT_EQ(badge->text_align, 2);
    EXPECT_EQ(badge->x, 522 - 80);
    EXPECT_EQ(badge->y, r.g().view_height - 130);

    const auto* notice = r.c().world.first_as<obj_player_joined_alert>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->player_name, "Ann");
    EXPECT_EQ(notice->joined, 1);
    // The notice's x works out as 261 - 128 = 133.
    EXPECT_EQ(notice->x, 522 / 2 - 128);

    auto* ship = r.c().world.find_as<obj_ship_base>(r.g().network_ship[0]);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->_owner, "alpha");
    EXPECT_EQ(ship->is_auto, 0);
    EXPECT_EQ(r.g().wingmate_class, "alpha");
    // The arrival also writes a stat for delta, a class that has no ship here. The test of an
    // unknown class below expects the same stat to stay 0.
    EXPECT_EQ(getPlayerStat(r.c(), "s_dmg", "delta"), 1000);
    EXPECT_NE(a.alert(kRateAlertKind), nullptr) << "the rate flag";
    // The ship comes in from a smaller y. After nine steps it is still short of the rear rank, and
    // the tenth puts it exactly on it, without overshooting.
    r.step(9);
    EXPECT_LT(ship->y, r.g().rear_rank);
    r.step();
    EXPECT_EQ(ship->y, r.g().rear_rank) << "ten steps later";
}

TEST(PartnerArrival, OnlyAJoinOutsideABossFightSendsTheField) {
    struct Case {
        const char* status;
        bool boss;
        bool sends;
        int joined;
    };
    // The status decides the notice's joined flag, and the status together with the boss fight
    // decides whether the field is sent. A status other than the exact "joined" is handled like
    // "present". In all four rows the partner still gets a notice and a ship.
    const Case cases[] = {
        {"joined", false, true, 1},
        {"present", false, false, 0},
        {"joined", true, false, 1},
        {"Joined", false, false, 0}, // compared exactly
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.status) + (k.boss ? " in a boss fight" : ""));
        BossWireRig b(1000, 19, true);
        ShipWireRig& r = b.w;
        ASSERT_TRUE(r.signed_in);
        // The rig starts with a boss, so the cases without one end the fight first. The step and
        // the forget that follow keep texts from that ending out of the count.
        if (!k.boss) r.c().world.call(obj_kd_boss::kTypeName, obj_kd_boss::kEndOp);
        r.step();
        b.forget();
        describe_alpha(r);
        b.server("bhv_PlayerStatus," + std::string(k.status) + ",alpha,0#");
        EXPECT_EQ(with_prefix(b.texts(), "bhv_clearEnemies").size(), k.sends ? 1u : 0u);
        const auto* notice = r.c().world.first_as<obj_player_joined_alert>();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->joined, k.joined);
        EXPECT_NE(r.c().world.find_as<obj_ship_base>(r.g().network_ship[0]), nullptr);
    }
}

// The field is three columns of five rows, so a cell's index is column * 5 + row. The rows used
// here lie 90 apart from y 160: 250 is row 1 and 520 is row 4. An enemy in lane 0 at 520 therefore
// marks index 4, and one in lane 2 at 160 marks index 10.
TEST(PartnerArrival, TheFieldMarksEachCellAnEnemyCoversColumnByColumn) {
    struct Case {
        const char* name;
        std::vector<std::array<double, 2>> enemies; // lane 0 to 2, y
        const char* field;
    };
    const Case cases[] = {
        {"no enemy", {}, "xxxxxxxxxxxxxxx"},
        {"the centre column's top two rows", {{1, 160}, {1, 250}}, "xxxxxooxxxxxxxx"},
        {"the left lane's bottom row and the right lane's top", {{0, 520}, {2, 160}}, "xxxxoxxxxxoxxxx"},
        {"an enemy still far above the field", {{1, -300}}, "xxxxxxxxxxxxxxx"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ShipWireRig r;
        ASSERT_TRUE(r.signed_in);
        // The cases name lanes by number, and the real x values are looked up here because they
        // belong to the running game's state.
        const double lanes[] = {r.g().left_lane, r.g().center_lane, r.g().right_lane};
        for (const auto& [lane, y] : k.enemies)
            test::make_enemy(r.c(), lanes[static_cast<int>(lane)], y);
        r.n.server().send("bhv_PlayerStatus,joined,alpha,0#");
        r.n.take();
        // A field is sent even when no enemy stands on it, as fifteen "x".
        EXPECT_EQ(with_prefix(r.texts(1), "bhv_clearEnemies"),
                  Texts{"bhv_clearEnemies," + std::string(k.field) + ",beta#"});
    }
}

TEST(PartnerArrival, AnArrivalInASlotThatStillHoldsALiveShipDestroysItWithItsDronesFirst) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    // The drone type has to be set before the ship is spawned, or the old ship would have no drone
    // to lose.
    r.stat("d_type0", "4", "alpha");
    obj_ship_base* old = spawnNetworkShip(r.c(), "alpha", 0.0);
    ASSERT_NE(old, nullptr);
    // The ids are copied while the ship is alive. The arrival destroys it, so the old pointer must
    // not be read afterwards.
    const rt::InstanceId old_id = old->id(), old_drone = old->my_drone[0];
    ASSERT_NE(r.c().world.find(old_drone), nullptr);
    r.n.server().send("bhv_PlayerStatus,joined,alpha,0#");
    r.n.take();
    EXPECT_EQ(r.c().world.find(old_id), nullptr);
    EXPECT_EQ(r.c().world.find(old_drone), nullptr);
    // Exactly one ship and one drone remain, so neither the old pair is left behind nor the new
    // one made twice.
    EXPECT_EQ(alpha_ships(r.c()), 1);
    EXPECT_EQ(r.c().world.count(obj_drone::kTypeName), 1) << "the new ship's own drone";
    EXPECT_NE(r.g().network_ship[0], old_id);
}

TEST(PartnerArrival, AnArrivalOfAClassThatIsNoneOfTheThreeOnlyWritesItsDebugLines) {
    AlertRig a;
    ShipWireRig& r = a.r;
    ASSERT_TRUE(r.signed_in);
    // With an enemy on the field and an AI fighter flying, a normal arrival would have something
    // to send and something to remove. The checks below then show that neither happened.
    test::make_enemy(r.c(), r.g().center_lane, 160);
    rt::Instance* fighter = r.c().world.create(kFighterType, r.g().center_lane, 760);
    ASSERT_NE(fighter, nullptr);
    const std::size_t before = a.texts().size();
    a.send("bhv_PlayerStatus,joined,gamma,1");
    // The three arguments of the command are each looked for in the trace; nothing else is
    // expected to change.
    for (const char* line : {"joined", "gamma", "1"})
        EXPECT_TRUE(r.c().trace.contains(line)) << line;
    EXPECT_EQ(a.texts().size(), before);
    EXPECT_NE(r.c().world.find(fighter->id()), nullptr) << "the AI fighter stays";
    EXPECT_EQ(r.c().world.count(obj_player_profile::kTypeName), 0);
    EXPECT_EQ(r.c().world.count(obj_player_joined_alert::kTypeName), 0);
    EXPECT_EQ(r.g().wingmate_class, "");
    EXPECT_EQ(getPlayerStat(r.c(), "s_dmg", "delta"), 0);
    EXPECT_EQ(a.alert(kRateAlertKind), nullptr);
}

TEST(PartnerArrival, AnArrivalRemovesTheAIFighterAndReplacesTheBadge) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    rt::Instance* fighter = r.c().world.create(kFighterType, r.g().center_lane, 760);
    ASSERT_NE(fighter, nullptr);
    // A badge for another class is already up. The count of one at the end shows that it was
    // replaced and that no second badge was put beside it.
    const obj_player_profile* old = make_wingmate_badge(r.c(), "delta");
    ASSERT_NE(old, nullptr);
    const rt::InstanceId old_id = old->id();
    // "present" is used here, so the removal and the new badge do not depend on a fresh join.
    r.n.server().send("bhv_PlayerStatus,present,alpha,0#");
    r.n.take();
    EXPECT_EQ(r.c().world.count(kFighterType), 0);
    EXPECT_EQ(r.c().world.find(old_id), nullptr);
    EXPECT_EQ(r.c().world.count(obj_player_profile::kTypeName), 1);
}

TEST(PartnerLoss, OutsideABossFightNothingChanges) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    obj_ship_base* alpha = spawnNetworkShip(r.c(), "alpha", 0.0);
    ASSERT_NE(alpha, nullptr);
    r.step();
    // The position and the number of texts are noted before the command, so that a ship that moves
    // or a message that goes out would show.
    const double x = alpha->x;
    const std::size_t before = r.texts().size();
    r.n.server().send("bhv_wingmateDestroyed,alpha#");
    r.n.take();
    EXPECT_EQ(alpha->destroyed, 0);
    EXPECT_EQ(alpha->x, x);
    EXPECT_EQ(r.c().world.count(obj_master_explosion::kTypeName), 0);
    EXPECT_EQ(r.texts().size(), before);
}

TEST(PartnerLoss, InABossFightTheShipExplodesAndAPodLeavesExceptUnderTheMiniBoss) {
    for (const bool mini : {false, true}) {
        SCOPED_TRACE(mini ? "the mini boss" : "the boss");
        BossWireRig b;
        ASSERT_TRUE(b.ready);
        obj_kd_boss* boss = test::boss_of(b.c());
        // The flag is set by hand on the same boss, so the two passes differ in nothing else.
        boss->is_mini = mini ? 1 : 0;
        obj_ship_base* alpha = spawnNetworkShip(b.c(), "alpha", 0.0);
        ASSERT_NE(alpha, nullptr);
        b.step();
        b.forget();
        // Read before the command, because the explosion must stand where the ship was at the
        // moment of its loss.
        const double x = alpha->x, y = alpha->y;
        b.server("bhv_wingmateDestroyed,alpha#");
        EXPECT_EQ(alpha->destroyed, 1);
        const auto* explosion = b.c().world.first_as<obj_master_explosion>();
        ASSERT_NE(explosion, nullptr);
        EXPECT_EQ(explosion->x, x);
        EXPECT_EQ(explosion->y, y);
        const auto* pod = b.c().world.first_as<obj_rescue_module>();
        // The ship is destroyed and explodes in both passes; only the pod depends on the kind of
        // boss. When there is one, it heads for the boss's prison module.
        EXPECT_EQ(pod != nullptr, !mini);
        if (pod) {
            EXPECT_EQ(pod->target_module, boss->prison_module);
        }
        // The local ship was never destroyed in this test, so the fight is not lost: no reset goes
        // out and the boss stays.
        EXPECT_EQ(b.texts(), Texts{}) << "the local ship still flies";
        EXPECT_NE(test::boss_of(b.c()), nullptr);
    }
}

TEST(PartnerLoss, TheLastShipLostRemovesEveryLiveModuleAndResetsTheBoss) {
    BossWireRig b;
    ASSERT_TRUE(b.ready);
    obj_ship_base* alpha = spawnNetworkShip(b.c(), "alpha", 0.0);
    ASSERT_NE(alpha, nullptr);
    // One module is already gone before the loss, so the expected messages must leave out number
    // 4.
    b.c().world.destroy(test::modules_of(b.c())[4]);
    // The local ship goes down first, which makes alpha's the last one. Without this the command
    // would only blow up alpha and the fight would go on.
    b.c().world.call(b.ship->id(), ship_ops::kDestroyed);
    b.step();
    // Destroying a module and a ship may have sent texts of their own. They are dropped so that
    // the list below can be compared whole.
    b.forget();
    b.server("bhv_wingmateDestroyed,alpha#");
    // The order counts: one line for each live module in rising number, then the reset as the last
    // text.
    Texts want;
    for (int m = 0; m < kWallModules; ++m)
        if (m != 4) want.push_back("bhv_BMD," + std::to_string(m) + ",beta#");
    want.push_back("sm_resetBoss,beta#");
    EXPECT_EQ(b.texts(want.size()), want);
    EXPECT_EQ(test::boss_of(b.c()), nullptr);
    EXPECT_EQ(b.c().world.count(obj_boss_module::kTypeName), 0);
}

TEST(PartnerLoss, TheFightGoesOnWhileAnyShipOfTheFamilyStillFlies) {
    struct Case {
        const char* name;
        const char* line;
        const char* survivor; // a family member still flying, or ""
        bool alpha_down;      // alpha's ship already down before the line
        bool lost;
    };
    // The fight is lost only when no ship is left after the command, whichever class it names. In
    // the first two rows a bit or a second form keeps it going although both ships are down. Delta
    // has no ship here, yet naming it still brings the check: lost if alpha is already down, not
    // lost if alpha flies.
    const Case cases[] = {
        {"an evangel bit", "bhv_wingmateDestroyed,alpha#", "obj_evangel_bit", false, false},
        {"a second form", "bhv_wingmateDestroyed,alpha#", "obj_xtype_eform", false, false},
        {"nothing", "bhv_wingmateDestroyed,alpha#", "", false, true},
        {"no ship named, every ship down", "bhv_wingmateDestroyed,delta#", "", true, true},
        {"no ship named, alpha flying", "bhv_wingmateDestroyed,delta#", "", false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        BossWireRig b;
        ASSERT_TRUE(b.ready);
        obj_ship_base* alpha = spawnNetworkShip(b.c(), "alpha", 0.0);
        ASSERT_NE(alpha, nullptr);
        // Tests the first character, so an empty name creates no survivor.
        if (*k.survivor) {
            ASSERT_NE(b.c().world.create(k.survivor, b.g().left_lane, 660), nullptr);
        }
        // The local ship is down in every case, so the outcome rests on alpha and the survivor
        // alone.
        b.c().world.call(b.ship->id(), ship_ops::kDestroyed);
        if (k.alpha_down) b.c().world.call(alpha->id(), ship_ops::kDestroyed);
        b.step();
        b.forget();
        b.server(k.line);
        // A lost fight shows in two ways that must agree: the boss is gone and exactly one reset
        // was sent. A fight that goes on shows neither.
        EXPECT_EQ(test::boss_of(b.c()) == nullptr, k.lost);
        EXPECT_EQ(with_prefix(b.texts(), "sm_resetBoss").size(), k.lost ? 1u : 0u);
    }
}

} // namespace
