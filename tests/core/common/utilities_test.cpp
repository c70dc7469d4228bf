// The small helpers: colour texts, presence tests and the sound players' switch.
#include <gtest/gtest.h>

#include "core/common/utilities.h"
#include "support/test_client.h"

namespace {

// Each row pairs a text with the colour and the trace result it must give. Black comes back both
// for "$000000" and for texts that can't be read, so only the trace line tells the two apart.
TEST(Utilities, ColourTexts) {
    test::TestClient t;
    struct Case {
        const char* text;
        int color;
        bool traced;
    };
    const Case cases[] = {
        {"#FF8000", rt::make_color(255, 128, 0), false},
        {"$000000", 0, false},
        {"#ffffff", 0xFFFFFF, false},
        {"FF8000", 0, true},  // no "#" or "$": black and a trace line, the game goes on
        {"#FF80", 0, true},   // short
        {"#GG0000", 0, true}, // not a hexadecimal digit
        {"", 0, true},
    };
    for (const auto& k : cases) {
        // Without this, the line traced for one bad row would still be there for the next row.
        t.c().trace.clear();
        EXPECT_EQ(colorFromHex(t.c(), k.text, "row 7"), k.color) << k.text;
        EXPECT_EQ(t.c().trace.contains("not a valid color : row 7"), k.traced) << k.text;
    }
}

TEST(Utilities, IsInstance) {
    test::TestClient t;
    t.start();
    rt::Context& c = t.c();
    // Ids of zero and below name no instance, and asking about them must simply answer false.
    EXPECT_FALSE(is_instance(c, 0));
    EXPECT_FALSE(is_instance(c, -1));
    // A family answers for its children: a ship class counts as a ship and as a player object.
    const rt::TypeId ship = c.types.find("obj_ship_base");
    const rt::TypeId base = c.types.find("player_base");
    ASSERT_NE(ship, rt::kNoType);
    // The type is declared but nothing of it lives yet: the answer depends on living instances,
    // not on the registry.
    EXPECT_FALSE(is_instance(c, ship));
    rt::Instance* a1 = c.world.create("obj_ship_a1", 0, 0);
    ASSERT_NE(a1, nullptr);
    EXPECT_TRUE(is_instance(c, ship));
    EXPECT_TRUE(is_instance(c, base));
    EXPECT_TRUE(is_instance(c, a1->id()));
    // No step runs after this, so the id and the family must stop answering as soon as destroy
    // returns.
    c.world.destroy(a1);
    EXPECT_FALSE(is_instance(c, a1->id()));
    EXPECT_FALSE(is_instance(c, ship));
}

TEST(Utilities, SoundSwitch) {
    test::TestClient t;
    rt::Context& c = t.c();
    const rt::SoundId click = c.assets.sound("snd_button_click");
    ASSERT_NE(click, rt::kNone);
    auto& audio = t.platform().audio;

    t.g().play_sounds = 0;
    // The jitter takes a random number. With sounds off it must take none, or the switch would
    // shift every later draw.
    const auto draws = c.random.draws();
    play_sound(c, click);
    play_sound_pitch(c, click, 1.5);
    play_sound_jitter(c, click, 0.2);
    EXPECT_TRUE(audio.calls().empty());
    EXPECT_EQ(c.random.draws(), draws);

    t.g().play_sounds = 1;
    play_sound(c, click);
    play_sound_pitch(c, click, 1.5);
    play_sound_jitter(c, click, 0.2);
    const auto& calls = audio.calls();
    ASSERT_EQ(calls.size(), 5u); // play; play + pitch; play + pitch
    EXPECT_EQ(calls[0].priority, 20);
    EXPECT_FALSE(calls[0].loop);
    EXPECT_EQ(calls[1].priority, 10);
    EXPECT_EQ(calls[2].kind, platform::AudioCall::Kind::Pitch);
    EXPECT_DOUBLE_EQ(calls[2].value, 1.5);
    EXPECT_EQ(calls[3].priority, 10);
    // A jitter of 0.2 gives a pitch from 1 - 0.2 up to, but not including, 1 + 0.2, from a single
    // draw.
    EXPECT_GE(calls[4].value, 0.8);
    EXPECT_LT(calls[4].value, 1.2);
    EXPECT_EQ(c.random.draws(), draws + 1);
}

TEST(Utilities, DebugTableDrawsEveryCellAndLeavesTheColourBlack) {
    test::TestClient t;
    rt::Context& c = t.c();
    // Two rows of two cells: "a" and "b#c", then an empty cell and "d". The "#" stays in the cell
    // and breaks the line only when drawn.
    const base::Table table = base::parse_table("a,b#c\n,d\n", ',');
    auto& r = t.platform().renderer;
    r.begin_frame(100, 100, 0);
    // Neither white nor black, so both the white text and the black left behind must come from the
    // call itself.
    c.draw.set_color(rt::make_color(10, 20, 30));
    // Cells are 100 wide and 30 high from (10, 20): "d", in the second column and row, lands at
    // (10 + 100, 20 + 30).
    array_draw_debug(c, table, 10, 20, 100, 30);
    r.end_frame();
    std::vector<std::pair<std::string, std::pair<double, double>>> texts;
    for (const auto& call : r.frame())
        if (call.kind == platform::DrawCall::Kind::Text) {
            texts.push_back({call.text, {call.x, call.y}});
            EXPECT_EQ(call.color, rt::c_white) << call.text;
        }
    ASSERT_EQ(texts.size(), 5u); // "a", "b" and "c" on two lines, the empty cell, "d"
    EXPECT_EQ(texts[0].first, "a");
    EXPECT_EQ(texts[0].second, std::make_pair(10.0, 20.0));
    EXPECT_EQ(texts[1].first, "b");
    EXPECT_EQ(texts[1].second.first, 110.0);
    EXPECT_EQ(texts[2].first, "c");
    EXPECT_GT(texts[2].second.second, 20.0);
    EXPECT_EQ(texts[4].first, "d");
    EXPECT_EQ(texts[4].second, std::make_pair(110.0, 50.0));
    EXPECT_EQ(c.draw.color(), rt::c_black);
}

} // namespace
