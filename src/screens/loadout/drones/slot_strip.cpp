#include "screens/loadout/drones/slot_strip.h"

#include "ui/button_fields.h"
#include "ui/obj_kd_scrolling_button.h"

namespace drones {

namespace {

// The strip's button looks: install, filled and uninstall, each followed by its pressed frame.
constexpr const char* kSlotButtonPicture = "spr_drone_slot_button";

} // namespace

void SlotStrip::build(rt::Context& c, rt::InstanceId target, double panel_x, double panel_y,
                      const std::string& action_prefix, const std::array<SlotLook, kSlots>& looks, double x1,
                      double y1, double x2, double y2) {
    remove(c);
    for (int j = 0; j < kSlots; ++j) {
        const std::string action = action_prefix + std::to_string(j);
        auto* b = ui::make_button<obj_kd_scrolling_button>(
            c, {.x = slot_button_x(panel_x, j, scroll_x),
                .y = panel_y + kButtonTop,
                .width = kButtonWidth,
                .height = kButtonHeight,
                .the_object = target,
                .action = action,
                .label = "",
                .picture = kSlotButtonPicture,
                .draw_style = looks[static_cast<std::size_t>(j)].style});
        if (!b) continue;
        b->enabled = looks[static_cast<std::size_t>(j)].enabled ? 1 : 0;
        b->set_press_rect(x1, y1, x2, y2);
        buttons[static_cast<std::size_t>(j)] = b->id();
    }
}

void SlotStrip::remove(rt::Context& c) {
    for (rt::InstanceId& id : buttons) {
        c.world.destroy(c.world.find(id));
        id = -1;
    }
}

void SlotStrip::place(rt::Context& c, double panel_x) {
    for (int j = 0; j < kSlots; ++j)
        if (rt::Instance* b = c.world.find(buttons[static_cast<std::size_t>(j)]))
            b->x = slot_button_x(panel_x, j, scroll_x);
}

void SlotStrip::disable(rt::Context& c, int slot) {
    if (auto* b = c.world.find_as<obj_kd_button>(buttons[static_cast<std::size_t>(slot)])) b->enabled = 0;
}

void SlotStrip::hold(rt::Context& c, double px, bool active, double panel_x) {
    if (dragging == 0) {
        dragging = 1;
        if (active) scroll_start = px;
        return;
    }
    if (!active) return;
    const DragStep step = drag_step(scroll_x, scroll_start - px);
    if (step.applied) {
        scroll_x = step.scroll_x;
        scroll_start = px;
    }
    scroll_x = clamp_scroll(scroll_x);
    place(c, panel_x);
}

void SlotStrip::shake(rt::Context& c, int new_count) {
    if (new_count <= 0) return;
    const double dx = new_count % 2 == 0 ? kShakeStep : -kShakeStep;
    for (rt::InstanceId id : buttons)
        if (rt::Instance* b = c.world.find(id)) b->x += dx;
}

} // namespace drones
