// The full-view overlays: the leave-game fly-off the server opens, the fade-in of a level room and the
// white flash of a dead boss, watched through the commands, the world and the drawn frame.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "battle/level/effects/obj_fade_in.h"
#include "battle/level/effects/obj_leave_game.h"
#include "battle/level/effects/obj_white_fade.h"
#include "battle/level/effects/view_overlay.h"
#include "battle/level/enemies/obj_enemy_shadow.h"
#include "battle/ships/drones/obj_drone.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/state/globals.h"
#include "support/frame_calls.h"
#include "support/ship_rig.h"

namespace {

using test::ShipRig;

// The opacity of the filled rectangle of this colour over the whole view in the last frame; none when
// no such rectangle was drawn.
std::optional<double> overlay_alpha(ShipRig& r, int color) {
    const std::vector<double> alphas =
        test::view_cover_alphas(r.c().room(), r.t.platform().renderer.frame(), color);
    EXPECT_LE(alphas.size(), 1U) << "one cover a frame";
    if (alphas.empty()) return std::nullopt;
    return alphas.front();
}

// An overlay's opacity, step by step: at each listed step the cover is drawn at this opacity, or not at
// all (a negative opacity), and the overlay exists or is gone.
struct Frame {
    int step;
    double alpha; // below 0: no cover drawn
    bool exists;
};

void expect_frames(ShipRig& r, const char* type, int color, std::initializer_list<Frame> frames) {
    int at = 0;
    for (const Frame& f : frames) {
        r.step(f.step - at);
        at = f.step;
        SCOPED_TRACE(std::string(type) + " after step " + std::to_string(f.step));
        EXPECT_EQ(r.c().world.count(type), f.exists ? 1 : 0);
        const std::optional<double> alpha = overlay_alpha(r, color);
        if (f.alpha < 0) {
            EXPECT_FALSE(alpha.has_value());
        } else {
            ASSERT_TRUE(alpha.has_value());
            EXPECT_DOUBLE_EQ(*alpha, f.alpha);
        }
    }
}

// Opens the fly-off as the server does and runs the step it is made in: the dispatcher runs commands
// early in a step, before the timers, so that step counts as step 0 of the fly-off.
bool open_fly_off(ShipRig& r) {
    if (!r.t.command("bhv_openMenu", {obj_leave_game::kTypeName, "bye"})) return false;
    const bool made = r.c().world.count(obj_leave_game::kTypeName) == 1;
    r.step();
    return made;
}

// Stands in for a boss that dies in a step: it makes the flash in its own step and goes.
class test_flash_maker : public rt::Instance {
public:
    static constexpr const char* kTypeName = "test_flash_maker";
    void on_step(rt::Context& c) override {
        c.world.create(obj_white_fade::kTypeName, 0, 0);
        c.world.destroy(this);
    }
};

// Makes the flash in the next step, as a dying boss does; that step is step 0 of the flash.
void make_flash_in_a_step(ShipRig& r) {
    r.c().types.declare(test_flash_maker::kTypeName);
    r.c().types.define<test_flash_maker>();
    ASSERT_TRUE(r.c().types.finalize().empty());
    r.c().world.create(test_flash_maker::kTypeName, 0, 0);
    r.step();
    ASSERT_EQ(r.c().world.count(obj_white_fade::kTypeName), 1);
    EXPECT_FALSE(overlay_alpha(r, rt::c_white).has_value()) << "nothing yet in the step it is made in";
}

TEST(LeaveGame, MarksTheTransitionFromItsMakingUntilFifteenStepsLater) {
    test::ShipWireRig r;
    ASSERT_TRUE(r.signed_in);
    ASSERT_EQ(r.g().in_transition, 0);
    r.n.server().send("bhv_openMenu,obj_leave_game,bye#");
    ASSERT_TRUE(r.n.step_until([&] { return r.c().world.count(obj_leave_game::kTypeName) == 1; }, 50));
    EXPECT_EQ(r.g().in_transition, 1) << "from the step it is made in";
    r.step(14);
    EXPECT_EQ(r.g().in_transition, 1) << "14 steps later";
    r.step();
    EXPECT_EQ(r.g().in_transition, 0) << "15 steps later";
}

TEST(LeaveGame, ClearsScreensNamePlatesDisplaysAndGunsAndLeavesTheRest) {
    ShipRig r;
    obj_ship_base* ship = spawnLocalShip(r.c());
    ASSERT_NE(ship, nullptr);
    r.c().world.create("obj_gui_basis", 0, 0);
    r.c().world.create("obj_player_profile", 0, 0);
    r.c().world.create("obj_hud", 0, 0);
    test::make_enemy(r.c(), 100, 100);
    ASSERT_EQ(r.c().world.count("obj_arms_universal"), 1);
    ASSERT_TRUE(open_fly_off(r));
    for (const char* gone : {"obj_gui_basis", "obj_player_profile", "obj_display_base", "obj_arms_universal"})
        EXPECT_EQ(r.c().world.count(gone), 0) << gone;
    EXPECT_EQ(r.c().world.count(obj_ship_base::kTypeName), 1);
    EXPECT_EQ(r.c().world.count("obj_enemy_base"), 1);
}

TEST(LeaveGame, ShipsAndDronesHeadUpFasterEveryFiveStepsAndKeepGoingAfterIt) {
    ShipRig r;
    obj_ship_base* ship = spawnLocalShip(r.c());
    // A drone without guns lives as long as its ship.
    auto* drone = r.c().world.create<obj_drone>(300, 740);
    ASSERT_TRUE(ship && drone);
    drone->my_ship = ship->id();
    ASSERT_TRUE(open_fly_off(r));
    // The push grows by one each tick: 2, then 3 more, then 4 more ...
    struct Case {
        int step;
        double speed;
    };
    const Case cases[] = {{1, 2}, {5, 2}, {6, 5}, {11, 9}, {36, 44}, {45, 44}};
    int at = 0;
    double last_y = ship->y;
    for (const Case& k : cases) {
        r.step(k.step - at);
        at = k.step;
        for (const rt::Instance* i : std::initializer_list<const rt::Instance*>{ship, drone}) {
            EXPECT_EQ(i->direction(), 90) << "after step " << k.step;
            EXPECT_EQ(i->speed(), k.speed) << "after step " << k.step;
            EXPECT_EQ(i->hspeed(), 0) << "after step " << k.step;
        }
        EXPECT_LT(ship->y, last_y) << "after step " << k.step;
        last_y = ship->y;
    }
    EXPECT_EQ(r.c().world.count(obj_leave_game::kTypeName), 0);
}

TEST(LeaveGame, HidesEnemiesAndShadowsAtItsFirstTickWithoutRemovingThem) {
    ShipRig r;
    rt::Instance* enemy = test::make_enemy(r.c(), 100, 100);
    auto* shadow = r.c().world.create<obj_enemy_shadow>(100, 110);
    shadow->my_enemy = enemy->id();
    ASSERT_TRUE(open_fly_off(r));
    EXPECT_TRUE(enemy->visible && shadow->visible) << "until the first tick";
    r.step();
    EXPECT_FALSE(enemy->visible);
    EXPECT_FALSE(shadow->visible);
    r.step(40);
    EXPECT_TRUE(r.c().world.exists(enemy->id()));
    EXPECT_TRUE(r.c().world.exists(shadow->id()));
}

TEST(LeaveGame, DarkensTheViewByATwentiethEveryTickAndIsGoneAtFortyStepsAtFourTenths) {
    ShipRig r;
    ASSERT_TRUE(open_fly_off(r));
    expect_frames(r, obj_leave_game::kTypeName, rt::c_black,
                  {{1, 0.05, true},
                   {5, 0.05, true},
                   {6, 0.1, true},
                   {31, 0.35, true},
                   {36, 0.4, true},
                   {39, 0.4, true},
                   {40, -1, false}});
}

TEST(LeaveGame, EndsWithTheRoomWhenTheRoomChangesBeforeItsEnd) {
    ShipRig r;
    ASSERT_TRUE(open_fly_off(r));
    r.step(10);
    r.c().goto_room("no_internet");
    r.step();
    EXPECT_EQ(r.c().world.count(obj_leave_game::kTypeName), 0);
    EXPECT_FALSE(overlay_alpha(r, rt::c_black).has_value());
}

TEST(FadeIn, ThinsFromNineteenTwentiethsOnItsFirstFrameAndIsGone21StepsAfterItsMaking) {
    ShipRig r;
    r.c().world.create(obj_fade_in::kTypeName, 0, 0);
    expect_frames(r, obj_fade_in::kTypeName, rt::c_black,
                  {{1, 0.95, true},
                   {2, 0.9, true},
                   {10, 0.5, true},
                   {19, 0.05, true},
                   {20, -1, true},
                   {21, -1, false}});
}

TEST(WhiteFade, RisesFor151StepsThenFallsByFourAStepUntilItsRemovalAt200) {
    ShipRig r;
    make_flash_in_a_step(r);
    expect_frames(r, obj_white_fade::kTypeName, rt::c_white,
                  {{1, 1.0 / 150, true},
                   {75, 0.5, true},
                   {150, 1, true},
                   {151, 1, true}, // 151/150, drawn as full white
                   {152, 147.0 / 150, true},
                   {188, 3.0 / 150, true},
                   {189, -1, true}, // below nothing draws nothing
                   {199, -1, true},
                   {200, -1, false}});
}

TEST(Fades, DrawAtTheirDepths) {
    ShipRig r;
    struct Case {
        const char* type;
        int depth;
    };
    // The fly-off and the fade-in cover the whole battle; the flash stays behind the ships.
    for (const Case& k : {Case{obj_leave_game::kTypeName, -90}, Case{obj_fade_in::kTypeName, -90},
                          Case{obj_white_fade::kTypeName, 1}}) {
        const rt::Instance* made = r.c().world.create(k.type, 0, 0);
        ASSERT_NE(made, nullptr) << k.type;
        EXPECT_EQ(made->depth, k.depth) << k.type;
    }
}

TEST(Fades, ClampTheOpacityTheyDraw) {
    struct Case {
        double in, out;
    };
    const Case cases[] = {{-0.5, 0},
                          {0, 0},
                          {0.25, 0.25},
                          {1, 1},
                          {151.0 / 150, 1},
                          {std::numeric_limits<double>::infinity(), 1},
                          {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const Case& k : cases)
        EXPECT_EQ(overlay_opacity(k.in), k.out) << k.in;
}

} // namespace
