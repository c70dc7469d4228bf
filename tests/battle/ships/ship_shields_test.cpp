// The shields of a ship: the checks outside and during a boss fight, the hit flash, the orbiting bits
// as drawn, and the premium pods drawn under the ship.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/state/globals.h"
#include "support/frame_calls.h"
#include "support/ship_rig.h"

namespace {

using test::ShipRig;

constexpr double kPi = std::numbers::pi;

struct Drawn {
    double dx, dy;
    bool large;
    bool operator==(const Drawn&) const = default;
};

// The bits of the last frame, from the ship's centre, in drawing order.
std::vector<Drawn> bits_drawn(ShipRig& r, const obj_ship_base& ship) {
    std::vector<Drawn> out;
    for (const platform::DrawCall& call : r.t.platform().renderer.frame()) {
        const bool small = call.sprite == r.c().assets.sprite("spr_shield_bit_small");
        const bool large = call.sprite == r.c().assets.sprite("spr_shield_bit_large");
        if (small || large) out.push_back({std::round(call.x - ship.x), std::round(call.y - ship.y), large});
    }
    return out;
}

TEST(Shields, OutsideABossFightEveryCheckFillsThem) {
    ShipRig r;
    r.stat("shld_lv", "4");
    obj_ship_base* ship = spawnLocalShip(r.c());
    r.step(6); // the first check, 5 steps after the ship is made
    EXPECT_EQ(ship->current_shields, 4);
    ship->current_shields = 1;
    r.step(30);
    EXPECT_EQ(ship->current_shields, 4);
    EXPECT_EQ(ship->shield_fragment, 0);
}

TEST(Shields, InABossFightTheyRegainTheRegenerationEvery1860StepsUpToTheLevel) {
    ShipRig r;
    r.stat("shld_lv", "5");
    r.stat("shld_rg", "2");
    r.c().world.create("obj_kd_boss", 0, 0);
    obj_ship_base* ship = spawnLocalShip(r.c());
    ship->current_shields = 1;
    // Checks run 6 steps after the ship is made and every 30 steps; the 62nd regenerates.
    const int first = 6 + 61 * 30;
    struct Mark {
        int step;
        double shields;
    };
    int at = 0;
    for (const Mark m : {Mark{first - 1, 1}, Mark{first, 3}, Mark{first + 1859, 3}, Mark{first + 1860, 5},
                         Mark{first + 2 * 1860, 5}}) {
        r.step(m.step - at);
        at = m.step;
        EXPECT_EQ(ship->current_shields, m.shields) << "step " << m.step;
    }
}

TEST(Shields, TheBitsOrbitBySizeAndCount) {
    struct Case {
        double shields;
        int flash;
        const char* bubble;                        // the picture under the bits, or none
        std::vector<std::pair<double, bool>> bits; // angle from the orbit's own, large
    };
    const double third = 2 * kPi / 3;
    const Case cases[] = {
        {0, 0, nullptr, {}},
        {-1, 30, "spr_shield_hit", {}}, // relayed hits below none: the flash alone
        {-1, 0, nullptr, {}},
        {1, 0, "spr_shield", {{0, false}}},
        {1.5, 0, "spr_shield", {{0, false}}},
        {2, 0, "spr_shield", {{0, false}, {kPi, false}}},
        {3, 0, "spr_shield", {{0, false}, {third, false}, {2 * third, false}}},
        {4, 0, "spr_shield", {{0, false}, {kPi, true}}},
        {5, 0, "spr_shield", {{0, true}, {third, false}, {2 * third, false}}},
        {6, 30, "spr_shield_hit", {{0, true}, {kPi, true}}},
        {7, 0, "spr_shield", {{0, false}, {third, true}, {2 * third, true}}},
        {8, 0, "spr_shield", {{0, true}, {kPi / 2, false}, {kPi, true}, {3 * kPi / 2, false}}},
        {10, 0, "spr_shield", {{0, true}, {third, true}, {2 * third, true}}},
    };
    for (const Case& k : cases) {
        ShipRig r;
        obj_ship_base* ship = spawnLocalShip(r.c());
        r.step();
        ship->current_shields = k.shields;
        ship->shield_impact = k.flash;
        const double cycle = ship->shield_cycle;
        r.step();
        const std::string name = std::to_string(k.shields);
        const auto& frame = r.t.platform().renderer.frame();
        for (const char* picture : {"spr_shield", "spr_shield_hit"})
            EXPECT_EQ(test::sprite_calls(frame, r.c().assets.sprite(picture)).size(),
                      k.bubble && std::string(k.bubble) == picture ? 1u : 0u)
                << name << " " << picture;
        // The orbit turns pi/40 a drawing, twice that during a flash.
        if (!k.bits.empty()) {
            EXPECT_DOUBLE_EQ(ship->shield_cycle - cycle, k.flash > 0 ? kPi / 20 : kPi / 40) << k.shields;
        }
        std::vector<Drawn> expected;
        for (const auto& [angle, large] : k.bits) {
            const double a = ship->shield_cycle + angle;
            expected.push_back({std::round(63 * std::sin(a)), std::round(63 * std::cos(a)), large});
        }
        EXPECT_EQ(bits_drawn(r, *ship), expected) << name;
    }
}

TEST(Shields, ThePodsAreDrawnUnderTheShipByTheirCount) {
    struct Case {
        const char* pods;
        std::vector<double> dx; // at the phase of the frame, rounded
        std::vector<double> dy;
    };
    const Case cases[] = {
        {"0", {}, {}},
        {"1", {0}, {32}},
        {"2", {-20, 20}, {32, 32}},
        {"3", {34, -34, 0}, {32, 32, 42}},
        {"5", {34, -34, 0}, {32, 32, 42}},
    };
    for (const Case& k : cases) {
        ShipRig r;
        r.stat("pt_ml", k.pods);
        obj_ship_base* ship = spawnLocalShip(r.c());
        r.step();
        ship->hunter_frame = kPi / 2 - 0.25; // 2 sin h = 2 once this step has raised it
        r.step();
        std::vector<double> dx, dy;
        for (const platform::DrawCall* call :
             test::sprite_calls(r.t.platform().renderer.frame(), r.c().assets.sprite("spr_missile_pod"))) {
            dx.push_back(std::round(call->x - ship->x));
            dy.push_back(std::round(call->y - ship->y));
        }
        EXPECT_EQ(dx, k.dx) << k.pods;
        EXPECT_EQ(dy, k.dy) << k.pods;
    }
}

} // namespace
