/*
 * Keeps a list of bit ids beside the normal class ship, filled by kAddBit and emptied when the
 * ship is destroyed or removed. Fire and lane orders go to the ship first and then to the bits.
 * The list can shrink while it is being worked through, because an ending bit calls back into it,
 * so loops run over copies.
 */
#include "battle/ships/obj_evangel.h"

#include <algorithm>

#include "battle/ships/drones/obj_evangel_bit.h"
#include "core/state/ship_ops.h"

// An id that is not listed erases nothing, and the rest keep their order.
void obj_evangel::forget_bit(rt::InstanceId bit) {
    bits.erase(std::remove(bits.begin(), bits.end(), bit), bits.end());
}

void obj_evangel::add_bit(rt::Context& c) {
    if (bits.size() >= kMostBits) return;
    auto* bit = c.world.create<obj_evangel_bit>(x, y);
    if (!bit) return;
    bits.push_back(bit->id());
    bit->_owner = _owner;
    bit->_parent_ship = id();
    bit->my_ship = id();
    // The owner and parent ids are filled in before this call, so the bit's set-up can read them.
    c.world.call(bit->id(), ship_ops::kSetUp, this);
    bit->appear_anim = kAppearSteps;
    // Set again after the set-up, so the bit starts at the evangel's x whatever the set-up did to
    // it.
    bit->x = x;
}

void obj_evangel::destroy_bits(rt::Context& c) {
    // Each bit takes itself out of the list as it goes: walk a copy.
    const std::vector<rt::InstanceId> swarm = bits;
    // Emptied before the loop, so a bit reporting its end finds no entry left to erase.
    bits.clear();
    for (const rt::InstanceId bit : swarm)
        if (rt::Instance* b = c.world.find(bit)) c.world.destroy(b);
}

void obj_evangel::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    switch (op) {
    case ship_ops::kFire:
    case ship_ops::kLaneLeft:
    case ship_ops::kLaneRight: {
        ClassShip::on_operation(c, op, caller);
        const std::vector<rt::InstanceId> swarm = bits;
        // Forwards the same operation number, with the evangel as caller.
        for (const rt::InstanceId bit : swarm)
            c.world.call(bit, op, this);
        break;
    }
    case ship_ops::kSetUp:
        ClassShip::on_operation(c, op, caller);
        _parent_ship = rt::kUnset;
        break;
    case ship_ops::kDestroyed:
        ClassShip::on_operation(c, op, caller);
        destroy_bits(c);
        break;
    case ship_ops::kAddBit:
        add_bit(c);
        break;
    default:
        ClassShip::on_operation(c, op, caller);
        break;
    }
}

void obj_evangel::on_destroy(rt::Context& c) {
    destroy_bits(c);
    ClassShip::on_destroy(c);
}
