// The strip of eight slot buttons that the DRONE and FIGHTER screens' slot panels scroll sideways.
//
// The strip owns its buttons and its offset: it builds and removes the eight buttons, puts them at their
// places for the offset, follows the pointer's drag (anywhere on the screen) and shakes every button. The
// buttons take presses only inside the strip's window, where they are drawn. A panel builds the strip
// once per mode 0 and removes it before building anything else, so no orphaned set can stay pressable.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "runtime/context.h"
#include "screens/loadout/drones/drone_rules.h"

namespace drones {

// The look of one slot's button as its panel chooses it.
struct SlotLook {
    int style = 0; // frame of the slot button picture (the released look; the next frame is pressed)
    bool enabled = true;
    bool opens = true; // false: no action, so a press only clicks (a fighter away on a harvest)
};

class SlotStrip {
public:
    static constexpr double kButtonWidth = 106, kButtonHeight = 50;
    static constexpr double kButtonTop = 158; // below the panel's top
    static constexpr int kShakeStep = 5;

    double scroll_x = kScrollStart;
    double scroll_start = 0;
    int dragging = 0;
    std::array<rt::InstanceId, kSlots> buttons{-1, -1, -1, -1, -1, -1, -1, -1};
    // The buttons' looks, each followed by its pressed frame.
    const char* picture = "spr_drone_slot_button";

    // Builds the eight buttons (removing any the strip still holds), aimed at `target`, each with the action
    // `action_prefix` + j, pressable only inside the window (x1, y1)-(x2, y2).
    void build(rt::Context& c, rt::InstanceId target, double panel_x, double panel_y,
               const std::string& action_prefix, const std::array<SlotLook, kSlots>& looks, double x1,
               double y1, double x2, double y2);
    void remove(rt::Context& c);
    [[nodiscard]] bool built() const { return buttons[0] != -1; }
    // Puts every button at its place for the offset.
    void place(rt::Context& c, double panel_x);
    void disable(rt::Context& c, int slot);

    // The pointer's global hold and release; `active` while the strip is shown and in mode 0.
    void hold(rt::Context& c, double px, bool active, double panel_x);
    void release() { dragging = 0; }

    // One step of the shake of every button with its new count: 5 right on even counts, 5 left on odd ones,
    // only while the count is above 0, so a shake ends where it started.
    void shake(rt::Context& c, int new_count);

    // Draws the strip clipped to its window (left, top, width, height in room units): for each slot whose
    // place shows, its frame (`frame_of` the slot) and then `contents` (the slot and the frame's top left in
    // window units); last each button's look, at half opacity when disabled, then the scroll bar under the
    // window across `bar_width` from `bar_left`.
    void draw(rt::Context& c, double left, double top, double width, double height, const char* frame_sprite,
              const std::function<int(int)>& frame_of, const std::function<void(int, double)>& contents,
              double bar_left, double bar_width) const;
};

} // namespace drones
