// The relayed second-form move, `mve`: a form dragged on one client and replayed on another's copy,
// the moves by lane from every lane, and the command ignored during a transition.
//
// The drag plays on two whole clients joined by the test relay: alpha flies the X-type and its drag
// sends "mve"; beta's client flies alpha's X-type as a partner's ship and takes what the relay passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ships/obj_xtype_eform.h"
#include "battle/ships/ship_spawning.h"
#include "core/state/globals.h"
#include "support/pointer.h"
#include "support/ship_rig.h"
#include "support/two_client_relay.h"

namespace {

using test::ShipRig;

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
    // Alpha flies the X-type; beta's client flies alpha's copy, and the relay passes each "mve" across.
    test::TwoClientRelay game("alpha", "beta");
    ASSERT_TRUE(game.ok());
    using Side = test::TwoClientRelay::Side;
    game.side(Side::kHost).stat("shp_cl", "2");
    game.side(Side::kPartner).stat("shp_cl", "2", "alpha");
    obj_xtype_eform* mine = form_of(game.c(Side::kHost), spawnLocalShip(game.c(Side::kHost)));
    obj_xtype_eform* copy =
        form_of(game.c(Side::kPartner), spawnNetworkShip(game.c(Side::kPartner), "alpha", 0.0));
    ASSERT_TRUE(mine && copy);
    game.step(12);
    rt::Context& c = game.c(Side::kHost);
    const Globals& g = game.g(Side::kHost);
    // From the centre to the left lane, then across both lanes to the right one.
    struct Drag {
        double from, to;
        std::size_t carried_at_release; // lines passed to beta once the release is out
    };
    const Drag drags[] = {{g.center_lane, g.left_lane, 1}, {g.left_lane, g.right_lane, 2}};
    for (const auto& [from, to, carried_at_release] : drags) {
        ASSERT_EQ(mine->x, from);
        test::pointer_down(c, mine->x, mine->y);
        game.step();
        test::pointer_move(c, to, mine->y);
        game.step();
        test::pointer_up(c, to, mine->y);
        game.step();
        ASSERT_EQ(game.carried_to(Side::kPartner).size(), carried_at_release);
        game.step(33);
        EXPECT_EQ(mine->x, to);
        EXPECT_EQ(copy->x, to);
    }
    EXPECT_EQ(game.carried_to(Side::kPartner),
              (std::vector<std::string>{"mve,1,alpha#", "mve,2,alpha#", "mve,3,alpha#"}));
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
