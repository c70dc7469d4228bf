/*
 * Puts the chat invitation on top of the shared modal dialog. The opener sizes it and fills in its
 * texts after creation, drawing adds one logo over the base dialog, and every action but "ok" goes
 * on to the base class.
 */
#include "screens/progression/social/obj_discord_dialog.h"

#include "runtime/context.h"
#include "ui/ui_look.h"

namespace {

constexpr const char* kChatLogo = "spr_chat_logo";
constexpr double kLogoSide = 72;

} // namespace

obj_discord_dialog* open_discord_dialog(rt::Context& c) {
    const double vw = ui::view_width(c);
    // Centred from the class constant, since the dialog's own width is set only afterwards: a 540
    // wide view gives x = (540 - 420) / 2 = 60.
    auto* d = c.world.create<obj_discord_dialog>((vw - obj_discord_dialog::kWidth) / 2, 128);
    if (!d) return nullptr;
    d->width = obj_discord_dialog::kWidth;
    d->height = obj_discord_dialog::kHeight;
    d->title_string = "Join Our Discord!";
    d->body_string =
        "Come hang out in the Tap Brevix Official Discord Server! You can share strategies with other "
        "players as well as communicate with the game developers.";
    return d;
}

void obj_discord_dialog::on_create(rt::Context& c) {
    obj_modal_dialog::on_create(c);
    draw_things = 0; // the logo takes the picture's place, at the other corner
}

void obj_discord_dialog::on_draw(rt::Context& c) {
    obj_modal_dialog::on_draw(c);
    c.draw.sprite_stretched(c.assets.sprite(kChatLogo), 0, x + 16, y + 16, kLogoSide, kLogoSide);
}

void obj_discord_dialog::handle_action(rt::Context& c, const std::string& caller_action) {
    if (caller_action == "ok") {
        if (c.platform.browser) c.platform.browser->open_url(c.settings.get("chat_invite_url"));
        // Leaves before the base handler, so whatever that does for "ok" does not run.
        return;
    }
    obj_modal_dialog::handle_action(c, caller_action);
}
