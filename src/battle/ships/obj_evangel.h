// Class 3, the evangel: a class ship flying the evangel picture, gathering a swarm of bits.
//
// Every enemy kill in the game, by anyone, gives every evangel one more bit (`drones/obj_evangel_bit.h`),
// up to 14 at a time; each bit lives 300 steps. The evangel keeps its bits oldest first in `bits` and
// passes its fire and lane orders on to each of them, also while it is destroyed (the bits fly on in its
// last lane). When it is shot down or removed, its bits go with it. A bit that ends for any reason takes
// its own entry out of the list, so the cap of 14 only ever counts live bits.
#pragma once

#include <cstddef>
#include <vector>

#include "battle/ships/class_ship.h"

class obj_evangel : public ClassShip {
public:
    static constexpr const char* kTypeName = "obj_evangel";
    static constexpr std::size_t kMostBits = 14;
    static constexpr double kAppearSteps = 46; // a new bit's appear animation

    obj_evangel() : ClassShip("spr_evangel") {}

    std::vector<rt::InstanceId> bits; // oldest first

    void on_destroy(rt::Context& c) override;
    // The base operations; 0, 1 and 2 then reach every bit, 12 also destroys the bits, 14 adds one.
    void on_operation(rt::Context& c, int op, rt::Instance* caller) override;

    // A bit that ends takes itself out of the list.
    void forget_bit(rt::InstanceId bit);

private:
    void add_bit(rt::Context& c);
    void destroy_bits(rt::Context& c);
};
