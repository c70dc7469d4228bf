// The story player's own behaviour in a started client: the drag hint on the twelfth tap, typing and
// the scroll of a text longer than the panel, the charge particles' radii and the gamma blast's width.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/level/story/charge_particles.h"
#include "battle/level/story/obj_battle_station.h"
#include "battle/level/story/obj_story_player.h"
#include "battle/level/story/story_script.h"
#include "core/state/globals.h"
#include "runtime/draw.h"
#include "support/pointer.h"
#include "support/ship_rig.h"
#include "ui/ui_look.h"

namespace {

using test::ShipRig;

// A story player in the quiet room at a phase, made as the level room makes it.
obj_story_player* story_at(ShipRig& r, int phase) {
    // The phase goes into the globals before the player exists, so it is already in place whenever
    // the new player first reads it. Callers pass -1 for the time before the story starts.
    r.g().tutorial_phase = phase;
    return r.c().world.create<obj_story_player>(200, 700);
}

// Press and release get a step each, so one tap costs two steps and the typing moves on by up to
// two characters meanwhile. The counts in the tap test below rest on this.
void tap(ShipRig& r, double x, double y) {
    test::pointer_down(r.c(), x, y);
    r.step();
    test::pointer_up(r.c(), x, y);
    r.step();
}

// A line far longer than nine wrapped lines of the panel.
std::string overlong_text() {
    std::string text;
    // Ten sentences of 46 characters and fifty of 47 make 2810, so a run of 900 steps at one
    // character a step ends while the text is still being typed.
    for (int n = 0; n < 60; ++n)
        text += "Line " + std::to_string(n) + " of the long transmission keeps coming. ";
    return text;
}

TEST(StoryPlayer, TheTwelfthTapShowsTheDragHintAndLaterTapsChangeNothing) {
    ShipRig r;
    obj_story_player* story = story_at(r, 0);
    r.step(20);
    // One character a step: 20 steps have typed exactly the first 20 characters.
    ASSERT_EQ(story->draw_story_text, std::string(story_phase(0).text).substr(0, 20));
    // Eleven taps stay one short of the hint, so the phase's own line must still be in place after
    // them.
    for (int n = 1; n <= 11; ++n)
        tap(r, 100, 300 + n);
    EXPECT_EQ(story->story_text[0], story_phase(0).text);
    tap(r, 100, 200);
    EXPECT_EQ(story->story_text[0], story_drag_hint());
    EXPECT_EQ(story->story_text[0].size(), 188U);
    // The typed part is compared with a prefix of its own length, so the check holds however many
    // characters the tap's two steps have typed.
    EXPECT_EQ(story->draw_story_text, story->story_text[0].substr(0, story->draw_story_text.size()));
    EXPECT_LE(story->draw_story_text.size(), 2U); // the typing started over
    const std::size_t typed = story->draw_story_text.size();
    tap(r, 100, 200);
    EXPECT_EQ(story->draw_story_text.size(), typed + 2); // only typing went on
    // The value is the one-based position of the first visible character, so 1 means that nothing
    // has scrolled away.
    EXPECT_EQ(story->char_exclusion, 1);
}

TEST(StoryPlayer, TheLineIsTypedOneCharacterAStepFromPhaseZeroOn) {
    ShipRig r;
    obj_story_player* before = story_at(r, -1);
    r.step(5);
    EXPECT_EQ(before->draw_story_text, "");
    // The idle player of phase -1 goes first, so that just one story player is in the world while
    // the typing is measured.
    r.c().world.destroy(before);
    obj_story_player* story = story_at(r, 2);
    const std::string& text = story->phase_text();
    // The loop runs three steps past the last character to show that a finished line stays whole.
    for (std::size_t n = 1; n <= text.size() + 3; ++n) {
        r.step();
        ASSERT_EQ(story->draw_story_text, text.substr(0, std::min(n, text.size()))) << n;
    }
    EXPECT_EQ(story->final_text, text);
}

TEST(StoryPlayer, ATextLongerThanThePanelScrollsUpOneCharacterAStepAsItIsTyped) {
    ShipRig r;
    obj_story_player* story = story_at(r, 4);
    // The text is replaced before the first step, so the typing works on the long text from its
    // first character.
    story->story_text[4] = overlong_text();
    rt::Context& c = r.c();
    const rt::TextBlockOptions block{.separation = 24, .wrap_width = ui::view_width(c) - 200};
    // The player stands at y 700, so its text may fill what is left of the view below that.
    const double room = r.g().view_height - 700;
    int first_scroll = -1;
    for (int n = 1; n <= 900; ++n) {
        const int before = story->char_exclusion;
        r.step();
        // The font is state of the drawing object and the step may have left another one selected,
        // so it is set again before each measurement.
        c.draw.set_font(c.assets.font("fontp_tutorial"));
        ASSERT_LE(c.draw.text_height(story->final_text, block), room) << n;
        // The visible text is the typed text without its scrolled part: at a char_exclusion of 401
        // the first 400 characters are gone.
        ASSERT_EQ(story->final_text, story->draw_story_text.substr(story->char_exclusion - 1)) << n;
        // Only the first change is kept; -1 stands for no scroll so far.
        if (story->char_exclusion != before && first_scroll < 0) first_scroll = n;
    }
    EXPECT_GT(first_scroll, 100); // nine lines fit first
    // Of the 900 characters typed by now at least 400 are hidden, which leaves 500 or fewer on the
    // panel.
    EXPECT_GT(story->char_exclusion, 400);
    // Once scrolling, the visible text stays within a few characters of nine full lines.
    EXPECT_GT(c.draw.text_height(story->final_text + " Line 99 of the long", block), room);
}

TEST(StoryPlayer, TheStationsChargeParticlesConvergeOnItByTheCubicEase) {
    ShipRig r;
    // The station is made at its resting point, so it does not slide and the centre stored below
    // stays valid for the whole test.
    auto* station = r.c().world.create<obj_battle_station>(ui::view_width(r.c()) - 200, 400);
    auto* spark = r.c().world.create<obj_ds_charge_particle>(station->x, station->y);
    // The spark finds its station by id, which has to be set before the first step moves it.
    spark->source = station->id();
    EXPECT_EQ(spark->r, 300);
    const double cx = station->x, cy = station->y;
    EXPECT_NEAR(std::hypot(spark->x - cx, spark->y - cy), 300, 1e-9);
    struct Row {
        int step;
        double r;
    };
    // The radius is 300 - 300 * (step / 45)^3, where 91125 is 45^3. At step 15 the fraction is
    // 1/3, which gives about 288.9; at step 30 it is 2/3, which gives about 211.1. The spark
    // starts slowly and rushes in at the end.
    const Row rows[] = {{1, 300 - 300.0 / 91125},
                        {15, 300 - 300.0 / 27},
                        {30, 300 - 300 * 8.0 / 27},
                        {44, 300 - 300 * std::pow(44.0 / 45, 3)}};
    int lived = 0;
    for (const Row& k : rows) {
        // The rows hold steps since creation, so only the difference to the previous row is run:
        // 1, 14, 15 and 14.
        r.step(k.step - lived);
        lived = k.step;
        EXPECT_NEAR(spark->r, k.r, 1e-9) << k.step;
        EXPECT_NEAR(spark->image_alpha, 1 - k.r / 300, 1e-9) << k.step;
        EXPECT_NEAR(spark->image_xscale, k.r / 300, 1e-9) << k.step;
        // Once stepped, the spark circles a point 30 below the station's y, while at creation its
        // distance was measured from the station itself.
        EXPECT_NEAR(std::hypot(spark->x - cx, spark->y - 30 - cy), k.r, 1e-6) << k.step;
    }
    // The id is taken while the spark still lives, because its pointer must not be used after the
    // step that removes it.
    const rt::InstanceId id = spark->id();
    r.step();
    EXPECT_EQ(r.c().world.find(id), nullptr); // gone at its 45th step
}

TEST(StoryPlayer, TheCoreAndBossParticlesFollowTheirOwnRadii) {
    ShipRig r;
    auto* core = r.c().world.create<obj_core_charge_particle>(0, 0);
    EXPECT_EQ(core->r, 0);
    auto* target = r.c().world.create<obj_battle_station>(300, 400);
    auto* boss = r.c().world.create<obj_boss_charge_particle>(0, 0);
    boss->target_object = target->id();
    // The start operation is called by hand once the target is set. The radius of 300 is not the
    // distance to the target, which is 500 here.
    r.c().world.call(boss->id(), obj_boss_charge_particle::kStartOp);
    EXPECT_EQ(boss->r, 300);
    r.step(); // core counter 44, boss t 1
    // The core particle runs outward: its counter falls from 45 and r = 300 - 300 * (counter /
    // 45)^3, about 19.6 after one step.
    EXPECT_NEAR(core->r, 300 - 300 * std::pow(44.0 / 45, 3), 1e-9);
    EXPECT_NEAR(core->image_alpha, 1 - core->r / 300, 1e-9);
    EXPECT_GE(core->image_index, 0);
    EXPECT_LE(core->image_index, 5);
    // The boss particle eases from 100 over ten steps, r = 100 - 100 * (t / 10)^3: 99.9 at t 1 and
    // 87.5 at t 5.
    EXPECT_NEAR(boss->r, 100 - 100 * 0.001, 1e-9);
    EXPECT_NEAR(boss->image_xscale, 0.5 + (100 - boss->r) / 100, 1e-9);
    r.step(4); // boss t 5
    EXPECT_NEAR(boss->r, 100 - 100 * 0.125, 1e-9);
    const rt::InstanceId boss_id = boss->id();
    r.step(5);
    EXPECT_EQ(r.c().world.find(boss_id), nullptr); // gone at t 10
    const rt::InstanceId core_id = core->id();
    // With the ten steps before, this is step 45. The particle is still there at its full radius
    // and goes one step later.
    r.step(35); // core counter 0: at its reach
    ASSERT_NE(r.c().world.find(core_id), nullptr);
    EXPECT_NEAR(core->r, 300, 1e-9);
    r.step();
    EXPECT_EQ(r.c().world.find(core_id), nullptr);
}

TEST(StoryPlayer, TheGammaBlastWidensByTheCubicEaseUntilItCoversTheView) {
    ShipRig r;
    auto* blast = r.c().world.create<obj_ds_gamma_blast>(100, 200);
    // The width is 2000 * (t / 20)^3, so step 5 gives 31.25 and step 15 gives 843.75. From step 20
    // on it holds at 2000.
    const double rows[][2] = {{1, 2000.0 / 8000}, {5, 2000.0 / 64}, {10, 250}, {15, 2000 * 27.0 / 64},
                              {20, 2000},         {25, 2000},       {30, 2000}};
    int lived = 0;
    for (const auto& k : rows) {
        r.step(static_cast<int>(k[0]) - lived);
        lived = static_cast<int>(k[0]);
        EXPECT_EQ(blast->ticks, lived);
        EXPECT_NEAR(blast->distance, k[1], 1e-9) << lived;
    }
}

TEST(StoryPlayer, WithoutAStationTheBlastStartsBelowItsRestingPoint) {
    ShipRig r;
    rt::Instance* blast = fire_gamma_blast(r.c());
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->x, ui::view_width(r.c()) - 200);
    // The blast starts 30 below the station's height of 400, whether or not a station exists; only
    // x follows a living station.
    EXPECT_EQ(blast->y, 430);
    r.c().world.destroy(blast);
    auto* station = r.c().world.create<obj_battle_station>(500, 400);
    blast = fire_gamma_blast(r.c());
    EXPECT_EQ(blast->x, station->x);
    EXPECT_EQ(blast->y, 430);
}

TEST(StoryPlayer, TheStationSlidesInAndStopsAtItsRestingPoint) {
    ShipRig r;
    const double w = ui::view_width(r.c());
    // The way to the resting point is 332 long. At 5 a step, 66 steps cover 330 and the 67th
    // passes the point, so the station may rest slightly beyond it.
    auto* station = r.c().world.create<obj_battle_station>(w + 132, 400);
    r.step(66);
    EXPECT_GT(station->x, w - 200);
    r.step();
    EXPECT_LE(station->x, w - 200);
    const double rest = station->x;
    r.step(10);
    EXPECT_EQ(station->x, rest);
    EXPECT_EQ(r.c().world.count(obj_ds_charge_particle::kTypeName), 0);
    // An idle station makes no particles, an active one makes one a step. Three steps are too few
    // for any of them to have expired.
    station->active = 1;
    r.step(3);
    EXPECT_EQ(r.c().world.count(obj_ds_charge_particle::kTypeName), 3);
}

} // namespace
