// The level rooms' extras: the green planet on narrow views, the base approach's docking lights in their
// frames, the background effect controllers, and each room's scrolling ground.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/level/flow/level_rooms.h"
#include "core/state/globals.h"
#include "runtime/context.h"
#include "support/level_rig.h"
#include "support/test_client.h"

namespace {

// A client at this width, parked, with the band values of the tests: the ocean is band 4 (145), the base
// approach band 5 (165).
class RoomClient {
public:
    // The order matters. Consent is written before the client starts, and the room change to the
    // parking room needs a step to take effect. The bands are sent before any level is entered,
    // since they decide the room. With u_p at 4 the unlocks count as shown, so no unlock box opens
    // over the rooms.
    explicit RoomClient(int width = 522) : t("screen=" + std::to_string(width) + "x928") {
        t.write_consent();
        t.start();
        t.run_until(7);
        t.c().goto_room("no_internet");
        t.run_steps(1);
        test::set_level_bands(t, 10, 30, 60, 20);
        t.command("bhv_sps", {"u_p", "4", "setup"});
    }
    // The command just asks for the room, and the step carries out the change. Reading the room or
    // its layers before that step would still show the parking room.
    void enter(int level) {
        t.command("bhv_startGame", {std::to_string(level)});
        t.run_steps(1);
    }
    test::TestClient t;
};

// The planet is looked up as a layer of the entered room, at two levels whose rooms both have it.
// With bands of 20 from level 60, 145 is band 85 / 20 = 4, the ocean, and 245 is band 185 / 20 =
// 9, which is past the last planet and so in space.
TEST(LevelRooms, TheGreenPlanetMovesInOnViewsNarrowerThan550) {
    struct Case {
        int width;
        int level;
        double x;
    };
    const Case cases[] = {
        {430, 145, 195}, {522, 145, 195}, {696, 145, 330}, {430, 245, 195}, {696, 245, 330},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.width) + " wide, level " + std::to_string(k.level));
        // The width is fixed when the client is built, so each case needs a client of its own.
        RoomClient r(k.width);
        r.enter(k.level);
        const rt::Layer* planet = r.t.c().layer("green_planet");
        ASSERT_NE(planet, nullptr);
        EXPECT_EQ(planet->x, k.x);
        EXPECT_EQ(planet->sprite, r.t.c().assets.sprite("spr_green_planet"));
    }
    RoomClient r(430);
    r.enter(5);
    EXPECT_EQ(r.t.c().layer("green_planet"), nullptr) << "the desert has no planet";
}

// The frames are gathered in the order the world visits the pieces and compared as one list, so a
// missing light, an extra one or a changed placing order all fail here.
TEST(LevelRooms, TheBaseApproachLightsItsDockingLightsInPlacingOrderBetweenTheWalls) {
    RoomClient r;
    r.enter(165);
    rt::Context& c = r.t.c();
    ASSERT_EQ(c.room_name(), "lvl_base_approach");
    std::vector<double> frames;
    c.world.for_each("obj_doodad_no_flip_no_x", [&](rt::Instance& piece) {
        frames.push_back(piece.image_index);
        EXPECT_EQ(piece.sprite_index, c.assets.sprite("spr_base_approach_lights"));
    });
    EXPECT_EQ(frames, (std::vector<double>{0, 1, 2, 3, 4, 5}));
    // The walls come in two types, and just their total is held to four.
    EXPECT_EQ(c.world.count("obj_base_side_fixed") + c.world.count("obj_base_side_slider"), 4);
    // Ten steps are enough for a piece left animating to move off its starting frame.
    r.t.run_steps(10);
    EXPECT_EQ(c.world.first("obj_doodad_no_flip_no_x")->image_index, 0) << "the frames hold";
}

// Each level is checked against all four controllers, so a room must make its own and none of the
// others.
TEST(LevelRooms, FourRoomsMakeTheirBackgroundEffectControllers) {
    struct Case {
        int level;
        const char* fx; // "" for none
    };
    const char* all[] = {"obj_background_fx_control_water", "obj_background_fx_control_approach",
                         "obj_background_fx_control_core", "obj_background_fx_control_TheCore"};
    // The names do not line up with the rooms one to one: 205 is lvl_base_interior and takes the
    // controller ending in core, while 225 is lvl_base_core and takes the one ending in TheCore.
    const Case cases[] = {
        {145, "obj_background_fx_control_water"},
        {165, "obj_background_fx_control_approach"},
        {205, "obj_background_fx_control_core"},
        {225, "obj_background_fx_control_TheCore"},
        {5, ""},
        {185, ""},
    };
    for (const Case& k : cases) {
        RoomClient r;
        r.enter(k.level);
        for (const char* fx : all)
            EXPECT_EQ(r.t.c().world.count(fx), std::string(fx) == k.fx ? 1 : 0) << k.level << " " << fx;
    }
}

TEST(LevelRooms, EveryRoomScrollsItsOwnGround) {
    // One level for each of the thirteen rooms under the bands 10, 30, 60 and 20. For example, 185
    // is band 125 / 20 = 6, the base exterior.
    for (int level : {5, 15, 35, 65, 85, 105, 125, 145, 165, 185, 205, 225, 425}) {
        RoomClient r;
        r.enter(level);
        rt::Context& c = r.t.c();
        const rt::Layer* ground = c.layer("background");
        ASSERT_NE(ground, nullptr) << level;
        EXPECT_EQ(ground->sprite, c.assets.sprite(level_room_background(c.room_name()))) << c.room_name();
        // Two unknown sprites would compare equal in the line above, so the sprite must also be a
        // real one.
        EXPECT_NE(ground->sprite, rt::kNone) << c.room_name();
        // The position is copied out before the step, because the layer itself moves. A larger y
        // afterwards means that the ground scrolls down the screen.
        const double y = ground->y;
        r.t.run_steps(1);
        EXPECT_GT(c.layer("background")->y, y) << c.room_name();
    }
}

// Stands in for the alert bar, counting the prestige alerts it is asked to add.
class AlertBarProbe : public rt::Instance {
public:
    int alerts = 0;
    // Operation 0 is the one counted; other operations reach the probe and leave the count alone.
    void on_operation(rt::Context&, int op, rt::Instance*) override { alerts += op == 0 ? 1 : 0; }
};

TEST(LevelRooms, OnlyTheJungleBandAddsThePrestigeAlertAndOnlyWhenAnAlertBarExists) {
    struct Case {
        const char* line;
        int alerts;
    };
    // Level 35 lies in the jungle band, 30 to 59, and gives the alert both through the map command
    // and through a new game. The other levels lie outside it.
    const Case cases[] = {
        {"bhv_getMapFromLevel,35", 1}, {"bhv_getMapFromLevel,5", 0}, {"bhv_getMapFromLevel,65", 0},
        {"bhv_startGame,35", 1},       {"bhv_startNewLevel,15", 0},
    };
    for (const Case& k : cases) {
        RoomClient r;
        rt::Context& c = r.t.c();
        // The same line is sent twice: first with no bar in the world, where it must still be
        // accepted, then with the probe in place.
        ASSERT_TRUE(r.t.command(k.line)) << "no alert bar: nothing to call";
        // The probe takes over the alert bar's type name, so code that looks the bar up by name
        // finds the probe. The types must be finalised again before an instance is created. No
        // step runs between here and the second command, so the bar is still in the current room
        // when the command arrives.
        c.types.define_as<AlertBarProbe>("obj_alert_display");
        ASSERT_TRUE(c.types.finalize().empty());
        auto* bar = c.world.create_as<AlertBarProbe>("obj_alert_display", 0, 0);
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(r.t.command(k.line));
        EXPECT_EQ(bar->alerts, k.alerts) << k.line;
    }
}

} // namespace
