/*
 * Runs the name entry as a loop around the platform's keyboard: each step copies the filtered
 * keyboard text into entered_text, and a return press, an action or the submit operation all lead
 * to the same submit. Submit alone checks the length, sends the name and closes, so every road
 * obeys the same rule.
 */
#include "screens/progression/character/obj_text_modal.h"

#include "core/net/net_senders.h"
#include "ui/ui_look.h"

namespace {

// Plain ASCII ranges, so accented letters and other multi-byte characters are dropped byte by
// byte.
bool is_name_char(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
}

} // namespace

std::string name_filter(std::string_view typed) {
    std::string out;
    // The limit counts kept characters, not typed ones: "a-b c" becomes "abc" and uses 3 of the
    // 20.
    for (char ch : typed)
        if (is_name_char(ch) && out.size() < obj_text_modal::kLongestName) out += ch;
    return out;
}

obj_text_modal* open_name_entry(rt::Context& c, rt::InstanceId opener) {
    auto* d = c.world.create<obj_text_modal>(16, 128);
    if (!d) return nullptr;
    d->width = ui::view_width(c) - 32;
    d->height = 320;
    d->depth = -160;
    d->action_object = opener;
    d->action = "set_name";
    d->title_string = "Enter Name";
    d->body_string = "Enter a name for your player. You will not be able to change this afterward.";
    d->draw_things = 0;
    return d;
}

void obj_text_modal::on_create(rt::Context& c) {
    obj_modal_dialog::on_create(c);
    entered_text.clear();
    if (rt::Keyboard* k = c.platform.keyboard) {
        k->show();
        // Empties the text and drops a pending return press, so nothing from an earlier entry
        // counts toward this one.
        k->set_text("");
        (void)k->take_return();
    }
}

void obj_text_modal::on_destroy(rt::Context& c) {
    obj_modal_dialog::on_destroy(c);
    if (c.platform.keyboard) c.platform.keyboard->hide();
}

void obj_text_modal::on_step(rt::Context& c) {
    rt::Keyboard* k = c.platform.keyboard;
    // Without a keyboard, entered_text stays as it is.
    if (!k) return;
    // Read before the return press is tested, so submit sends what was typed up to this step.
    entered_text = name_filter(k->text());
    if (!k->visible()) k->show();
    if (k->take_return()) submit(c);
}

void obj_text_modal::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    if (op == kSubmitOp) {
        submit(c);
        return;
    }
    obj_modal_dialog::on_operation(c, op, caller);
}

void obj_text_modal::handle_action(rt::Context& c, const std::string& caller_action) {
    obj_modal_dialog::handle_action(c, caller_action);
    // The base handler may already have closed the dialog, so it must still be alive before
    // submitting.
    if (alive() && (caller_action == "ok" || caller_action == "enter_name")) submit(c);
}

void obj_text_modal::submit(rt::Context& c) {
    // "Ann" stops here, while "Anna" goes out as "sm_setDisplayName,Anna#".
    if (!alive() || entered_text.size() < kShortestName) return;
    gNetworkInput(c, "sm_setDisplayName," + entered_text + "#");
    close_every_dialog(c);
}

void obj_text_modal::on_draw(rt::Context& c) {
    obj_modal_dialog::on_draw(c);
    c.draw.set_text_style({.font = c.assets.font(ui::kSmallTitleFont),
                           .color = rt::c_white,
                           .halign = rt::HAlign::Left,
                           .valign = rt::VAlign::Top});
    c.draw.text(x + 8, y + 48, entered_text);
}
