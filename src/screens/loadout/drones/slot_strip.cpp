/*
 * Manages one set of slot buttons that share a single sideways offset, scroll_x. Building,
 * dragging and drawing all derive positions from that offset, while a shake moves the buttons
 * directly and leaves the offset alone. The buttons live in room units but are drawn by the strip
 * on a surface of its own, which cuts them off at the window's edges. An id of -1 marks a button
 * that does not exist.
 */
#include "screens/loadout/drones/slot_strip.h"

#include "ui/button_fields.h"
#include "ui/obj_kd_scrolling_button.h"

namespace drones {

void SlotStrip::build(rt::Context& c, rt::InstanceId target, double panel_x, double panel_y,
                      const std::string& action_prefix, const std::array<SlotLook, kSlots>& looks, double x1,
                      double y1, double x2, double y2) {
    // The old set goes first, because its ids are overwritten below and could not be found again.
    remove(c);
    for (int j = 0; j < kSlots; ++j) {
        const SlotLook& look = looks[static_cast<std::size_t>(j)];
        const std::string action = look.opens ? action_prefix + std::to_string(j) : std::string();
        auto* b = ui::make_button<obj_kd_scrolling_button>(c, {.x = slot_button_x(panel_x, j, scroll_x),
                                                               .y = panel_y + kButtonTop,
                                                               .width = kButtonWidth,
                                                               .height = kButtonHeight,
                                                               .the_object = target,
                                                               .action = action,
                                                               .label = "",
                                                               .picture = picture,
                                                               .draw_style = look.style});
        // A button that could not be made keeps the -1 that remove() left, and the other slots are
        // still built. Note that built() looks at slot 0 alone.
        if (!b) continue;
        b->enabled = look.enabled ? 1 : 0;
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
    // The first hold after a release only marks the start of the drag and its anchor; scrolling
    // begins with the next call.
    if (dragging == 0) {
        dragging = 1;
        if (active) scroll_start = px;
        return;
    }
    if (!active) return;
    const DragStep step = drag_step(scroll_x, scroll_start - px);
    // The anchor moves only when a step is applied. Otherwise the next call measures from the same
    // point, so small movements add up.
    if (step.applied) {
        scroll_x = step.scroll_x;
        scroll_start = px;
    }
    // Clamped before the buttons are placed, so they never stand at an offset outside the range.
    scroll_x = clamp_scroll(scroll_x);
    place(c, panel_x);
}

void SlotStrip::shake(rt::Context& c, int new_count) {
    if (new_count <= 0) return;
    // A panel that starts its count at 35 passes 34 down to 1, which is 17 moves right and 17
    // left. The final 0 returns above, so the buttons end where they began.
    const double dx = new_count % 2 == 0 ? kShakeStep : -kShakeStep;
    for (rt::InstanceId id : buttons)
        if (rt::Instance* b = c.world.find(id)) b->x += dx;
}

void SlotStrip::draw(rt::Context& c, double left, double top, double width, double height,
                     const char* frame_sprite, const std::function<int(int)>& frame_of,
                     const std::function<void(int, double)>& contents, double bar_left,
                     double bar_width) const {
    constexpr double kThumbWidth = 80;
    constexpr const char* kScrollBar = "spr_strip_scroll_bar"; // frame 0 the bar, 1 the thumb
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    // A window without a whole unit of width or height gets no surface; the scroll bar below is
    // still drawn.
    if (w > 0 && h > 0) {
        const rt::SurfaceId surface = c.draw.create_surface(w, h);
        c.draw.push_target(surface);
        c.draw.clear(rt::c_black, 0);
        const rt::SpriteId frame = c.assets.sprite(frame_sprite);
        const rt::SpriteId looks = c.assets.sprite(picture);
        for (int j = 0; j < kSlots; ++j) {
            const double wx = kSlotPitch * j + scroll_x;
            // wx is measured from the window's left edge. Slots wholly past either edge are
            // skipped, and those partly inside are cut off by the surface.
            if (wx > w || wx + kSlotPitch < 0) continue;
            c.draw.sprite(frame, frame_of(j), wx, 0);
            contents(j, wx);
            // Button positions are in room units, so the window's corner is subtracted. Reading
            // them from the button, not from wx, is what makes a shake visible: the look moves
            // while the frame stays still.
            if (auto* b = c.world.find_as<obj_kd_button>(buttons[static_cast<std::size_t>(j)]))
                c.draw.sprite_ext(looks, b->draw_style, b->x - left, b->y - top, 1, 1, 0, rt::c_white,
                                  b->enabled == 1 ? 1 : 0.5);
        }
        // The target has to be restored before the surface is drawn, so that it lands on the panel
        // and not on itself. Alpha is put back to 1 in case the contents left another value.
        c.draw.pop_target();
        c.draw.set_alpha(1);
        c.draw.surface(surface, left, top);
        c.draw.free_surface(surface);
    }
    const rt::SpriteId bar = c.assets.sprite(kScrollBar);
    const double bar_y = top + height + 6;
    c.draw.sprite_stretched(bar, 0, bar_left, bar_y, bar_width, 10);
    // Offset 0 puts the thumb at the bar's left end and kScrollMin at its right end. A bar 400
    // wide leaves 320 of travel, so halfway is 160 from the left.
    const double thumb = bar_left + scroll_x / kScrollMin * (bar_width - kThumbWidth);
    c.draw.sprite_stretched(bar, 1, thumb, bar_y, kThumbWidth, 10);
}

} // namespace drones
