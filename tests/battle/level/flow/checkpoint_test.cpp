// The checkpoint screen through the real dispatcher and the loopback server: what `bhv_mStart` clears
// and opens, the timeline of the fly-out, the buttons of each level, the launches that go out, the
// crystal roll, the grand prestige, the gem offer, the cargo lines and the two developer keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/level/flow/obj_checkpoint_transition.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "platform/headless/headless_platform.h"
#include "support/frame_calls.h"
#include "support/ship_rig.h"
#include "ui/button_fields.h"
#include "ui/obj_kd_button.h"
#include "ui/obj_modal_dialog.h"

namespace {

using test::ShipWireRig;
using Texts = std::vector<std::string>;

// Steps from the opening one until done_animation turns 1 and the ships are gone.
constexpr long long kFlyOut = 101;
// Comes to 145 steps after the opening one, the first at which any button exists.
constexpr long long kButtons = kFlyOut + 44;
constexpr double kBandWidth = 40; // the strip's side bands, of the backdrop's colour
const std::string kReady = "sm_playerReady,beta#";

// A "beta" player at a boss level, with the local ship flying; `open` has the server send the command.
struct Checkpoint {
    // EXPECT is used because the fatal ASSERT macros return from their function and do not compile
    // in a constructor.
    explicit Checkpoint(int level) {
        EXPECT_TRUE(r.signed_in);
        r.g().start_received = 1;
        r.g().level = level;
        spawnLocalShip(r.c());
    }
    // The three fields are the crystal won, the gem award shown and the rolls left: "1,1,2" gives
    // won_crystal 1, show_premium_award "1" and rolls 2. Anything the screen reads as it opens,
    // such as the stats behind `eligible`, must be set before this call.
    obj_checkpoint_transition* open(const std::string& args = "0,0,0") {
        r.n.server().send("bhv_mStart," + args + "#");
        r.n.take();
        // The counter has already moved past the step that opened the screen, so that step is one
        // less. All the times given to at() count from here.
        opened = r.c().step_number() - 1;
        spoke_ = opened;
        return screen();
    }
    // Looked up anew on each call, and null while no screen exists.
    obj_checkpoint_transition* screen() { return r.c().world.first_as<obj_checkpoint_transition>(); }
    // Steps until `steps` steps have passed since the opening one. The server speaks now and then, as a
    // real one does, so the connection never times out on a long wait.
    void at(long long steps) {
        // With `opened` at 10 the counter stands at 11, and at(101) runs it up to 112, which is
        // 101 steps. A time already passed runs nothing, so calls must go forward in time.
        const long long until = opened + steps + 1;
        while (r.c().step_number() < until) {
            if (r.c().step_number() - spoke_ >= kSpeakSteps) {
                r.n.server().send("Ka#");
                r.n.await_event();
                spoke_ = r.c().step_number();
            }
            r.n.step();
        }
    }
    // Labels come in the order in which the world visits the buttons, and the tests compare that
    // order as well.
    Texts labels() {
        Texts out;
        r.c().world.for_each(obj_kd_button::kTypeName,
                             [&](rt::Instance& b) { out.push_back(static_cast<obj_kd_button&>(b).label); });
        return out;
    }
    // If several buttons share a label the last one visited is returned, and null if none has it.
    obj_kd_button* button(const std::string& label) {
        obj_kd_button* found = nullptr;
        r.c().world.for_each(obj_kd_button::kTypeName, [&](rt::Instance& b) {
            auto& button = static_cast<obj_kd_button&>(b);
            if (button.label == label) found = &button;
        });
        return found;
    }
    // A press on the button, released the next step, and the steps until it delivers.
    void press(const std::string& label) {
        obj_kd_button* b = button(label);
        ASSERT_NE(b, nullptr) << label;
        // A button's x and y are its top left corner, so half its size is added to hit the middle.
        // The point is worked out before the first step and `b` is not touched after it, as the
        // press may take the button away.
        const double x = b->x + b->width / 2, y = b->y + b->height / 2;
        test::pointer_down(r.c(), x, y);
        r.step();
        test::pointer_up(r.c(), x, y);
        // When this returns the action has been delivered, so steps that a caller adds count from
        // the delivery.
        r.step(obj_kd_button::kDeliverSteps);
    }
    // An action delivered to the screen as a button of its own would deliver it.
    void act(const std::string& action) {
        // The button lies far outside the view and is delivered directly, without the delay of a
        // press. It is destroyed afterwards so that it never shows up in labels(). The screen must
        // be open, since its id is read without a check.
        auto* b =
            ui::make_button(r.c(), {.x = -500, .y = -500, .the_object = screen()->id(), .action = action});
        ASSERT_NE(b, nullptr);
        b->deliver(r.c());
        r.c().world.destroy(b);
    }
    // These are the texts of the last frame drawn, so a change shows here only after another step.
    Texts frame_texts() {
        Texts out;
        for (const platform::DrawCall* t :
             test::calls_of_kind(r.n.t().platform().renderer.frame(), platform::DrawCall::Kind::Text))
            out.push_back(t->text);
        return out;
    }
    bool shows(const std::string& text) {
        const Texts t = frame_texts();
        return std::find(t.begin(), t.end(), text) != t.end();
    }
    Texts sent_after_open() {
        Texts out;
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. The texts dropped here are other traffic that would upset the exact
        // comparisons.
        for (const std::string& t : r.texts())
            if (t.rfind("sm_ui", 0) != 0 && t != "sm_getFS,beta#") out.push_back(t);
        return out;
    }

    ShipWireRig r;
    long long opened = 0;

private:
    static constexpr long long kSpeakSteps = 200;
    long long spoke_ = 0;
};

TEST(Checkpoint, TheMatchStartSavesTheShipsClearsTheFieldAndOpensTheScreen) {
    Checkpoint k(19);
    Globals& g = k.r.g();
    obj_ship_base* partner = spawnNetworkShip(k.r.c(), "alpha", 1.0);
    ASSERT_NE(partner, nullptr);
    // The partner is put in a known lane so that the saved wing_x can be compared with it.
    partner->x = g.right_lane;
    for (int i = 0; i < 3; ++i)
        test::make_enemy(k.r.c(), g.center_lane, 200 + 90 * i);
    obj_checkpoint_transition* s = k.open("1,1,2");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(g.my_x, k.r.c().world.find(g.local_ship)->x);
    EXPECT_EQ(g.was_auto, 1);
    EXPECT_EQ(g.wing_x, g.right_lane);
    EXPECT_FALSE(k.r.c().world.any("obj_enemy_base"));
    EXPECT_EQ(g.in_transition, 1);
    EXPECT_EQ(s->won_crystal, 1);
    EXPECT_EQ(s->show_premium_award, "1");
    EXPECT_EQ(s->rolls, 2);
    EXPECT_EQ(s->eligible, 0);
    // Removed below the view: the wave's end sends no level clear.
    k.r.step(3);
    // With three enemies removed at once, one of them is the last, which is the case that could
    // have reported a clear.
    for (const std::string& t : k.r.texts())
        EXPECT_EQ(t.rfind("sm_LC", 0), std::string::npos) << t;
}

TEST(Checkpoint, TheFlyOutEndsAt101StepsAndTheButtonsCome44StepsLater) {
    Checkpoint k(19);
    obj_checkpoint_transition* s = k.open();
    // Checking the step before and then the step itself pins the change to exactly one step.
    k.at(kFlyOut - 1);
    EXPECT_EQ(s->done_animation, 0);
    EXPECT_TRUE(k.r.c().world.any("obj_ship_base"));
    k.at(kFlyOut);
    EXPECT_EQ(s->done_animation, 1);
    EXPECT_FALSE(k.r.c().world.any("obj_ship_base"));
    EXPECT_EQ(s->prestige_currency_string, "0"); // no `pr_x` sent
    k.at(kButtons - 1);
    EXPECT_TRUE(k.labels().empty());
    k.at(kButtons);
    EXPECT_EQ(k.labels(), Texts{"Launch!"});
}

TEST(Checkpoint, TheBackdropDarkensToFullAndNoFurther) {
    Checkpoint k(19);
    k.open();
    // The last step of the darkening, its end and 30 steps later: the last one would show an alpha
    // that kept growing past 1.
    for (const long long step : {kFlyOut - 1, kFlyOut, kFlyOut + 30}) {
        k.at(step);
        double alpha = 0;
        // The side bands share the backdrop's colour, so they are told apart by their width of 40.
        // The strongest of the remaining rectangles is taken, and with none found alpha stays 0
        // and the lower bound fails.
        for (const platform::DrawCall* rect :
             test::calls_of_kind(k.r.n.t().platform().renderer.frame(), platform::DrawCall::Kind::Rect))
            if (rect->color == rt::make_color(0x21, 0x1C, 0x23) && rect->x2 - rect->x != kBandWidth)
                alpha = std::max(alpha, rect->alpha);
        EXPECT_LE(alpha, 1.0) << step;
        EXPECT_GE(alpha, 0.95) << step;
    }
}

TEST(Checkpoint, EachLevelOffersItsButtons) {
    struct Case {
        int level;
        Texts first;      // when the buttons appear
        Texts after_roll; // after the revealing roll (empty: no roll)
    };
    // At the roll levels the launch button is missing until the reveal. The order differs too: at
    // 459 the grand prestige button comes before "Launch!", after a roll it comes behind it.
    const Case cases[] = {
        {19, {"Launch!"}, {}},
        {139, {"Roll for Crystal"}, {"Launch!"}},
        {419, {"Roll for Crystal"}, {"Launch!", "About Grand Prestige"}},
        {420, {"Roll for Crystal"}, {"Launch!", "About Grand Prestige"}},
        {439, {"Launch!"}, {}},
        {459, {"About Grand Prestige", "Launch!"}, {}},
    };
    for (const Case& c : cases) {
        Checkpoint k(c.level);
        k.open();
        k.at(kButtons);
        EXPECT_EQ(k.labels(), c.first) << c.level;
        if (c.after_roll.empty()) continue;
        k.press("Roll for Crystal");
        // The press has already waited for its delivery, so these steps cover the roll itself from
        // its start to its end.
        k.r.step(obj_checkpoint_transition::kRollSteps);
        EXPECT_EQ(k.labels(), c.after_roll) << c.level;
    }
}

TEST(Checkpoint, TwoRollsLeftTakeThreePressesBeforeTheRevealAndTheLaunchWaitsWhileAnyIsLeft) {
    Checkpoint k(139);
    obj_checkpoint_transition* s = k.open("1,0,2");
    k.at(kButtons);
    // `rolling` must be 1 as soon as the press is delivered and 0 again after kRollSteps, so each
    // spin is over before the next begins.
    const auto spin = [&](int press) {
        k.press("Roll for Crystal");
        EXPECT_EQ(s->rolling, 1) << press;
        k.r.step(obj_checkpoint_transition::kRollSteps);
        EXPECT_EQ(s->rolling, 0) << press;
    };
    // The rolls left are spins before the reveal: the first press takes 2 down to 1, the second
    // spends the last one, and the third reveals the crystal and brings the launch button.
    spin(1);
    EXPECT_EQ(s->rolls, 1);
    EXPECT_EQ(k.labels(), Texts{"Roll for Crystal"});
    k.at(900);
    EXPECT_EQ(k.sent_after_open(), Texts{}); // a roll was left at 900: it waits 900 more
    spin(2);
    EXPECT_EQ(k.labels(), Texts{"Roll for Crystal"});
    spin(3);
    EXPECT_EQ(k.labels(), Texts{"Launch!"});
    EXPECT_EQ(s->crystal_result, "+1");
    k.at(1800);
    EXPECT_EQ(k.sent_after_open(), Texts{kReady});
}

TEST(Checkpoint, TheAutomaticLaunchGoesOnceAt900OrAt1800From419) {
    struct Case {
        int level;
        const char* args;
        long long sent_at;
    };
    // The wait is 900 steps at 19 and 1800 at 419. A roll still left when it ends adds 900 more,
    // which gives 1800 and 2700.
    for (const Case& c : {Case{19, "0,0,0", 900}, Case{419, "0,0,0", 1800}, Case{419, "0,0,1", 2700},
                          Case{19, "0,0,1", 1800}}) {
        Checkpoint k(c.level);
        obj_checkpoint_transition* s = k.open(c.args);
        if (s->rolls > 0) { // a roll is left at the first wait, and spent before the second
            k.at(c.sent_at - 900);
            k.act("roll");
        }
        k.at(c.sent_at - 1);
        EXPECT_EQ(k.sent_after_open(), Texts{}) << c.level << " " << c.args;
        // Another 900 steps would be room for a second launch, so the single text shows that it is
        // not repeated.
        k.at(c.sent_at + 900);
        EXPECT_EQ(k.sent_after_open(), Texts{kReady}) << c.level << " " << c.args;
    }
}

TEST(Checkpoint, LaunchIsHeldBeforeTheFlyOutEndsAndUnderAMenuOrThePrestigeTreeAndGoesOnEveryPress) {
    struct Case {
        const char* blocker; // nullptr: none
        long long at;
        std::size_t sent;
    };
    // The first case is one step too early, the next two have an open menu at the right time, and
    // the last has nothing in the way, so both of its presses send.
    for (const Case& c : {Case{nullptr, kFlyOut - 1, 0}, Case{"obj_arms_menu", kFlyOut, 0},
                          Case{"obj_prestige_menu", kFlyOut, 0}, Case{nullptr, kFlyOut, 2}}) {
        Checkpoint k(19);
        k.open();
        k.at(c.at);
        if (c.blocker) k.r.c().world.create(c.blocker, 0, 576);
        k.act("go");
        k.act("go");
        k.r.step();
        // The round brackets build a list of c.sent copies of the text, either none or two.
        EXPECT_EQ(k.sent_after_open(), Texts(c.sent, kReady)) << (c.blocker ? c.blocker : "none") << c.at;
    }
}

TEST(Checkpoint, TheRevealWritesTheCrystalOrTheStardustLocally) {
    struct Case {
        const char* won;
        const char* key;
        double before, after;
        const char* result;
    };
    // A won crystal adds 1 to c_cry, from 5 to 6. Without one, c_pr gains 2 instead, from 40 to
    // 42.
    for (const Case& c : {Case{"1", "c_cry", 5, 6, "+1"}, Case{"0", "c_pr", 40, 42, "+2"}}) {
        Checkpoint k(139);
        // The cast to int makes the text "5", where to_string on a double would give "5.000000".
        k.r.stat(c.key, std::to_string(static_cast<int>(c.before)));
        obj_checkpoint_transition* s = k.open(std::string(c.won) + ",0,0");
        // Until the reveal the field holds the chance, and the result replaces it.
        EXPECT_EQ(s->crystal_result, "4%");
        k.at(kButtons);
        k.press("Roll for Crystal");
        k.r.step(obj_checkpoint_transition::kRollSteps);
        EXPECT_EQ(getPlayerStat(k.r.c(), c.key, "self"), c.after) << c.key;
        EXPECT_EQ(s->crystal_result, c.result);
        k.r.step();
        EXPECT_TRUE(k.shows(c.result)) << c.result;
        EXPECT_EQ(k.sent_after_open(), Texts{}) << c.key; // local only
    }
}

// A player at 459 with the Megadust, cores and crystals for the grand prestige, or one crystal short.
void stand_for_grand(Checkpoint& k, bool eligible) {
    k.r.n.t().command("bhv_sbs", {"rscr", "1"});
    k.r.stat("scr_x", "1");
    k.r.stat("c_pr", "4000");
    k.r.stat("crs_x", "3");
    k.r.stat("c_crs", "5");
    // The screen is opened with one crystal won, so 16 held make 17, which is enough, while 15
    // make 16, one short.
    k.r.stat("c_cry", eligible ? "16" : "15");
    k.r.stat("sh_cls", "2");
    // Gold and wingmate start filled so that their reset by the grand prestige can be seen.
    k.r.stat("c_g", "12345");
    k.r.g().wingmate_class = "alpha";
}

TEST(Checkpoint, GrandPrestigeTakesThreeTapsOnlyWhenEligible) {
    for (const bool eligible : {false, true}) {
        Checkpoint k(459);
        stand_for_grand(k, eligible);
        obj_checkpoint_transition* s = k.open("1,0,0");
        // Eligibility is settled as the screen opens, which is why the stats are sent before it.
        EXPECT_EQ(s->eligible, eligible ? 1 : 0);
        k.at(kButtons);
        k.press("About Grand Prestige");
        EXPECT_EQ(s->draw_mode, 1);
        EXPECT_EQ(k.labels(), (Texts{"No!! Just Launch!", ""}));
        EXPECT_EQ(k.button("No!! Just Launch!")->width, 256);
        // Two taps bring the digit from 3 to 1 for an eligible player. For the other it stays at
        // 3, and neither has sent anything yet.
        for (int tap = 0; tap < 2; ++tap)
            k.press("");
        k.r.step();
        EXPECT_TRUE(k.shows(eligible ? "1" : "3")) << eligible;
        EXPECT_EQ(k.sent_after_open(), Texts{});
        k.press("");
        k.r.step();
        if (!eligible) {
            EXPECT_TRUE(k.shows("3"));
            EXPECT_EQ(k.sent_after_open(), Texts{});
            // An ineligible player stays on the screen, so the checks of the reset below do not
            // apply.
            continue;
        }
        EXPECT_EQ(k.sent_after_open(), Texts{"sm_grandPrestige,beta#"});
        EXPECT_EQ(k.r.c().room_name(), "lvl_carrier");
        EXPECT_EQ(k.r.g().gold, 0);
        EXPECT_EQ(k.r.g().gold_string, "0");
        EXPECT_EQ(k.r.g().wingmate_class, "");
        EXPECT_EQ(k.r.g().prestige_ship_sprite, k.r.c().assets.sprite("spr_xtype"));
        EXPECT_EQ(k.r.g().prestige_ship_new_sprite, k.r.g().prestige_ship_sprite);
        // The comparisons above would also hold if the sprite's name were unknown and both sides
        // were rt::kNone, so that is ruled out here.
        EXPECT_NE(k.r.g().prestige_ship_sprite, rt::kNone);
    }
}

TEST(Checkpoint, TheGemOfferOpensAsABuyGemsDialog) {
    Checkpoint k(19);
    k.open();
    k.act("get_gems");
    // The cast gives null both when no such dialog exists and when it is of another class, so one
    // check covers both.
    auto* offer = dynamic_cast<obj_modal_dialog*>(k.r.c().world.first("obj_purchase_dialog"));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->x, 0);
    EXPECT_EQ(offer->y, 128);
    EXPECT_EQ(offer->width, k.r.g().view_width);
    EXPECT_EQ(offer->height, 556);
    EXPECT_EQ(offer->depth, -200);
    EXPECT_EQ(offer->title_string, "Buy Gems");
    EXPECT_EQ(offer->body_string, k.r.g().iap_data_gems.at(4, 2));
    EXPECT_FALSE(offer->body_string.empty());
    EXPECT_EQ(offer->action_object, k.r.c().types.find("obj_monetization_controller"));
    EXPECT_EQ(offer->action, "buy_gems");
}

TEST(Checkpoint, CargoLinesFillTheirSlotOnlyWhileTheScreenShows) {
    Checkpoint k(19);
    k.r.n.server().send("bhv_sCT,2-a-b-c-d-e#"); // no screen: accepted, nothing kept
    k.r.n.take();
    obj_checkpoint_transition* s = k.open();
    // Six commands arrive in one send: two good ones, then a slot out of range, one that is no
    // number, one that is not whole and one with no slot. The bad ones must neither touch a slot
    // nor stop the rest.
    k.r.n.server().send("bhv_sCT,2-a-b-c-d-e#bhv_sCT,5-out#bhv_sCT,8-out#bhv_sCT,x-out#bhv_sCT,1.5-out#"
                        "bhv_sCT,#");
    k.r.n.take();
    EXPECT_EQ(s->in[2], 1);
    EXPECT_EQ(s->arms_string[2], "a");
    EXPECT_EQ(s->prestige_string[2], "e");
    // The letter in the fuel field is no number, so it reads as -1, padded on the left to five
    // characters.
    EXPECT_EQ(s->fuel_string[2], "   -1");
    // `in` is 1 for a slot that was filled, -1 for one sent "out" and 0 for one that no line
    // reached.
    EXPECT_EQ(s->in[5], -1);
    for (const int slot : {0, 1, 3, 4, 6, 7})
        EXPECT_EQ(s->in[static_cast<std::size_t>(slot)], 0) << slot;
    EXPECT_TRUE(k.r.n.controller() != nullptr); // every line was a known command
}

TEST(Checkpoint, KeysQAndAOpenTheScreenWithoutRollsAndKeyANotesTheWings) {
    for (const char key : {'Q', 'A'}) {
        Checkpoint k(19);
        Globals& g = k.r.g();
        k.r.c().world.create("obj_swipe_ship_controller", 0, 0);
        k.r.c().world.create("obj_menu_controller", 0, 0);
        obj_ship_base* partner = spawnNetworkShip(k.r.c(), "alpha", 1.0);
        ASSERT_NE(partner, nullptr);
        test::test_enemy* enemy = test::make_enemy(k.r.c(), g.center_lane, 300);
        // The key is only queued here, and the step after it acts on it.
        k.r.c().input_queue.key_down(key);
        k.r.step();
        obj_checkpoint_transition* s = k.screen();
        ASSERT_NE(s, nullptr) << key;
        EXPECT_EQ(s->rolls, 0);
        EXPECT_EQ(s->eligible, 0);
        // Q removes the enemies, so `enemy` may no longer be read and the loop moves on. A leaves
        // them in the world and hides them, so the pointer is still good below.
        if (key == 'Q') {
            EXPECT_FALSE(k.r.c().world.any("obj_enemy_base"));
            continue;
        }
        EXPECT_FALSE(enemy->visible);
        // The left wing takes the local ship's picture and the right wing the partner's.
        EXPECT_EQ(s->left_wing_sprite, k.r.c().world.find(g.local_ship)->sprite_index);
        EXPECT_EQ(s->right_wing_sprite, partner->sprite_index);
        EXPECT_EQ(s->is_auto, 1);
        EXPECT_EQ(g.was_auto, 1);
        EXPECT_EQ(g.wing_x, partner->x);
    }
}

} // namespace
