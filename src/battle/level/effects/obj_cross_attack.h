// The cross-attack overlay of an enemy, made at the enemy's set-up and drawn in front of every enemy.
//
// Each step it copies what it shows from its enemy (hit points and their text, both stacks, the drawn
// height and the wobble) and ends once the enemy is gone; the enemy itself moves it along. It draws the
// stack badge the two stacks have earned, right of and below the enemy and shaking more the higher the
// level (a local random draw each frame), and, while the enemy is hurt, a health bar under it with the
// hit points below the bar.
#pragma once

#include <string>

#include "battle/level/effects/cross_attack_rules.h"
#include "runtime/instance.h"

class obj_cross_attack : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_cross_attack";
    static constexpr const char* kBadgePicture = "spr_cross_attack_icon";
    static constexpr const char* kFont = "fnt_number_smallest";
    // The health bar: its outer size, its top below the enemy's drifted position, and its frame's width.
    static constexpr double kBarWidth = 60;
    static constexpr double kBarHeight = 9;
    static constexpr double kBarTop = 42;
    static constexpr double kBarFrame = 2;

    rt::InstanceId my_enemy = 0;
    double _hp = 0, _hp_max = 0;
    std::string _hp_string;
    int emp_stax = 0, bleed_stax = 0;
    double draw_y = 0;
    double x_drift = 0, y_drift = 0;
    int size = 0; // the badge level, 0 to 5

    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;

private:
    void draw_badge(rt::Context& c);
    void draw_health(rt::Context& c);
    cross_attack::Badge badge_{};
};
