// What every formation enemy does: the plain variants, the powerup enemies and the new enemy.
//
// Set-up takes the hit points and the coin's value from the level, arms the stack decay for the next
// step, makes the cross-attack overlay and starts both wobble phases at random. Each step the enemy
// keeps to its column's lane, stops at its row's y, wobbles, runs its flash down and leaves when it
// falls below the view. Its removal drops the coin, reports the level clear as the last of the family
// inside the view, makes every drone choose its lane again, and shares the kill of its cell.
//
// The bare family base `obj_enemy_base` stays the plain holder of the enemy fields that the ships'
// stand-ins build on; every real enemy derives from this class.
#pragma once

#include <string>

#include "battle/level/enemies/obj_enemy_base.h"

class enemy_member : public obj_enemy_base {
public:
    std::string _hp_string;
    rt::InstanceId my_cross_attack = 0;
    double x_drift = 0, y_drift = 0;
    double x_phase = 0, y_phase = 0;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_destroy(rt::Context& c) override;

    // The y it is drawn at: its y, but never below its row.
    [[nodiscard]] double draw_y() const { return y < target_y ? y : target_y; }

protected:
    // The picture of the type (a placeholder until the enemies' own art).
    [[nodiscard]] virtual const char* picture() const { return "spr_ship_skin_0"; }
    // Whether any other family member is alive; the dying enemy no longer counts.
    [[nodiscard]] static bool last_of_family(rt::Context& c);
    [[nodiscard]] bool inside_view(rt::Context& c) const;
    void queue_level_clear(rt::Context& c) const;
    void end_cross_attack(rt::Context& c);
};

// The stand-in of the cross-attack overlay: it follows its enemy (which moves it), draws nothing, and
// ends with it.
class obj_cross_attack : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_cross_attack";
    rt::InstanceId my_enemy = 0;
    void on_step(rt::Context& c) override;
    void on_draw(rt::Context&) override {}
};

// An enemy's shadow, behind the enemies: the enemy's shadow frame, 48 below it with its wobble; it
// removes itself once its enemy is gone (one never given an enemy just stands).
class obj_enemy_shadow : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_enemy_shadow";
    rt::InstanceId my_enemy = 0;
    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
};
