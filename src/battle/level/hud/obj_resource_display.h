// The currencies at the top of a level room: gold at the left, stardust and gems at the right, and the
// Megadust, crystals and cores in a row under the gold once the player has any of them.
//
// The display refreshes its texts from the own stats every 10 steps (gold is the global gold text, kept
// up to date by the stat store). `has_eg_cur` turns 1 the first time one of the three late currencies is
// not "0" and stays 1 for the display's life, so the row does not blink when one is spent.
#pragma once

#include <array>
#include <string>

#include "battle/level/hud/obj_display_base.h"

class obj_resource_display : public obj_display_base {
public:
    static constexpr const char* kTypeName = "obj_resource_display";

    std::string prestige_cur_string;             // stardust
    std::string premium_cur_string;              // gems
    std::array<std::string, 3> eg_cur_strings{}; // Megadust, crystals, cores
    int has_eg_cur = 0;

    void on_draw(rt::Context& c) override;

    void refresh(rt::Context& c) override;
};

// The own Megadust, crystals and cores as compact numbers, in that order.
[[nodiscard]] std::array<std::string, 3> late_currency_texts(rt::Context& c);
// The row of the three late currencies: icons at scale 2 at y_icon, texts at y_text, the first icon at
// x + 4 and its text at x + 38, each next one 32 plus the previous text's width further right.
void draw_currency_row(rt::Context& c, double x, double y_icon, double y_text, const std::string* texts,
                       const char* const* icons, int count);
