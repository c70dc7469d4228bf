// A segment of a released beam. Segments leave the gun one row a step, 90 apart, so they join into one
// beam; each deals its damage once to every enemy it passes and flies on (a bullet ends at its first
// contact, a beam cuts through a column). Its frame is its gun's frame base plus the shared beam frame,
// which the tap controller flips every 3 steps; a critical segment is drawn twice as wide.
#pragma once

#include <vector>

#include "battle/ships/munitions/obj_munition_base.h"

class obj_beam : public obj_munition_base {
public:
    static constexpr const char* kTypeName = "obj_beam";
    static constexpr double kCriticalWidth = 2;

    long long beam_index = 0; // frame base of its gun's beam

    void on_contact(rt::Context& c, rt::Instance& other) override;
    void on_draw(rt::Context& c) override;

private:
    std::vector<rt::InstanceId> hit_ids_; // enemies already hit
};
