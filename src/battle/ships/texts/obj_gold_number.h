// The amount of a gold coin or a stardust drop, rising from where it was caught.
//
// The pick-up makes one with the amount as a compact number. It rises slowly at first and then faster,
// 128 units in all, fading as it goes, and is gone 26 steps after the catch. It is not one of the
// counted texts: however dense the fire, every catch shows its amount.
#pragma once

#include <string>

#include "runtime/instance.h"

// Where the gold number is `ttl` steps before its end: how far above its point, and its opacity.
struct GoldNumberPose {
    double rise = 0;
    double alpha = 0;
};
[[nodiscard]] GoldNumberPose gold_number_pose(int ttl);
// Gold, the stardust turquoise, or red for a critical amount.
[[nodiscard]] int gold_number_color(int prestige, int crit);

class obj_gold_number : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_gold_number";

    std::string gold_string = "x";
    int prestige = 0; // 1: stardust
    int crit = 0;
    int ttl = 0; // set at creation
    double alpha = 0;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;

private:
    double rise_ = 0;
};
