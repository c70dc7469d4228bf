// Fixtures for the ships' tests: a started client parked in the quiet room where ships are made with
// `spawnLocalShip` and `spawnNetworkShip`, enemies and a drone of test types, pointer presses in room
// coordinates, and a wire rig (the same on the loopback server, signed in under a class).
//
// The enemies are plain members of the enemy family (`test_enemy`), so munitions touch them and the
// autopilot sees them; they carry the enemy fields and a collision box, and nothing else. The drone carrier
// stands in for a drone: it carries a package in drone mode and has a drone slot.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "battle/ships/arms/drone_fields.h"
#include "core/state/enemy_fields.h"
#include "core/state/ship_fields.h"
#include "runtime/context.h"
#include "support/net_test_client.h"
#include "support/pointer.h"
#include "support/test_client.h"
#include "support/test_enemy.h"

class obj_ship_base;
class obj_missile;
class obj_arms_pkg_a1;
class obj_arms_universal;

namespace test {

class test_drone_carrier : public rt::Instance, public ShotCarrier, public DroneFields {
public:
    static constexpr const char* kTypeName = "test_drone_carrier";
};

// Declares and builds the test types (the enemy in the enemy family); finalizes the registry.
void add_ship_test_types(rt::Context& c);
// An enemy at (x, y) with these hit points and a box of a ship's size.
test_enemy* make_enemy(rt::Context& c, double x, double y, double hp = 1000);
// A boss shot at (x, y), as the autopilot sees one.
rt::Instance* make_boss_shot(rt::Context& c, double x, double y);
// Sets a stat as the server does ("bhv_sps"; owner "setup" for the own stats).
void set_stat(TestClient& t, const std::string& key, const std::string& value,
              const std::string& owner = "setup");

// Counts the instances of a family not seen before: what a gun made since the last look.
class NewInstances {
public:
    explicit NewInstances(const char* family) : family_(family) {}
    int take(rt::Context& c);

private:
    const char* family_;
    std::vector<rt::InstanceId> seen_;
};

// A bullet as a test sees it: whose stats it flies for, its critical level and whether a ship's own gun
// fired it (0 for a drone's).
struct ShotSeen {
    std::string owner;
    double critical = 0;
    int player_shot = 0;
    bool operator==(const ShotSeen&) const = default;
};
std::ostream& operator<<(std::ostream& out, const ShotSeen& s);

// The bullets made since the last look, oldest first.
class NewShots {
public:
    std::vector<ShotSeen> take(rt::Context& c);

private:
    std::vector<rt::InstanceId> seen_;
};

// A ship's package and gun (null when gone).
[[nodiscard]] obj_arms_pkg_a1* package_of(rt::Context& c, const obj_ship_base& ship);
[[nodiscard]] obj_arms_universal* gun_of(rt::Context& c, const obj_ship_base& ship);

// The missiles flying now, oldest first.
[[nodiscard]] std::vector<obj_missile*> missiles_in_flight(rt::Context& c);

// A client started and parked in the quiet room, with the test types.
class ShipRig {
public:
    explicit ShipRig(const std::string& settings = {});
    [[nodiscard]] rt::Context& c() { return t.c(); }
    [[nodiscard]] Globals& g() { return t.g(); }
    void stat(const std::string& key, const std::string& value, const std::string& owner = "setup") {
        set_stat(t, key, value, owner);
    }
    void step(long long n = 1) { t.run_steps(n); }
    // The own missile stats of a launcher: the first missile row (interval 87, barrage multiple 2),
    // damage (1 + 1) x 10, times 2 on the launcher's own missiles, no barrage rolls; `m_x`, the pods
    // and the barrage bonus as given.
    void arm_missiles(const std::string& m_x, const std::string& pods = "0", const std::string& mc_mp = "0");

    TestClient t;
};

// The same on the loopback server, signed in as `player_class`.
class ShipWireRig {
public:
    // `settings` lines go to the client (a screen size, for one).
    explicit ShipWireRig(const std::string& player_class = "beta", const std::string& settings = {});
    [[nodiscard]] rt::Context& c() { return n.c(); }
    [[nodiscard]] Globals& g() { return n.g(); }
    void stat(const std::string& key, const std::string& value, const std::string& owner = "setup") {
        set_stat(n.t(), key, value, owner);
    }
    void step(int steps = 1) { n.steps(steps); }
    // What the client has sent since the sign-in, keep-alives left out; waits for at least `count`
    // (without stepping), so a test reads a message sent in the step it just ran.
    [[nodiscard]] std::vector<ClientMessage> sent(std::size_t count = 0);
    [[nodiscard]] std::vector<std::string> texts(std::size_t count = 0);

    NetTestClient n;
    bool signed_in = false;

private:
    std::size_t skip_ = 0; // messages before the sign-in ended
};

} // namespace test
