#include "store/declarations.h"

void declare_store_types(rt::TypeRegistry& types) {
    // The one link to the platform store and the ad service, alive across room changes.
    types.declare("obj_monetization_controller");

    // SHOP screen with its tab list and rows.
    types.declare("obj_store_menu", "obj_menu");
    types.declare("obj_tab_panel");
    types.declare("obj_store_item_panel", "obj_scrollable_panel");

    // Offer dialogs: the product offer, the rewarded-ad offer and the boost confirmation.
    types.declare("obj_purchase_dialog", "obj_modal_dialog");
    types.declare("obj_ads_dialog", "obj_modal_dialog");
    types.declare("obj_boost_dialog", "obj_modal_dialog");

    // A bundle dialog that nothing opens.
    types.declare("obj_bundle_dialog");
}
