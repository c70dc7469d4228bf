/*
 * Decides whether a press on a shop row counts, sends it down the purchase path for the row's
 * kind, and paints the row when asked. An accepted press becomes kTapOp, which on_operation turns
 * into buy; sending that operation directly skips the press checks. Other operations go on to the
 * scrollable base.
 */
#include "store/obj_store_item_panel.h"

#include "core/common/platform_kind.h"
#include "core/state/stat_readers.h"
#include "store/boost_dialog.h"
#include "store/obj_monetization_controller.h"
#include "store/shop_purchases.h"
#include "store/shop_rules.h"
#include "store/store_look.h"
#include "ui/drawing.h"
#include "ui/obj_modal_dialog.h"
#include "ui/ui_look.h"

void obj_store_item_panel::on_create(rt::Context& c) {
    obj_scrollable_panel::on_create(c);
    set_timer(kStateTimer, kStateSteps);
}

void obj_store_item_panel::on_timer(rt::Context& c, int timer) {
    if (timer != kStateTimer || bundles_row != 1) return;
    // Worked out by timer and not in on_create, because the tab panel fills product_id and
    // bundles_row only after the row is created.
    state = shop::bundle_state(product_id, getPlayerStat(c, "af_b", "self"), getPlayerStat(c, "a_f", "self"));
}

void obj_store_item_panel::on_global_press(rt::Context& c, double px, double py) {
    if (const rt::Instance* inventory = c.world.first("obj_inventory_panel"); inventory && py >= inventory->y)
        return;
    if (!shop::in_buy_area(width, height, px - x, py - y)) return;
    if (y < kLowestActiveTop || state != shop::kBuyable) return;
    if (c.world.any(obj_modal_dialog::kTypeName)) return;
    on_operation(c, kTapOp, nullptr);
}

void obj_store_item_panel::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    if (op == kTapOp) {
        buy(c);
        return;
    }
    obj_scrollable_panel::on_operation(c, op, caller);
}

void obj_store_item_panel::buy(rt::Context& c) {
    if (price_slot == "-1") return;
    if (price_slot == kBoostSlot) {
        scr_boostAcquire(c, {boost_name, boost_description, product_id, gem_cost, scrap_cost});
        return;
    }
    if (platform_kind(c) == PlatformKind::Desktop) {
        send_test_purchase(c, product_id);
        return;
    }
    start_store_purchase(c, product_id);
}

void obj_store_item_panel::draw_at(rt::Context& c, double left, double top) {
    draw_sprite_rectangle(c, c.assets.sprite(store_look::kRowWindow), 0, left, top, left + width - 1,
                          top + height - 1, 32, 32, 32, 32);
    if (!renderer) return;
    // Set anew for each row, so a renderer does not inherit the text style the previous row left
    // behind.
    c.draw.set_text_style(ui::kRendererStart);
    renderer(c, table_index, left, top, state, width, height);
}
