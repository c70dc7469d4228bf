// What an inventory pick and the computer panel need of a slot strip's panel, so that the drone and the
// fighter strips share one pick: the open detail's slot, the candidate of a slot, opening the detail, the
// shake of every slot button, and the stat names of the slots' contents and levels.
#pragma once

#include <string_view>

#include "runtime/context.h"

namespace drones {

class SlotPicker {
public:
    virtual ~SlotPicker() = default;

    int active_slot = -1;  // the slot whose detail is open, -1 for none
    int all_zazz_time = 0; // steps left of the shake of every slot button
    int hide = 0;          // 1 while the computer panel's purchase view covers the panel

    // "d_type" / "d_dlvl" for drones, "f_type" / "f_flvl" for fighters (the slot number follows).
    [[nodiscard]] virtual std::string_view type_stat() const = 0;
    [[nodiscard]] virtual std::string_view level_stat() const = 0;
    virtual void set_candidate(int slot, double id) = 0;
    // Opens the detail of `active_slot`.
    virtual void open_detail(rt::Context& c) = 0;
    // Its controls (the strip or the detail's buttons) built or removed, as it shows or hides.
    virtual void show(rt::Context& c, bool shown) = 0;
};

inline constexpr int kPickShakeSteps = 35;

// A pick of item `id` into the strip: with no detail open, the lowest open slot with nothing in it becomes
// the active slot with the item as candidate and its detail opens, or every slot button shakes when none
// qualifies; with a detail open only the candidate changes. The slot that got the candidate, or -1.
int pick_into_strip(rt::Context& c, SlotPicker& strip, double id);

} // namespace drones
