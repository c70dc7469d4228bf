/*
 * Filters repeated contacts by enemy id before the base class deals the damage.
 */
#include "battle/ships/munitions/obj_beam.h"

#include <algorithm>

#include "core/state/globals.h"

void obj_beam::on_contact(rt::Context& c, rt::Instance& other) {
    if (std::find(hit_ids_.begin(), hit_ids_.end(), other.id()) != hit_ids_.end()) return;
    hit_ids_.push_back(other.id());
    hit(c, other);
}

void obj_beam::on_draw(rt::Context& c) {
    const double width = critical != 0 ? kCriticalWidth : 1;
    // A beam_index of 4 alternates between frames 4 and 5 as the shared frame flips.
    const auto frame = static_cast<double>(beam_index + c.g->beam_frame);
    c.draw.sprite_ext(sprite_index, frame, x, y, width, 1, 0, rt::c_white, 1);
}
