// The premium pods: when a package hangs them, where their bullets and beams leave and what they deal,
// how they glide, bob and follow the ship, and when they are drawn and go.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/number.h"
#include "battle/ships/arms/obj_arms_pkg_a1.h"
#include "battle/ships/arms/obj_arms_premium.h"
#include "battle/ships/arms/obj_arms_universal.h"
#include "battle/ships/munitions/obj_beam.h"
#include "battle/ships/munitions/obj_shot.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "platform/headless/headless_platform.h"
#include "support/frame_calls.h"
#include "support/premium_pods.h"
#include "support/ship_rig.h"

namespace {

using test::ShipRig;
using test::ShipWireRig;

// The distance between neighbouring lanes, which the pods cover as four steps of 32.
constexpr double kLane = 128;

// One instance stands for the whole row of pods, so this counts rows. A ship with three pods still
// adds 1, and the number of pods is in shots_lvl.
int pod_count(rt::Context& c) {
    return c.world.count(obj_arms_premium::kTypeName);
}

// The count runs from the start of the rig and is not reset between orders, so the expected values
// below add up over a test.
int plays(ShipRig& r, const char* sound) {
    return r.t.platform().audio.plays_of(r.c().assets.sound(sound));
}

// A pod bullet: where it left from the pods' x, and its damage.
struct Made {
    double dx = 0;
    double damage = 0;
    // Comparing both fields lets whole vectors of bullets be compared, which checks their number,
    // order, place and damage in one go.
    bool operator==(const Made&) const = default;
};

std::vector<const platform::DrawCall*> pod_pictures(ShipRig& r) {
    return test::sprite_calls(r.t.platform().renderer.frame(), r.c().assets.sprite("spr_premium_arms"));
}

std::vector<const platform::DrawCall*> pod_overlays(ShipRig& r) {
    return test::sprite_calls(r.t.platform().renderer.frame(),
                              r.c().assets.sprite("spr_premium_arms_overlay"));
}

TEST(PremiumPods, APlayersShipHangsOneToThreeByItsPremiumArmsLevelFortyBelowItsPackage) {
    struct Case {
        const char* pt_al;
        int pods; // 0: none made
    };
    // A level above 3 hangs three, as the offsets and pictures end there.
    const Case cases[] = {{"0", 0}, {"-1", 0},  {"junk", 0}, {"0.5", 1}, {"1", 1},
                          {"2", 2}, {"2.9", 2}, {"3", 3},    {"7", 3}};
    // Any level above 0 hangs at least one pod, so 0.5 gives one. Above that the fraction is
    // dropped, as 2.9 gives two, and text that is no number counts as 0.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.pt_al);
        ShipRig r;
        // The level is set before the ship spawns, because the package decides on its pods while
        // it is being set up.
        r.stat("pt_al", k.pt_al);
        obj_ship_base* ship = spawnLocalShip(r.c());
        ASSERT_NE(ship, nullptr);
        const obj_arms_pkg_a1* package = test::package_of(r.c(), *ship);
        ASSERT_NE(package, nullptr);
        EXPECT_EQ(pod_count(r.c()), k.pods == 0 ? 0 : 1);
        const obj_arms_premium* pods = test::pods_of(r.c(), *ship);
        if (k.pods == 0) {
            EXPECT_EQ(pods, nullptr);
            continue;
        }
        ASSERT_NE(pods, nullptr);
        EXPECT_EQ(pods->shots_lvl, k.pods);
        EXPECT_EQ(pods->x, package->x);
        EXPECT_EQ(pods->y, package->y + 40);
        // The package hangs 14 above the ship and the pods 40 below the package, which puts them
        // 26 below the ship.
        EXPECT_EQ(pods->y, ship->y + 26);
        EXPECT_EQ(pods->depth, -5);
        EXPECT_EQ(pods->_owner, "self");
        EXPECT_EQ(pods->_fire_angle, 90);
        EXPECT_EQ(pods->drone_arms, 0);
    }
}

TEST(PremiumPods, ADronesPackageHangsNone) {
    ShipRig r;
    r.stat("pt_al", "3");
    auto* drone = r.c().world.create<test::test_drone_carrier>(r.g().left_lane, 740);
    auto* package = r.c().world.create<obj_arms_pkg_a1>(drone->x, drone->y - 14);
    package->_owner = "self";
    package->_ship = drone->id();
    // The owner and the carrier are filled in before the set-up call, which works from them. The
    // owner has level 3, so it is the carrier being a drone that keeps the pods away.
    r.c().world.call(package->id(), package_ops::kSetUp);
    EXPECT_EQ(pod_count(r.c()), 0);
}

TEST(PremiumPods, ComeAndGoAsTheServerChangesAPlayersPremiumArmsLevel) {
    ShipWireRig r("beta");
    ASSERT_TRUE(r.signed_in);
    obj_ship_base* own = spawnLocalShip(r.c());
    obj_ship_base* partner = spawnNetworkShip(r.c(), "alpha", 0.0);
    ASSERT_TRUE(own && partner);
    ASSERT_EQ(pod_count(r.c()), 0);
    // Two messages travel in one send, each closed by #. The last field names the player: "setup"
    // reaches the own ship and "alpha" the partner's.
    r.n.server().send("bhv_sps,pt_al,2,setup#bhv_sps,pt_al,1,alpha#");
    // The change arrives some steps after the send, so the test steps until it shows and gives up
    // after 50 steps.
    ASSERT_TRUE(r.n.step_until([&] { return pod_count(r.c()) == 2; }, 50));
    ASSERT_TRUE(test::pods_of(r.c(), *own) && test::pods_of(r.c(), *partner));
    EXPECT_EQ(test::pods_of(r.c(), *own)->shots_lvl, 2);
    EXPECT_EQ(test::pods_of(r.c(), *partner)->shots_lvl, 1);
    // The id is kept instead of the pointer, because the row is about to be destroyed. Looking up
    // the id of a destroyed instance gives null.
    const rt::InstanceId old_pods = test::pods_of(r.c(), *own)->id();
    r.n.server().send("bhv_sps,pt_al,3,setup#");
    ASSERT_TRUE(r.n.step_until([&] { return !r.c().world.find(old_pods); }, 50));
    ASSERT_NE(test::pods_of(r.c(), *own), nullptr) << "a new row with the new package";
    EXPECT_EQ(test::pods_of(r.c(), *own)->shots_lvl, 3);
    // The partner's row is untouched by the change to the own ship, so there are still two rows.
    EXPECT_EQ(pod_count(r.c()), 2);
    r.n.server().send("bhv_sps,pt_al,0,setup#bhv_sps,pt_al,0,alpha#");
    ASSERT_TRUE(r.n.step_until([&] { return pod_count(r.c()) == 0; }, 50));
    EXPECT_NE(test::gun_of(r.c(), *own), nullptr) << "the centre gun stays";
}

TEST(PremiumPods, BulletsLeaveAtThePodOffsetsWithTheGunsDamageTimesTheLevelPlusOne) {
    struct Case {
        const char* pt_al;
        std::vector<double> offsets;
        double times; // the centre gun's damage times this
    };
    // The factor is the level plus one and does not stop at three pods as the offsets do: level 5
    // hangs three pods, but their bullets deal six times the gun's damage.
    const Case cases[] = {{"1", {0}, 2}, {"2", {26, -26}, 3}, {"3", {32, 0, -32}, 4}, {"5", {32, 0, -32}, 6}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.pt_al);
        ShipRig r;
        for (const auto& [key, value] : {std::pair{"shot", "1"},
                                         {"a_type", "8"},
                                         {"a_x", "0"},
                                         {"s_lvl", "1"},
                                         {"s_dmg", "10"},
                                         {"ad_x", "1.5"},
                                         {"pt_al", k.pt_al}})
            r.stat(key, value);
        obj_ship_base* ship = spawnLocalShip(r.c());
        r.step(3);
        const obj_arms_premium* pods = test::pods_of(r.c(), *ship);
        const obj_arms_universal* gun = test::gun_of(r.c(), *ship);
        ASSERT_TRUE(pods && gun);
        // Row 9 belongs to arms 8, as the rows of the table stand one above the arms number.
        // Column 8 holds the sprite.
        const double sprite_column = base::to_number(r.g().arms_data.at(9, 8));
        // The critical level is set by hand so that no roll is needed. The bullets carry it along,
        // and it does not enter their _damage.
        ship->_critical = 2;
        r.c().world.call(ship->id(), ship_ops::kFire);
        EXPECT_EQ(plays(r, "snd_shot"), 2) << "the gun's and the pods'";
        std::vector<Made> from_pods;
        double gun_damage = 0;
        r.c().world.for_each(obj_shot::kTypeName, [&](rt::Instance& i) {
            const auto& shot = dynamic_cast<const obj_shot&>(i);
            EXPECT_EQ(shot.critical, 2);
            EXPECT_EQ(shot.player_shot, 1);
            EXPECT_EQ(shot.image_index, sprite_column) << "the arms row's sprite";
            // Gun and pods stand at different heights, and a bullet starts at the height of
            // whatever fired it, so y tells them apart. A bullet at any other height is reported
            // as a failure.
            if (shot.y == gun->y)
                gun_damage = shot._damage;
            else if (shot.y == pods->y)
                from_pods.push_back({shot.x - pods->x, shot._damage});
            else
                ADD_FAILURE() << "a bullet at " << shot.y;
        });
        // Level s_lvl 1 counts as 1 + 1 = 2, times s_dmg 10, times ad_x 1.5, which gives 30. With
        // pt_al 3 a pod bullet then deals 30 x 4 = 120.
        EXPECT_EQ(gun_damage, 2 * 10 * 1.5);
        std::vector<Made> expected;
        for (const double dx : k.offsets)
            expected.push_back({dx, gun_damage * k.times});
        EXPECT_EQ(from_pods, expected);
    }
}

TEST(PremiumPods, BeamPodsReleaseWithTheGunAndTheirSegmentsLeaveOutTheBeamBonus) {
    ShipRig r;
    // Five taps less training 2 leave a threshold of 3, so the fourth order is the first to exceed
    // it.
    r.g().arms_data.set(4, 2, "5"); // arms 3 charges five taps
    for (const auto& [key, value] : {std::pair{"a_type", "3"},
                                     {"shot", "0"},
                                     {"b_tr", "2"},
                                     {"a_x", "0"},
                                     {"s_lvl", "1"},
                                     {"s_dmg", "10"},
                                     {"ad_x", "3"},
                                     {"pt_al", "1"}})
        r.stat(key, value);
    obj_ship_base* ship = spawnLocalShip(r.c());
    r.step(3);
    for (int order = 1; order <= 3; ++order)
        r.c().world.call(ship->id(), ship_ops::kFire);
    // Three orders with two sounds each, one from the gun and one from the pods.
    EXPECT_EQ(plays(r, "snd_beam_charge"), 6) << "both charge on every order";
    EXPECT_EQ(plays(r, "snd_beam_release"), 0);
    r.c().world.call(ship->id(), ship_ops::kFire);
    EXPECT_EQ(plays(r, "snd_beam_release"), 2) << "both release on the fourth";
    EXPECT_EQ(test::pods_of(r.c(), *ship)->beam_firing, 1);
    // Segments leave the view within a few steps: each is noted in the step it is made.
    std::map<rt::InstanceId, double> damages;
    // Ten steps are more than the six the beam runs, so a beam that went on too long would show up
    // in the counts.
    for (int step = 1; step <= 10; ++step) {
        r.step();
        r.c().world.for_each(obj_beam::kTypeName, [&](rt::Instance& i) {
            // emplace keeps the first entry for an id, so a segment that lives for several steps
            // is counted once.
            damages.emplace(i.id(), dynamic_cast<const obj_beam&>(i)._damage);
        });
    }
    std::vector<double> dealt;
    for (const auto& [id, damage] : damages)
        dealt.push_back(damage);
    // A gun segment deals (1 + 1) x 10 x 3 = 60, with ad_x as the last factor.
    const auto gun_segments = std::count(dealt.begin(), dealt.end(), 2 * 10 * 3);
    // A pod segment deals (1 + 1) x 10 x 2 = 40, where the last factor is the pod level plus one.
    // With ad_x 3 included it would be 120.
    const auto pod_segments = std::count(dealt.begin(), dealt.end(), 2 * 10 * 2);
    EXPECT_EQ(gun_segments, 6) << "one a step for charge taps + 1 steps";
    EXPECT_EQ(pod_segments, 6);
    // The total rules out segments with some third damage value, which neither count above would
    // notice.
    EXPECT_EQ(dealt.size(), 12u);
    EXPECT_EQ(test::pods_of(r.c(), *ship)->beam_firing, 0) << "six steps of beam, then it stops";
}

TEST(PremiumPods, AOneLaneGlideTakesThemAcrossInFourStepsThenTheyStandOnTheShipsLane) {
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "right");
        ShipRig r;
        r.stat("pt_al", "2");
        obj_ship_base* ship = spawnLocalShip(r.c());
        r.step(2);
        const obj_arms_premium* pods = test::pods_of(r.c(), *ship);
        ASSERT_NE(pods, nullptr);
        const double from = r.g().center_lane;
        const double way = left ? -1 : 1;
        ASSERT_EQ(pods->x, from);
        r.c().world.call(ship->id(), left ? ship_ops::kLaneLeft : ship_ops::kLaneRight);
        for (int step = 1; step <= 4; ++step) {
            r.step();
            // The first step after the order already moves them 32 units, and the fourth completes
            // the lane: 4 x 32 = 128.
            EXPECT_EQ(pods->x, from + way * 32 * step) << step;
        }
        // The watch goes on well after the arrival to catch pods that overshoot or are drawn back.
        // The ship's own place is checked at the end, when its glide is over.
        for (int step = 5; step <= 30; ++step) {
            r.step();
            EXPECT_EQ(pods->x, from + way * kLane) << step;
        }
        EXPECT_EQ(ship->x, from + way * kLane);
    }
}

TEST(PremiumPods, StandOnTheLaneNearestTheShipWhileItCrossesTwoLanes) {
    ShipWireRig r("beta");
    ASSERT_TRUE(r.signed_in);
    r.stat("pt_al", "1", "alpha");
    obj_ship_base* partner = spawnNetworkShip(r.c(), "alpha", 0.0);
    ASSERT_NE(partner, nullptr);
    // The partner is first sent to the left lane, so that the order to the right which follows
    // crosses two lanes.
    r.n.server().send("l,0#");
    ASSERT_TRUE(r.n.step_until([&] { return partner->x == r.g().left_lane; }, 60));
    // These steps let the pods come to rest, so that the places noted later start from the left
    // lane.
    r.step(25);
    const obj_arms_premium* pods = test::pods_of(r.c(), *partner);
    ASSERT_NE(pods, nullptr);
    ASSERT_EQ(pods->x, r.g().left_lane);
    r.n.server().send("r,0#");
    // The order needs some steps to arrive. The loop must begin when the ship starts to move, or
    // extra zeros would stand at the front of the list.
    ASSERT_TRUE(r.n.step_until([&] { return partner->distance_remaining != 0; }, 50));
    // The pods glide one lane (the two-lane order is the gun's); from then on they take the lane the
    // ship is nearest, the right lane once it is half way past the centre.
    std::vector<double> seen;
    // The cap of 40 entries ends the loop even if the ship does not reach the right lane.
    while (partner->x != r.g().right_lane && seen.size() < 40) {
        seen.push_back(pods->x - r.g().left_lane);
        r.step();
    }
    // The loop stops as soon as the ship has arrived, before noting that step, so the last place
    // is added here.
    seen.push_back(pods->x - r.g().left_lane);
    const std::vector<double> expected = {32,  64,  96,  128, 128, 128, 128, 128,
                                          128, 128, 128, 256, 256, 256, 256, 256};
    // Places are measured from the left lane. Four steps of 32 reach the centre at 128, where the
    // pods wait, and then they change to 256 in a single step without a glide.
    EXPECT_EQ(seen, expected);
}

TEST(PremiumPods, KeepTheHeightTheyWereMadeAtAndBobAboutNineAndAHalfUnitsEachWay) {
    ShipRig r;
    r.stat("pt_al", "3", "alpha");
    obj_ship_base* partner = spawnNetworkShip(r.c(), "alpha", 0.0);
    const obj_arms_premium* pods = test::pods_of(r.c(), *partner);
    ASSERT_NE(pods, nullptr);
    // The pods move up and down from the first step on, so the height is noted before any step
    // runs.
    const double made_at = pods->y;
    std::vector<double> ys;
    for (int step = 1; step <= 120; ++step) {
        r.step();
        ys.push_back(pods->y);
    }
    EXPECT_EQ(partner->y, r.g().rear_rank) << "the ship went to the rear rank";
    // The first 60 steps are left out, and the 60 that remain hold one full rise and sink. The
    // distance from top to bottom is twice the swing to one side, about 2 x 9.55 = 19.1.
    const auto [low, high] = std::minmax_element(ys.begin() + 60, ys.end());
    EXPECT_NEAR(*high - *low, 19.1, 0.2);
    // The limit is the full swing and not half of it, because the height they were made at need
    // not be the middle of the movement.
    EXPECT_LE(*high, made_at + 19.2);
    EXPECT_GE(*low, made_at - 19.2);
    // Each height is compared with the one 60 steps later, so the loop ends 60 entries before the
    // end of the list.
    for (std::size_t k = 0; k + 60 < ys.size(); ++k)
        EXPECT_NEAR(ys[k + 60], ys[k], 1e-6) << "one rise and sink every 60 steps";
}

TEST(PremiumPods, EachPodIsDrawnWithTheOverlayOnItAtItsPlace) {
    struct Case {
        const char* pt_al;
        std::vector<std::pair<double, double>> places;
    };
    // The places are listed in the order of drawing: with three pods, the middle one comes first
    // and hangs 20 lower. They are not the places bullets leave from, as two pods are drawn at 20
    // to each side but fire from 26.
    const Case cases[] = {{"1", {{0, 0}}},
                          {"2", {{-20, 0}, {20, 0}}},
                          {"3", {{0, 20}, {-32, 0}, {32, 0}}},
                          {"9", {{0, 20}, {-32, 0}, {32, 0}}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.pt_al);
        ShipRig r;
        r.stat("pt_al", k.pt_al);
        obj_ship_base* ship = spawnLocalShip(r.c());
        r.step(5);
        const obj_arms_premium* pods = test::pods_of(r.c(), *ship);
        ASSERT_NE(pods, nullptr);
        const auto pictures = pod_pictures(r);
        const auto overlays = pod_overlays(r);
        // Both sizes are checked before the loop, which uses the same index for places, pictures
        // and overlays.
        ASSERT_EQ(pictures.size(), k.places.size());
        ASSERT_EQ(overlays.size(), k.places.size());
        for (std::size_t i = 0; i < k.places.size(); ++i) {
            EXPECT_EQ(pictures[i]->x, pods->x + k.places[i].first) << i;
            EXPECT_EQ(pictures[i]->y, pods->y + k.places[i].second) << i;
            EXPECT_EQ(overlays[i]->x, pictures[i]->x) << i;
            EXPECT_EQ(overlays[i]->y, pictures[i]->y) << i;
        }
    }
}

TEST(PremiumPods, ADestroyedShipsPodsHideAndStandStillUntilItComesBack) {
    ShipRig r;
    r.stat("pt_al", "2");
    obj_ship_base* ship = spawnLocalShip(r.c());
    // Moving off the centre first makes the later checks tell something: standing still on the
    // left lane differs from being back on the centre lane.
    r.c().world.call(ship->id(), ship_ops::kLaneLeft);
    r.step(10);
    const obj_arms_premium* pods = test::pods_of(r.c(), *ship);
    ASSERT_NE(pods, nullptr);
    ASSERT_EQ(pods->x, r.g().left_lane);
    r.c().world.call(ship->id(), ship_ops::kDestroyed);
    for (int step = 1; step <= 30; ++step) {
        r.step();
        // The place is checked in all 30 steps, so pods that followed the destroyed ship even
        // briefly would be caught.
        ASSERT_EQ(pods->x, r.g().left_lane) << step;
        ASSERT_TRUE(pod_pictures(r).empty()) << step;
    }
    r.c().world.call(ship->id(), ship_ops::kFire);
    EXPECT_EQ(r.c().world.count(obj_shot::kTypeName), 0) << "a destroyed ship does not fire";
    r.c().world.call(ship->id(), ship_ops::kRespawn);
    r.step();
    // One step is enough for the whole lane, so the pods are put back in place and do not glide
    // there at 32 a step.
    EXPECT_EQ(pods->x, r.g().center_lane) << "back under the ship on the centre lane";
    EXPECT_EQ(pod_pictures(r).size(), 2u);
}

TEST(PremiumPods, GoWithTheirPackageAndWithTheirShip) {
    for (const char* how : {"arms rebuilt", "ship removed", "package removed"}) {
        SCOPED_TRACE(how);
        ShipRig r;
        r.stat("pt_al", "1");
        obj_ship_base* ship = spawnLocalShip(r.c());
        // The id outlives the row, so it can still be looked up after the row has gone.
        const rt::InstanceId pods = test::pods_of(r.c(), *ship)->id();
        const std::string way = how;
        if (way == "arms rebuilt")
            r.c().world.call(ship->id(), ship_ops::kRebuildArms);
        else if (way == "ship removed")
            r.c().world.destroy(ship);
        else
            r.c().world.destroy(r.c().world.find(ship->_arms_pkg));
        // The pods need not vanish in the same call as their package or ship, but they must be
        // gone within two steps.
        r.step(2);
        EXPECT_EQ(r.c().world.find(pods), nullptr);
        // A rebuild makes a new package with a row of its own, so one row is counted although the
        // old id is gone. The other two ways leave nothing behind.
        EXPECT_EQ(pod_count(r.c()), way == "arms rebuilt" ? 1 : 0);
    }
}

} // namespace
