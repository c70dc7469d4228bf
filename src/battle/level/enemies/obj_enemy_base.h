// The base of every enemy: the plain formation variants, the powerup enemies, the new enemy, the empty
// cell's placeholder, and the boss modules and mini-boss turrets that add their own behaviour.
//
// Set-up takes the hit points and the coin's value from the level, arms the stack decay for the next
// step, makes the cross-attack overlay and starts both wobble phases at random. Each step the enemy
// keeps to its column's lane, stops at its row's y, wobbles, runs its flash down and leaves when it
// falls below the view. It is drawn at its row (never below it) with its wobble, red on the flash steps
// with 3 and 1 left. Its removal drops the coin, reports the level clear as the last of the family
// inside the view, makes every drone choose its lane again, and shares the kill of its cell.
//
// The ships read and write an enemy only through `EnemyFields` (hit points, flash, stacks); whoever makes
// an enemy may give it new hit points in the same step. The bare base, which the lone monster is, shows
// the first variant's picture.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/state/enemy_fields.h"
#include "runtime/instance.h"

class obj_enemy_base : public rt::Instance, public EnemyFields {
public:
    static constexpr const char* kTypeName = "obj_enemy_base";
    // Timer 0 decays the stacks, first one step after set-up, then every 15.
    static constexpr int kStackTimer = 0;
    // Operation 4 of a drone: lane mode back to 0, its lane chosen again later.
    static constexpr int kDroneChooseLaneOp = 4;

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
    // The picture of the type.
    [[nodiscard]] virtual std::string_view picture() const { return "spr_enemy_a"; }
    // Whether any other family member is alive; the dying enemy no longer counts.
    [[nodiscard]] static bool last_of_family(rt::Context& c);
    [[nodiscard]] bool inside_view(rt::Context& c) const;
    void queue_level_clear(rt::Context& c) const;
    void end_cross_attack(rt::Context& c);
    // The end of every removal: each drone chooses its lane again, and the cell's kill is shared
    // ("b_EC,<column>,<row>") unless the enemy has no cell, is a boss module or shares nothing.
    void reset_drones_and_share_kill(rt::Context& c);
    // `_hp_string` becomes the number text of `value`. Every module of a boss wall shows its hit points
    // each step, so the text is formatted again only when the value or the text changed since the last
    // time (whoever else writes `_hp_string` is seen).
    void show_hit_points(double value);

private:
    std::uint64_t shown_value_bits_ = 0; // the exact value last formatted, bit for bit
    std::string shown_text_;
    bool shown_ = false;
};

static_assert(std::string_view(obj_enemy_base::kTypeName) == kEnemyFamilyType);
