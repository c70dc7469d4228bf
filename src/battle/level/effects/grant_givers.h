// The grant animations: gold, gems or powerups that the server grants outside a wave's play, shown as
// icons circling the centre of the view on a shrinking spiral until they vanish into it.
//
// Each grant is one instance at the view's centre, and several may run at once. Every step the spiral
// turns (its phase grows by 2 pi / 100 and starts again past 2 pi) and its radius shrinks by the type's
// step; the step that finds the radius at 0 ends the grant: gold and powerups are credited then, gems
// never (the server sends the gem count as a stat). So gold and powerups end on their 141st step and gems
// on their 71st. A grant removed by a room change credits nothing.
//
// Operation 0 starts the icons (every icon at its first frame; a powerup's icon by its letter);
// operation 1 ends the grant.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/instance.h"

namespace grants {

// The phase after one step.
[[nodiscard]] double next_phase(double s);
// Where icon k stands from the centre: (sin a, cos a) x r with a = 2 pi (s + 2 pi k / spacing) radians.
[[nodiscard]] rt::Components icon_offset(double s, int k, double spacing, double r);
// How many gem icons an amount shows (at most 100; none for junk, a negative amount or 0).
[[nodiscard]] int gems_shown(std::string_view amount);
// The powerup picture frame of a letter of a powerup code, -1 for a letter that grants nothing.
[[nodiscard]] int powerup_frame(char letter);

} // namespace grants

// What the three grants share: the spiral, the two operations and the drawing of the icons.
class GrantSpiral : public rt::Instance {
public:
    static constexpr int kStartOp = 0;
    static constexpr int kEndOp = 1;

    double s = 0; // the spiral's phase
    double r = 0; // its radius
    std::vector<int> icon_frames;

    void on_step(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;

protected:
    [[nodiscard]] virtual int icon_count() const = 0;
    [[nodiscard]] virtual double spacing() const = 0;
    [[nodiscard]] virtual double radius_step() const = 0;
    [[nodiscard]] virtual const char* picture() const = 0;
    // The picture's frame of icon k at the start (-1: no icon).
    [[nodiscard]] virtual int first_frame(int) const { return 0; }
    // Runs each step before the spiral turns (the coins' spin).
    virtual void animate() {}
    // What the end credits, before the grant is removed.
    virtual void credit(rt::Context&) {}
};

class obj_powerup_giver : public GrantSpiral {
public:
    static constexpr const char* kTypeName = "obj_powerup_giver";
    static constexpr double kStartRadius = 140;
    static constexpr int kCodeLetters = 4;

    std::string powerups; // up to four letters of "a", "m", "d", "f"
    int num_powerups = 0;

    void on_create(rt::Context&) override { r = kStartRadius; }

protected:
    [[nodiscard]] int icon_count() const override { return num_powerups; }
    [[nodiscard]] double spacing() const override { return 25; }
    [[nodiscard]] double radius_step() const override { return 1; }
    [[nodiscard]] const char* picture() const override { return "spr_hud_powerups"; }
    [[nodiscard]] int first_frame(int k) const override;
    void credit(rt::Context& c) override;
};

class obj_gold_giver : public GrantSpiral {
public:
    static constexpr const char* kTypeName = "obj_gold_giver";
    static constexpr double kStartRadius = 280;
    static constexpr int kCoins = 20;
    static constexpr int kCoinFrames = 7;

    double goldamt = 0;

    void on_create(rt::Context&) override { r = kStartRadius; }

protected:
    [[nodiscard]] int icon_count() const override { return kCoins; }
    [[nodiscard]] double spacing() const override { return 10; }
    [[nodiscard]] double radius_step() const override { return 2; }
    [[nodiscard]] const char* picture() const override { return "spr_grant_coin"; }
    void animate() override;
    void credit(rt::Context& c) override;
};

class obj_gem_giver : public GrantSpiral {
public:
    static constexpr const char* kTypeName = "obj_gem_giver";
    static constexpr double kStartRadius = 280;

    int gem_amt = 0; // the gems shown, 0 to 100

    void on_create(rt::Context&) override { r = kStartRadius; }

protected:
    [[nodiscard]] int icon_count() const override { return gem_amt; }
    [[nodiscard]] double spacing() const override { return gem_amt / 2.0; }
    [[nodiscard]] double radius_step() const override { return 4; }
    [[nodiscard]] const char* picture() const override { return "spr_grant_gem"; }
};
