/*
 * Opens the fixed offers and the gem award as dialogs. The named openers differ only in the Offer
 * value they hand to one shared builder, which creates the dialog, finds the table row for its
 * texts and fills its fields. Callers by name go through the script signature instead, so thin
 * wrappers adapt the openers to it and drop the returned dialog. Registration puts the server's
 * commands in the script table and the openers in the table held by the globals.
 */
#include "store/offers.h"

#include <string>

#include "core/state/globals.h"
#include "store/obj_monetization_controller.h"
#include "store/obj_purchase_dialog.h"
#include "store/obj_store_menu.h"
#include "store/offer_rules.h"
#include "store/shop_purchases.h"
#include "ui/ui_look.h"

namespace {

using offers::Offer;
using offers::OfferRow;

constexpr double kOfferTop = 128, kOfferHeight = 556;

// The auto-fire body ignores the description and the starter pack puts its lead in front of it; a
// plain row leaves the switch and returns the description unchanged.
std::string body_of(const OfferRow& r, const std::string& description) {
    switch (r.body) {
    case offers::Body::AutoFire:
        return std::string(offers::kAutoFireBody);
    case offers::Body::StarterPack:
        return std::string(offers::kStarterLead) + description;
    case offers::Body::Row:
        break;
    }
    return description;
}

// Returns null when the world makes no dialog, and the named openers pass that null on to their
// callers.
obj_purchase_dialog* open_offer(rt::Context& c, Offer which) {
    const OfferRow& r = offers::row_of(which);
    auto* d = c.world.create<obj_purchase_dialog>(0, kOfferTop);
    if (!d) return nullptr;
    // Both tables are read with the same columns: 2 for the body, 3 for the gems, 7 for the
    // shields. The Gems offer thus reads row 4 of the gems table, and NoAds row 2 of the items
    // table.
    const base::Table& t = r.source == offers::Source::Gems ? c.g->iap_data_gems : c.g->iap_data_items;
    d->width = ui::view_width(c);
    d->height = kOfferHeight;
    d->depth = r.depth;
    d->dialog_id = std::string(r.dialog_id);
    d->title_string = std::string(r.title);
    d->body_string = body_of(r, t.at(r.text_row, 2));
    d->action_object = c.types.find(obj_monetization_controller::kTypeName);
    d->action = std::string(r.action);
    d->product = std::string(r.product);
    // The price slot is not the text row: the crates offer takes price "12" but its texts from row
    // 8, so one cannot replace the other.
    d->cost_string = store_look::price_text(c, std::to_string(r.price_slot));
    d->gems_string = "+" + t.at(r.text_row, 3);
    d->shields_string = "+" + t.at(r.text_row, 7);
    d->product_sprite = c.assets.sprite(r.sheet);
    d->product_frame = r.frame;
    d->draw_things = 0;
    // Tests the enum because both ultimate offers share the id "ulti_from_char". The auto-fire
    // offer opened by this script gets no close script here, so the chain ends after one more
    // dialog.
    if (which == Offer::UltimatePack) d->close_script = scr_get_auto_fire;
    return d;
}

} // namespace

obj_purchase_dialog* open_crates_offer(rt::Context& c) {
    return open_offer(c, Offer::Crates);
}
obj_purchase_dialog* open_auto_fire_offer(rt::Context& c) {
    return open_offer(c, Offer::AutoFire);
}
obj_purchase_dialog* open_starter_pack_offer(rt::Context& c) {
    return open_offer(c, Offer::StarterPack);
}
obj_purchase_dialog* open_noads_offer(rt::Context& c) {
    return open_offer(c, Offer::NoAds);
}
obj_purchase_dialog* open_gems_offer(rt::Context& c) {
    return open_offer(c, Offer::Gems);
}
obj_purchase_dialog* open_gold_ship_offer(rt::Context& c) {
    return open_offer(c, Offer::GoldShip);
}
// Both fields are written once create has returned, so the shop can act on them only after its
// creation.
void open_shop_on_gems(rt::Context& c) {
    if (auto* shop = c.world.create<obj_store_menu>(0, obj_menu::kOpeningY)) {
        shop->menu_title = "SHOP";
        shop->start_on_items = 0;
    }
}
obj_purchase_dialog* open_ultimate_upgrade_offer(rt::Context& c) {
    return open_offer(c, Offer::UltimateUpgrade);
}
obj_purchase_dialog* open_ultimate_pack_offer(rt::Context& c) {
    return open_offer(c, Offer::UltimatePack);
}

void bhv_offer3(rt::Context& c, const rt::ScriptArgs&) {
    open_crates_offer(c);
}

void scr_get_auto_fire(rt::Context& c, const rt::ScriptArgs&) {
    open_auto_fire_offer(c);
}

// The amount goes into the text as received, without being parsed. The dialog starts at x 16 and
// is 32 narrower than the view, which leaves equal margins: a view 480 wide gives a width of 448.
void bhv_showGemAward(rt::Context& c, const rt::ScriptArgs& a) {
    auto* d = c.world.create<obj_modal_dialog>(16, kOfferTop);
    if (!d) return;
    d->width = ui::view_width(c) - 32;
    d->height = 456;
    d->depth = -160;
    d->title_string = "Thank You!";
    d->body_string = "Thank you for being a loyal player and community contributor. You have been awarded " +
                     std::string(a[0]) + " gems as a token of our appreciation!";
    d->things_sprite = c.assets.sprite(store_look::kGemSheet);
    d->icon = 3;
    d->uncancelable = 1;
    d->action_object = c.types.find(obj_monetization_controller::kTypeName);
    d->action = "claim_reward";
}

// The commands are added even when there are no globals; the openers live in the globals and need
// them. Their names are keys that callers look up as text, so renaming one means changing its
// callers too. The crates, starter pack and Remove Ads openers are not in that table.
void register_offers(rt::Context& c) {
    const rt::ScriptEntry commands[] = {TB_SCRIPT(bhv_offer3), TB_SCRIPT(bhv_showGemAward)};
    c.scripts.add(commands);
    if (!c.g) return;
    rt::ScriptTable& openers = c.g->offer_openers;
    openers.add("scr_get_auto_fire", scr_get_auto_fire);
    openers.add("start_store_purchase",
                [](rt::Context& k, const rt::ScriptArgs& a) { start_store_purchase(k, a[0]); });
    openers.add("open_gems_offer", [](rt::Context& k, const rt::ScriptArgs&) { open_gems_offer(k); });
    openers.add("open_gold_ship_offer",
                [](rt::Context& k, const rt::ScriptArgs&) { open_gold_ship_offer(k); });
    openers.add("open_shop_on_gems", [](rt::Context& k, const rt::ScriptArgs&) { open_shop_on_gems(k); });
    openers.add("open_ultimate_upgrade_offer",
                [](rt::Context& k, const rt::ScriptArgs&) { open_ultimate_upgrade_offer(k); });
    openers.add("open_ultimate_pack_offer",
                [](rt::Context& k, const rt::ScriptArgs&) { open_ultimate_pack_offer(k); });
}
