// The AI fighter's gun, on the fighter and on each of its drones.
//
// It flies, glides and snaps as every centre gun does, but fires its own way: every fire order makes
// `shots_lvl` bullets of the fighter shot sheet (frame = the fighter's look) at the volley offsets,
// straight up at 40 a step, silently, never charging a beam, whatever the owner's arms stats say. A shot
// is critical (level 1) when the craft that carries the gun (the fighter, or the drone) has a critical
// level. The fighter's own gun deals (`s_lvl` + 1) x `s_dmg` of its owner, a drone's `s_dmg` x (`f_lvl`
// + 1).
#pragma once

#include "battle/ships/arms/obj_arms_universal.h"

class obj_fighter_arms : public obj_arms_universal {
public:
    static constexpr const char* kTypeName = "obj_fighter_arms";
    static constexpr const char* kShotSprite = "spr_fighter_shots";

    double fighter_sprite = 0; // the look: the frame of its bullets

    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;

protected:
    [[nodiscard]] double munition_damage(rt::Context& c, bool beam) const override;
    [[nodiscard]] double ship_critical(rt::Context& c) const override;

private:
    void fire_volley(rt::Context& c);
};
