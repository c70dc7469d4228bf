// The gun's volley and beam rules.
#include <gtest/gtest.h>

#include <vector>

#include "battle/ships/arms/gun_rules.h"

namespace {

// The row is copied into a vector so that a case can compare both its length and its order with
// one ==.
std::vector<double> offsets(int level) {
    const auto row = volley_offsets(level);
    return {row.begin(), row.end()};
}

TEST(GunRules, TheArmsLevelPicksTheVolleyRowAndLevelsBeyondTheTableUseTheNearestRow) {
    struct Case {
        double a_x;
        bool no_levels;
        std::vector<double> offsets;
    };
    // The level is cut to a whole number, so 2.9 uses row 2, and it is held to the rows 0 to 3. A
    // value such as 1e300 does not fit an integer, so it has to be limited before it is converted.
    // Without levels the row is that of level 0, whatever a_x says.
    const Case cases[] = {
        {0, false, {0}},
        {1, false, {13, -13}},
        {2, false, {24, 0, -24}},
        {3, false, {33, 11, -11, -33}},
        {7, false, {33, 11, -11, -33}},
        {-1, false, {0}},
        {-5, false, {0}},
        {2.9, false, {24, 0, -24}},
        {1e300, false, {33, 11, -11, -33}},
        {3, true, {0}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(offsets(shots_level(k.a_x, k.no_levels)), k.offsets)
            << k.a_x << (k.no_levels ? " no levels" : "");
}

TEST(GunRules, MissileLevelsFollowTheSameVolleyRule) {
    // The result counts from 1: the level plus one, held between 1 and 4. Level 2 gives 3, while 9
    // ends at 4 and -2 at 1.
    EXPECT_EQ(volley_level(0), 1);
    EXPECT_EQ(volley_level(2), 3);
    EXPECT_EQ(volley_level(3), 4);
    EXPECT_EQ(volley_level(9), 4);
    EXPECT_EQ(volley_level(-2), 1);
}

TEST(GunRules, BeamArmsChargeThreeTimesReleaseAtTheFourthOrderAndRunSixSteps) {
    // Charge taps 5 and beam training 2: the charge must exceed 3.
    const double taps = 5;
    // Training takes its value off the taps: 5 - 2 = 3.
    const double threshold = beam_threshold(taps, 2, false);
    ASSERT_EQ(threshold, 3);
    BeamState beam;
    std::vector<BeamSound> sounds;
    for (int order = 0; order < 4; ++order) {
        // An order adds one to the charge and releases when the sum is strictly over the
        // threshold. The charge runs 1, 2, 3, 4, and 4 is the first value over 3.
        const BeamOrder o = beam_fire_order(beam, taps, threshold);
        sounds.push_back(o.sound);
        // The rules hold no state of their own. The returned state has to be passed into the next
        // call, or the charge would start again from nothing.
        beam = o.state;
        EXPECT_EQ(beam.firing, order == 3) << "order " << order + 1;
    }
    EXPECT_EQ(sounds, (std::vector<BeamSound>{BeamSound::Charge, BeamSound::Charge, BeamSound::Charge,
                                              BeamSound::Release}));
    int rows = 0;
    while (beam.firing) {
        const BeamTick tick = beam_tick(beam);
        rows += tick.emits ? 1 : 0;
        beam = tick.state;
    }
    // The release sets the charge to taps + 1 = 6, and a tick spends one of it, so six ticks emit
    // before the beam stops.
    EXPECT_EQ(rows, 6);
    EXPECT_EQ(beam.charge, 0);
    // A tick on a stopped beam must emit nothing, since a gun may go on ticking after its beam has
    // ended.
    EXPECT_FALSE(beam_tick(beam).emits);
}

TEST(GunRules, AFireOrderDuringTheBeamRestartsItOverTheThresholdAndExtendsItOtherwise) {
    struct Case {
        double charge_before, charge_after;
        BeamSound sound;
    };
    // Charge taps 5, threshold 3, the beam running.
    const Case cases[] = {{5, 6, BeamSound::Release},
                          {3, 6, BeamSound::Release},
                          {2, 3, BeamSound::Charge},
                          {1, 2, BeamSound::Charge}};
    for (const Case& k : cases) {
        // The order first adds one to the running charge. From 3 it reaches 4, which is over the
        // threshold, so the charge is set anew to 5 + 1 = 6. From 2 it reaches 3, which is not
        // over it, so the beam simply gains one step.
        const BeamOrder o = beam_fire_order({k.charge_before, true}, 5, 3);
        EXPECT_EQ(o.state.charge, k.charge_after) << k.charge_before;
        EXPECT_TRUE(o.state.firing);
        EXPECT_EQ(o.sound, k.sound) << k.charge_before;
    }
}

TEST(GunRules, ADroneGunIgnoresBeamTraining) {
    // The last argument marks a drone gun, which needs the full 5 taps where a ship's gun with
    // training 2 needs 3.
    EXPECT_EQ(beam_threshold(5, 2, true), 5);
    EXPECT_EQ(beam_threshold(5, 2, false), 3);
    EXPECT_EQ(beam_threshold(0, 0, false), 0);
}

TEST(GunRules, ABeamFromJunkChargeTapsStillEnds) {
    // A negative number of taps releases at once, and the beam stops when its charge is used up.
    const BeamOrder o = beam_fire_order({}, -3, beam_threshold(-3, 0, false));
    ASSERT_TRUE(o.state.firing);
    const BeamTick tick = beam_tick(o.state);
    // One row still comes out, and the charge then ends at 0 instead of running on below it.
    EXPECT_TRUE(tick.emits);
    EXPECT_FALSE(tick.state.firing);
    EXPECT_EQ(tick.state.charge, 0);
    // A fractional charge ends too.
    BeamState beam{1.5, true};
    int rows = 0;
    // The limit of five steps keeps the test finite if the beam should fail to stop.
    for (int step = 0; step < 5 && beam.firing; ++step) {
        const BeamTick t = beam_tick(beam);
        rows += t.emits ? 1 : 0;
        beam = t.state;
    }
    // The charge goes from 1.5 to 0.5 and then to 0, giving two rows. A rule that waited for a
    // charge of exactly 0 after subtracting 1 would miss the end.
    EXPECT_EQ(rows, 2);
    EXPECT_FALSE(beam.firing);
}

TEST(GunRules, ChargeParticlesMoveInWhileChargingAndStartOverPastFive) {
    // A step adds a fifth of the second argument: 0 + 2/5 = 0.4, and 4 + 5/5 = 5, which is still
    // allowed. 4 + 6/5 is past 5, so the progress starts over at 0.
    EXPECT_EQ(particle_progress_after(0, 2), 0.4);
    EXPECT_EQ(particle_progress_after(4, 5), 5);
    EXPECT_EQ(particle_progress_after(4, 6), 0);
    // The distance shrinks evenly from 40 to 0 as the progress goes from 0 to 5, which is 8 units
    // for each unit of progress.
    EXPECT_EQ(particle_distance(0), 40);
    EXPECT_EQ(particle_distance(5), 0);
    EXPECT_EQ(particle_distance(2.5), 20);
    // Particles need a charge, a beam that is not yet firing, and a second argument that is not 0.
    // The three lines below take away one of these at a time.
    EXPECT_TRUE(particles_show({3, false}, 1));
    EXPECT_FALSE(particles_show({3, true}, 1));
    EXPECT_FALSE(particles_show({0, false}, 1));
    EXPECT_FALSE(particles_show({3, false}, 0));
}

TEST(GunRules, BulletsUseTheSpriteNumberAndBeamsTwiceIt) {
    EXPECT_EQ(bullet_frame(7), 7);
    // Beam sprites take two frames per number, so number 7 starts at frame 14.
    EXPECT_EQ(beam_frame_base(7), 14);
    EXPECT_EQ(beam_frame_base(0), 0);
    EXPECT_EQ(bullet_frame(3.9), 3);
    // Doubling a huge number must not wrap round to a negative frame, so the value has to be
    // limited before it becomes an integer.
    EXPECT_GT(beam_frame_base(1e300), 0); // no overflow
}

} // namespace
