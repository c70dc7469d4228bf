// The damage number: where it flies, how it fades, its font and its place in the count of live texts.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "battle/ships/arms/deal_damage.h"
#include "battle/ships/texts/obj_damage_number.h"
#include "core/state/globals.h"
#include "support/damage_rig.h"
#include "support/frame_calls.h"

namespace {

// The number's own text in the last frame (its shadow is drawn first, in black).
const platform::DrawCall* drawn(test::DamageRig& r, const char* text) {
    // Exactly two calls are expected for a text, so a second live number with the same digits
    // would also give null.
    const test::Calls calls = test::text_calls(r.client.platform().renderer.frame(), text);
    return calls.size() == 2 ? calls[1] : nullptr;
}

TEST(DamageNumber, FliesOutSlowingToAStopFadesOverItsLastFiveStepsAndGivesBackItsCount) {
    struct Case {
        int crit;
        double direction;
        double end_x, end_y; // from the hit point at (400, 500)
    };
    // Level 3 flies as far as level 1: the reach depends only on whether the level is above 0.
    for (const Case k : {Case{0, 0, 128, 0}, Case{1, 90, 0, -64}, Case{3, 180, -64, 0}}) {
        test::DamageRig r;
        show_damage_number(r.c(), 400, 500, k.crit, 77);
        auto* number = r.c().world.first_as<obj_damage_number>();
        ASSERT_NE(number, nullptr);
        // The number picks its own direction when made, so the test sets a known one before the
        // first step moves it.
        number->set_direction(k.direction);
        EXPECT_EQ(r.g().numbers_count, 1);
        // The text is centred on its point; the centring shift is taken from the first frame.
        double shift_x = 0, shift_y = 0;
        for (int ttl = 24; ttl >= 0; --ttl) {
            r.c().step();
            const auto* text = drawn(r, "77");
            ASSERT_NE(text, nullptr) << ttl;
            const double left = ttl / 25.0;
            // The distance is worked out from the ttl and not summed up step by step. At ttl 24,
            // left is 0.96 and a plain hit is 128 * 0.0784 = 10.04 units out; at ttl 0 it is the
            // full 128.
            const double out = (k.crit > 0 ? 64 : 128) * (1 - left * left);
            const double px = 400 + out * std::cos(k.direction * std::numbers::pi / 180);
            // The sine is subtracted because screen y grows downward.
            const double py = 500 - out * std::sin(k.direction * std::numbers::pi / 180);
            if (ttl == 24) {
                shift_x = text->x - px;
                shift_y = text->y - py;
            }
            EXPECT_NEAR(text->x - shift_x, px, 1e-9) << k.crit << " " << ttl;
            EXPECT_NEAR(text->y - shift_y, py, 1e-9) << k.crit << " " << ttl;
            EXPECT_DOUBLE_EQ(text->alpha, ttl < 5 ? ttl * 0.2 : 1) << ttl;
            EXPECT_EQ(text->color, rt::c_white);
        }
        // These read the frame of ttl 0 again, where the text is still drawn though its alpha is
        // 0.
        EXPECT_EQ(drawn(r, "77")->x - shift_x, 400 + k.end_x);
        EXPECT_EQ(drawn(r, "77")->y - shift_y, 500 + k.end_y);
        // The twenty-sixth step takes the ttl below 0, which removes the number and lowers the
        // count.
        r.c().step();
        EXPECT_EQ(drawn(r, "77"), nullptr);
        EXPECT_EQ(r.g().numbers_count, 0);
    }
}

TEST(DamageNumber, ItsFontGrowsWithTheCriticalLevelAndItsDirectionIsAWholeNumberOfDegrees) {
    struct Case {
        int crit;
        const char* font;
    };
    test::DamageRig r;
    for (const Case k : {Case{0, "fnt_number_small"}, Case{1, "fnt_number_large"},
                         Case{2, "fnt_number_larger"}, Case{7, "fnt_number_larger"}}) {
        show_damage_number(r.c(), 400, 500, k.crit, 5);
        auto* number = r.c().world.first_as<obj_damage_number>();
        ASSERT_NE(number, nullptr);
        // The direction is random, so only its rule is checked: whole degrees from 0 to 360, both
        // ends allowed.
        EXPECT_EQ(number->direction(), std::floor(number->direction())) << k.crit;
        EXPECT_GE(number->direction(), 0);
        EXPECT_LE(number->direction(), 360);
        r.c().step();
        const auto* text = drawn(r, "5");
        ASSERT_NE(text, nullptr) << k.crit;
        EXPECT_EQ(text->font, r.c().assets.font(k.font)) << k.crit;
        // The cases share one rig. A number left alive would draw "5" as well, making four calls
        // in the next frame, and drawn would return null.
        r.c().world.destroy(number);
    }
}

} // namespace
