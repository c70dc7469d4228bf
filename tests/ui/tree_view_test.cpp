// The tree view: panning its nodes, drawing them clipped to the canvas, and what goes with it; and the
// tap gesture the nodes answer to.
#include <gtest/gtest.h>

#include "support/ui_rig.h"
#include "ui/obj_modal_dialog.h"

namespace {

using uitest::Recorder;
using uitest::UiRig;

// One view at (50, 340) with three nodes at x 50, 150 and 250, all at y 380. `view` is built
// through make_view, which uses `r`, so the rig must be declared first.
struct Tree {
    UiRig r;
    obj_tree_view* view = make_view(50, 340);

    obj_tree_view* make_view(double x, double y) {
        auto* v = r.make<obj_tree_view>("test_tree_view", x, y);
        v->width = 596;
        v->height = 544;
        v->draw_script = &uitest::draw_test_node;
        for (int i = 0; i < 3; ++i) {
            auto* node = r.make<obj_tree_item>("obj_tree_item", x + 100.0 * i, y + 40);
            v->tree_items.push_back(node->id());
        }
        return v;
    }
    // Resolves the id anew at each call, so it gives null once the node has been destroyed.
    obj_tree_item* node(int i) { return view->item(r.c(), i); }
};

TEST(TreeView, APanMovesEveryNodeWithThePointerWithoutLimits) {
    Tree t;
    t.r.down(400, 800); // outside the canvas: a hold anywhere pans
    t.r.step();
    // Five moves of 20 to the left, 100 in all: the nodes go from 50 and 150 to -50 and 50, and y
    // stays at 380. The first node may leave the canvas.
    for (int i = 1; i <= 5; ++i) {
        t.r.move(400 - 20.0 * i, 800);
        t.r.step();
    }
    EXPECT_DOUBLE_EQ(t.node(0)->x, -50);
    EXPECT_DOUBLE_EQ(t.node(1)->x, 50);
    EXPECT_DOUBLE_EQ(t.node(2)->y, 380);
    t.r.up(300, 800);
    t.r.step(3);
    EXPECT_DOUBLE_EQ(t.node(0)->x, -50);
    EXPECT_EQ(t.view->dragging, 0);
}

TEST(TreeView, NodesAreDrawnOnTheCanvasInItsOwnCoordinates) {
    Tree t;
    // Node 1 goes from 150 to 50, the view's own x, and must therefore appear at 0 on the canvas.
    t.r.c().world.find(t.view->tree_items[1])->x -= 100; // at the canvas's left edge
    t.node(2)->current = 1;
    t.r.step();
    const auto& frame = t.r.platform().renderer.frame();
    // Takes the target of the latest clear. Each surface draw is compared with it on the spot, so
    // the canvas has to be cleared before it is put on the screen.
    int canvas = -2;
    std::vector<platform::DrawCall> rects;
    for (const auto& call : frame) {
        if (call.kind == platform::DrawCall::Kind::Clear) {
            canvas = call.target;
            EXPECT_EQ(call.color, rt::make_color(0x22, 0x1C, 0x23));
        }
        if (call.kind == platform::DrawCall::Kind::Rect) rects.push_back(call);
        if (call.kind == platform::DrawCall::Kind::Surface) {
            EXPECT_EQ(call.sprite, canvas);
            EXPECT_DOUBLE_EQ(call.x, 50);
            EXPECT_DOUBLE_EQ(call.y, 340);
        }
    }
    ASSERT_EQ(rects.size(), 3u);
    for (const auto& rect : rects)
        EXPECT_EQ(rect.target, canvas);
    // Canvas positions are room positions less the view's corner: (50, 380) - (50, 340) = (0, 40),
    // and 250 - 50 = 200 for the third node.
    EXPECT_DOUBLE_EQ(rects[0].x, 0);
    EXPECT_DOUBLE_EQ(rects[0].y, 40);
    EXPECT_DOUBLE_EQ(rects[1].x, 0);
    EXPECT_DOUBLE_EQ(rects[2].x, 200);
    EXPECT_EQ(rects[2].color, rt::c_white); // the equipped node
}

TEST(TreeView, DestroyingOneOfTwoViewsRemovesEveryNodeAndTheOpenDialog) {
    Tree t;
    obj_tree_view* second = t.make_view(50, 100);
    t.r.in_step([&] {
        auto* dialog = t.r.make<obj_modal_dialog>("obj_modal_dialog", 20, 200);
        dialog->width = 600;
        dialog->height = 400;
    });
    t.r.step(); // the dialog builds its buttons
    EXPECT_EQ(t.r.c().world.count("obj_kd_button"), 2);
    // The nodes of the surviving view go as well. It stays alive with ids that no longer lead to
    // anything, so its item lookup has to return null.
    t.r.c().world.destroy(second);
    EXPECT_EQ(t.r.c().world.count("obj_tree_item"), 0);
    EXPECT_EQ(t.r.c().world.count("obj_modal_dialog"), 0);
    EXPECT_EQ(t.r.c().world.count("obj_kd_button"), 0);
    EXPECT_TRUE(t.view->alive());
    EXPECT_EQ(t.view->item(t.r.c(), 0), nullptr);
    t.r.step(); // drawing a view whose nodes are gone is harmless
}

TEST(TapGesture, AStillPressGivesOneTapAndAPanGivesNone) {
    UiRig r;
    auto* probe = r.make<Recorder>("test_recorder", 0, 0);
    r.click(300, 300);
    EXPECT_EQ(probe->taps, 1);
    r.down(300, 300);
    r.step();
    // The pointer travels 100 pixels between press and release, so the count stays at the one tap
    // of the still press.
    r.move(250, 300);
    r.step();
    r.up(200, 300);
    r.step();
    EXPECT_EQ(probe->taps, 1);
}

} // namespace
