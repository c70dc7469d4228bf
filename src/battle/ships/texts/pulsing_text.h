// The texts that pulse over the battle field: a caught powerup, missiles refused at the limit and the
// three hints.
//
// Each counts itself in `numbers_count` while it lives, moves 4 units a step (up, or the overflow text
// in a random direction), swings its colour between its text colour and its fade colour, fades over
// its last ten steps and removes itself when its life runs out. A hint made while more than 20 texts
// are alive stays only when the count is a multiple of five, so a busy field shows every fifth hint.
// The rules are plain functions so the tests can walk them step by step.
#pragma once

#include <string>
#include <string_view>

#include "runtime/instance.h"

// The outlined texts of the battle field carry a black shadow this far down and to the right.
inline constexpr double kBattleTextShadow = 4;

// A blend amount or an opacity as it is drawn: within 0 to 1 (anything else, NaN too, is clamped).
[[nodiscard]] double clamp_unit(double value);

// One step of the colour swing: the change turns at either end, then the amount grows by it.
struct ColorSwing {
    double amount = 0.2;
    double change = 0.2;
};
[[nodiscard]] ColorSwing next_swing(ColorSwing swing);
// The opacity after one step with `life` steps left (already counted down).
[[nodiscard]] double next_pulse_alpha(double alpha, int life);
// Whether a hint made as the count became `numbers_count` stays.
[[nodiscard]] bool hint_stays(int numbers_count);

class pulsing_text : public rt::Instance {
public:
    std::string _name;
    int _powerup_color = 0xFFFFFF;
    int _fade_color = 0xFFFFFF;
    int _is_generous = 0;
    int _life = 0;
    double _alpha = 1;
    ColorSwing swing;
    int heart_frame = 0;

    void on_create(rt::Context& c) override;
    void on_step(rt::Context& c) override;
    void on_timer(rt::Context& c, int timer) override;
    void on_draw(rt::Context& c) override;
    void on_destroy(rt::Context& c) override;

    // The colour drawn this step.
    [[nodiscard]] int drawn_color() const;

protected:
    struct Look {
        int life = 0;
        bool random_direction = false; // else straight up
        bool hint = false;
        int color = 0xFFFFFF, fade = 0xFFFFFF;
    };
    [[nodiscard]] virtual Look look() const = 0;
    // The lines, below the text's position; the font is the medium number font unless given.
    virtual void draw_lines(rt::Context& c) = 0;
    void draw_line(rt::Context& c, std::string_view font, double below, std::string_view text);
};
