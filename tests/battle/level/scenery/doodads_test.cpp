// The scenery pieces: every type's wrap rule, the speeds of the pieces that do not run with the
// family, the smoke of a burnt-out house, the station wall count across rooms, the ocean pieces, the
// speed changes from outside and the camera scroller's view tops.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/level/effects/obj_leave_game.h"
#include "battle/level/scenery/obj_doodads.h"
#include "battle/level/scenery/obj_new_scroller_controller.h"
#include "battle/level/scenery/obj_ocean_doodads.h"
#include "core/state/globals.h"
#include "runtime/context.h"
#include "support/test_client.h"

namespace {

// Runs scenery pieces in an otherwise quiet room and checks where each type moves, how it comes
// back above the top and what it shares with others. Parked prepares the client and room, and its
// about_to_wrap places a piece one step short of the wrap line, so a single step shows the type's
// rule. Other tests follow state that outlives a piece: the wall count in the globals, the scroll
// speed set for all pieces, and the link between an ocean top piece and its bottom. Positions are
// compared against this view width, which the wrap test asserts first.
constexpr double kWidth = 522;
// As tall as a level room.
constexpr int kRoomHeight = 1184;

// A client parked in a quiet room 522 units wide.
class Parked {
public:
    // A 1080x1920 screen gives a view of 928 * 1080 / 1920 = 522 units, the width the tests rely
    // on. The height is set only after the step that follows goto_room, so that it lands on the
    // quiet room and not on the one being left.
    Parked() : t("screen=1080x1920") {
        t.write_consent();
        t.start();
        t.run_until(7);
        t.c().goto_room("no_internet");
        t.run_steps(1);
        t.c().room().height = kRoomHeight;
    }
    rt::Context& c() { return t.c(); }
    // A piece of `type` made at x 100, placed so that its next step takes it past the wrap line.
    obj_doodad_base* about_to_wrap(const char* type, const char* sprite = "spr_desert_rock") {
        // Gives null for an unknown type or one outside the doodad family, so callers assert on
        // the result.
        auto* piece = dynamic_cast<obj_doodad_base*>(c().world.create(type, 100, 0));
        if (!piece) return nullptr;
        // A type without a picture of its own borrows one, because the wrap line depends on the
        // picture's height.
        if (piece->sprite_index == rt::kNone) piece->sprite_index = c().assets.sprite(sprite);
        // The wrap line is the room height less the piece's height. One unit short of it, even the
        // slowest wrapping speed here, 5 a step, carries the piece across in one step.
        piece->y = c().room().height - height(*piece) - 1;
        return piece;
    }
    // Reads the sprite's info without a check, so the piece must already have a picture.
    double height(const rt::Instance& piece) { return c().assets.sprite_info(piece.sprite_index)->height; }
    test::TestClient t;
};

// What may change at a wrap: Anywhere picks a new x, Kept changes neither x nor frame, Mirror
// either stays or flips at the right edge, the two edge rules pin x and pick a frame, and
// KeptNewFrame holds x but picks a frame.
enum class Rule { Anywhere, Kept, Mirror, LeftEdge, RightEdge, KeptNewFrame };

struct WrapCase {
    // Also used as the test's name, so it must be unique in the list and hold only letters, digits
    // and underscores.
    const char* type;
    Rule rule;
};

class Wraps : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wraps, EachPieceComesBackAboveTheTopByItsTypesRule) {
    Parked p;
    rt::Context& c = p.c();
    ASSERT_EQ(c.g->view_width, kWidth);
    // One wrap can only show that a result is allowed; these sets gather the results of all 40
    // rounds to show that they vary.
    std::set<double> xs, frames;
    std::set<int> mirrored;
    for (int round = 0; round < 40; ++round) {
        obj_doodad_base* piece = p.about_to_wrap(GetParam().type);
        ASSERT_NE(piece, nullptr);
        // Read before the step, since the wrap may replace the frame.
        const double before = piece->image_index;
        p.t.run_steps(1);
        EXPECT_EQ(piece->y, -p.height(*piece)) << "just above the room's top";
        EXPECT_EQ(piece->x, std::floor(piece->x));
        xs.insert(piece->x);
        frames.insert(piece->image_index);
        switch (GetParam().rule) {
        case Rule::Anywhere:
            // A piece may stand up to 32 units past either side, so x runs from -32 to 554.
            EXPECT_GE(piece->x, -32);
            EXPECT_LE(piece->x, kWidth + 32);
            break;
        case Rule::Kept:
            EXPECT_EQ(piece->x, 100);
            EXPECT_EQ(piece->image_index, before);
            break;
        case Rule::Mirror:
            // A negative x scale draws the picture leftwards from its x, so the flipped piece is
            // anchored at 522 while the plain one keeps its 100.
            EXPECT_EQ(piece->x, piece->image_xscale < 0 ? kWidth : 100);
            mirrored.insert(piece->image_xscale < 0 ? 1 : 0);
            break;
        case Rule::LeftEdge:
        case Rule::RightEdge:
            EXPECT_EQ(piece->x, GetParam().rule == Rule::LeftEdge ? 0 : kWidth);
            EXPECT_GE(piece->image_index, 0);
            EXPECT_LE(piece->image_index, 4);
            break;
        case Rule::KeptNewFrame:
            EXPECT_EQ(piece->x, 100);
            EXPECT_LE(piece->image_index, 3);
            break;
        }
        // Each round starts with a fresh piece, as a type's choice at the wrap could otherwise
        // build on the round before.
        c.world.destroy(piece);
    }
    if (GetParam().rule == Rule::Anywhere) {
        EXPECT_GT(xs.size(), 20u) << "spread across the view";
    }
    if (GetParam().rule == Rule::Mirror) {
        EXPECT_EQ(mirrored.size(), 2u) << "both halves seen";
    }
    if (GetParam().rule == Rule::LeftEdge || GetParam().rule == Rule::KeptNewFrame) {
        EXPECT_GT(frames.size(), 2u) << "a new frame each time";
    }
}

// Each of the six rules has at least one type here. A new scenery type is covered by adding its
// row with the rule it follows.
INSTANTIATE_TEST_SUITE_P(
    EveryType, Wraps,
    ::testing::Values(
        WrapCase{"obj_doodad_base", Rule::Anywhere}, WrapCase{"obj_doodad_no_flip_no_x", Rule::Kept},
        WrapCase{"obj_doodad_base_no_x", Rule::Mirror}, WrapCase{"obj_desert_plateau_l", Rule::LeftEdge},
        WrapCase{"obj_desert_plateau_r", Rule::RightEdge}, WrapCase{"obj_vulcan_mid", Rule::KeptNewFrame},
        WrapCase{"obj_cloud_station", Rule::Anywhere}, WrapCase{"obj_b_board_right", Rule::Kept},
        WrapCase{"obj_cloud", Rule::Anywhere}, WrapCase{"obj_med_pond", Rule::Anywhere},
        WrapCase{"obj_house_small", Rule::Mirror}, WrapCase{"obj_house_destroyed", Rule::Mirror},
        WrapCase{"obj_base_ext_left_doodad", Rule::Kept}, WrapCase{"obj_ocean_doodad_top", Rule::Anywhere}),
    [](const ::testing::TestParamInfo<WrapCase>& p) { return std::string(p.param.type); });

TEST(Doodads, PiecesRunAtTheirOwnSpeedsAndTheFarPlanetsNeverWrap) {
    struct Case {
        const char* type;
        double per_step;
    };
    Parked p;
    for (const Case& k :
         {Case{"obj_doodad_base", 10}, Case{"obj_cloud_station", 7.5}, Case{"obj_base_ext_left_doodad", 5},
          Case{"obj_base_ext_right_doodad", 5}, Case{"obj_bg_dark_planets", -0.5}}) {
        rt::Instance* piece = p.c().world.create(k.type, 100, 50);
        ASSERT_NE(piece, nullptr) << k.type;
        if (piece->sprite_index == rt::kNone) piece->sprite_index = p.c().assets.sprite("spr_desert_rock");
        // Four steps from y 50 stay far above the wrap line, so the distance is pure speed: the
        // station cloud ends at 50 + 4 * 7.5 = 80, the planets at 48.
        p.t.run_steps(4);
        EXPECT_DOUBLE_EQ(piece->y, 50 + 4 * k.per_step) << k.type;
    }
    rt::Instance* planets = p.c().world.create("obj_bg_dark_planets", 100, 50);
    p.t.run_steps(600);
    EXPECT_DOUBLE_EQ(planets->y, 50 - 300) << "still drifting up, never wrapped";
}

TEST(Doodads, TheRightOutworksStandUpToNinetyInFromTheRightEdge) {
    Parked p;
    for (int n = 0; n < 20; ++n) {
        // Made at x 0, yet it chooses its own x: the right edge less its width, less up to 90
        // more. Twenty pieces sample that choice.
        rt::Instance* piece = p.c().world.create("obj_base_ext_right_doodad", 0, 0);
        const double w = p.c().assets.sprite_info(piece->sprite_index)->width;
        EXPECT_LE(piece->x, kWidth - w);
        EXPECT_GE(piece->x, kWidth - w - 90);
        EXPECT_EQ(piece->depth, 51);
    }
}

TEST(Doodads, TheBurntHouseSmokeThickensAndThinsBetweenNothingAndFull) {
    Parked p;
    auto* house = dynamic_cast<obj_house_destroyed*>(p.c().world.create("obj_house_destroyed", 100, 0));
    ASSERT_NE(house, nullptr);
    std::vector<double> fades;
    // At 0.05 a step the smoke needs about 20 steps each way, so 60 steps hold one turn at full
    // and one at nothing; a third would come only after them.
    for (int n = 0; n < 60; ++n) {
        p.t.run_steps(1);
        fades.push_back(house->fade);
    }
    int turns = 0;
    double previous = 0;
    for (std::size_t n = 0; n < fades.size(); ++n) {
        const double change = fades[n] - previous;
        EXPECT_NEAR(std::fabs(change), 0.05, 1e-9) << n;
        // The fade may overshoot either end by one step of 0.05 before it turns; the 1e-9 covers
        // rounding.
        EXPECT_GE(fades[n], -0.05 - 1e-9);
        EXPECT_LE(fades[n], 1.05 + 1e-9);
        // Compares the direction of this change with that of the one before. For n = 1 the earlier
        // value is the starting 0, as there is no fades[-1].
        if (n > 0 && (change > 0) != (fades[n - 1] - (n > 1 ? fades[n - 2] : 0) > 0)) ++turns;
        previous = fades[n];
    }
    EXPECT_NEAR(fades[19], 1.0, 1e-6) << "full after 20 steps";
    EXPECT_EQ(turns, 2) << "thinning from full, thickening from nothing";
}

TEST(Doodads, StationWallPiecesTakeFramesZeroToThreeInTurnAcrossARoomChange) {
    Parked p;
    rt::Context& c = p.c();
    c.g->space_wall_index = 0;
    std::vector<double> frames;
    for (int n = 0; n < 3; ++n)
        frames.push_back(c.world.create("obj_base_side_fixed", 0, 0)->image_index);
    // The count lives in the globals, so the fourth piece, made in the new room, takes frame 3 and
    // not 0. Fixed and slider pieces draw from the same count.
    c.goto_room("no_internet");
    p.t.run_steps(1);
    c.room().height = kRoomHeight;
    frames.push_back(c.world.create("obj_base_side_slider", 0, 0)->image_index);
    frames.push_back(c.world.create("obj_base_side_fixed", 0, 0)->image_index);
    EXPECT_EQ(frames, (std::vector<double>{0, 1, 2, 3, 0}));
    // Five pieces were made and the count wraps at four, so the next frame is 1.
    EXPECT_EQ(c.g->space_wall_index, 1);
}

TEST(Doodads, StationWallPiecesComeBackOverlappingTheTopAndTheSliderHugsTheRightEdge) {
    Parked p;
    rt::Context& c = p.c();
    rt::Instance* wall = c.world.create("obj_base_side_fixed", 0, 0);
    rt::Instance* slider = c.world.create("obj_base_side_slider", 0, 0);
    const double h = p.height(*wall);
    const double w = c.assets.sprite_info(slider->sprite_index)->width;
    EXPECT_EQ(slider->x, kWidth - w);
    EXPECT_EQ(slider->depth, 49);
    // Wall pieces test the line before they move, unlike the family. From 4 units short, the first
    // step carries them 6 past it without a wrap, and the second puts them at 10 - h, overlapping
    // the top by ten units.
    wall->y = slider->y = c.room().height - h - 4;
    p.t.run_steps(1);
    EXPECT_EQ(wall->y, c.room().height - h + 6) << "not yet: it moves on while above the line";
    p.t.run_steps(1);
    EXPECT_EQ(wall->y, 10 - h);
    EXPECT_EQ(slider->y, 10 - h);
    EXPECT_EQ(wall->x, 0);
    EXPECT_EQ(slider->x, kWidth - w);
}

TEST(Doodads, AnOceanCapsBottomPieceSitsOnItsTopPieceAndGoesWithIt) {
    Parked p;
    rt::Context& c = p.c();
    std::set<int> styles;
    for (int n = 0; n < 40; ++n) {
        auto* top = dynamic_cast<obj_ocean_doodad_top*>(c.world.create("obj_ocean_doodad_top", 80, 40));
        ASSERT_NE(top, nullptr);
        styles.insert(top->style);
        auto* bottom = c.world.find_as<obj_ocean_doodad_bottom>(top->bottom);
        ASSERT_NE(bottom, nullptr);
        EXPECT_EQ(bottom->owner, top->id());
        EXPECT_EQ(bottom->depth, 250);
        // Styles count from 0 but the cap sprites from 1, so style 0 uses spr_ocean_caps_1. Style
        // 5 is the marker, which has no number.
        const std::string number = top->style == 5 ? "" : std::to_string(top->style + 1);
        EXPECT_EQ(top->sprite_index,
                  c.assets.sprite(top->style == 5 ? "spr_ocean_marker" : "spr_ocean_caps_" + number));
        EXPECT_EQ(bottom->sprite_index, c.assets.sprite(top->style == 5 ? "spr_ocean_marker_bottom"
                                                                        : "spr_ocean_caps_bottom_" + number));
        p.t.run_steps(3);
        // After three steps the two must match exactly: a bottom piece that lagged by a step would
        // be 10 units or so off its top.
        EXPECT_EQ(bottom->x, top->x);
        EXPECT_EQ(bottom->y, top->y);
        // The id is copied because the bottom piece goes away with its top, and its pointer must
        // not be used after that.
        const rt::InstanceId under = bottom->id();
        c.world.destroy(top);
        p.t.run_steps(1);
        EXPECT_FALSE(c.world.exists(under)) << "no bottom piece without its top";
    }
    EXPECT_EQ(styles.size(), 6u);
}

TEST(Doodads, SpeedChangesFromOutsideReachEveryPieceAndTheCloudsKeepTheirShare) {
    Parked p;
    rt::Context& c = p.c();
    rt::Instance* rock = p.about_to_wrap("obj_doodad_base");
    rt::Instance* cloud = c.world.create("obj_cloud_station", 0, 0);
    // Only the borrowed picture was wanted from about_to_wrap; back at 0, a step of 52 cannot
    // reach the wrap line.
    rock->y = cloud->y = 0;
    set_doodad_speed(c, 50);
    raise_doodad_speed(c, 2);
    p.t.run_steps(1);
    EXPECT_DOUBLE_EQ(rock->y, 52);
    // The cloud keeps three quarters of the common speed: 52 * 0.75 = 39, as 7.5 is of 10.
    EXPECT_DOUBLE_EQ(cloud->y, 39);
}

TEST(Doodads, EveryTickOfTheLeaveGameFlyOffSpeedsTheSceneryUpByTwo) {
    Parked p;
    rt::Context& c = p.c();
    auto* rock = dynamic_cast<obj_doodad_base*>(c.world.create("obj_doodad_base", 100, 0));
    ASSERT_NE(rock, nullptr);
    c.world.create<obj_leave_game>(0, 0);
    std::vector<double> speeds;
    // Eleven steps show one step before any tick and two full spans of five: the ticks fall on
    // steps 2 and 7, giving 12 and then 14.
    for (int n = 0; n < 11; ++n) {
        p.t.run_steps(1);
        speeds.push_back(rock->scroll_speed);
    }
    // Made between steps: its first tick comes with the second step.
    EXPECT_EQ(speeds, (std::vector<double>{10, 12, 12, 12, 12, 12, 14, 14, 14, 14, 14}));
}

TEST(Doodads, TheCameraScrollerClimbsTwentyAStepAndJumpsBackAtTheTop) {
    Parked p;
    rt::Context& c = p.c();
    // A view of a level room.
    c.view(0).cam_w = kWidth;
    c.view(0).cam_h = 928;
    c.world.create<obj_new_scroller_controller>(0, 0);
    std::vector<double> tops;
    for (int n = 0; n < 14; ++n) {
        p.t.run_steps(1);
        tops.push_back(c.view(0).cam_y);
    }
    // At or above the top the view jumps down by 208 rather than to a fixed place, so the
    // overshoot is kept: 0 leads to 208, but -12 leads to 196.
    EXPECT_EQ(tops, (std::vector<double>{0, 208, 188, 168, 148, 128, 108, 88, 68, 48, 28, 8, -12, 196}));
}

} // namespace
