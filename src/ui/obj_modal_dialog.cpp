/*
 * Opens, builds, draws and answers the dialog box. Creation destroys the other dialogs and starts
 * a timer, which makes the buttons with this dialog as their target. A press comes back through
 * on_operation, where the action text of the caller decides: "close" destroys the dialogs, and
 * "ok" calls the target with the dialog itself as the caller. The target can then read the
 * dialog's fields by name through the table near the end.
 */
#include "ui/obj_modal_dialog.h"

#include <cmath>
#include <utility>

#include "runtime/context.h"
#include "ui/button_fields.h"
#include "ui/drawing.h"
#include "ui/ui_look.h"

void close_every_dialog(rt::Context& c) {
    c.world.destroy_all<obj_modal_dialog>();
}

// Returns null when the dialog could not be created, so callers must check before they use the
// result.
obj_modal_dialog* open_information_box(rt::Context& c, InformationBox box) {
    auto* d = c.world.create<obj_modal_dialog>(box.x, 128);
    if (!d) return nullptr;
    d->width = box.width;
    d->height = 456;
    d->depth = -100;
    d->title_string = std::move(box.title);
    d->body_string = std::move(box.body);
    // With the target unset, OK comes back to this dialog: "ok" calls ok_target(), which is its
    // own id, and the second call reads the dialog's own action "close" and closes it.
    d->action_object = rt::kUnset;
    d->action = "close";
    // This removes the corner cross alone; the OK button stays, so the box can still be closed.
    d->uncancelable = box.cancelable ? 0 : 1;
    // Set after the set-up, which gives every dialog the default picture sheet.
    d->things_sprite = box.picture;
    d->icon = box.frame;
    return d;
}

void obj_modal_dialog::on_create(rt::Context& c) {
    // close_every_dialog would take this new dialog along with the others, hence the loop that
    // spares `this`.
    c.world.for_each(obj_modal_dialog::kTypeName, [&](rt::Instance& other) {
        if (&other != this) c.world.destroy(&other);
    });
    things_sprite = c.assets.sprite(ui::kDialogPicture);
    set_timer(kBuildTimer, 1);
}

void obj_modal_dialog::on_destroy(rt::Context& c) {
    // An id of 0 means the button was not built, as when the dialog closes before its build timer
    // runs or a flag left the button out.
    if (ok_button != 0) c.world.destroy(c.world.find(ok_button));
    if (cancel_button != 0) c.world.destroy(c.world.find(cancel_button));
}

void obj_modal_dialog::on_timer(rt::Context& c, int timer) {
    if (timer == kBuildTimer) build_buttons(c);
}

// The button's target is this dialog's id, so its press arrives in on_operation with the button as
// the caller.
void obj_modal_dialog::build_corner_close(rt::Context& c, double left, double top) {
    if (auto* b = ui::make_button(c, {.x = left,
                                      .y = top,
                                      .width = 48,
                                      .height = 48,
                                      .the_object = id(),
                                      .action = "close",
                                      .label = "",
                                      .picture = ui::kDialogClose,
                                      .draw_style = 6,
                                      .depth = -380}))
        ok_button = b->id();
}

void obj_modal_dialog::build_buttons(rt::Context& c) {
    // The cross overhangs the corner: 48 wide from x + width - 32, it sticks out 16 to the right
    // and 2 above the window.
    if (uncancelable != 1) build_corner_close(c, x + width - 32, y - 2);
    // The OK button keeps 16 units from the right and bottom edges. In a 456 high box at y 128 it
    // spans y 504 to 568, with the window ending at 584.
    if (nokay != 1) {
        if (auto* b = ui::make_button(c, {.x = x + width - 164,
                                          .y = y + height - 80,
                                          .width = 148,
                                          .height = 64,
                                          .the_object = id(),
                                          .action = "ok",
                                          .label = ok_text,
                                          .picture = ui::kLargeButtonWindow,
                                          .depth = -380}))
            cancel_button = b->id();
    }
}

void obj_modal_dialog::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    // The caller is a button after a press, or the dialog itself when OK is forwarded to its own
    // id.
    if (op == rt::kActionOp) handle_action(c, caller_text(caller, "action"));
}

void obj_modal_dialog::handle_action(rt::Context& c, const std::string& caller_action) {
    if (caller_action == "close") {
        close_every_dialog(c);
        return;
    }
    if (caller_action != "ok") return;
    // A dialog that is its own target with the action "ok" would forward to itself for ever.
    if (forwarding_) return;
    forwarding_ = true;
    // The dialog goes along as the caller, so the target reads `action`, `product_id` and the
    // other listed fields from it and not from the button.
    c.world.call(ok_target(), rt::kActionOp, this);
    forwarding_ = false;
}

void obj_modal_dialog::draw_window(rt::Context& c, double frame_height) const {
    c.draw.set_alpha(1);
    draw_sprite_rectangle(c, c.assets.sprite(ui::kDialogWindow), 0, x, y, x + width, y + frame_height, 38, 38,
                          38, 38);
}

void obj_modal_dialog::draw_title(rt::Context& c) const {
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTitleFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Center,
                           .valign = rt::VAlign::Top});
    // Measured after the style is set, because the width depends on the font. The plate adds 16 on
    // both sides: a title 200 wide centred on 400 gets a plate from 284 to 516.
    const double title_w = c.draw.text_width(title_string);
    const double mid = x + width / 2;
    draw_sprite_rectangle(c, c.assets.sprite(ui::kNamePlate), 0, mid - title_w / 2 - 16, y + 31,
                          mid + title_w / 2 + 16, y + 70, 18, 18, 18, 18);
    c.draw.text(mid, y + 35, title_string);
}

void obj_modal_dialog::draw_body(rt::Context& c, double top) const {
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTextFont), .halign = rt::HAlign::Left});
    draw_text_outline_ext(c, x + 16, top, body_string, 2, rt::c_black, 24, width - 32);
}

void obj_modal_dialog::on_draw(rt::Context& c) {
    draw_window(c, height);
    if (draw_things == 1) {
        // `e` is the width beyond 64, which keeps the right edge at x + width - 10. A stretch of
        // 64 starts at x + width - 74, one of 128 at x + width - 138.
        const double e = things_stretch - 64;
        const double left = x + width - 74 - e, top = y + 32;
        c.draw.sprite_stretched(things_sprite, icon, left, top, things_stretch, 64);
        draw_sprite_rectangle(c, c.assets.sprite(ui::kPictureFrame), 0, left, top, x + width - 10, y + 96, 24,
                              24, 24, 24);
    }
    draw_title(c);
    // The body starts below both the title plate, which ends at y + 70, and the picture box, which
    // ends at y + 96.
    draw_body(c, y + 160);
}

namespace {

// The fields that others can read from a dialog by name. A new field that an OK target has to read
// needs an entry here, or the lookup passes it by.
constexpr std::array kFields = {
    TB_CALLER_FIELD(obj_modal_dialog, action),        TB_CALLER_FIELD(obj_modal_dialog, title_string),
    TB_CALLER_FIELD(obj_modal_dialog, body_string),   TB_CALLER_FIELD(obj_modal_dialog, ok_text),
    TB_CALLER_FIELD(obj_modal_dialog, uiTextValue),   TB_CALLER_FIELD(obj_modal_dialog, product_id),
    TB_CALLER_FIELD(obj_modal_dialog, action_object), TB_CALLER_FIELD(obj_modal_dialog, icon),
    TB_CALLER_FIELD(obj_modal_dialog, ok_button),     TB_CALLER_FIELD(obj_modal_dialog, cancel_button),
};

} // namespace

// The dialog's own table is searched first, so its fields win over a field of the same name in
// CallerFields.
const std::string* obj_modal_dialog::text_field(std::string_view name) const {
    if (const std::string* v = ui::text_in(kFields, *this, name)) return v;
    return CallerFields::text_field(name);
}

// The numeric twin of text_field, with the same table and the same order of search.
std::optional<double> obj_modal_dialog::number_field(std::string_view name) const {
    if (auto v = ui::number_in(kFields, *this, name)) return v;
    return CallerFields::number_field(name);
}
