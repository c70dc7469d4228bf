// Class 0, the starting ship: the ship base flying the owner's skin, a player's ship (its package may
// carry premium arms) that is not drawn while destroyed. The gold ship (class 4) is this ship too, with
// the gold picture in place of the skin, so its shadow is the gold ship's.
#pragma once

#include "battle/ships/obj_ship_base.h"

class obj_ship_a1 : public obj_ship_base {
public:
    static constexpr const char* kTypeName = "obj_ship_a1";

    obj_ship_a1() { is_player_ship = 1; }

    void on_draw(rt::Context& c) override;

protected:
    [[nodiscard]] rt::SpriteId own_picture(rt::Context& c) const override;
};
