/*
 * Builds ships and swarms by going through the game's own commands and events, so a test gets the
 * state a real game would reach. A ship's stats are sent first, then the ship is spawned, then
 * bits are added by calling its add-bit event, and the world is stepped until lane glides and
 * appear animations have ended. Sending stats after the spawn would be too late for the class the
 * ship is made with.
 */
#include "support/evangel_swarm.h"

#include <gtest/gtest.h>

#include "battle/ships/drones/obj_evangel_bit.h"
#include "battle/ships/munitions/obj_shot.h"
#include "battle/ships/obj_evangel.h"
#include "battle/ships/ship_spawning.h"
#include "core/net/dispatch.h"
#include "core/state/globals.h"
#include "core/state/ship_ops.h"
#include "support/ship_rig.h"

namespace test {

namespace {

constexpr double kKillY = 200;

void stat(rt::Context& c, const std::string& key, const std::string& value, const std::string& owner) {
    EXPECT_TRUE(run_script_command(c, {"bhv_sps", key, value, owner})) << key;
}

} // namespace

// The cast gives null both when no ship was spawned and when it turned out to be another class.
obj_evangel* fly_evangel(rt::Context& c, const std::string& owner) {
    stat(c, "shp_cl", "3", owner);
    stat(c, "shot", "1", owner);
    stat(c, "s_dmg", "10", owner);
    stat(c, "ad_x", "1", owner);
    obj_ship_base* ship = owner == "setup" ? spawnLocalShip(c) : spawnNetworkShip(c, owner, 0.0);
    return dynamic_cast<obj_evangel*>(ship);
}

void grow_swarms(rt::Context& c, int kills, int settle) {
    for (int k = 0; k < kills; ++k)
        c.world.call(obj_evangel::kTypeName, ship_ops::kAddBit);
    for (int s = 0; s < settle; ++s)
        c.step();
}

obj_evangel* evangel_swarm(rt::Context& c, const std::string& owner, int bits, int lane) {
    obj_evangel* evangel = fly_evangel(c, owner);
    if (!evangel) return nullptr;
    // Lane 2 needs no call, as the ship starts there; 1 sends it left and 3 right.
    if (lane != 2) c.world.call(evangel->id(), lane < 2 ? ship_ops::kLaneLeft : ship_ops::kLaneRight);
    for (int s = 0; s < 12; ++s)
        c.step(); // the glide and the rank change end
    for (int k = 0; k < bits; ++k)
        c.world.call(evangel->id(), ship_ops::kAddBit);
    for (int s = 0; s < static_cast<int>(obj_evangel::kAppearSteps); ++s)
        c.step();
    return evangel;
}

std::vector<obj_evangel_bit*> bits_of(rt::Context& c, const obj_evangel& evangel) {
    std::vector<obj_evangel_bit*> out;
    for (const rt::InstanceId bit : evangel.bits)
        if (auto* b = c.world.find_as<obj_evangel_bit>(bit)) out.push_back(b);
    return out;
}

// The one-hit-point enemy and the bullet of damage 10 are made at the same point, so the single
// step that follows finds them overlapping.
void kill_one(ShipRig& r) {
    rt::Context& c = r.c();
    make_enemy(c, c.g->left_lane, kKillY, 1);
    if (auto* shot = c.world.create<obj_shot>(c.g->left_lane, kKillY)) {
        shot->_owner = "self";
        shot->_damage = 10;
        shot->player_shot = 1;
        shot->sprite_index = c.assets.sprite("spr_shots");
    }
    r.step();
}

} // namespace test
