// Tappable panels and the rows of scrolling lists: taps, the scroll group's drag and pull-back, clipping
// at the list's top edge and what the row's renderer is given.
#include <gtest/gtest.h>

#include "support/ui_rig.h"

namespace {

using uitest::CountingPanel;
using uitest::CountingRow;
using uitest::Recorder;
using uitest::UiRig;

// The panel covers x 40 to 239 and y 100 to 249. Both presses on its extreme corners count,
// although the start has not been received, the panel is invisible and a menu exists over it.
TEST(TappablePanel, TakesEveryPressInsideEvenInvisibleBeforeTheStartAndUnderADialog) {
    UiRig r;
    r.g().start_received = 0;
    auto* panel = r.make<CountingPanel>("test_panel", 40, 100);
    panel->width = 200;
    panel->height = 150;
    panel->visible = false;
    auto* dialog = r.make<obj_menu>("obj_menu", 0, 0); // a screen over it changes nothing either
    ASSERT_NE(dialog, nullptr);
    r.click(40, 100);
    EXPECT_EQ(panel->taps, 1);
    r.click(239, 249);
    EXPECT_EQ(panel->taps, 2);
    // 240 is 40 + 200 and 250 is 100 + 150, so the right and bottom edges themselves lie outside
    // and the count stays at 2.
    r.click(240, 120);
    r.click(100, 250);
    EXPECT_EQ(panel->taps, 2);
}

// A column of touching rows, 100 high, at y 300, 400, 500 and so on, which report to one recorder.
// The rig has to stay the first member, because the initialiser of `owner` already creates an
// instance in it.
struct List {
    UiRig r;
    Recorder* owner = r.make<Recorder>("test_recorder", 0, 0);
    std::vector<CountingRow*> rows;

    explicit List(int count = 3) {
        for (int i = 0; i < count; ++i) {
            auto* row = r.make<CountingRow>("test_row", 20, 300 + 100.0 * i);
            row->width = 400;
            row->height = 100;
            // The same for every row: this is the list's top edge, where rows are clipped, and not
            // the row's own starting place.
            row->y_start = 300;
            row->parent_menu = owner->id();
            rows.push_back(row);
        }
        // A second pass, since a group needs the ids of all the rows and those exist only once the
        // last one is made. Each row is also a member of its own group.
        for (CountingRow* row : rows)
            for (CountingRow* member : rows)
                row->my_scroll_group.push_back(member->id());
    }
    // Holds at (x, from), moves to `to` over the next steps, releases there.
    void drag(double from, double to, int moves = 4) {
        // The press gets a step of its own, so the hold is seen at `from` before the pointer has
        // moved.
        r.down(100, from);
        r.step();
        // drag(350, 250) visits 325, 300, 275 and 250, one per step. The last move already reaches
        // `to`, so the release adds no distance.
        for (int i = 1; i <= moves; ++i) {
            r.move(100, from + (to - from) * i / moves);
            r.step();
        }
        r.up(100, to);
        r.step();
    }
};

TEST(ScrollableRow, TheGroupFollowsThePointerExactlyAndStaysWhereReleased) {
    List l;
    l.r.down(100, 350);
    l.r.step();
    // The first move is only 20 pixels and the rows follow it in full, 300 to 280 and 500 to 480,
    // so no threshold is taken off the start of a drag.
    l.r.move(100, 330);
    l.r.step();
    EXPECT_DOUBLE_EQ(l.rows[0]->y, 280);
    EXPECT_DOUBLE_EQ(l.rows[2]->y, 480);
    // The pointer is now 100 above the press, and the rows are 100 above their starting places:
    // the offsets of the two moves add up without loss.
    l.r.move(100, 250);
    l.r.step();
    EXPECT_DOUBLE_EQ(l.rows[0]->y, 200);
    EXPECT_DOUBLE_EQ(l.rows[1]->y, 300);
    EXPECT_DOUBLE_EQ(l.rows[2]->y, 400);
    l.r.up(100, 250);
    l.r.step(5);
    EXPECT_DOUBLE_EQ(l.rows[0]->y, 200); // no momentum
    for (CountingRow* row : l.rows)
        EXPECT_EQ(row->dragging, 0);
}

// The whole vector is compared, so a release shared by three rows must leave a single entry with
// the owner, not one for each row.
TEST(ScrollableRow, ReleaseStartsTheOwnersPullBackTimers) {
    {
        // Rows at 200, 300, 400: the first lies below its limit (height - y), so the owner pulls up.
        List l;
        l.drag(350, 250);
        l.r.step();
        EXPECT_EQ(l.owner->timers, std::vector<int>({0}));
    }
    {
        // Rows at -200, -100, 0: the last lies above every row's limit, so the owner pulls down.
        List l;
        // Five moves of 100 carry the rows up by 500. The press at y 600 is just below the last
        // row, which ends at 599, and the group still follows.
        l.drag(600, 100, 5);
        l.r.step();
        EXPECT_EQ(l.owner->timers, std::vector<int>({1}));
    }
}

TEST(ScrollableRow, AFixedRowDoesNotMoveButStillTakesTaps) {
    List l(1);
    CountingRow* row = l.rows[0];
    row->scrollable = 0;
    // The tap area is empty until it is set, so without these two lines the row would take no taps
    // at all.
    row->button_right = 400;
    row->button_bottom = 100;
    // The press is on the row but the release at y 250 is above it, and the drag still counts as
    // one tap.
    l.drag(350, 250);
    EXPECT_DOUBLE_EQ(row->y, 300);
    EXPECT_TRUE(l.owner->timers.empty());
    l.r.click(30, 310);
    EXPECT_EQ(row->taps, 2); // the drag began on it too
}

TEST(ScrollableRow, TapAreaIsRelativeToTheCornerAndEmptyByDefault) {
    List l(1);
    CountingRow* row = l.rows[0];
    // Inside the row, yet without effect while the tap area has its default size.
    l.r.click(100, 350);
    EXPECT_EQ(row->taps, 0);
    // Offsets from the row's corner at (20, 300): the area becomes x 320 to 419 and y 320 to 379
    // on the screen.
    row->button_left = 300;
    row->button_right = 400;
    row->button_top = 20;
    row->button_bottom = 80;
    l.r.click(320, 330);
    l.r.click(419, 379);
    EXPECT_EQ(row->taps, 2);
    // Both are inside the row. The first is left of and above the tap area, the second is on its
    // right edge, 20 + 400 = 420, which no longer belongs to it.
    l.r.click(310, 310);
    l.r.click(420, 350);
    EXPECT_EQ(row->taps, 2);
}

TEST(ScrollableRow, PressesBelowTheInventoryPanelsTopEdgeAreIgnored) {
    List l(1);
    CountingRow* row = l.rows[0];
    row->button_right = 400;
    row->button_bottom = 100;
    // The panel's top edge cuts through the row, which covers y 300 to 399, so one row has presses
    // on both sides of the line.
    rt::Instance* inventory = l.r.c().world.create("obj_inventory_panel", 0, 360);
    ASSERT_NE(inventory, nullptr);
    l.r.click(100, 340);
    EXPECT_EQ(row->taps, 1);
    // The edge itself is already closed to the row: 340 counted, 360 does not.
    l.r.click(100, 360);
    l.r.click(100, 390);
    EXPECT_EQ(row->taps, 1);
    l.r.c().world.destroy(inventory);
    // The place refused a moment ago works once the panel is gone, so the limit holds only while
    // the panel exists.
    l.r.click(100, 390);
    EXPECT_EQ(row->taps, 2);
}

TEST(ScrollableRow, RowsAboveTheirClipLineShowOnlyTheirLowerPart) {
    List l(1);
    CountingRow* row = l.rows[0];
    row->gfx_script = &uitest::draw_test_row;
    // Copies the surface draws out of the latest frame. A row uses a surface only when part of it
    // is cut off, so an empty result means it was drawn directly or not at all.
    auto surfaces = [&] {
        std::vector<platform::DrawCall> out;
        for (const auto& call : l.r.platform().renderer.frame())
            if (call.kind == platform::DrawCall::Kind::Surface) out.push_back(call);
        return out;
    };
    row->y = 250; // 50 above the clip line
    l.r.step();
    auto shown = surfaces();
    ASSERT_EQ(shown.size(), 1u);
    // The hidden part is 300 - 250 = 50, so the lower 50 of the row's 100 pixels are shown,
    // starting at the clip line.
    EXPECT_DOUBLE_EQ(shown[0].part_top, 50);
    EXPECT_DOUBLE_EQ(shown[0].part_height, 50);
    EXPECT_DOUBLE_EQ(shown[0].y, 300);
    // The row now ends at 199 + 100 = 299, wholly above the line.
    row->y = 199; // more than its height above: not drawn at all
    l.r.step();
    EXPECT_TRUE(surfaces().empty());
    EXPECT_TRUE(l.r.platform().renderer.texts().empty());
    row->y = 300; // at the line: drawn in place
    l.r.step();
    EXPECT_TRUE(surfaces().empty());
    // The double spaces are the places of the cost and description strings, which are empty here.
    const auto* text = l.r.platform().renderer.find_text("item 0 cost  level 0 shake 0/0  slot 0");
    ASSERT_NE(text, nullptr);
    EXPECT_DOUBLE_EQ(text->x, 28);
    EXPECT_DOUBLE_EQ(text->y, 308);
}

TEST(ScrollableRow, RendererGetsTheNextLevelInTheConfirmViewAndTheShakingPrice) {
    List l(1);
    CountingRow* row = l.rows[0];
    row->gfx_script = &uitest::draw_test_row;
    row->item_type = 2;
    row->level = 3;
    row->slot = 5;
    row->cost_string = "150";
    row->damage_string = "Laser";
    // The steps leave 34, 33 and 32, for which the expected shake is 0, 4 and 0. With zazz_gold
    // set it appears in the first of the two shake numbers.
    row->zazz_time = 35;
    row->zazz_gold = 1;
    // The row's parent_menu is still the recorder, so the level shown follows this menu's mode
    // without a link between the two.
    auto* menu = l.r.make<obj_menu>("obj_menu", 0, 256);
    menu->menu_mode = 2;
    // Picks the row's line out of all the texts of the frame. If the row drew none, the empty
    // string fails the comparison.
    auto row_text = [&] {
        for (const std::string& t : l.r.platform().renderer.texts())
            if (t.rfind("item ", 0) == 0) return t;
        return std::string();
    };
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        l.r.step();
        seen.push_back(row_text());
    }
    EXPECT_EQ(seen[0], "item 2 cost 150 level 4 shake 0/0 Laser slot 5"); // 34 left after the step
    EXPECT_EQ(seen[1], "item 2 cost 150 level 4 shake 4/0 Laser slot 5");
    EXPECT_EQ(seen[2], "item 2 cost 150 level 4 shake 0/0 Laser slot 5");
    // 32 are left, so 40 steps run past the end and the timer has to stop at 0 instead of going
    // negative.
    l.r.step(40);
    EXPECT_DOUBLE_EQ(row->zazz_time, 0);
    menu->menu_mode = 0;
    l.r.step();
    EXPECT_EQ(row_text(), "item 2 cost 150 level 3 shake 0/0 Laser slot 5");
}

TEST(ScrollableRow, HighlightPulsesInATwentyStepCycle) {
    List l(1);
    CountingRow* row = l.rows[0];
    l.r.step(10);
    EXPECT_NEAR(row->color_merge, 0.5, 1e-9);
    EXPECT_EQ(row->or_color,
              rt::merge_color(rt::c_white, rt::make_color(0xBF, 0x00, 0x32), row->color_merge));
    // 21 steps in all, one more than a full cycle, so the value is that of a first step, 1/20.
    l.r.step(11);
    EXPECT_NEAR(row->color_merge, 0.05, 1e-9);
}

TEST(ScrollableRow, OperationFiveGivesTheRowAHitAreaOfItsOwnSize) {
    List l(1);
    CountingRow* row = l.rows[0];
    EXPECT_TRUE(row->box(l.r.c().assets).empty());
    row->on_operation(l.r.c(), 5, nullptr);
    const rt::Area box = row->box(l.r.c().assets);
    EXPECT_TRUE(box.contains(20, 300));
    EXPECT_TRUE(box.contains(419, 399));
    EXPECT_FALSE(box.contains(420, 350));
}

// The row owns the sprite behind its hit area. Each resize makes a new one, so the old one must be
// freed then and the last one when the row is destroyed.
TEST(ScrollableRow, AResizedRowFreesItsOldHitAreaAndADestroyedOneItsLast) {
    List l(1);
    CountingRow* row = l.rows[0];
    rt::Context& c = l.r.c();
    row->on_operation(c, 5, nullptr);
    const rt::SpriteId first = row->mask_index;
    ASSERT_NE(c.assets.sprite_info(first), nullptr);
    row->on_operation(c, 5, nullptr); // same size: kept
    EXPECT_EQ(row->mask_index, first);
    row->height = 150;
    row->on_operation(c, 5, nullptr);
    // Copied out, because the row can't be asked for it after it is destroyed below.
    const rt::SpriteId second = row->mask_index;
    EXPECT_NE(second, first);
    EXPECT_EQ(c.assets.sprite_info(first), nullptr);
    EXPECT_TRUE(row->box(c.assets).contains(20, 449));
    c.world.destroy(row);
    EXPECT_EQ(c.assets.sprite_info(second), nullptr);
}

} // namespace
