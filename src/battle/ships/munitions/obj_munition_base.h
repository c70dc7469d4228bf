// The munition base: everything a gun or launcher fires (bullets, beam segments, missiles).
//
// A munition carries its owner, its base damage, the critical level of the shot and whether it is a ship's
// own shot; on contact with any enemy it deals its damage through `dealDamageXY`. It is removed once it
// leaves the field (above the top of the view, or 200 below its bottom).
#pragma once

#include <string>

#include "runtime/context.h"
#include "runtime/instance.h"

class obj_munition_base : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_munition_base";
    static constexpr const char* kEnemyFamily = "obj_enemy_base";
    static constexpr double kBelowView = 200; // removed this far below the view

    std::string _owner;  // "self" or a player class
    double _damage = 0;  // base damage; the damage rules multiply it
    double critical = 0; // critical level copied from the carrier when it fired
    int player_shot = 0; // 1 for a ship's own gun, its pods and its evangel bits

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_contact(rt::Context& c, rt::Instance& other) override;

protected:
    // The hit itself: the damage routine, at the munition's position.
    void hit(rt::Context& c, rt::Instance& enemy);
};
