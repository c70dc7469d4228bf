/*
 * Handles what the server says after a purchase, and starts the ads preview. A receipt first
 * closes menus and clears the pending mark, then checks its row and shows the thank-you dialog.
 * The confirmation and failure handlers work on the purchase data kept in the globals.
 */
#include "store/purchase_results.h"

#include <optional>
#include <string>

#include "base/number.h"
#include "base/whole.h"
#include "battle/ships/obj_ship_base.h"
#include "core/common/utilities.h"
#include "core/state/globals.h"
#include "core/state/stat_commands.h"
#include "core/state/store_link_fields.h"
#include "store/obj_monetization_controller.h"
#include "ui/obj_menu.h"
#include "ui/obj_modal_dialog.h"
#include "ui/ui_look.h"

namespace {

constexpr int kAutopilotPackRow = 7; // its buyer's ship decides at once
constexpr double kReceiptX = 32;
constexpr double kNarrowPicture = 64;
constexpr double kWidePicture = 128;

// Rows 1 and 5 use the wide sheet. The same answer also picks the stretch of 128 instead of 64, so
// sheet and size stay matched.
bool wide_receipt(long long row) {
    return row == 1 || row == 5;
}

// Column 6 marks its line breaks with '#', so "A#B" shows as two lines; column 0 is the name in
// the thanks.
std::string receipt_body(const base::Table& items, std::size_t row) {
    std::string receipt = items.at(row, 6);
    for (char& ch : receipt)
        if (ch == '#') ch = '\n';
    return "Thanks for buying " + items.at(row, 0) + ".\n\n" + receipt;
}

} // namespace

void bhv_purchReceipt(rt::Context& c, const rt::ScriptArgs& a) {
    // The server has answered: the purchase is no longer pending, whatever the row says.
    if (any_menu_open(c)) close_every_menu(c);
    if (StoreLinkFields* store = store_link(c.world)) store->pending_purchase = 0;
    const base::Table& items = c.g->iap_data_items;
    // Row 0 is the header, so a table of 10 rows accepts 1 to 9. Testing for less than 1 first
    // keeps a negative number from reaching the unsigned cast.
    const std::optional<long long> row = base::to_whole_number(a[0]);
    if (!row || *row < 1 || static_cast<std::size_t>(*row) >= items.rows()) {
        trace(c, "IAPSYSTEM receipt for a row outside the items table");
        return;
    }
    const auto r = static_cast<std::size_t>(*row);
    const bool wide = wide_receipt(*row);
    obj_modal_dialog* box = open_information_box(
        c, {kReceiptX, ui::view_width(c) - 2 * kReceiptX, "Thank you!", receipt_body(items, r),
            c.assets.sprite(wide ? kWideReceiptSheet : kReceiptSheet),
            base::to_int(base::to_number(items.at(r, 1))), false});
    if (box) box->things_stretch = wide ? kWidePicture : kNarrowPicture;
    // When the local ship is not found or is of another type, the receipt still shows and only the
    // timer is skipped.
    if (*row == kAutopilotPackRow)
        if (auto* ship = dynamic_cast<obj_ship_base*>(c.world.find(c.g->local_ship)))
            ship->set_timer(obj_ship_base::kAutopilotTimer, 1);
}

// Clears only matching data, so a late answer for an earlier receipt leaves a newer one in place.
void bhv_confirmIAP(rt::Context& c, const rt::ScriptArgs& a) {
    if (a[0] == c.g->purch_data) c.g->purch_data.clear();
}

void bhv_iapFail(rt::Context& c, const rt::ScriptArgs&) {
    c.g->purch_data.clear();
}

// The -1 passed for `af_b` is not the 1 that counts as owning Remove Ads, so the bundle can still
// be listed during the preview. The credit of 3 is used up by scr_watchAd.
void bhv_doAdsPreview(rt::Context& c, const rt::ScriptArgs&) {
    if (obj_monetization_controller* m = monetization_controller(c)) m->ads_preview = 3;
    bhv_sps(c, "af_b", -1.0, "setup");
}

void register_purchase_results(rt::Context& c) {
    const rt::ScriptEntry commands[] = {TB_SCRIPT(bhv_purchReceipt), TB_SCRIPT(bhv_confirmIAP),
                                        TB_SCRIPT(bhv_iapFail), TB_SCRIPT(bhv_doAdsPreview)};
    c.scripts.add(commands);
}
