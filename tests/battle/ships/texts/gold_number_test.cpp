// The gold number: its rise and fade, its colours and font, and that it is never counted.
#include <gtest/gtest.h>

#include "battle/ships/texts/obj_gold_number.h"
#include "core/state/globals.h"
#include "runtime/draw.h"
#include "support/frame_calls.h"
#include "support/ship_rig.h"

namespace {

using test::ShipRig;

// The number's own text in the last frame (its shadow is drawn first, in black).
const platform::DrawCall* drawn(ShipRig& r, const char* text) {
    // Any count other than one shadow and one face gives null, so null also stands for "not
    // drawn".
    const test::Calls calls = test::text_calls(r.t.platform().renderer.frame(), text);
    return calls.size() == 2 ? calls[1] : nullptr;
}

TEST(GoldNumber, RisesFasterAndFasterTo128AboveFadingAsItGoesAndIsGoneAfter26StepsUncounted) {
    ShipRig r;
    auto* number = r.c().world.create<obj_gold_number>(300, 500);
    ASSERT_NE(number, nullptr);
    number->gold_string = "60";
    double shift_y = 0;
    // The first step brings the ttl to 24, and the loop covers the 25 steps in which the text is
    // drawn, the last of them with alpha 0.
    for (int ttl = 24; ttl >= 0; --ttl) {
        r.step();
        const auto* text = drawn(r, "60");
        ASSERT_NE(text, nullptr) << ttl;
        // p falls from 128 to 0 and drives both values: the rise is 128 - p and the alpha p / 128.
        // At ttl 24, t is -0.04 and the rise only about 0.008; at ttl 0, t is -1 and the rise the
        // full 128.
        const double t = ttl / 25.0 - 1;
        const double p = 128 * (t * t * t + 1);
        // The drawn y differs from the number's own y by a constant shift, so it is measured once
        // and taken off in every later frame.
        if (ttl == 24) shift_y = text->y - (500 - (128 - p));
        EXPECT_NEAR(text->y - shift_y, 500 - (128 - p), 1e-9) << ttl;
        EXPECT_NEAR(text->alpha, p / 128, 1e-9) << ttl;
        EXPECT_EQ(r.g().numbers_count, 0);
    }
    // No step has run since the loop, so this still reads the frame of ttl 0.
    EXPECT_NEAR(drawn(r, "60")->y - shift_y, 500 - 128, 1e-9);
    r.step();
    EXPECT_EQ(drawn(r, "60"), nullptr);
    EXPECT_EQ(r.g().numbers_count, 0);
}

TEST(GoldNumber, IsGoldTurquoiseForStardustAndRedWhenCriticalInTheMediumFont) {
    struct Case {
        int prestige, crit;
        int color;
    };
    for (const Case k :
         {Case{0, 0, rt::make_color(0xFF, 0xC8, 0x34)}, Case{1, 0, rt::make_color(0x24, 0xE5, 0xD6)},
          Case{0, 1, rt::make_color(0xFF, 0x00, 0x00)}}) {
        SCOPED_TRACE(k.prestige * 10 + k.crit);
        ShipRig r;
        auto* number = r.c().world.create<obj_gold_number>(300, 500);
        number->gold_string = "9";
        number->prestige = k.prestige;
        number->crit = k.crit;
        r.step(3);
        const test::Calls calls = test::text_calls(r.t.platform().renderer.frame(), "9");
        // This must stop the test on a wrong count, because both entries are indexed below.
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0]->color, rt::c_black) << "the shadow";
        EXPECT_EQ(calls[1]->color, k.color);
        EXPECT_EQ(calls[1]->font, r.c().assets.font("fnt_number_medium"));
    }
}

} // namespace
