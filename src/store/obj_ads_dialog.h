// The rewarded-ad offer: three ad pictures for the loot offer ("open_ad") or four powerup pictures for
// the powerups offer ("open_powerups_ad"), its title and body, with a corner close and "OK".
//
// One step after it opens it adds, at its lower left by the player's `af_b`: below 0 a "Remove Ads"
// button (action "buy", the Remove Ads offer, which replaces this one); 0 the larger "FREE PREVIEW!"
// button (action "start_preview"); 1 none. The corner close reports the refusal ("sm_rAd"); OK hands the
// dialog to the monetization controller, which closes it when it shows the ad.
#pragma once

#include "ui/obj_modal_dialog.h"

class obj_ads_dialog : public obj_modal_dialog {
public:
    static constexpr const char* kTypeName = "obj_ads_dialog";

    rt::InstanceId extra_button = 0;

    void on_destroy(rt::Context& c) override;
    void on_draw(rt::Context& c) override;
    void handle_action(rt::Context& c, const std::string& caller_action) override;
    void build_buttons(rt::Context& c) override;
};
