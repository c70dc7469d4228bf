// The relayed second-form move, `mve`: a form dragged on one client and replayed on another's copy,
// the moves by lane from every lane, and the command ignored during a transition.
//
// There is no relay here: client 1 (alpha, on the loopback server) flies the X-type and its drag sends
// "mve"; the test hands each line client 1 sent to client 2 (beta, which flies alpha's X-type as a
// partner's ship), as the server would pass it on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ships/obj_xtype_eform.h"
#include "battle/ships/ship_spawning.h"
#include "core/state/globals.h"
#include "support/ship_rig.h"

namespace {

using test::ShipRig;
using test::ShipWireRig;

obj_xtype_eform* form_of(rt::Context& c, const obj_ship_base* ship) {
    return ship ? c.world.find_as<obj_xtype_eform>(ship->my_eform) : nullptr;
}

// Client 2: beta, flying alpha's X-type as a partner's ship.
struct Partner {
    Partner() {
        r.g().playerClassID = "beta";
        r.stat("shp_cl", "2", "alpha");
        form = form_of(r.c(), spawnNetworkShip(r.c(), "alpha", 0.0));
        r.step(12);
    }
    // Runs a line as the server passes it on ("mve,1,alpha#").
    void take(const std::string& line) { EXPECT_TRUE(r.t.command(line.substr(0, line.find('#')))) << line; }
    ShipRig r;
    obj_xtype_eform* form = nullptr;
};

TEST(RelayedFormMove, ADragOnOneClientLeavesBothCopiesOfTheFormOnTheSameLane) {
    ShipWireRig one("alpha");
    ASSERT_TRUE(one.signed_in);
    one.stat("shp_cl", "2");
    obj_xtype_eform* mine = form_of(one.c(), spawnLocalShip(one.c()));
    Partner two;
    ASSERT_TRUE(mine && two.form);
    one.step(12);
    const Globals& g = one.g();
    std::size_t passed = 0;
    const auto step_both = [&](int n) {
        for (int i = 0; i < n; ++i) {
            one.step();
            two.r.step();
            const std::vector<std::string> sent = one.texts();
            for (; passed < sent.size(); ++passed)
                two.take(sent[passed]);
        }
    };
    // From the centre to the left lane, then across both lanes to the right one.
    struct Drag {
        double from, to;
        std::size_t sent_at_release; // lines client 1 has sent once the release is out
    };
    const Drag drags[] = {{g.center_lane, g.left_lane, 1}, {g.left_lane, g.right_lane, 2}};
    for (const auto& [from, to, sent_at_release] : drags) {
        ASSERT_EQ(mine->x, from);
        test::pointer_down(one.c(), mine->x, mine->y);
        step_both(1);
        test::pointer_move(one.c(), to, mine->y);
        step_both(1);
        test::pointer_up(one.c(), to, mine->y);
        step_both(1);
        ASSERT_EQ(one.texts(sent_at_release).size(), sent_at_release);
        step_both(33);
        EXPECT_EQ(mine->x, to);
        EXPECT_EQ(two.form->x, to);
    }
    EXPECT_EQ(one.texts(), (std::vector<std::string>{"mve,1,alpha#", "mve,2,alpha#", "mve,3,alpha#"}));
}

TEST(RelayedFormMove, EachLaneMovesTheFormFromEachLaneAsTheTableSays) {
    struct Case {
        const char* lane;
        int from; // 1 left, 2 centre, 3 right
        int to;
        int steps; // of the glide
    };
    const Case cases[] = {
        {"1", 3, 1, 16}, {"1", 2, 1, 8}, {"1", 1, 1, 0}, {"3", 1, 3, 16}, {"3", 2, 3, 8}, {"3", 3, 3, 0},
        {"2", 1, 2, 8},  {"2", 3, 2, 8}, {"2", 2, 2, 0}, {"4", 2, 2, 0},  {"", 3, 3, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string("mve ") + k.lane + " from lane " + std::to_string(k.from));
        Partner two;
        ASSERT_NE(two.form, nullptr);
        const Globals& g = two.r.g();
        const double lanes[] = {0, g.left_lane, g.center_lane, g.right_lane};
        two.form->x = lanes[k.from];
        two.take(std::string("mve,") + k.lane + ",alpha");
        if (k.steps > 0) {
            two.r.step(k.steps - 1);
            EXPECT_NE(two.form->x, lanes[k.to]) << "still gliding one step before";
        }
        two.r.step(1);
        EXPECT_EQ(two.form->x, lanes[k.to]);
        two.r.step(20);
        EXPECT_EQ(two.form->x, lanes[k.to]);
    }
}

TEST(RelayedFormMove, IsIgnoredWhileACheckpointScreenIsUpOrWithoutAForm) {
    Partner two;
    ASSERT_NE(two.form, nullptr);
    const double centre = two.r.g().center_lane;
    ASSERT_NE(two.r.c().world.create("obj_checkpoint_transition", 0, 0), nullptr);
    ASSERT_EQ(two.r.g().in_transition, 1);
    two.take("mve,1,alpha");
    two.r.step(20);
    EXPECT_EQ(two.form->x, centre);
    // A class with no ship, or a ship with no form, moves nothing and breaks nothing.
    two.r.g().in_transition = 0;
    two.r.stat("shp_cl", "0", "delta");
    ASSERT_NE(spawnNetworkShip(two.r.c(), "delta", 0.0), nullptr);
    for (const char* line : {"mve,1,delta", "mve,1,gamma", "mve,1", "mve"})
        two.take(line);
    two.r.step(20);
    EXPECT_EQ(two.form->x, centre);
}

} // namespace
