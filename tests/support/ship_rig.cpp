/*
 * Builds the pieces of a ship test: test types in the registry, targets and stats, and ways to see
 * what guns and missiles produced. The two collectors remember instance ids between calls, so each
 * call reports just what is new to them. `ShipRig` drives a local client, while `ShipWireRig`
 * signs in over a socket and reads back what the server received. Both add the test types last, on
 * a client that is already running.
 */
#include "support/ship_rig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "battle/ships/arms/obj_arms_pkg_a1.h"
#include "battle/ships/arms/obj_arms_universal.h"
#include "battle/ships/munitions/obj_missile.h"
#include "battle/ships/munitions/obj_shot.h"
#include "battle/ships/obj_ship_base.h"
#include "core/state/globals.h"

namespace test {

void add_ship_test_types(rt::Context& c) {
    add_test_enemy_type(c);
    c.types.declare(test_drone_carrier::kTypeName);
    c.types.define<test_drone_carrier>();
    // Only the first problem is reported, as a non-fatal failure, so the test carries on after it.
    if (auto problems = c.types.finalize(); !problems.empty()) ADD_FAILURE() << problems.front();
}

test_enemy* make_enemy(rt::Context& c, double x, double y, double hp) {
    auto* enemy = c.world.create<test_enemy>(x, y);
    enemy->mask_index = c.assets.sprite("spr_ship_skin_0");
    // Hit points and their maximum get the same value, so the enemy starts at full health.
    enemy->_hp = hp;
    enemy->_hp_max = hp;
    return enemy;
}

rt::Instance* make_boss_shot(rt::Context& c, double x, double y) {
    return c.world.create("obj_boss_shot_new", x, y);
}

void set_stat(TestClient& t, const std::string& key, const std::string& value, const std::string& owner) {
    t.command("bhv_sps", {key, value, owner});
}

// The first call counts everything already in the world, so take once to set a baseline. With two
// instances present it returns 2; after one more is made, the next call returns 1.
int NewInstances::take(rt::Context& c) {
    int made = 0;
    c.world.for_each(family_, [&](rt::Instance& i) {
        if (std::find(seen_.begin(), seen_.end(), i.id()) != seen_.end()) return;
        seen_.push_back(i.id());
        ++made;
    });
    return made;
}

std::ostream& operator<<(std::ostream& out, const ShotSeen& s) {
    return out << s.owner << "@" << s.critical << (s.player_shot ? "" : " (drone)");
}

std::vector<ShotSeen> NewShots::take(rt::Context& c) {
    std::vector<ShotSeen> out;
    c.world.for_each(obj_shot::kTypeName, [&](rt::Instance& i) {
        const auto* shot = dynamic_cast<obj_shot*>(&i);
        // An instance of another class is skipped without being recorded; a bullet is recorded
        // once and never reported again.
        if (!shot || std::find(seen_.begin(), seen_.end(), i.id()) != seen_.end()) return;
        seen_.push_back(i.id());
        out.push_back({shot->_owner, shot->critical, shot->player_shot});
    });
    return out;
}

obj_arms_pkg_a1* package_of(rt::Context& c, const obj_ship_base& ship) {
    return c.world.find_as<obj_arms_pkg_a1>(ship._arms_pkg);
}

obj_arms_universal* gun_of(rt::Context& c, const obj_ship_base& ship) {
    // The gun is reached through the package, so a ship whose package is gone has no gun here
    // either.
    const obj_arms_pkg_a1* package = package_of(c, ship);
    return package ? c.world.find_as<obj_arms_universal>(package->_center_vulcan) : nullptr;
}

std::vector<obj_missile*> missiles_in_flight(rt::Context& c) {
    std::vector<obj_missile*> out;
    c.world.for_each(obj_missile::kTypeName, [&](rt::Instance& i) {
        if (auto* m = dynamic_cast<obj_missile*>(&i)) out.push_back(m);
    });
    return out;
}

// Each stat goes out as its own command for the owner "setup". The values replace those eight keys
// only; other stats keep what the test set before.
void ShipRig::arm_missiles(const std::string& m_x, const std::string& pods, const std::string& mc_mp) {
    const std::pair<const char*, std::string> stats[] = {{"m_type", "1"}, {"m_lvl", "1"},   {"m_dmg", "10"},
                                                         {"md_x", "2"},   {"m_ch", "-100"}, {"m_x", m_x},
                                                         {"pt_ml", pods}, {"mc_mp", mc_mp}};
    for (const auto& [key, value] : stats)
        stat(key, value);
}

ShipRig::ShipRig(const std::string& settings) : t(settings) {
    t.write_consent();
    t.start();
    t.run_until(7);
    t.c().goto_room("no_internet");
    t.run_steps(1);
    add_ship_test_types(t.c());
}

ShipWireRig::ShipWireRig(const std::string& player_class, const std::string& settings) : n(settings) {
    // When the connection fails, `signed_in` stays false and the test types are not added, so a
    // test checks `signed_in` before it makes ships.
    if (!n.connect_over_socket()) return;
    n.server().send("bhv_SetClass," + player_class + "#");
    signed_in = n.step_until([&] { return n.g().playerClassID == player_class; }, 50);
    add_ship_test_types(n.c());
    n.settle();
    // Settling comes before the count, so that messages still on their way from the sign-in fall
    // below `skip_` and do not turn up in `sent`.
    skip_ = n.server().messages().size();
}

std::vector<ClientMessage> ShipWireRig::sent(std::size_t count) {
    // The text follows the current class, for example "ka,beta#"; only an exact match is left out
    // below.
    const std::string keep_alive = "ka," + n.g().playerClassID + "#";
    const auto read = [&] {
        std::vector<ClientMessage> out;
        const std::vector<ClientMessage> all = n.server().messages();
        // Taps are kept without looking at their text, since the keep-alive filter is meant for
        // text messages.
        for (std::size_t i = skip_; i < all.size(); ++i)
            if (all[i].is_tap() || all[i].text != keep_alive) out.push_back(all[i]);
        return out;
    };
    // With no count there is nothing to wait for, so the client settles first. Otherwise the wait
    // reads the filtered list again each time, so keep-alives do not count towards `count`. The
    // outcome of the wait is not checked here, so a caller checks the size.
    if (count == 0)
        n.settle();
    else
        n.wait([&] { return read().size() >= count; });
    return read();
}

// `count` includes taps, which are dropped afterwards: waiting for 2 and getting one tap and one
// text returns a single string.
std::vector<std::string> ShipWireRig::texts(std::size_t count) {
    std::vector<std::string> out;
    for (const ClientMessage& m : sent(count))
        if (!m.is_tap()) out.push_back(m.text);
    return out;
}

} // namespace test
