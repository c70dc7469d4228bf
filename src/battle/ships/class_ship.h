// What the three bought ship classes (the devastator, the X-type and the evangel) share: each is a
// player's ship (its package may carry premium arms) that flies its class picture from its creation on,
// keeps it through the set-up and the housekeeping timer (the owner's skin never replaces it), and is
// not drawn while destroyed. A class passes its picture's name to this base and adds its own behaviour.
#pragma once

#include "battle/ships/obj_ship_base.h"

class ClassShip : public obj_ship_base {
public:
    explicit ClassShip(const char* picture) : picture_(picture) { is_player_ship = 1; }

    void on_create(rt::Context& c) override;
    void on_draw(rt::Context& c) override;

private:
    const char* picture_;
};
