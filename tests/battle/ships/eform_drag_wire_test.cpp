// The drag of the X-type's second form on the wire: it moves when let go, one lane at once and a second
// lane 15 steps later, each step sent as "mve"; a drag back to its start and a partner's form send
// nothing, and so does a press under a checkpoint screen or a dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ships/obj_xtype_eform.h"
#include "battle/ships/ship_spawning.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "support/ship_rig.h"
#include "ui/obj_modal_dialog.h"

namespace {

using test::ShipWireRig;
using Texts = std::vector<std::string>;

// The second form of a new X-type flown as `owner` ("self" the local ship, else a partner's class),
// placed on lane x `lane_x` and at rest on the rear rank.
obj_xtype_eform* form_at(ShipWireRig& r, double lane_x, const std::string& owner = "self") {
    obj_ship_base* ship = nullptr;
    if (owner == "self") {
        r.stat("shp_cl", "2");
        ship = spawnLocalShip(r.c());
    } else {
        r.stat("shp_cl", "2", owner);
        ship = spawnNetworkShip(r.c(), owner, 0.0);
    }
    if (!ship) return nullptr;
    auto* form = r.c().world.find_as<obj_xtype_eform>(ship->my_eform);
    if (!form) return nullptr;
    r.step(12);
    form->x = lane_x;
    return form;
}

TEST(FormDrag, FromTheLeftLaneLetGoOverTheRightLaneSendsTwoAtOnceAndThreeFifteenStepsLater) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    const Globals& g = r.g();
    obj_xtype_eform* form = form_at(r, g.left_lane);
    ASSERT_NE(form, nullptr);
    test::pointer_down(r.c(), form->x + 10, form->y - 10);
    r.step();
    EXPECT_EQ(form->dragging_already, 1);
    EXPECT_EQ(form->start_lane, 1);
    test::pointer_move(r.c(), g.right_lane, form->y);
    r.step(5);
    EXPECT_EQ(form->draw_lane, 3);
    EXPECT_EQ(form->x, g.left_lane) << "it stands still while held";
    EXPECT_EQ(r.texts(), Texts{});
    test::pointer_up(r.c(), g.right_lane, form->y);
    r.step();
    EXPECT_EQ(r.texts(1), Texts{"mve,2,beta#"});
    EXPECT_EQ(form->draw_lane, -1);
    r.step(14);
    EXPECT_EQ(r.texts(), Texts{"mve,2,beta#"});
    r.step();
    EXPECT_EQ(r.texts(2), (Texts{"mve,2,beta#", "mve,3,beta#"}));
    r.step(10);
    EXPECT_EQ(form->x, g.right_lane);
}

TEST(FormDrag, ADragBackToItsStartOnAPartnersFormOrUnderACoverMovesAndSendsNothing) {
    struct Case {
        const char* name;
        const char* owner;
        bool back_to_start;
        const char* cover; // made before the press, or none
    };
    const Case cases[] = {
        {"back to the start lane", "self", true, nullptr},
        {"a partner's form", "alpha", false, nullptr},
        {"under a checkpoint screen", "self", false, "obj_checkpoint_transition"},
        {"under a dialog", "self", false, obj_modal_dialog::kTypeName},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ShipWireRig r;
        ASSERT_TRUE(r.signed_in);
        const Globals& g = r.g();
        obj_xtype_eform* form = form_at(r, g.center_lane, k.owner);
        ASSERT_NE(form, nullptr);
        if (k.cover) {
            ASSERT_NE(r.c().world.create(k.cover, 0, 0), nullptr);
        }
        test::pointer_down(r.c(), form->x, form->y);
        r.step();
        test::pointer_move(r.c(), g.left_lane, form->y);
        r.step(3);
        if (k.back_to_start) {
            EXPECT_EQ(form->draw_lane, 1);
            test::pointer_move(r.c(), g.center_lane + 20, form->y);
            r.step(3);
        }
        test::pointer_up(r.c(), g.left_lane, form->y);
        r.step(30);
        EXPECT_EQ(form->x, g.center_lane);
        EXPECT_EQ(form->dragging_already, 0);
        EXPECT_EQ(r.texts(), Texts{});
    }
}

TEST(FormDrag, ADragStartedDuringAGlidePastTheOuterLaneStartsOnThatLaneNotOnAnOldOne) {
    ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    const Globals& g = r.g();
    obj_xtype_eform* form = form_at(r, g.center_lane);
    ASSERT_NE(form, nullptr);
    // An earlier drag from the centre to the right lane.
    test::pointer_down(r.c(), form->x, form->y);
    r.step();
    test::pointer_move(r.c(), g.right_lane, form->y);
    r.step();
    test::pointer_up(r.c(), g.right_lane, form->y);
    r.step(12);
    ASSERT_EQ(form->x, g.right_lane);
    ASSERT_EQ(r.texts(1), Texts{"mve,3,beta#"});
    // A glide that runs past the right lane, and a drag begun while it lasts, let go over the centre.
    r.c().world.call(form->id(), ship_ops::kLaneRight, nullptr);
    test::pointer_down(r.c(), form->x, form->y);
    r.step();
    EXPECT_EQ(form->start_lane, 3);
    test::pointer_move(r.c(), g.center_lane, form->y);
    r.step();
    test::pointer_up(r.c(), g.center_lane, form->y);
    r.step();
    EXPECT_EQ(r.texts(2), (Texts{"mve,3,beta#", "mve,2,beta#"}));
    r.step(12);
    EXPECT_EQ(form->x, g.center_lane);
    EXPECT_EQ(r.texts(), (Texts{"mve,3,beta#", "mve,2,beta#"}));
}

} // namespace
