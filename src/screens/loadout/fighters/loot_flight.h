// The hangar's pictures: the loot icons that fly from the fighter to the HUD when a cargo or a harvest
// is credited, and a summoned fighter crossing the view upwards.
//
// Both are only pictures: whoever starts them has already credited the resources or sent the request.
// A loot icon scatters for 10 steps at speed 8, then turns towards its target at speed 30 and is removed
// when it should have reached it; one that starts within 30 units of its target is removed at once rather
// than flying on for ever. The fly-in is drawn in front of the ships and behind the HUD displays.
#pragma once

#include <string_view>

#include "battle/level/hud/hud_rules.h"
#include "runtime/context.h"
#include "runtime/instance.h"

class obj_mass_loot : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_mass_loot";
    static constexpr int kTurnTimer = 0, kRemoveTimer = 1;
    static constexpr double kScatterSpeed = 8, kHomingSpeed = 30, kScatterSteps = 10;

    double target_x = 0, target_y = 0;

    void on_create(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
};

class obj_fighter_fly_in : public rt::Instance {
public:
    static constexpr const char* kTypeName = "obj_fighter_fly_in";
    static constexpr double kBelowView = 140, kRise = 75, kGoneAbove = -100, kScale = 2;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
};

// Up to 20 icons (a fraction counts as one more) of a picture at a scale, from the AI fighter or, without
// one, the bottom centre of the view, to a target.
void scr_spawnFighterLoots(rt::Context& c, double count, double target_x, double target_y,
                           std::string_view picture, double frame, double scale);

// A flight to the HUD place of a kind of loot; skipped when that display does not exist (the resources are
// credited all the same).
void fly_loot(rt::Context& c, LootKind kind, double count);
