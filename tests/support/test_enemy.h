// A plain member of the enemy family for the ships' tests, which want a target and nothing more.
//
// It is of the enemy base's class (the family's types must be), but it replaces every handler of the
// base: it runs its hit flash down by one a step, as every enemy does, and nothing else. It does not
// take hit points from the level, fly to a formation row, wobble, draw, make a cross-attack overlay or
// drop a coin, so an enemy put somewhere by a test stays there and its removal adds nothing to what
// the test watches. In the family, munitions touch it and the autopilot sees it.
#pragma once

#include "battle/level/enemies/obj_enemy_base.h"
#include "runtime/context.h"

namespace test {

class test_enemy : public obj_enemy_base {
public:
    static constexpr const char* kTypeName = "test_enemy";
    void on_create(rt::Context&) override {}
    void on_step(rt::Context&) override {
        if (_flash_ticks > 0) --_flash_ticks;
    }
    void on_draw(rt::Context&) override {}
    void on_timer(rt::Context&, int) override {}
    void on_destroy(rt::Context&) override {}
};

// Declares and builds the test enemy in the enemy family (before the registry is finalized).
inline void add_test_enemy_type(rt::Context& c) {
    c.types.declare(test_enemy::kTypeName, obj_enemy_base::kTypeName);
    c.types.define<test_enemy>();
}

} // namespace test
