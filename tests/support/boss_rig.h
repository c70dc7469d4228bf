// Fixtures for the boss's tests: a boss fight on the loopback server, signed in under a class, with the
// boss built by the server's own "bhv_spawn_boss" and the wall's modules by address.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/ship_rig.h"

class obj_kd_boss;
class obj_boss_module;
class obj_ship_base;

namespace test {

// The boss of the fight, or null.
[[nodiscard]] obj_kd_boss* boss_of(rt::Context& c);
// The live modules by address (null for a module that is gone).
[[nodiscard]] std::vector<obj_boss_module*> modules_of(rt::Context& c);
// The frames of the live modules by address; -1 for a module that is gone.
[[nodiscard]] std::vector<int> module_frames(rt::Context& c);

// A level's boss fight without a connection: the level and the stats set, then "bhv_spawn_boss,<seed>"
// run as the dispatcher runs it, with modules
// too tough for a stray shot; `rest` more steps bring the wall to rest (it arrives in 14).
class BossRig {
public:
    explicit BossRig(const std::string& seed = "1000", int level = 19, const std::string& b_si = "1000",
                     int rest = 15);
    [[nodiscard]] rt::Context& c() { return r.c(); }
    [[nodiscard]] Globals& g() { return r.g(); }
    void step(long long steps = 1) { r.step(steps); }
    [[nodiscard]] obj_kd_boss* boss() { return boss_of(c()); }

    ShipRig r;
};

// A level's boss fight on the wire: the level set, a local ship without shields on the centre lane,
// then "bhv_spawn_boss,<seed>" from the server and the wall at rest (15 steps). The cannons keep still
// until step 90 of the fight, and slow after (b_si 1000). The same serves the mini boss (`spawn`
// "bhv_spawn_miniboss", its turrets at rest in 15 steps too), with the client's own generator seeded
// first when `local_seed` is not 0.
class BossWireRig {
public:
    explicit BossWireRig(long long seed = 1000, int level = 19, bool with_ship = true,
                         const std::string& spawn = "bhv_spawn_boss", std::uint64_t local_seed = 0);
    [[nodiscard]] rt::Context& c() { return w.c(); }
    [[nodiscard]] Globals& g() { return w.g(); }
    void step(int steps = 1) { w.step(steps); }
    // Sends commands as the server would and runs the step that takes them.
    void server(const std::string& commands);
    // What the client sent since the wall came to rest (or since the last `forget`).
    [[nodiscard]] std::vector<std::string> texts(std::size_t count = 0);
    void forget();

    ShipWireRig w;
    obj_ship_base* ship = nullptr;
    bool ready = false;

private:
    std::size_t skip_ = 0;
};

} // namespace test
