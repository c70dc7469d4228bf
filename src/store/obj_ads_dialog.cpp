/*
 * Adds a third button and a row of pictures to the modal dialog for the rewarded-ad offer. The
 * player stat af_b decides which button is built, and its action comes back through handle_action,
 * which tells the server or opens the next offer. The dialog's own action decides which pictures
 * are drawn.
 */
#include "store/obj_ads_dialog.h"

#include "core/net/net_senders.h"
#include "core/state/stat_readers.h"
#include "store/offers.h"
#include "store/store_look.h"
#include "ui/button_fields.h"
#include "ui/drawing.h"
#include "ui/ui_look.h"

namespace {

constexpr int kLootPictures = 3, kPowerupPictures = 4;
constexpr double kPictureSide = 80, kPictureTop = 76;

} // namespace

void obj_ads_dialog::on_destroy(rt::Context& c) {
    obj_modal_dialog::on_destroy(c);
    // The extra button is an instance of its own, so it has to be destroyed along with the dialog.
    c.world.destroy(c.world.find(extra_button));
}

void obj_ads_dialog::build_buttons(rt::Context& c) {
    obj_modal_dialog::build_buttons(c);
    const double af_b = getPlayerStat(c, "af_b", "self");
    // A value of 1 adds no button, 0 adds the free preview and any other value the purchase
    // button.
    if (af_b == 1) return;
    const bool preview = af_b == 0;
    obj_kd_button* b =
        ui::make_button(c, {.x = x + 16,
                            .y = y + height - 80,
                            .width = preview ? 188 : 148,
                            .height = 64,
                            .the_object = id(),
                            .action = preview ? "start_preview" : "buy",
                            .label = preview ? "Remove Ads\nFREE PREVIEW!" : "",
                            .picture = preview ? store_look::kPreviewButton : store_look::kRemoveAdsButton,
                            .font = ui::kSmallestTextFont,
                            .depth = -380});
    extra_button = b ? b->id() : 0;
}

void obj_ads_dialog::handle_action(rt::Context& c, const std::string& caller_action) {
    if (caller_action == "close") {
        gNetworkInput(c, "sm_rAd#");
        close_every_dialog(c);
    } else if (caller_action == "start_preview") {
        gNetworkInput(c, "sm_adsFP#");
        // Only this dialog goes here, whereas "close" takes every dialog.
        c.world.destroy(this);
    } else if (caller_action == "buy") {
        open_noads_offer(c);
    } else {
        obj_modal_dialog::handle_action(c, caller_action);
    }
}

void obj_ads_dialog::on_draw(rt::Context& c) {
    draw_things = 0;
    obj_modal_dialog::on_draw(c);
    const bool powerups = action == "open_powerups_ad";
    const int count = powerups ? kPowerupPictures : kLootPictures;
    const double gap = 8, total = count * kPictureSide + (count - 1) * gap;
    // The row shrinks to keep 16 free on each side. Four pictures need 4 * 80 + 3 * 8 = 344; at a
    // width of 204 only 172 are free, so the scale is 0.5, each side 40 and each gap 4.
    const double scale = total > width - 32 ? (width - 32) / total : 1;
    const double side = kPictureSide * scale, left = x + (width - total * scale) / 2;
    for (int k = 0; k < count; ++k)
        store_look::draw_store_frame(c, powerups ? store_look::kPowerupPictures : store_look::kAdPictures, k,
                                     left + k * (side + gap * scale), y + kPictureTop, side, side);
}
