// A client parked in an empty room for the damage tests, with a test munition that stands still.
//
// The real munitions fly and end at their first contact; the damage tests want munitions that stay where
// they are put, carry the fields the damage routine reads, and hit through `dealDamageXY` on contact with
// any enemy, so the runtime's contact phase decides which hits land in a step. Enemies are plain members
// of the enemy family (`test_enemy`), given hit points by the test as their creator would.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "battle/ships/arms/deal_damage.h"
#include "battle/ships/munitions/obj_munition_base.h"
#include "support/test_enemy.h"
#include "support/ui_rig.h"

namespace test {

class TestMunition : public obj_munition_base {
public:
    static constexpr const char* kTypeName = "test_munition";
    int contacts = 0;
    void on_create(rt::Context& c) override {
        obj_munition_base::on_create(c);
        sprite_index = c.assets.sprite("spr_shots");
        contact_families = {c.types.find(kEnemyFamilyType)};
    }
    void on_step(rt::Context&) override {}
    void on_contact(rt::Context& c, rt::Instance& other) override {
        ++contacts;
        dealDamageXY(c, *this, other, "s_dmg", x, y);
    }
};

// An enemy that counts its removals in a tally its test keeps (the instance itself is freed at the end
// of the step it dies in).
class CountingEnemy : public test_enemy {
public:
    static constexpr const char* kTypeName = "test_counting_enemy";
    int* removals = nullptr;
    void on_destroy(rt::Context& c) override {
        if (removals) ++*removals;
        test_enemy::on_destroy(c);
    }
};

class DamageRig {
public:
    DamageRig() {
        rt::Context& ctx = client.c();
        ctx.types.declare(TestMunition::kTypeName, obj_munition_base::kTypeName);
        ctx.types.define<TestMunition>();
        add_test_enemy_type(ctx);
        ctx.types.declare(CountingEnemy::kTypeName, test_enemy::kTypeName);
        ctx.types.define<CountingEnemy>();
        uitest::UiRig::prepare(ctx);
        client.start();
        uitest::UiRig::enter_test_room(ctx);
    }

    [[nodiscard]] rt::Context& c() { return client.c(); }
    [[nodiscard]] Globals& g() { return client.g(); }

    // Enemies stand at (300, 400); munitions are made away from them unless a test moves them there.
    template <class T = test_enemy> T& enemy(double hp) {
        auto* e = c().world.create<T>(300, 400);
        e->sprite_index = c().assets.sprite("spr_ship_skin_0");
        e->_hp = e->_hp_max = hp;
        return *e;
    }
    TestMunition& munition(const std::string& owner, double damage, double critical = 0, int player_shot = 1,
                           double x = 100, double y = 100) {
        auto* m = c().world.create<TestMunition>(x, y);
        m->_owner = owner;
        m->_damage = damage;
        m->critical = critical;
        m->player_shot = player_shot;
        return *m;
    }
    // A stat of the local player ("setup") or of a class.
    void stat(const std::string& key, const std::string& value, const std::string& owner = "setup") {
        EXPECT_TRUE(client.command("bhv_sps", {key, value, owner}));
    }
    [[nodiscard]] int count(const char* type) { return c().world.count(type); }

    TestClient client;
};

} // namespace test
