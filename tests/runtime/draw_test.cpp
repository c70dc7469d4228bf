// Visuals and the drawing front: depth order, visibility, the default draw, frames and animation, one
// draw pass a step, drawing state that lasts until set, text layout and nested render targets.
#include <cmath>
#include <limits>

#include "support/frame_calls.h"
#include "support/runtime_rig.h"

namespace {

using platform::DrawCall;
using rig::Lines;
using rig::Probe;
using rig::Rig;

// A type without its own draw handler.
class Plain final : public rt::Instance {};

// Larger depths are drawn first, so smaller ones end up on top. The depths here run 12, 5, 0, 0,
// -3, and the two zeros keep the order they were created in.
TEST(RuntimeVisuals, SmallerDepthInFrontEqualDepthsInCreationOrderInvisibleNotAtAll) {
    Rig r;
    r.define<Plain>("obj_plain");
    r.define<Plain>("obj_deep", {}, 12);
    r.define("obj_probe");
    r.start();
    const rt::SpriteId spr = r.sprite("spr_a", 3);
    // x tells the instances apart in the recorded frame.
    const std::pair<int, bool> made[] = {{0, true}, {5, true}, {-3, true}, {0, true}, {-10, false}};
    for (int k = 0; k < 5; ++k) {
        // The x position, 1 to 5, serves as the instance's name in the recorded calls; the fifth
        // one is invisible and must not appear.
        rt::Instance* i = r.c.world.create("obj_plain", k + 1, 0);
        i->depth = made[k].first;
        i->visible = made[k].second;
        i->sprite_index = spr;
        i->image_speed = 0;
    }
    rt::Instance* deep = r.c.world.create("obj_deep", 6, 0);
    // The depth was given when the type was defined, and a new instance starts with it without any
    // assignment.
    EXPECT_EQ(deep->depth, 12);
    deep->sprite_index = spr;
    // Invisibility has to skip a type's own draw handler as well as the default draw, which is why
    // the draw log is checked to be empty at the end.
    Probe* hidden = r.make("obj_probe", "hidden");
    hidden->visible = false;
    r.steps(1);
    std::string order;
    for (const auto* c : test::calls_of_kind(r.hp.renderer.frame(), DrawCall::Kind::Sprite))
        order += rig::num(c->x) + " ";
    EXPECT_EQ(order, "6 2 1 4 3 ");
    EXPECT_EQ(r.take({"draw"}), Lines{});
}

TEST(RuntimeVisuals, TheDefaultDrawShowsTheInstancesOwnSprite) {
    Rig r;
    r.define<Plain>("obj_plain");
    r.start();
    const rt::SpriteId spr = r.sprite("spr_a", 3);
    rt::Instance* i = r.c.world.create("obj_plain", 10, 20);
    i->sprite_index = spr;
    // Animation stands still, so the frame drawn depends on image_index alone: 7 modulo 3 frames
    // is 1.
    i->image_speed = 0;
    i->image_index = 7; // wraps to frame 1
    i->image_xscale = 2;
    i->image_yscale = -1;
    i->image_angle = 30;
    i->image_blend = 0x00FF00;
    i->image_alpha = 0.5;
    r.steps(1);
    // Exactly one call is required, and the test stops here otherwise, because the next line reads
    // element 0.
    ASSERT_EQ(r.hp.renderer.frame().size(), 1u);
    const DrawCall& c = r.hp.renderer.frame()[0];
    EXPECT_EQ(c.kind, DrawCall::Kind::Sprite);
    EXPECT_EQ(c.sprite, spr);
    EXPECT_EQ(c.frame, 1);
    EXPECT_EQ(c.x, 10);
    EXPECT_EQ(c.y, 20);
    EXPECT_EQ(c.xscale, 2);
    EXPECT_EQ(c.yscale, -1);
    EXPECT_EQ(c.angle, 30);
    EXPECT_EQ(c.color, 0x00FF00);
    EXPECT_EQ(c.alpha, 0.5);
}

// Fractions are cut off before use (2.9 gives 2) and whole numbers wrap (7 of 3 frames gives 1).
// Negative frames do not wrap from the end: -1 gives 0, not 2. NaN, infinities and numbers too
// large for an integer give 0 as well.
TEST(RuntimeVisuals, FrameNumbersWrapAndANegativeFrameReadsZero) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    Rig r;
    const rt::SpriteId spr = r.sprite("spr_a", 3);
    const std::pair<double, int> cases[] = {
        {0, 0},   {2, 2},    {3, 0},    {7, 1},
        {2.9, 2}, {-1, 0},   {-7, 0},   {std::numeric_limits<double>::quiet_NaN(), 0},
        {inf, 0}, {-inf, 0}, {1e300, 0}};
    for (const auto& [frame, want] : cases)
        EXPECT_EQ(r.c.draw.frame_of(spr, frame), want) << frame;
    // Without a sprite there is no frame count to wrap by, and the answer is 0.
    EXPECT_EQ(r.c.draw.frame_of(rt::kNone, 5), 0);
}

// With 3 frames at speed 1 the index goes 1, 2, then 3, which wraps to 0 in step 2, and again
// every 3 steps. At speed 0.5 this takes 6 steps. Backwards, the first step already goes from 0 to
// -1 and wraps, so the event comes in steps 0, 3, 6 and 9.
TEST(RuntimeVisuals, TheAnimationEndEventComesEachTimeTheFramesWrap) {
    const std::pair<double, const char*> cases[] = {
        {1, "2 5 8 11 "}, {0.5, "5 11 "}, {0, ""}, {-1, "0 3 6 9 "}};
    for (const auto& [speed, steps] : cases) {
        SCOPED_TRACE(speed);
        Rig r;
        r.define("obj_probe");
        r.start();
        Probe* a = r.make("obj_probe", "a");
        a->sprite_index = r.sprite("spr_a", 3);
        a->image_speed = speed;
        std::string seen;
        for (int s = 0; s < 12; ++s) {
            r.steps(1);
            // The index is stored already wrapped, also when running backwards, so it stays in [0,
            // 3) after each step.
            EXPECT_GE(a->image_index, 0);
            EXPECT_LT(a->image_index, 3);
            // Taking the lines removes them from the log, so each pass sees only the events of its
            // own step.
            if (!r.take({"anim_end"}).empty()) seen += std::to_string(s) + " ";
        }
        EXPECT_EQ(seen, steps);
    }
}

TEST(RuntimeVisuals, EveryDrawHandlerRunsExactlyOncePerStep) {
    for (int views : {0, 1, 2}) {
        for (bool recording : {true, false}) {
            SCOPED_TRACE(std::to_string(views) + " views, recording " + std::to_string(recording));
            Rig r;
            // The views are set up before start() enters the room.
            rt::RoomDef& room = r.c.rooms.declare("room_test");
            room.views_enabled = views > 0;
            // All views show the same 400 by 600 region. A handler run once per view would
            // therefore log twice with two views, and a handler run only for views would log
            // nothing with none.
            for (int v = 0; v < views; ++v)
                room.views[static_cast<std::size_t>(v)] = {true, 0, 0, 400, 600, 0, 0, 400, 600, 0};
            r.define("obj_probe");
            r.start();
            r.make("obj_probe", "a");
            r.make("obj_probe", "b");
            // Recording only decides whether calls are kept. Handlers must run and frames must be
            // counted either way, since game code may do work in its draw handler.
            r.hp.renderer.set_recording(recording);
            r.steps(3);
            EXPECT_EQ(r.take({"draw"}),
                      (Lines{"0: draw a", "0: draw b", "1: draw a", "1: draw b", "2: draw a", "2: draw b"}));
            EXPECT_EQ(r.hp.renderer.frames(), 3);
        }
    }
}

TEST(RuntimeDrawing, ColourAlphaFontAndAlignmentLastUntilSetAgain) {
    Rig r;
    r.define("obj_probe");
    r.start();
    const rt::FontId font = r.c.assets.add_font({"fnt_test", "fnt_test.ttf", 16});
    Probe* a = r.make("obj_probe", "a");
    Probe* b = r.make("obj_probe", "b");
    // Both probes have the same depth, so a draws before b. Its first text comes before the
    // setters and shows the initial state; the second shows the new one.
    a->draw_do = [font](rt::Context& c, Probe&) {
        c.draw.text(100, 0, "a" + std::to_string(c.step_number()));
        // The state is set in step 0 only, so whatever step 1 shows has been carried over.
        if (c.step_number() == 0) {
            c.draw.set_color(rt::make_color(255, 0, 0));
            c.draw.set_alpha(0.5);
            c.draw.set_font(font);
            c.draw.set_halign(rt::HAlign::Right);
            c.draw.set_valign(rt::VAlign::Bottom);
            c.draw.text(100, 0, "aa");
        }
    };
    // This handler sets nothing itself; its text shows the state that a left behind.
    b->draw_do = [](rt::Context& c, Probe&) { c.draw.text(100, 0, "b" + std::to_string(c.step_number())); };
    r.steps(1);
    // Before anything was set: white, opaque, no font, top left.
    const DrawCall* first = r.hp.renderer.find_text("a0");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->color, rt::c_white);
    EXPECT_EQ(first->alpha, 1);
    EXPECT_EQ(first->font, rt::kNone);
    EXPECT_EQ(first->x, 100);
    EXPECT_EQ(first->y, 0);
    // Another instance's draw, and the next step's: what was set last still holds.
    auto holds = [&](const char* text) {
        SCOPED_TRACE(text);
        const DrawCall* c = r.hp.renderer.find_text(text);
        // A failed assertion leaves only this lambda, so the other texts are still checked.
        ASSERT_NE(c, nullptr);
        // Red sits in the lowest byte: make_color(255, 0, 0) is 0x0000FF.
        EXPECT_EQ(c->color, 0x0000FF);
        EXPECT_EQ(c->alpha, 0.5);
        EXPECT_EQ(c->font, font);
        EXPECT_EQ(c->x, 100 - 16); // right-aligned, two characters of 8
        EXPECT_EQ(c->y, -16);      // bottom-aligned, one line of 16
    };
    holds("aa");
    holds("b0");
    r.steps(1);
    holds("a1");
    holds("b1");
}

TEST(RuntimeDrawing, ATextStyleSetsThePartsItNamesAndLeavesTheRest) {
    Rig r;
    rt::Draw& d = r.c.draw;
    // All five parts are named here, so the second style below has known values to keep or
    // replace.
    d.set_text_style({.font = 3,
                      .color = 0x123456,
                      .halign = rt::HAlign::Right,
                      .valign = rt::VAlign::Bottom,
                      .alpha = 0.25});
    EXPECT_EQ(d.font(), 3);
    EXPECT_EQ(d.color(), 0x123456);
    EXPECT_EQ(d.halign(), rt::HAlign::Right);
    EXPECT_EQ(d.valign(), rt::VAlign::Bottom);
    EXPECT_EQ(d.alpha(), 0.25);
    // Only colour and vertical alignment change. Black counts as a named colour, not as nothing
    // given, and font 3, right alignment and alpha 0.25 must survive.
    d.set_text_style({.color = rt::c_black, .valign = rt::VAlign::Middle});
    EXPECT_EQ(d.font(), 3);
    EXPECT_EQ(d.color(), rt::c_black);
    EXPECT_EQ(d.halign(), rt::HAlign::Right);
    EXPECT_EQ(d.valign(), rt::VAlign::Middle);
    EXPECT_EQ(d.alpha(), 0.25);
}

TEST(RuntimeDrawing, OnlyALineFeedBreaksALineAndWrappingBreaksAtSpaces) {
    Rig r; // text measures 8 units a character, lines are 16 apart
    struct Case {
        const char* text;
        // A width of -1 means no wrapping.
        double wrap;
        Lines lines;
    };
    // A line may fill the width exactly: "aa bb" is 5 * 8 = 40 and fits in 40 but not in 39. A
    // word wider than the limit stays whole on its own line. Empty lines count, also after a final
    // line feed, and a carriage return stays in the text as an ordinary character.
    const Case cases[] = {
        {"a#b", -1, {"a#b"}},
        {"a\nb", -1, {"a", "b"}},
        {"a\n\nb\n", -1, {"a", "", "b", ""}},
        {"", -1, {""}},
        {"a\r\nb", -1, {"a\r", "b"}},
        {"aa bb cc", -1, {"aa bb cc"}},
        {"aa bb cc", 40, {"aa bb", "cc"}},
        {"aa bb cc", 39, {"aa", "bb", "cc"}},
        {"aaaaaaaa bb", 40, {"aaaaaaaa", "bb"}},
        {"aa bb\ncc dd ee", 40, {"aa bb", "cc dd", "ee"}},
        {"aa#bb cc", 48, {"aa#bb", "cc"}},
    };
    for (const auto& k : cases)
        EXPECT_EQ(r.c.draw.layout_lines(k.text, k.wrap), k.lines) << k.text << " " << k.wrap;

    // The width is that of the widest line: "cde#f" has 5 characters, the # included, so 5 * 8 =
    // 40.
    EXPECT_EQ(r.c.draw.text_width("ab\ncde#f"), 40);
    EXPECT_EQ(r.c.draw.text_height("ab\ncde#f"), 32);
    // The separation is the distance from one line's top to the next, and the last line adds its
    // own height: 20 + 16 = 36.
    EXPECT_EQ(r.c.draw.text_height("ab\ncd", {.separation = 20}), 36);
    // Wrapping counts towards the height: at 40 the text takes two lines, 2 * 16 = 32.
    EXPECT_EQ(r.c.draw.text_height("aa bb cc", {.wrap_width = 40}), 32);

    r.define("obj_probe");
    r.start();
    r.make("obj_probe", "a")->draw_do = [](rt::Context& c, Probe&) {
        c.draw.text(10, 20, "ab\ncd#e");
        // Two lines come from wrapping at 40, the second 30 lower, at 130 instead of the usual
        // 116.
        c.draw.text_ext(10, 100, "aa bb cc", {.separation = 30, .wrap_width = 40});
    };
    r.steps(1);
    std::string drawn;
    for (const auto* c : test::calls_of_kind(r.hp.renderer.frame(), DrawCall::Kind::Text))
        drawn += c->text + "@" + rig::num(c->x) + "," + rig::num(c->y) + " ";
    EXPECT_EQ(drawn, "ab@10,20 cd#e@10,36 aa bb@10,100 cc@10,130 ");
}

TEST(RuntimeDrawing, ATextIsLaidOutOncePerWidthAndTheLeastRecentlyUsedLayoutGoesFirst) {
    Rig r; // text measures 8 units a character
    rt::Draw& d = r.c.draw;
    const auto count = [&d] { return d.layout_count(); };
    // The counter counts layouts made, not layouts held, so the test compares differences from
    // this starting value.
    const auto before = count();
    EXPECT_EQ(d.layout_lines("aa bb cc", 40), (Lines{"aa bb", "cc"}));
    // Measuring and line splitting share one layout, found by text and wrap width together.
    EXPECT_EQ(d.text_width("aa bb cc", {.wrap_width = 40}), 40);
    EXPECT_EQ(count(), before + 1); // the second call took the kept layout
    EXPECT_EQ(d.layout_lines("aa bb cc", 39), (Lines{"aa", "bb", "cc"})); // another width, another layout
    EXPECT_EQ(count(), before + 2);

    // Kept layouts are bounded: after as many other texts, the first is laid out again.
    for (std::size_t i = 0; i < rt::Draw::kLayoutsKept; ++i)
        (void)d.text_width("text " + std::to_string(i));
    // By now as many newer texts as can be kept have pushed out both layouts of "aa bb cc".
    const auto filled = count();
    (void)d.text_width("text 0"); // the oldest of those, still kept
    EXPECT_EQ(count(), filled);
    (void)d.layout_lines("aa bb cc", 40);
    EXPECT_EQ(count(), filled + 1);

    // A text longer than the kept ones is laid out at every call.
    const std::string longest(rt::Draw::kLongestKeptText + 1, 'x');
    (void)d.text_width(longest);
    (void)d.text_width(longest);
    // One more for the text laid out again above, and two for the long text, which is never kept
    // and so costs a layout at both calls.
    EXPECT_EQ(count(), filled + 3);
}

TEST(RuntimeDrawing, RenderTargetsNestAndAForgottenOneEndsWithItsHandler) {
    Rig r;
    r.define("obj_probe");
    r.start();
    const rt::SurfaceId s1 = r.c.draw.create_surface(64, 64);
    const rt::SurfaceId s2 = r.c.draw.create_surface(32, 32);
    Probe* a = r.make("obj_probe", "a");
    Probe* b = r.make("obj_probe", "b");
    std::string depths;
    a->draw_do = [&](rt::Context& c, Probe&) {
        // Each mark leaves a rectangle, whose recorded target is checked, and notes the depth at
        // the same moment. The two lists must tell the same story.
        auto mark = [&] {
            c.draw.rect(0, 0, 1, 1, false);
            depths += std::to_string(c.draw.target_depth()) + " ";
        };
        mark();
        c.draw.push_target(s1);
        mark();
        c.draw.push_target(s2);
        mark();
        c.draw.pop_target();
        mark();
        c.draw.pop_target();
        mark();
        c.draw.pop_target(); // one too many: ignored
        mark();
        c.draw.push_target(s1); // and left behind
    };
    // This probe draws after a, which left s1 pushed. Its rectangle must still go to the main
    // target, recorded as -1.
    b->draw_do = [](rt::Context& c, Probe&) { c.draw.rect(0, 0, 1, 1, false); };
    r.steps(1);
    std::string targets;
    for (const auto* c : test::calls_of_kind(r.hp.renderer.frame(), DrawCall::Kind::Rect))
        targets += std::to_string(c->target) + " ";
    // The first six targets are a's marks, in order; the last -1 is b's rectangle.
    EXPECT_EQ(targets, "-1 " + std::to_string(s1) + " " + std::to_string(s2) + " " + std::to_string(s1) +
                           " -1 -1 -1 ");
    EXPECT_EQ(depths, "0 1 2 1 0 0 ");
    // The target left behind is dropped when a's handler ends, so nothing leaks into the next
    // step.
    EXPECT_EQ(r.c.draw.target_depth(), 0);
}

TEST(RuntimeDrawing, AFreedSpriteDrawsNothingAndItsIdNeverComesBack) {
    Rig r;
    r.define<Plain>("obj_plain");
    r.define("obj_probe");
    r.start();
    const rt::SurfaceId surface = r.c.draw.create_surface(8, 8);
    const rt::SpriteId baked = r.c.draw.sprite_from_surface(surface, 0, 0, 8, 8, 0, 0);
    const rt::SpriteId named = r.sprite("spr_run_time");
    rt::Instance* shown = r.c.world.create("obj_plain", 30, 40);
    shown->sprite_index = baked; // drawn by the default draw, and its collision box
    shown->image_speed = 0;
    Probe* p = r.make("obj_probe", "p");
    // The handler keeps both ids and goes on using them after they are freed, as game code with a
    // stale id would.
    p->draw_do = [&](rt::Context& c, Probe&) {
        c.draw.sprite(baked, 0, 0, 0);
        c.draw.sprite_stretched(baked, 0, 0, 0, 20, 20);
        c.draw.sprite(named, 0, 0, 0);
        c.draw.triangles(
            baked, 0,
            {{0, 0, 0, 0, rt::c_white, 1}, {8, 0, 1, 0, rt::c_white, 1}, {0, 8, 0, 1, rt::c_white, 1}});
    };
    auto uses = [&](rt::SpriteId s) {
        int n = 0;
        for (const auto& call : r.hp.renderer.frame())
            n += call.sprite == s ? 1 : 0;
        return n;
    };
    r.steps(1);
    // Four uses of the baked sprite: the default draw of shown, then the plain, stretched and
    // triangle calls of p.
    EXPECT_EQ(uses(baked), 4);
    EXPECT_EQ(uses(named), 1);
    EXPECT_FALSE(shown->box(r.c.assets).empty());

    r.c.draw.free_sprite(baked);
    r.c.draw.free_sprite(named);
    r.c.draw.free_sprite(baked); // twice, and ids that never were, change nothing
    r.c.draw.free_sprite(rt::kNone);
    r.c.draw.free_sprite(9999);
    EXPECT_EQ(r.c.assets.sprite_info(baked), nullptr);
    EXPECT_EQ(r.c.assets.sprite_info_mut(baked), nullptr);
    // The name is given up together with the sprite and no longer finds an id.
    EXPECT_EQ(r.c.assets.sprite("spr_run_time"), rt::kNone);
    r.steps(1);
    EXPECT_EQ(uses(baked), 0);
    EXPECT_EQ(uses(named), 0);
    // The instance still holds the old id, but without a sprite its collision box is empty.
    EXPECT_TRUE(shown->box(r.c.assets).empty());
    // Later sprites get new ids, so the stale ids above keep meaning nothing.
    const rt::SpriteId later = r.c.draw.sprite_from_surface(surface, 0, 0, 4, 4, 0, 0);
    // Ids keep rising: the new one is above named, the last id handed out before, although both
    // earlier sprites are gone.
    EXPECT_GT(later, named);
    EXPECT_EQ(r.c.assets.sprite_info(baked), nullptr);
}

// A sprite added to the assets with an image file survives free_sprite, and both its id and its
// name still find it.
TEST(RuntimeDrawing, SpritesOfTheDataFilesAreNotFreed) {
    Rig r;
    r.start();
    rt::SpriteInfo art;
    art.name = "spr_art";
    art.file = "spr_art.png";
    art.width = art.height = 16;
    const rt::SpriteId s = r.c.assets.add_sprite(art);
    r.c.draw.free_sprite(s);
    ASSERT_NE(r.c.assets.sprite_info(s), nullptr);
    EXPECT_EQ(r.c.assets.sprite("spr_art"), s);
}

} // namespace
