/*
 * Shows a boost offer and turns its OK into a request to the server. scr_boostAcquire copies the
 * offer's texts and id into the dialog. handle_action sends the request from that id when no tab
 * panel exists and leaves every other case to the modal dialog.
 */
#include "store/boost_dialog.h"

#include "core/common/utilities.h"
#include "core/net/net_senders.h"
#include "store/shop_rules.h"
#include "ui/obj_menu.h"
#include "ui/ui_look.h"

namespace {

constexpr const char* kTabPanel = "obj_tab_panel";
constexpr int kInFrontOfShop = -120;

} // namespace

void obj_boost_dialog::handle_action(rt::Context& c, const std::string& caller_action) {
    if (caller_action == "ok" && !c.world.any(kTabPanel)) {
        request_boost(c, product_id);
        return;
    }
    obj_modal_dialog::handle_action(c, caller_action);
}

void scr_boostAcquire(rt::Context& c, const BoostOffer& offer) {
    auto* d = c.world.create<obj_boost_dialog>(16, 128);
    if (!d) return;
    d->width = ui::view_width(c) - 32;
    d->height = 556;
    d->depth = kInFrontOfShop;
    d->title_string = offer.name;
    d->body_string = shop::boost_body(offer.gem_price, offer.scrap_price, offer.description);
    d->draw_things = 0;
    d->action_object = c.types.find(kTabPanel);
    d->action = "purchase_boost";
    d->product_id = offer.boost_id;
}

void request_boost(rt::Context& c, const std::string& boost_id) {
    trace(c, "IAPSYSTEM boost " + boost_id);
    // Sent before the dialogs close, as boost_id can refer to the product_id of a dialog that is
    // about to go.
    gNetworkInput(c, shop::boost_request_message(boost_id));
    close_every_dialog(c);
    close_every_menu(c);
}
