// The monetization controller: the client's link to the platform store and the rewarded-ad service.
//
// One exists for the rest of the run once the title screen has made it (kept in `iap_handler`). It
// registers the store products of the gems and items tables, starts the purchase analytics, and takes
// the platform's events: store callbacks, ad results, and the extension events it shares with the network
// controller. An extension event that arrives without its data ends the connection and this controller
// with it; the next title screen makes a new one. Its type name and `viewing_ad` are stated in
// `core/state/store_link_fields.h`, through which the core makes it and reads that field; `pending_purchase`
// is stated there too, for the gem grant that clears it.
#pragma once

#include <string>

#include "core/state/store_link_fields.h"
#include "runtime/instance.h"

class obj_monetization_controller : public rt::Instance, public StoreLinkFields {
public:
    static constexpr const char* kTypeName = kStoreLinkType;

    std::string product_to_purchase;
    std::string ad_type = "normal";
    double ads_preview = 0;

    void on_create(rt::Context& c) override;
    void on_async(rt::Context& c, const rt::AsyncEvent& e) override;
};

// Hands every product of the gems and items tables to the store.
void activateProductList(rt::Context& c);

// The live monetization controller, or null.
[[nodiscard]] obj_monetization_controller* monetization_controller(rt::Context& c);
