/*
 * Handles the dragging, tapping and clipped drawing of a list row. The first hold event notes how
 * far each row of the group lies from the pointer, later ones place the rows by those distances,
 * and the release asks the owner through its timers to pull the group back. Steps advance the
 * highlight pulse and count down the shake, which drawing passes to the row's renderer. The hit
 * area is a sprite made on request and freed with the row.
 */
#include "ui/obj_scrollable_panel.h"

#include <cmath>

#include "runtime/context.h"
#include "ui/drawing.h"
#include "ui/obj_menu.h"
#include "ui/ui_look.h"

// Ids of rows that no longer exist are skipped and the order is kept, so front() and back() are
// the first and last live rows.
std::vector<obj_scrollable_panel*> obj_scrollable_panel::group_rows(rt::Context& c) const {
    std::vector<obj_scrollable_panel*> rows;
    rows.reserve(my_scroll_group.size());
    for (rt::InstanceId id : my_scroll_group)
        if (auto* row = c.world.find_as<obj_scrollable_panel>(id)) rows.push_back(row);
    return rows;
}

void obj_scrollable_panel::on_step(rt::Context&) {
    color_merge = ui::advance_pulse(color_merge);
    or_color = rt::merge_color(rt::c_white, ui::kPulseCrimson, color_merge);
    if (zazz_time > 0) zazz_time -= 1;
}

void obj_scrollable_panel::on_global_press(rt::Context& c, double px, double py) {
    // The inventory panel lies over the lower part of the list: presses there are its own.
    if (const rt::Instance* inventory = c.world.first("obj_inventory_panel"); inventory && py >= inventory->y)
        return;
    // The area is relative to the row's corner, with the right and bottom edges left out. With the
    // defaults of 0 it is empty and the row takes no tap.
    if (px >= x + button_left && px < x + button_right && py >= y + button_top && py < y + button_bottom)
        on_operation(c, kTapOp, nullptr);
}

// The first event moves nothing. A row at y 300 held at 400 stores -100, and with the pointer at
// 420 it goes to 320. Rows of one group store the same offsets for each other as long as none has
// moved yet, so the repeats agree.
void obj_scrollable_panel::on_global_hold(rt::Context& c, double, double py) {
    if (dragging == 0) {
        dragging = 1;
        if (scrollable == 1)
            for (obj_scrollable_panel* row : group_rows(c))
                row->drag_offsetY = row->y - py;
        return;
    }
    if (scrollable == 1)
        for (obj_scrollable_panel* row : group_rows(c))
            row->y = py + row->drag_offsetY;
}

void obj_scrollable_panel::on_global_release(rt::Context& c, double, double) {
    // A release without a hold before it must not start the owner's timers.
    if (dragging == 0) return;
    dragging = 0;
    if (scrollable != 1) return;
    const auto rows = group_rows(c);
    // front() and back() below need at least one live row.
    if (rows.empty()) return;
    const double limit = height - y;
    if (rows.front()->y > limit)
        c.world.for_each(parent_menu, [](rt::Instance& owner) { owner.set_timer(kOwnerMoveUpTimer, 1); });
    if (rows.back()->y < limit)
        c.world.for_each(parent_menu, [](rt::Instance& owner) { owner.set_timer(kOwnerMoveDownTimer, 1); });
}

// A tap also arrives here and does nothing; rows that react to it override this and pass
// kHitAreaOp on.
void obj_scrollable_panel::on_operation(rt::Context& c, int op, rt::Instance*) {
    if (op != kHitAreaOp) return;
    // A hit area of the row's own size, for rows that take gestures on themselves.
    const int w = std::max(0, static_cast<int>(std::lround(std::isfinite(width) ? width : 0)));
    // Negative and non-finite sizes count as 0, as lround has no usable result for infinity or
    // NaN.
    const int h = std::max(0, static_cast<int>(std::lround(std::isfinite(height) ? height : 0)));
    const rt::SpriteInfo* have = c.assets.sprite_info(hit_area_);
    if (!have || have->width != w || have->height != h) {
        // A row resized over and over would otherwise pile up one dead sprite per size.
        c.draw.free_sprite(hit_area_);
        rt::SpriteInfo area;
        area.width = w;
        area.height = h;
        // The box edges are inclusive, so a width of 100 gives 0 to 99.
        area.bbox = {0, 0, static_cast<double>(w - 1), static_cast<double>(h - 1)};
        hit_area_ = c.assets.add_sprite(std::move(area));
    }
    mask_index = hit_area_;
}

void obj_scrollable_panel::on_destroy(rt::Context& c) {
    c.draw.free_sprite(hit_area_);
    // Cleared only while it still names this sprite, so a mask set by other code stays. The
    // comparison has to come before `hit_area_` is reset.
    if (mask_index == hit_area_) mask_index = rt::kNone;
    hit_area_ = rt::kNone;
}

double obj_scrollable_panel::shown_level(rt::Context& c) const {
    // The confirm view shows what the next level brings.
    const auto* menu = c.world.first_as<obj_menu>();
    // In mode 2 a row at level 3 is drawn as level 4. The mode comes from the first open menu, not
    // from `parent_menu`.
    return menu && menu->menu_mode == 2 ? level + 1 : level;
}

double obj_scrollable_panel::gold_shake() const {
    // Alternates between 4 and 0 as the countdown falls: 5 gives 4, 4 gives 0, 3 gives 4, and at 0
    // the shake ends.
    return zazz_time > 0 && zazz_gold == 1 ? 4 * std::fmod(std::trunc(zazz_time), 2.0) : 0;
}

double obj_scrollable_panel::powerup_shake() const {
    return zazz_time > 0 && zazz_powerups == 1 ? 4 * std::fmod(std::trunc(zazz_time), 2.0) : 0;
}

void obj_scrollable_panel::draw_content(rt::Context& c, double left, double top) {
    // Without a renderer the row keeps its bare frame.
    if (!gfx_script) return;
    // Drawing state lasts from one handler to the next; every renderer starts from the same one.
    c.draw.set_text_style(ui::kRendererStart);
    gfx_script(c, *this, item_type, left, top, cost_string, shown_level(c), gold_shake(), powerup_shake(),
               damage_string, slot);
}

void obj_scrollable_panel::on_draw(rt::Context& c) {
    // Skips rows without a width and rows wholly above the clip line: with y_start 256 and height
    // 100, any y below 156.
    if (width == 0 || y < y_start - height) return;
    // With y_start 256, y 226 and height 100, 30 units are hidden and the lower 70 are drawn from
    // y 256.
    const double hidden = y_start - y;
    if (hidden > 0) {
        // Above the clip line: drawn off-screen whole, then shown from the clip line down.
        const int w = static_cast<int>(std::ceil(width)), h = static_cast<int>(std::ceil(height));
        if (w <= 0 || h <= 0) return;
        const rt::SurfaceId surface = c.draw.create_surface(w, h);
        c.draw.push_target(surface);
        // Cleared to full transparency, so what the row leaves uncovered does not hide the screen
        // behind it.
        c.draw.clear(rt::c_black, 0);
        draw_sprite_rectangle(c, c.assets.sprite(ui::kScrollPanelWindow), scroller_style, 0, 0, width, height,
                              16, 16, 16, 16);
        // Surface coordinates start at the row's corner, so 8, 8 here matches x + 8, y + 8 in the
        // unclipped case.
        draw_content(c, 8, 8);
        c.draw.pop_target();
        // The renderer may have left another opacity, which would fade the copied row.
        c.draw.set_alpha(1);
        c.draw.surface_part(surface, 0, hidden, width, height - hidden, x, y + hidden);
        // A surface is made for each clipped draw, so it has to be freed in the same draw.
        c.draw.free_surface(surface);
        return;
    }
    draw_panel(c);
    draw_content(c, x + 8, y + 8);
}
