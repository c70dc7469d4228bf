/*
 * Raises the store's alerts and carries out their actions. Two server commands add alerts to the
 * alert bars; four actions, found by name in the globals, answer them with a network message, an
 * ad dialog, the shop or the starter offer. An action removes its own kind of alert once it has
 * done its work, but the two ad actions return early and keep the alert during a checkpoint screen
 * or while no ad can be offered.
 */
#include "store/store_alert_actions.h"

#include <string>

#include "base/number.h"
#include "base/whole.h"
#include "battle/level/hud/alert_bar_fields.h"
#include "core/common/platform_kind.h"
#include "core/net/net_senders.h"
#include "core/state/globals.h"
#include "core/state/menu_fields.h"
#include "core/state/stat_readers.h"
#include "store/obj_monetization_controller.h"
#include "store/offers.h"
#include "ui/obj_menu.h"
#include "ui/obj_modal_dialog.h"
#include "ui/ui_look.h"

namespace {

// These types are created or looked for by name, so their headers are not needed here; results are
// cast to a shared base.
constexpr const char* kCheckpointScreen = "obj_checkpoint_transition";
constexpr const char* kAdsDialog = "obj_ads_dialog";
constexpr const char* kStoreMenu = "obj_store_menu";

bool owns_ad_free(rt::Context& c) {
    return getPlayerStat(c, "af_b", "self") == 1;
}

// An ad can be offered: the service is up, or this is the desktop, whose offer dialog stands for it.
bool can_offer_ad(rt::Context& c) {
    if (platform_kind(c) == PlatformKind::Desktop) return true;
    return c.platform.ads && c.platform.ads->initialised();
}

// The cast also covers a failed creation, in which case nothing opens. The action text names what
// the dialog asks of the monetization controller, so each caller passes its own.
void open_offer(rt::Context& c, const char* action, std::string title, std::string body) {
    auto* d = dynamic_cast<obj_modal_dialog*>(c.world.create(kAdsDialog, 16, 128));
    if (!d) return;
    d->width = ui::view_width(c) - 32;
    d->height = 628;
    d->action_object = c.types.find(obj_monetization_controller::kTypeName);
    d->action = action;
    d->title_string = std::move(title);
    d->body_string = std::move(body);
}

} // namespace

// The second argument counts only when it is exactly "1". The starter alert needs `shld_lv` 0 and
// `u_p` of at least 2.
void bhv_createAdButton(rt::Context& c, const rt::ScriptArgs& a) {
    c.g->ad_count = base::to_int(base::to_number(a[0]));
    call_alert_bars(c, kAddAdAlertOp);
    if (a[1] == "1") call_alert_bars(c, kAddReturnAlertOp);
    if (getPlayerStat(c, "shld_lv", "self") == 0 && getPlayerStat(c, "u_p", "self") >= 2)
        call_alert_bars(c, kAddStarterAlertOp);
}

void bhv_getMorePU(rt::Context& c, const rt::ScriptArgs&) {
    call_alert_bars(c, kAddMorePowerupsAlertOp);
}

// Ownership or preview credit skips the ad and asks the server directly, with 0 for an owner and 1
// for the preview. A credit of 3 covers three such calls, and the next one falls through to the ad
// dialog.
void scr_watchAd(rt::Context& c, const rt::ScriptArgs&) {
    if (c.world.any(kCheckpointScreen)) return;
    auto* controller = c.world.first_as<obj_monetization_controller>();
    const bool ad_free = owns_ad_free(c);
    if (ad_free || (controller && controller->ads_preview > 0)) {
        gNetworkInput(c, ad_free ? "sm_wAd,0#" : "sm_wAd,1#");
        if (controller) controller->ads_preview -= 1; // an ad-free owner may run the credit below 0
        remove_alerts(c, kAdAlertKind);
        return;
    }
    // Returning here keeps the alert, so the player can try again once ads are available.
    if (!can_offer_ad(c)) return;
    open_offer(
        c, "open_ad", "Get Gems and Loot!",
        "View 3 advertisements to get a free Loot Crate. All Loot Crates contain permanent bonus items, "
        "including Drones, Fighters, Hats and Hairstyles! \n\nBuying the Remove Ads upgrade will allow "
        "you to collect these crates & gems without viewing an ad!");
    remove_alerts(c, kAdAlertKind);
}

// Only ownership skips the ad here: the preview credit is neither read nor spent.
void scr_getMore(rt::Context& c, const rt::ScriptArgs&) {
    if (c.world.any(kCheckpointScreen)) return;
    if (owns_ad_free(c)) {
        gNetworkInput(c, "sm_wPUAd#");
        remove_alerts(c, kMorePowerupsAlertKind);
        return;
    }
    if (!can_offer_ad(c)) return;
    open_offer(c, "open_powerups_ad", "More Powerups!", "View an ad to get 4 more powerups?");
    remove_alerts(c, kMorePowerupsAlertKind);
}

// The menus must close before the shop is created, or the new shop would be closed with them.
void scr_buyAcePack(rt::Context& c, const rt::ScriptArgs&) {
    close_every_menu(c);
    rt::Instance* shop = c.world.create(kStoreMenu, 0, obj_menu::kOpeningY);
    if (auto* fields = dynamic_cast<MenuTitleFields*>(shop)) fields->menu_title = "SHOP";
    remove_alerts(c, kStoreOfferAlertKind);
}

// The stat is read again because it may have changed since the alert was raised; if it is no
// longer 0, the alert just goes away.
void scr_starterPack(rt::Context& c, const rt::ScriptArgs&) {
    if (getPlayerStat(c, "shld_lv", "self") == 0) open_starter_pack_offer(c);
    remove_alerts(c, kStarterAlertKind);
}

// Without globals only the server commands are added, since the table of alert actions is part of
// the globals.
void register_store_alerts(rt::Context& c) {
    const rt::ScriptEntry commands[] = {TB_SCRIPT(bhv_createAdButton), TB_SCRIPT(bhv_getMorePU)};
    c.scripts.add(commands);
    if (!c.g) return;
    const rt::ScriptEntry actions[] = {TB_SCRIPT(scr_watchAd), TB_SCRIPT(scr_getMore),
                                       TB_SCRIPT(scr_buyAcePack), TB_SCRIPT(scr_starterPack)};
    c.g->alert_actions.add(actions);
}
