// The fixed offers: one opener for each product an offer sells, and the server's gem award.
//
// Every opener fills the purchase dialog from its row of the offer table (`offer_rules.h`): its id,
// title, body, buy action, product, the price copied from `costs`, the "+" gems and shield bits of its
// table row, its picture and its depth; each opens at (0, 128), as wide as the view and 556 high. Code
// that may not name the store (the battle, the screens) finds them by name in `Globals::offer_openers`,
// with "start_store_purchase" (the product as its argument), which starts a purchase of a named product,
// and "open_shop_on_gems".
// The gem award is a plain dialog whose OK claims the gems through the monetization controller; another
// dialog or a screen over it closes it without a claim.
#pragma once

#include "runtime/context.h"
#include "runtime/scripts.h"

class obj_purchase_dialog;

obj_purchase_dialog* open_crates_offer(rt::Context& c);
obj_purchase_dialog* open_auto_fire_offer(rt::Context& c);
obj_purchase_dialog* open_starter_pack_offer(rt::Context& c);
obj_purchase_dialog* open_noads_offer(rt::Context& c);
obj_purchase_dialog* open_gems_offer(rt::Context& c);
obj_purchase_dialog* open_gold_ship_offer(rt::Context& c);
// The SHOP at its opening place, titled "SHOP", on its Gems tab (the premium dialog's "Get Gems").
void open_shop_on_gems(rt::Context& c);
obj_purchase_dialog* open_ultimate_upgrade_offer(rt::Context& c);
obj_purchase_dialog* open_ultimate_pack_offer(rt::Context& c);

void bhv_offer3(rt::Context& c, const rt::ScriptArgs& a);       // no arguments
void bhv_showGemAward(rt::Context& c, const rt::ScriptArgs& a); // gem amount
void scr_get_auto_fire(rt::Context& c, const rt::ScriptArgs& a);

// Registers the two commands and the openers by name.
void register_offers(rt::Context& c);
