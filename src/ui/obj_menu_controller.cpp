#include "ui/obj_menu_controller.h"

#include "core/common/platform_kind.h"
#include "runtime/context.h"
#include "ui/caller_fields.h"
#include "ui/obj_menu.h"

bool obj_menu_controller::handle_action(rt::Context& c, rt::Instance* caller) {
    if (caller_text(caller, "action") != "close") return false;
    close_every_menu(c);
    return true;
}

void obj_menu_controller::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    if (op == rt::kActionOp) handle_action(c, caller);
}

void obj_menu_controller::on_global_press(rt::Context& c, double, double py) {
    const rt::Instance* open = c.world.first(obj_menu::kTypeName);
    if (open && py < open->y) close_every_menu(c);
}

void obj_menu_controller::on_key(rt::Context& c, int code) {
    if (code != rt::key::backspace) return;
    // On the desktop the window's Backspace also edits the text typed into the on-screen keyboard's
    // stand-in: while it is shown, the key belongs to the text.
    const bool typing = c.platform.keyboard && c.platform.keyboard->visible();
    if (typing && platform_kind(c) == PlatformKind::Desktop) return;
    close_every_menu(c);
}
