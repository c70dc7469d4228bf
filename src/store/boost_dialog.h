// The boost confirmation (`scr_boostAcquire`) and the boost request it leads to.
//
// The dialog's OK runs the tab panel's "purchase_boost" with the dialog as caller. Any press above the
// SHOP's top edge closes the SHOP with its tab panel, and the dialog lies partly above it, so the OK falls
// back on the request itself when no tab panel is left: the request never needs a live list.
#pragma once

#include <string>

#include "ui/obj_modal_dialog.h"

struct BoostOffer {
    std::string name, description, boost_id, gem_price, scrap_price;
};

class obj_boost_dialog : public obj_modal_dialog {
public:
    static constexpr const char* kTypeName = "obj_boost_dialog";
    void handle_action(rt::Context& c, const std::string& caller_action) override;
};

// Opens the boost dialog in front of the SHOP, with the row's (extended) description.
void scr_boostAcquire(rt::Context& c, const BoostOffer& offer);
// The boost request: a debug line, "sm_pIAP,<id>,x,x,x,X", and every dialog and menu screen closes.
void request_boost(rt::Context& c, const std::string& boost_id);
