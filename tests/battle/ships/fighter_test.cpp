// The AI fighter wingmate on the wire: its arrival by the server's `bhv_lf` through the real dispatcher
// and the loopback server, the "delta" stats it writes, its gun, drones, missiles and lane reports, and
// the fighter tables' safe forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/number.h"
#include "battle/ships/arms/obj_arms_pkg_a1.h"
#include "battle/ships/arms/obj_fighter_arms.h"
#include "battle/ships/drones/obj_drone.h"
#include "battle/ships/munitions/obj_missile.h"
#include "battle/ships/munitions/obj_shot.h"
#include "battle/ships/obj_fighter.h"
#include "battle/ships/ship_spawning.h"
#include "core/state/globals.h"
#include "core/state/joined_notice_fields.h"
#include "core/state/stat_readers.h"
#include "support/ship_rig.h"
#include "ui/obj_modal_dialog.h"

namespace {

using test::ShipWireRig;
using Texts = std::vector<std::string>;

// Sends "bhv_lf,<args>#" and steps until the fighter stands in the third slot.
obj_fighter* call_fighter(ShipWireRig& r, const std::string& args) {
    // The command goes through the loopback server, so the fighter appears some steps later. The
    // wait gives up after 50 steps and its result is dropped: the lookup that follows then returns
    // null, which callers must test before they use the pointer.
    r.n.server().send("bhv_lf," + args + "#");
    r.n.step_until([&] { return r.c().world.find_as<obj_fighter>(r.g().network_ship[2]) != nullptr; }, 50);
    return r.c().world.find_as<obj_fighter>(r.g().network_ship[2]);
}

// The fighter's shots (its own gun: `own` true; its drones' guns: false) made in each of the next
// `steps` steps, as x offsets from `from_x` (its own gun) or as counts.
struct ShotLog {
    // The outer index is the step since logging began, with 0 for the first. A step without new
    // shots holds an empty list, and a second call of log_shots on the same log carries on after
    // the last entry.
    std::vector<std::vector<double>> offsets; // per step
    // A shot stays in the world for several steps, so its id is kept here to log it only in the
    // step in which it was first seen.
    std::vector<rt::InstanceId> seen;
};

// Steps the rig once per round, then walks the shots in the world and keeps those of "delta" that
// are not yet in the log. A shot already flying before the first round is therefore counted in
// that round, and one that is gone by the end of its step is not seen.
void log_shots(ShipWireRig& r, ShotLog& log, bool own, double from_x, int steps) {
    for (int s = 0; s < steps; ++s) {
        r.step();
        std::vector<double> made;
        r.c().world.for_each(obj_shot::kTypeName, [&](rt::Instance& i) {
            const auto* shot = dynamic_cast<obj_shot*>(&i);
            // The comparison keeps shots with player_shot 1 when `own` is true and the rest when
            // it is false, so a log holds either the fighter's gun or its drones, not both.
            if (!shot || shot->_owner != "delta" || (shot->player_shot == 1) != own) return;
            if (std::find(log.seen.begin(), log.seen.end(), i.id()) != log.seen.end()) return;
            log.seen.push_back(i.id());
            made.push_back(shot->x - from_x);
        });
        // Pushed even when empty, so that the index into offsets keeps matching the step number.
        log.offsets.push_back(made);
    }
}

// Column 3 of the fighter cost table as a number. The stats test multiplies this cell to get the
// missile and shot damage it expects, so changed table data does not break it.
double cost_cell(ShipWireRig& r, long long row) {
    return base::to_number(r.g().fighter_cost_data.at(row, 3));
}

TEST(FighterArrival, TakesAHumanWingmatesPlaceAndTellsTheServerWithTheFieldsAsSent) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    Globals& g = r.g();
    obj_ship_base* partner = spawnNetworkShip(r.c(), "alpha", 0.0);
    ASSERT_NE(partner, nullptr);
    // Ids are kept for the partner and the badge because the arrival destroys both. Looking up an
    // id afterwards gives null, while the pointers would dangle.
    const rt::InstanceId partner_id = partner->id();
    rt::Instance* badge = r.c().world.create("obj_player_profile", 400, 800);
    g.wingmate_profile = badge->id();
    const rt::InstanceId badge_id = badge->id();

    const obj_fighter* fighter = call_fighter(r, "1,10.0,03,2");
    ASSERT_NE(fighter, nullptr);
    // The third and second fields of the call come back in that order and as text: "03" keeps its
    // zero and "10.0" its decimal. Turning them into numbers on the way would lose both, although
    // the fighter itself reads the same "03" as type 3.
    EXPECT_EQ(r.texts(1), Texts{"sm_rrFF,03,10.0,beta#"});
    EXPECT_EQ(r.c().world.find(partner_id), nullptr);
    EXPECT_EQ(r.c().world.find(badge_id), nullptr);
    EXPECT_TRUE(g.wingmate_class.empty());
    EXPECT_EQ(fighter->fighter_type, 3);
    EXPECT_EQ(fighter->_owner, "delta");
    EXPECT_EQ(fighter->is_auto, 1);
    EXPECT_EQ(fighter->is_fighter, 1);
    EXPECT_EQ(fighter->generous_mode, 0);
    const auto* notice = dynamic_cast<JoinedNoticeFields*>(r.c().world.first(kJoinedNoticeType));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->player_name, "Marauder Mk III") << "the name and the label, no blank added";
    EXPECT_EQ(notice->joined, 1);
}

TEST(FighterArrival, WithoutAHumanWingmateTellsTheServerNothing) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    const obj_fighter* fighter = call_fighter(r, "2,4,1,0");
    ASSERT_NE(fighter, nullptr);
    // One more step after the arrival, so that a report sent late would still be caught by the
    // check for silence.
    r.step();
    EXPECT_TRUE(r.texts().empty());
    EXPECT_EQ(fighter->generous_mode, 1) << "a lent fighter";
    const auto* notice = dynamic_cast<JoinedNoticeFields*>(r.c().world.first(kJoinedNoticeType));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->player_name, "Kestrel Mk I");
}

TEST(FighterArrival, ASecondFighterReplacesTheFirstInTheSlot) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    const obj_fighter* first = call_fighter(r, "1,1,1,0");
    ASSERT_NE(first, nullptr);
    const rt::InstanceId first_id = first->id();
    r.n.server().send("bhv_lf,1,1,6,0#");
    // call_fighter would return at once here, since the first fighter already fills the slot. The
    // wait is for the slot's id to change instead.
    ASSERT_TRUE(r.n.step_until([&] { return r.g().network_ship[2] != first_id; }, 50));
    EXPECT_EQ(r.c().world.find(first_id), nullptr);
    EXPECT_EQ(r.c().world.count(obj_fighter::kTypeName), 1);
    EXPECT_TRUE(r.texts().empty());
}

// Both cases send the same call and computer level and differ only in the player's level. Level 5
// reads row 5 of the cost table and level 0 reads row 1, yet the levels in the store come to 20
// both times, so only the damage follows the player's level.
TEST(FighterStats, TheDeltaStoreTakesTheComputerLevelsDamageOrTheTutorialsFirstRow) {
    struct Case {
        const char* what;
        int level;
        long long row; // of the fighter level table
    };
    const Case cases[] = {{"level 5", 5, 5}, {"the tutorial", 0, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ShipWireRig r;
        ASSERT_TRUE(r.signed_in);
        r.g().level = k.level;
        // The computer level and the other stat are set before the call, so they are in place when
        // the arrival fills the delta store.
        r.stat("f_cmp", "4");
        r.stat("fd_x", "2");
        const obj_fighter* fighter = call_fighter(r, "1,10,1,0");
        ASSERT_NE(fighter, nullptr);
        const double cell = cost_cell(r, k.row);
        // With a zero cell the damage checks below would compare 0 with 0 and prove nothing.
        ASSERT_GT(cell, 0);
        const auto delta = [&](const char* key) { return getPlayerStat(r.c(), key, "delta"); };
        EXPECT_EQ(delta("s_dmg"), cell);
        for (const char* key : {"s_lvl", "m_lvl", "f_lvl"})
            EXPECT_EQ(delta(key), 20) << key;
        EXPECT_EQ(delta("m_dmg"), 24 * cell);
        EXPECT_EQ(delta("shld_lv"), 1) << "Kestrel's shield level";
        EXPECT_EQ(fighter->fighter_level, 4) << "the computer level, even in the tutorial";

        ShotLog log;
        // The gun fires on every fifth step, so six steps are enough to hold its first volley.
        log_shots(r, log, true, 0, 6);
        EXPECT_EQ(fighter->current_shields, 1) << "its shields filled from the store's level";
        std::vector<rt::InstanceId> ids = log.seen;
        ASSERT_FALSE(ids.empty());
        for (const rt::InstanceId id : ids) {
            // A shot may have left the world since it was logged, so ids that no longer resolve
            // are skipped.
            if (const auto* shot = r.c().world.find_as<obj_shot>(id)) {
                EXPECT_EQ(shot->_damage, 21 * cell);
            }
        }
    }
}

TEST(FighterGun, FiresItsVulcanLevelOfShotsAtTheVolleyOffsetsEveryFiveSteps) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    obj_fighter* fighter = call_fighter(r, "1,0,4,0"); // Corsair: vulcan level 3
    ASSERT_NE(fighter, nullptr);
    const auto* gun = r.c().world.find_as<obj_fighter_arms>(
        r.c().world.find_as<obj_arms_pkg_a1>(fighter->_arms_pkg)->_center_vulcan);
    ASSERT_NE(gun, nullptr);
    ShotLog log;
    // Offsets are taken from the gun's own x, not the fighter's, since the volley is laid out
    // around the gun.
    log_shots(r, log, true, gun->x, 20);
    for (int s = 0; s < 20; ++s) {
        SCOPED_TRACE("step " + std::to_string(s + 1));
        std::vector<double> shots = log.offsets[static_cast<std::size_t>(s)];
        // Sorted because the order in which the world lists the shots is not part of the rule
        // under test.
        std::sort(shots.begin(), shots.end());
        // Index 0 is step 1, so volleys fall at indices 4, 9, 14 and 19, each with three shots 24
        // apart. The other sixteen steps must be empty.
        const bool fires = (s + 1) % 5 == 0;
        const std::vector<double> expected = fires ? std::vector<double>{-24, 0, 24} : std::vector<double>{};
        EXPECT_EQ(shots, expected);
    }
    // The last id logged comes from the volley of step 20, the final step run, so this shot is
    // still in the world.
    const auto* shot = r.c().world.find_as<obj_shot>(log.seen.back());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->shot_sprite, r.c().assets.sprite(obj_fighter_arms::kShotSprite));
    EXPECT_EQ(shot->image_index, 3) << "Corsair's look";
    EXPECT_EQ(shot->vspeed(), -40);
    EXPECT_EQ(r.n.t().platform().audio.plays_of(r.c().assets.sound("snd_shot")), 0);
}

// Three drones with 2 shots plus the computer level each give 3 * (2 + 0) = 6 shots per burst in
// the first round and 3 * (2 + 2) = 12 in the second.
TEST(FighterDrones, EachFiresTwoPlusTheComputerLevelShotsEverySixtySteps) {
    for (const int f_cmp : {0, 2}) {
        SCOPED_TRACE("f_cmp " + std::to_string(f_cmp));
        ShipWireRig r;
        ASSERT_TRUE(r.signed_in);
        r.stat("f_cmp", std::to_string(f_cmp));
        const obj_fighter* fighter = call_fighter(r, "1,0,5,0"); // Nightblade: three drones
        ASSERT_NE(fighter, nullptr);
        int drones = 0;
        for (const rt::InstanceId id : fighter->my_drone)
            if (const auto* d = r.c().world.find_as<obj_drone>(id)) {
                ++drones;
                EXPECT_EQ(d->sprite_index, r.c().assets.sprite(obj_fighter::kDroneSprite));
                // Each look covers two images, so both 8 and 9 pass as look 4.
                EXPECT_EQ(static_cast<int>(d->image_index) / 2, 4) << "Nightblade's look";
            }
        EXPECT_EQ(drones, 3);
        EXPECT_EQ(r.c().world.count("obj_drone_shadow"), 0);
        ShotLog log;
        log_shots(r, log, false, 0, 180);
        // Sums whole windows of 60 steps (0 to 59, 60 to 119, 120 to 179). This fixes how many
        // shots a burst has and how often one comes, but not the step within the window in which
        // each shot leaves.
        for (int burst = 0; burst < 3; ++burst) {
            std::size_t shots = 0;
            for (int s = burst * 60; s < burst * 60 + 60; ++s)
                shots += log.offsets[static_cast<std::size_t>(s)].size();
            EXPECT_EQ(shots, static_cast<std::size_t>(3 * (2 + f_cmp))) << "burst " << burst;
        }
    }
}

// The enemy on the left lane makes lane 1 the fighter's choice. The reports fall at steps 15, 45
// and 75 after the arrival, and the step before each of the first two is checked as well, so a
// rhythm one step short fails.
TEST(FighterLanes, ReportsItsLaneChoiceFifteenStepsInAndEveryThirtyAfterAndNeverMovesItself) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    test::make_enemy(r.c(), r.g().left_lane, 300);
    const obj_fighter* fighter = call_fighter(r, "1,0,1,0");
    ASSERT_NE(fighter, nullptr);
    const auto reports = [&] {
        const Texts all = r.texts();
        return std::count(all.begin(), all.end(), "i_sp,1,beta#");
    };
    r.step(14);
    EXPECT_EQ(reports(), 0);
    r.step();
    EXPECT_EQ(r.texts(1), Texts{"i_sp,1,beta#"});
    r.step(29);
    EXPECT_EQ(reports(), 1);
    r.step();
    EXPECT_EQ(r.texts(2), Texts(2, "i_sp,1,beta#"));
    r.step(30);
    EXPECT_EQ(r.texts(3), Texts(3, "i_sp,1,beta#"));
    // The fighter only asks for lane 1. It still stands on the centre lane after three reports,
    // because a move takes a lane command from the server.
    EXPECT_EQ(fighter->x, r.g().center_lane);
}

TEST(FighterMissiles, EachMissileRollsItsOwnBarrageAndNoneCountsAgainstTheLimit) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    r.stat("m_type", "0", "delta");
    // Set before the call so that the first launch already rolls with it. At 100 both missiles
    // start a barrage, while the -100 of the long run below keeps barrages out.
    r.stat("m_ch", "100", "delta");
    obj_fighter* fighter = call_fighter(r, "1,0,3,0"); // Marauder: missile level 2
    ASSERT_NE(fighter, nullptr);
    // Cleared after the arrival, so that the salvo lines counted below come from the thirty steps
    // that follow.
    r.c().trace.clear();
    r.step(30);
    const auto& lines = r.c().trace.lines();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& l) { return l.find("missile salvo!") != std::string::npos; }),
        2);
    int own = 0;
    for (const obj_missile* m : test::missiles_in_flight(r.c())) {
        // The fighter's own missiles carry no counted ship. Those of the barrages do, and they are
        // left out here.
        if (m->counted_ship != 0) continue;
        ++own;
        EXPECT_EQ(m->missile_sprite, r.c().assets.sprite(obj_fighter::kMissileSprite));
        EXPECT_EQ(m->image_index, 2) << "Marauder's look";
    }
    EXPECT_EQ(own, 2);
    EXPECT_EQ(fighter->current_missiles, static_cast<int>(test::missiles_in_flight(r.c()).size()) - 2)
        << "only the barrages' missiles are counted";
}

TEST(FighterMissiles, ALongRunNeverMovesTheLiveCountOfItsOwnMissiles) {
    // Parked, without a connection: a long run on the wire would outlast the server's silence.
    test::ShipRig r;
    r.stat("m_ch", "-100", "delta");
    ASSERT_TRUE(r.t.command("bhv_lf,1,0,6,0")); // Sovereign: four missiles a launch
    auto* fighter = r.c().world.find_as<obj_fighter>(r.g().network_ship[2]);
    ASSERT_NE(fighter, nullptr);
    const rt::InstanceId id = fighter->id();
    std::size_t most = 0;
    // The count is checked after each step, so a missile that raised it at launch or lowered it at
    // its end would show at once, even if the two cancelled out later.
    for (int s = 0; s < 900 && r.c().world.find(id); ++s) {
        r.step();
        EXPECT_EQ(fighter->current_missiles, 0);
        most = std::max(most, test::missiles_in_flight(r.c()).size());
    }
    // The loop also stops early when the fighter is gone, so this check shows that all 900 steps
    // were run.
    ASSERT_NE(r.c().world.find(id), nullptr);
    // A count that stays at 0 means something only if missiles really flew. At least one full
    // launch of four must have been in the air together.
    EXPECT_GE(most, 4u);
}

TEST(FighterTables, LevelsAboveFourFireFourAndAnUnknownTypeOrLevelFiresNothing) {
    struct Case {
        const char* what;
        const char* type;
        const char* f_cmp;
        int shots, missiles, drones;
        bool traced;
    };
    const Case cases[] = {
        {"vulcan and missile level 7", "2", "0", 4, 4, 1, false},
        {"no such type", "9", "0", 0, 0, 0, true},
        {"no such computer level", "1", "40", 0, 0, 0, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ShipWireRig r;
        ASSERT_TRUE(r.signed_in);
        // Columns 3 and 4 of the fighter table are the vulcan and the missile level. Row 2 is
        // changed in every case, but only the first case calls type 2, where both sevens are cut
        // to four.
        r.g().fighter_data.set(2, 3, "7");
        r.g().fighter_data.set(2, 4, "7");
        r.stat("f_cmp", k.f_cmp);
        obj_fighter* fighter = call_fighter(r, std::string("1,0,") + k.type + ",0");
        ASSERT_NE(fighter, nullptr);
        // A fighter without arms still takes the slot, so commands for that slot keep finding a
        // ship.
        EXPECT_EQ(r.g().network_ship[2], fighter->id());
        EXPECT_EQ(fighter->missile_slots(), k.missiles);
        int drones = 0;
        for (const rt::InstanceId id : fighter->my_drone)
            drones += r.c().world.find(id) ? 1 : 0;
        EXPECT_EQ(drones, k.drones);
        ShotLog log;
        log_shots(r, log, true, 0, 5);
        // The fifth step is the one in which the gun fires, so the last entry holds the whole
        // volley, or nothing for an unarmed fighter.
        EXPECT_EQ(log.offsets.back().size(), static_cast<std::size_t>(k.shots));
        EXPECT_EQ(r.c().trace.contains("fighter unarmed") || r.c().trace.contains(", unarmed"), k.traced);
    }
}

TEST(FighterSlot, TheServersLaneCommandsForSlotTwoGlideItAndItsGun) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    obj_fighter* fighter = call_fighter(r, "1,0,2,0");
    ASSERT_NE(fighter, nullptr);
    r.n.server().send("r,2#");
    // The lane command arrives some steps after it is sent. Waiting for the glide to begin keeps
    // that delay out of the ten steps below, which cover a glide of one lane.
    ASSERT_TRUE(r.n.step_until([&] { return fighter->distance_remaining != 0; }, 50));
    r.step(10);
    EXPECT_EQ(fighter->x, r.g().right_lane);
    const auto* package = r.c().world.find_as<obj_arms_pkg_a1>(fighter->_arms_pkg);
    ASSERT_NE(package, nullptr);
    const auto* gun = r.c().world.find_as<obj_fighter_arms>(package->_center_vulcan);
    ASSERT_NE(gun, nullptr);
    // The gun is an instance with its own x. If it did not glide along, the fighter would fire
    // from the lane it left.
    EXPECT_EQ(gun->x, r.g().right_lane);
}

TEST(FighterArrival, MalformedCallsLeaveOneFighterInTheSlotOrAnUnarmedOne) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    // Five calls in one message: no fields, empty fields, values that are not finite or are far
    // out of range, and finally a type of 2.5 with extra fields. Each must be taken without a
    // crash, and together they must leave one fighter, not five.
    r.n.server().send("bhv_lf#bhv_lf,,,,#bhv_lf,1,nan,1e300,-1#bhv_lf,3,1e300,0,nan#bhv_lf,2,-4,2.5,x,y,z#");
    ASSERT_TRUE(r.n.step_until([&] { return r.c().world.count(obj_fighter::kTypeName) > 0; }, 50));
    // Forty steps are time enough for eight volleys and the first lane report, so the empty shot
    // count and the silence below are not just a matter of looking too early.
    r.step(40);
    EXPECT_EQ(r.c().world.count(obj_fighter::kTypeName), 1);
    const auto* fighter = r.c().world.find_as<obj_fighter>(r.g().network_ship[2]);
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->missile_slots(), 0);
    EXPECT_EQ(r.c().world.count(obj_shot::kTypeName), 0);
    EXPECT_TRUE(r.texts().empty());
}

TEST(FighterSlot, TheGrindActionSendsTheFighterAwayWithItsGunsAndDrones) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    const obj_fighter* fighter = call_fighter(r, "1,0,5,0");
    ASSERT_NE(fighter, nullptr);
    const rt::InstanceId id = fighter->id();
    rt::Instance* bar = r.c().world.create("obj_menu_controller", 0, 0);
    auto* dialog = r.c().world.create<obj_modal_dialog>(0, 0);
    ASSERT_TRUE(bar && dialog);
    dialog->action = "enter_grind";
    // Hands the dialog to the menu bar as its answer. The bar reads the action from it, so the
    // action must be set before this call.
    r.c().world.call(bar->id(), rt::kActionOp, dialog);
    r.step();
    EXPECT_EQ(r.c().world.find(id), nullptr);
    // Drones and guns are instances of their own and would stay behind if only the fighter were
    // destroyed. Type 5 is called because it brings three drones.
    EXPECT_EQ(r.c().world.count(obj_drone::kTypeName), 0);
    EXPECT_EQ(r.c().world.count(obj_fighter_arms::kTypeName), 0);
    EXPECT_EQ(r.texts(1), Texts{"sm_GrindMode,beta#"});
}

TEST(FighterSlot, TheRelayedTapsAndShotsForDeltaFireItAndAPartnersArrivalSendsItAway) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    const obj_fighter* fighter = call_fighter(r, "1,0,4,0"); // vulcan level 3: three bullets a shot
    ASSERT_NE(fighter, nullptr);
    const rt::InstanceId id = fighter->id();
    test::NewShots shots;
    // Just after one of its own shots four quiet steps follow, one for each relayed line.
    ASSERT_TRUE(r.n.step_until([&] { return !shots.take(r.c()).empty(); }, 20));
    const std::vector<std::pair<const char*, double>> lines = {
        {"5#", 1}, {"2#", 0}, {"bhv_afC,2,delta#", 1}}; // any critical level makes its shot critical
    for (const auto& [line, critical] : lines) {
        SCOPED_TRACE(line);
        r.n.server().send(line);
        r.n.take();
        const test::ShotSeen one{"delta", critical, 1};
        // Vulcan level 3 makes three equal bullets of one relayed line. The whole list is
        // compared, so a volley of the fighter's own in the same step would fail the check.
        EXPECT_EQ(shots.take(r.c()), (std::vector<test::ShotSeen>{one, one, one}));
    }
    r.n.server().send("bhv_PlayerStatus,joined,alpha,0#");
    r.n.take();
    EXPECT_EQ(r.c().world.find(id), nullptr);
    EXPECT_EQ(r.c().world.count(obj_fighter::kTypeName), 0);
}

} // namespace
