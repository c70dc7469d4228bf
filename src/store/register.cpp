/*
 * Brings the store into the runtime with one call: the type declarations, then the seven built
 * types, then the scripts.
 */
#include "store/register.h"

#include "store/boost_dialog.h"
#include "store/declarations.h"
#include "store/obj_ads_dialog.h"
#include "store/obj_monetization_controller.h"
#include "store/obj_purchase_dialog.h"
#include "store/obj_store_item_panel.h"
#include "store/obj_store_menu.h"
#include "store/obj_tab_panel.h"
#include "store/offers.h"
#include "store/purchase_results.h"
#include "store/store_alert_actions.h"

void register_store(rt::Context& c) {
    declare_store_types(c.types);
    c.types.define<obj_monetization_controller>();
    c.types.define<obj_store_menu>();
    c.types.define<obj_tab_panel>();
    c.types.define<obj_store_item_panel>();
    c.types.define<obj_purchase_dialog>();
    c.types.define<obj_ads_dialog>();
    c.types.define<obj_boost_dialog>();
    // The globals must exist by now: without them the alert actions and the offer openers are left
    // out, though the server commands are still added.
    register_store_alerts(c);
    register_purchase_results(c);
    register_offers(c);
}
