// The AI fighter: a computer-flown wingmate in the third partner slot, playing as "delta".
//
// The server sends it (`bhv_lf`, `commands/fighter_commands.h`) when no human partner flies with the
// player; it is an automatic ship of the ship family, so every family-wide order reaches it, and the
// relayed taps and shots for "delta" fire it through its slot. Its type is a row of the fighter table
// (`fighter_rules.h`); its stats are the "delta" store's, written when it is made.
//
// It differs from a player's ship in what it runs on its own: its gun fires every 5 steps (timer 10),
// its launcher (timer 0) fires the type's missiles straight from the table's interval, never counted
// against the live limit nor banked, each rolling its own barrage; its lane choice (timer 2, first after
// 15 steps) only reports "i_sp" and waits for the server's lane command. Its set-up arms no housekeeping,
// so it never auto-fires by the auto-fire stat and keeps its look. It carries the type's drones, in the
// fighter-drone look, without shadows, and is drawn without a name plate.
#pragma once

#include "battle/ships/fighter_rules.h"
#include "battle/ships/obj_ship_base.h"

class obj_fighter : public obj_ship_base {
public:
    static constexpr const char* kTypeName = "obj_fighter";
    static constexpr const char* kBodySprite = "spr_fighter_body";
    static constexpr const char* kMissileSprite = "spr_fighter_missiles";
    static constexpr const char* kDroneSprite = "spr_fighter_drones";

    static constexpr int kFireTimer = 10;
    static constexpr int kFireSteps = 5;
    static constexpr int kLaneFirstSteps = 15;
    static constexpr double kMissilePush = 5; // its missiles drop back this fast before they climb

    double fighter_sprite = 0; // its look, 0 to 5
    int armed = 1;             // 0 when the fighter level table has no row for its damage: nothing fires

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    // Operations 5 (its own set-up) and 6 (its drones); the others as every ship.
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;

private:
    // Its type's row of the fighter table; an empty one while unarmed.
    [[nodiscard]] FighterRow arms_row(rt::Context& c) const;
    void set_up(rt::Context& c);
    void make_fighter_drones(rt::Context& c);
    void launch_missiles(rt::Context& c);
    rt::InstanceId make_package(rt::Context& c, double px, double py, rt::Target snap_to);
};
