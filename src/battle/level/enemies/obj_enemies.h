// The formation's enemies: the ten plain variants, the new enemy, and the powerup enemies.
//
// A variant shows its own picture and names its shadow frame (its variant number). The new enemy steps
// through two of its four frames every 2 steps, the second pair from level 260. A powerup enemy carries
// its powerup in the look of its drop; its removal makes the drop where it stood and, as the last of
// the family inside the view, reports the level clear even while the reports are switched off; it
// drops no coin, shares no kill, calls no drone and plays no sound.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "battle/level/enemies/obj_enemy_base.h"
#include "battle/level/flow/level_rules.h"

// The variants' pictures, by variant number (their type names are the level rules' `kEnemyVariants`).
inline constexpr std::array<const char*, 10> kVariantPictures = {
    "spr_enemy_a", "spr_enemy_b", "spr_enemy_c", "spr_enemy_d", "spr_enemy_e",
    "spr_enemy_f", "spr_enemy_g", "spr_enemy_h", "spr_enemy_i", "spr_enemy_j"};

template <int Variant> class enemy_variant : public obj_enemy_base {
public:
    static constexpr const char* kTypeName = kEnemyVariants[static_cast<std::size_t>(Variant)].data();
    void on_create(rt::Context& c) override {
        obj_enemy_base::on_create(c);
        shadow = Variant;
    }

protected:
    [[nodiscard]] std::string_view picture() const override {
        return kVariantPictures[static_cast<std::size_t>(Variant)];
    }
};

using obj_enemy_a = enemy_variant<0>;
using obj_enemy_b = enemy_variant<1>;
using obj_enemy_c = enemy_variant<2>;
using obj_enemy_d = enemy_variant<3>;
using obj_enemy_e = enemy_variant<4>;
using obj_enemy_f = enemy_variant<5>;
using obj_enemy_g = enemy_variant<6>;
using obj_enemy_h = enemy_variant<7>;
using obj_enemy_i = enemy_variant<8>;
using obj_enemy_j = enemy_variant<9>;

class obj_new_enemy : public obj_enemy_base {
public:
    static constexpr const char* kTypeName = "obj_new_enemy";
    // Timer 1 turns the frame over every 2 steps.
    static constexpr int kFrameTimer = 1;
    void on_create(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;

protected:
    [[nodiscard]] std::string_view picture() const override { return "spr_new_enemy"; }
};

class obj_powerup_base : public obj_enemy_base {
public:
    static constexpr const char* kTypeName = "obj_powerup_base";
    // The shadow frame every powerup enemy shares.
    static constexpr int kPowerupShadow = 10;
    void on_create(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;

protected:
    // The drop it leaves; none for the bare base, which shows the gun powerup's picture.
    [[nodiscard]] virtual const char* drop_type() const { return nullptr; }
    [[nodiscard]] std::string_view picture() const override { return "spr_gun_powerup"; }
};

// The five powerup enemies, by kind: their type names, pictures and drops.
struct PowerupEnemyKind {
    const char* type;
    const char* picture;
    const char* drop;
};
inline constexpr std::array<PowerupEnemyKind, 5> kPowerupEnemyKinds = {{
    {"obj_gun_powerup", "spr_gun_powerup", "obj_gun_drop"},
    {"obj_missile_powerup", "spr_missile_powerup", "obj_missile_drop"},
    {"obj_drone_powerup", "spr_drone_powerup", "obj_drone_drop"},
    {"obj_fighter_powerup", "spr_fighter_powerup", "obj_fighter_drop"},
    {"obj_gold_powerup", "spr_gold_powerup", "obj_gold_drop"},
}};

template <int Kind> class powerup_enemy : public obj_powerup_base {
    static constexpr const PowerupEnemyKind& kKind = kPowerupEnemyKinds[static_cast<std::size_t>(Kind)];

public:
    static constexpr const char* kTypeName = kKind.type;

protected:
    [[nodiscard]] const char* drop_type() const override { return kKind.drop; }
    [[nodiscard]] std::string_view picture() const override { return kKind.picture; }
};

using obj_gun_powerup = powerup_enemy<0>;
using obj_missile_powerup = powerup_enemy<1>;
using obj_drone_powerup = powerup_enemy<2>;
using obj_fighter_powerup = powerup_enemy<3>;
using obj_gold_powerup = powerup_enemy<4>;

// The placeholder of an empty formation cell: an `obj_enemy_a` far below the view that is clamped to
// its row and removed in its first step, leaving a coin below the view (gone at once) and the drones'
// lane choice, and sharing nothing.
obj_enemy_a* make_empty_cell_placeholder(rt::Context& c);
