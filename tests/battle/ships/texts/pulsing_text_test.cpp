// The pulsing texts: the colour swing, the fade and the life of each, their lines, fonts and colours,
// the generous heart, and their place in `numbers_count`, with the thinning of the hints.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "battle/ships/texts/obj_pulsing_texts.h"
#include "core/state/globals.h"
#include "runtime/draw.h"
#include "support/frame_calls.h"
#include "support/ship_rig.h"

namespace {

using test::ShipRig;

// Finds the face of a text in the last frame, which is the second of its two calls, after the
// shadow. It gives null when the text is absent or drawn any other number of times.
const platform::DrawCall* drawn(ShipRig& r, const std::string& text) {
    const test::Calls calls = test::text_calls(r.t.platform().renderer.frame(), text);
    return calls.size() == 2 ? calls[1] : nullptr;
}

TEST(PulsingText, TheColourSwingsBetweenItsTwoEndsAndIsClampedWhereDrawn) {
    ColorSwing swing;
    std::vector<double> amounts;
    for (int i = 0; i < 12; ++i) {
        swing = next_swing(swing);
        // Rounding to a tenth hides the tiny errors of the sums, so the list can be compared
        // exactly.
        amounts.push_back(std::round(swing.amount * 10) / 10);
    }
    // Sums of 0.2 miss 0 by a hair on the way down, so the swing goes one step past it before turning:
    // the drawing clamps the amount.
    EXPECT_EQ(amounts, (std::vector<double>{0.4, 0.6, 0.8, 1.0, 0.8, 0.6, 0.4, 0.2, 0.0, -0.2, 0.0, 0.2}));
    struct Case {
        double value, clamped;
    };
    // Not-a-number becomes 0, so a broken amount cannot reach the colour mixing or the alpha.
    for (const Case k : {Case{-0.2, 0}, Case{0, 0}, Case{0.6, 0.6}, Case{1.0000001, 1}, Case{7, 1},
                         Case{std::numeric_limits<double>::quiet_NaN(), 0}})
        EXPECT_EQ(clamp_unit(k.value), k.clamped) << k.value;
}

TEST(PulsingText, APowerupTextRisesFourAStepFadesOverItsLastTenAndIsGoneAfterFortyCountedMeanwhile) {
    ShipRig r;
    auto* text = r.c().world.create<obj_powerup_text>(300, 600);
    ASSERT_NE(text, nullptr);
    // The name and colours are filled in after creation, before the first step draws them.
    text->_name = "Arms";
    text->_powerup_color = rt::make_color(0xEB, 0x00, 0x23);
    text->_fade_color = rt::make_color(0xFF, 0x9D, 0xAC);
    EXPECT_EQ(r.g().numbers_count, 1);
    ColorSwing swing;
    double alpha = 1;
    // The life starts at 40 and each step takes one off before drawing, so the first frame shows
    // life 39 and y 596, the last one life 1 and y 444.
    for (int life = 39; life >= 1; --life) {
        r.step();
        // The test runs its own swing beside the text's, one turn a step, so the two must stay in
        // phase for the colours to match.
        swing = next_swing(swing);
        // The first cut comes at life 9, giving 0.9, and life 1 is drawn at 0.1.
        if (life < 10) alpha -= 0.1;
        EXPECT_EQ(text->y, 600 - 4 * (40 - life)) << life;
        const auto* name = drawn(r, "Arms");
        ASSERT_NE(name, nullptr) << life;
        EXPECT_NEAR(name->alpha, clamp_unit(alpha), 1e-9) << life;
        EXPECT_EQ(name->color,
                  rt::merge_color(text->_powerup_color, text->_fade_color, clamp_unit(swing.amount)));
        EXPECT_EQ(name->font, r.c().assets.font("fnt_number_medium"));
        EXPECT_NEAR(drawn(r, "Power")->y - name->y, 28, 1e-9);
        EXPECT_NEAR(drawn(r, "Up!")->y - name->y, 56, 1e-9);
    }
    EXPECT_EQ(r.g().numbers_count, 1);
    r.step();
    EXPECT_EQ(drawn(r, "Arms"), nullptr) << "gone in its fortieth step";
    EXPECT_EQ(r.g().numbers_count, 0);
}

TEST(PulsingText, TheGenerousHeartShowsUnderTheTextAlternatingItsFramesEveryTwoSteps) {
    for (const int generous : {0, 1}) {
        SCOPED_TRACE(generous);
        ShipRig r;
        auto* text = r.c().world.create<obj_powerup_text>(300, 600);
        text->_name = "All";
        text->_is_generous = generous;
        const rt::SpriteId heart = r.c().assets.sprite("spr_generous_heart");
        std::vector<int> frames;
        for (int i = 0; i < 8; ++i) {
            r.step();
            const test::Calls hearts = test::sprite_calls(r.t.platform().renderer.frame(), heart);
            if (!generous) {
                // An ordinary power-up draws no heart at all, not even a transparent one.
                EXPECT_TRUE(hearts.empty());
                continue;
            }
            ASSERT_EQ(hearts.size(), 1u);
            EXPECT_EQ(hearts[0]->y, text->y + 76);
            EXPECT_EQ(hearts[0]->x, text->x);
            frames.push_back(hearts[0]->frame);
        }
        if (generous) {
            // Each frame is held for two steps, and after frame 1 the animation wraps back to 0.
            EXPECT_EQ(frames, (std::vector<int>{0, 0, 1, 1, 0, 0, 1, 1}));
        }
    }
}

TEST(PulsingText, TheOverflowTextDriftsInAWholeRandomDirectionWithItsThreeSmallLines) {
    ShipRig r;
    auto* text = r.c().world.create<obj_missile_overflow>(300, 600);
    text->_name = "Missile";
    text->over_amount = "1.2K";
    // Direction, speed and life are already set by creation, before any step has run.
    EXPECT_EQ(text->direction(), std::floor(text->direction()));
    EXPECT_EQ(text->speed(), 4);
    EXPECT_EQ(text->_life, 40);
    r.step();
    const auto* missile = drawn(r, "Missile");
    ASSERT_NE(missile, nullptr);
    EXPECT_EQ(missile->font, r.c().assets.font("fnt_number_smallest"));
    // The lines are 20 apart here, against 28 in the power-up text, to go with the smallest font.
    EXPECT_NEAR(drawn(r, "Over!")->y - missile->y, 20, 1e-9);
    EXPECT_NEAR(drawn(r, "1.2K")->y - missile->y, 40, 1e-9);
    EXPECT_EQ(r.g().numbers_count, 1);
}

TEST(PulsingText, EachHintHasItsLinesColoursAndLifeAndAboveTwentyOnlyEveryFifthStays) {
    struct Hint {
        const char* type;
        const char* first;
        const char* second;
        int color;
        int life;
    };
    const Hint hints[] = {{"obj_swipe_text", "Swipe Here", "to Move", rt::make_color(0, 0, 0xFF), 20},
                          {"obj_tap_text", "Tap Here", "to Fire", rt::make_color(0xFF, 0, 0), 20},
                          {"obj_auto_off", "Autopilot", "Off", rt::make_color(0xFF, 0, 0), 60}};
    struct Crowd {
        int before;
        bool stays;
    };
    for (const Hint& h : hints) {
        // The count that decides includes the new hint. With 19 before, it is the twentieth and
        // stays; 20 and 23 make it 21 and 24, which go; 24 and 29 make it 25 and 30, multiples of
        // five, which stay.
        for (const Crowd k : {Crowd{0, true}, Crowd{19, true}, Crowd{20, false}, Crowd{23, false},
                              Crowd{24, true}, Crowd{29, true}}) {
            SCOPED_TRACE(std::string(h.type) + " " + std::to_string(k.before));
            ShipRig r;
            // The crowd is only a number: no other texts need to exist for the thinning to work.
            r.g().numbers_count = k.before;
            // Creation returns an instance even when the hint removes itself at once, so the test
            // asks whether it is alive and not whether it is null.
            rt::Instance* hint = r.c().world.create(h.type, 300, 600);
            ASSERT_NE(hint, nullptr);
            EXPECT_EQ(hint->alive(), k.stays);
            // A hint that is thinned out leaves the count as it found it.
            EXPECT_EQ(r.g().numbers_count, k.before + (k.stays ? 1 : 0));
            if (!k.stays) continue;
            const auto* text = dynamic_cast<pulsing_text*>(hint);
            EXPECT_EQ(text->_life, h.life);
            EXPECT_EQ(text->_powerup_color, h.color);
            EXPECT_EQ(text->_fade_color, rt::c_white);
            r.step();
            const auto* first = drawn(r, h.first);
            ASSERT_NE(first, nullptr);
            // The first step moves the swing to 0.4, so the first frame is already part of the way
            // to white.
            EXPECT_EQ(first->color, rt::merge_color(h.color, rt::c_white, 0.4));
            EXPECT_NEAR(drawn(r, h.second)->y - first->y, 28, 1e-9);
            // Together with the step above this makes life - 1 steps, 19 for a life of 20, and the
            // hint must still be alive. The next step ends it.
            r.step(h.life - 2);
            EXPECT_TRUE(hint->alive());
            r.step();
            EXPECT_EQ(r.g().numbers_count, k.before) << "gone, its count given back";
        }
    }
}

TEST(PulsingText, HintsAreTheOnlyTextsThatThinOut) {
    ShipRig r;
    // From 22 the two texts become the twenty-third and twenty-fourth. Neither is a multiple of
    // five, so a hint would be dropped at both places.
    r.g().numbers_count = 22;
    for (const char* type : {"obj_powerup_text", "obj_missile_overflow"}) {
        rt::Instance* text = r.c().world.create(type, 300, 600);
        EXPECT_TRUE(text && text->alive()) << type;
    }
    EXPECT_EQ(r.g().numbers_count, 24);
}

} // namespace
