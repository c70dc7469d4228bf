// The formation's enemies: the ten plain variants, the new enemy, and the powerup enemies.
//
// A variant only names its shadow frame (its own picture is still to come: all show the turned ship
// placeholder). The new enemy steps through two of its four frames every 2 steps, the second pair from
// level 260. A powerup enemy's removal makes its drop where it stood and, as the last of the family
// inside the view, reports the level clear even while the reports are switched off; it drops no coin,
// shares no kill, calls no drone and plays no sound.
#pragma once

#include "battle/level/enemies/enemy_member.h"

template <int Variant> class enemy_variant : public enemy_member {
public:
    void on_create(rt::Context& c) override {
        enemy_member::on_create(c);
        shadow = Variant;
    }
};

#define TB_ENEMY_VARIANT(name, n)                                                                            \
    class name : public enemy_variant<n> {                                                                   \
    public:                                                                                                  \
        static constexpr const char* kTypeName = #name;                                                      \
    };
TB_ENEMY_VARIANT(obj_enemy_a, 0)
TB_ENEMY_VARIANT(obj_enemy_b, 1)
TB_ENEMY_VARIANT(obj_enemy_c, 2)
TB_ENEMY_VARIANT(obj_enemy_d, 3)
TB_ENEMY_VARIANT(obj_enemy_e, 4)
TB_ENEMY_VARIANT(obj_enemy_f, 5)
TB_ENEMY_VARIANT(obj_enemy_g, 6)
TB_ENEMY_VARIANT(obj_enemy_h, 7)
TB_ENEMY_VARIANT(obj_enemy_i, 8)
TB_ENEMY_VARIANT(obj_enemy_j, 9)
#undef TB_ENEMY_VARIANT

class obj_new_enemy : public enemy_member {
public:
    static constexpr const char* kTypeName = "obj_new_enemy";
    void on_create(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
};

class obj_powerup_base : public enemy_member {
public:
    static constexpr const char* kTypeName = "obj_powerup_base";
    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;

protected:
    // The drop it leaves; none for the bare base.
    [[nodiscard]] virtual const char* drop_type() const { return nullptr; }
};

#define TB_POWERUP_ENEMY(name, drop)                                                                         \
    class name : public obj_powerup_base {                                                                   \
    public:                                                                                                  \
        static constexpr const char* kTypeName = #name;                                                      \
                                                                                                             \
    protected:                                                                                               \
        [[nodiscard]] const char* drop_type() const override { return drop; }                                \
    };
TB_POWERUP_ENEMY(obj_gun_powerup, "obj_gun_drop")
TB_POWERUP_ENEMY(obj_missile_powerup, "obj_missile_drop")
TB_POWERUP_ENEMY(obj_drone_powerup, "obj_drone_drop")
TB_POWERUP_ENEMY(obj_fighter_powerup, "obj_fighter_drop")
TB_POWERUP_ENEMY(obj_gold_powerup, "obj_gold_drop")
#undef TB_POWERUP_ENEMY

// The placeholder of an empty formation cell: an `obj_enemy_a` far below the view that is clamped to
// its row and removed in its first step, leaving a coin below the view (gone at once) and the drones'
// lane choice, and sharing nothing.
obj_enemy_a* make_empty_cell_placeholder(rt::Context& c);
