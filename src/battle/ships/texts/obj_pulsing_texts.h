// The five pulsing texts of the battle field (see pulsing_text.h for what they share).
//
// The powerup text names a caught powerup over "Power" / "Up!" in that powerup's colours, with the
// generous-mode heart under it when the catching ship is generous. The overflow text shows the damage
// of missiles refused at the missile limit. The three hints ("Swipe Here" / "to Move", "Tap Here" /
// "to Fire", "Autopilot" / "Off") have their own colours and lives; nothing in the game makes them yet.
#pragma once

#include <string>

#include "battle/ships/texts/pulsing_text.h"

class obj_powerup_text : public pulsing_text {
public:
    static constexpr const char* kTypeName = "obj_powerup_text";

protected:
    [[nodiscard]] Look look() const override;
    void draw_lines(rt::Context& c) override;
};

class obj_missile_overflow : public pulsing_text {
public:
    static constexpr const char* kTypeName = "obj_missile_overflow";

    std::string over_amount;

protected:
    [[nodiscard]] Look look() const override;
    void draw_lines(rt::Context& c) override;
};

class obj_swipe_text : public pulsing_text {
public:
    static constexpr const char* kTypeName = "obj_swipe_text";

protected:
    [[nodiscard]] Look look() const override;
    void draw_lines(rt::Context& c) override;
};

class obj_tap_text : public pulsing_text {
public:
    static constexpr const char* kTypeName = "obj_tap_text";

protected:
    [[nodiscard]] Look look() const override;
    void draw_lines(rt::Context& c) override;
};

class obj_auto_off : public pulsing_text {
public:
    static constexpr const char* kTypeName = "obj_auto_off";

protected:
    [[nodiscard]] Look look() const override;
    void draw_lines(rt::Context& c) override;
};
