// What the carrier's four signs share: a board that bobs gently, and a press inside the board's own box.
//
// Not a type of the game: each sign is its own type and derives from this for the board. The board is
// the sign's picture (its top left at the sign's position); the bob only moves what is drawn, never the
// box a press must land in.
#pragma once

#include <array>
#include <string>

#include "runtime/instance.h"

namespace carrier {

class CarrierSign : public rt::Instance {
public:
    static constexpr double kBobUnits = 3;
    static constexpr double kBobPeriod = 90; // steps

    // The drawn board's vertical offset at this step.
    [[nodiscard]] double bob(rt::Context& c) const;
    // Whether a press at (px, py) lands on the board.
    [[nodiscard]] bool holds(rt::Context& c, double px, double py) const;
    // The board at its bobbed place; returns that place's top.
    double draw_board(rt::Context& c);
    // Three rows, each a currency's icon (Megadust, crystals, cores) and its text, from (left, top).
    void draw_amounts(rt::Context& c, double left, double top, const std::array<std::string, 3>& texts) const;
    // A centred caption on the board.
    void draw_caption(rt::Context& c, double centre_x, double top, std::string_view text) const;
};

} // namespace carrier
