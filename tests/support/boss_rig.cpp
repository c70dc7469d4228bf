/*
 * Sets up a boss fight either by running commands directly or by sending the spawn over the
 * loopback connection, and finds the boss and wall modules in the world. Both ways set the level
 * and stats before the spawn and step the game after it. The wire variant marks a position in the
 * list of sent messages, and its reads start from that mark.
 */
#include "support/boss_rig.h"

#include "battle/level/boss/boss_rules.h"
#include "battle/level/boss/obj_boss_module.h"
#include "battle/level/boss/obj_kd_boss.h"
#include "battle/ships/obj_ship_base.h"
#include "battle/ships/ship_spawning.h"
#include "core/state/globals.h"

namespace test {

obj_kd_boss* boss_of(rt::Context& c) {
    return c.world.first_as<obj_kd_boss>();
}

std::vector<obj_boss_module*> modules_of(rt::Context& c) {
    std::vector<obj_boss_module*> out(kWallModules, nullptr);
    c.world.for_each(obj_boss_module::kTypeName, [&](rt::Instance& i) {
        auto* m = dynamic_cast<obj_boss_module*>(&i);
        // The address is the index into the result, so one outside 0 to kWallModules - 1 must be
        // skipped.
        if (m && m->address >= 0 && m->address < kWallModules) out[static_cast<std::size_t>(m->address)] = m;
    });
    return out;
}

std::vector<int> module_frames(rt::Context& c) {
    std::vector<int> out;
    for (const obj_boss_module* m : modules_of(c))
        out.push_back(m ? static_cast<int>(m->image_index) : -1);
    return out;
}

BossRig::BossRig(const std::string& seed, int level, const std::string& b_si, int rest) {
    r.g().level = level;
    r.stat("b_si", b_si);
    r.stat("b_ss", "10");
    r.t.command("bhv_sbs", {"e_hp", "1000000"});
    r.t.command("bhv_spawn_boss", {seed});
    r.step(rest);
}

BossWireRig::BossWireRig(long long seed, int level, bool with_ship, const std::string& spawn,
                         std::uint64_t local_seed) {
    // The early returns leave `ready` false, so a test should check it before using the fight.
    if (!w.signed_in) return;
    g().level = level;
    w.stat("b_si", "1000");
    w.stat("b_ss", "10");
    w.stat("shld_lv", "0");
    w.n.t().command("bhv_sbs", {"e_hp", "1000000"});
    if (with_ship) {
        ship = spawnLocalShip(c());
        if (!ship) return;
        ship->x = g().center_lane;
    }
    // Seeded after the ship is made and just before the spawn is sent, so earlier draws don't
    // shift the sequence.
    if (local_seed != 0) c().random.seed(local_seed);
    server(spawn + "," + std::to_string(seed) + "#");
    step(15);
    forget();
    ready = boss_of(c()) != nullptr;
}

void BossWireRig::server(const std::string& commands) {
    w.n.server().send(commands);
    w.n.take();
}

std::vector<std::string> BossWireRig::texts(std::size_t count) {
    // The underlying count starts at the first message: with skip_ 4 and count 2, it asks for 6
    // and returns from index 4.
    const std::vector<std::string> all = w.texts(count == 0 ? 0 : skip_ + count);
    if (all.size() <= skip_) return {};
    return {all.begin() + static_cast<long>(skip_), all.end()};
}

void BossWireRig::forget() {
    skip_ = w.texts().size();
}

} // namespace test
