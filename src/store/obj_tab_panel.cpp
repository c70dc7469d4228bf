/*
 * Builds, scrolls and paints the list of one shop tab. The build operation has plan_rows choose
 * the contents from the product tables, then makes one row instance per plan and keeps the ids in
 * `rows`, in list order. Scrolling only shifts the rows' y, and the first and last ids serve to
 * test how far the list has moved. The rows are painted here onto a surface as large as the
 * viewport, which cuts them off at its edges.
 */
#include "store/obj_tab_panel.h"

#include <algorithm>
#include <cmath>

#include "base/table.h"
#include "battle/level/flow/formation_rules.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"
#include "store/boost_dialog.h"
#include "store/obj_store_item_panel.h"
#include "store/shop_rules.h"
#include "store/store_renderers.h"
#include "ui/caller_fields.h"
#include "ui/ui_look.h"

namespace {

constexpr int kBundleRows = 6; // items rows 1 to 6
constexpr int kTallBoost = 3;  // the fourth boost has the room for its long description
constexpr const char* kGoldBounty = "Gold Bounty";

// What one row shows and sells.
struct RowPlan {
    // Counts from 0 where the table's products count from 1: table row 4 has index 3.
    int table_index = 0;
    std::string product_id, price_slot, product_name;
    BoostOffer boost;
};

// A tab name other than "gems" or "boosts" gets the items rows, and renderer_of makes the same
// choice.
std::vector<RowPlan> plan_rows(rt::Context& c, const std::string& tab) {
    const Globals& g = *c.g;
    std::vector<RowPlan> plans;
    if (tab == "gems") {
        for (std::size_t row = 1; row < g.iap_data_gems.rows(); ++row)
            plans.push_back({static_cast<int>(row) - 1,
                             g.iap_data_gems.at(row, 5),
                             g.iap_data_gems.at(row, 4),
                             g.iap_data_gems.at(row, 0),
                             {}});
    } else if (tab == "boosts") {
        const base::Table& t = g.iap_data_boosts;
        for (std::size_t row = 1; row < t.rows(); ++row) {
            // Filled by position as name, description, id, gem price and scrap price, so the
            // columns are out of order: the id comes from 4, the gem price from 3.
            BoostOffer b{t.at(row, 0), t.at(row, 2), t.at(row, 4), t.at(row, 3), t.at(row, 5)};
            // The bounty's text depends on the current level: a scale of 1.5 passes 30 to the
            // description.
            if (b.name == kGoldBounty)
                b.description = shop::gold_bounty_description(
                    b.description, 20 * enemy_gold_scale(static_cast<double>(g.level)));
            plans.push_back({static_cast<int>(row) - 1, b.boost_id, obj_store_item_panel::kBoostSlot, "", b});
        }
    } else {
        const double af_b = getPlayerStat(c, "af_b", "self"), a_f = getPlayerStat(c, "a_f", "self");
        const base::Table& t = g.iap_data_items;
        for (int row = 1; row <= kBundleRows && row < static_cast<int>(t.rows()); ++row) {
            const std::string& product = t.at(row, 5);
            if (!shop::bundle_listed(product, af_b, a_f)) continue;
            // Whether a row is listed depends on its own product. A substituted row keeps its
            // place in the list but takes index, id, slot and name from the upgrade's row, so what
            // is shown and what is bought agree.
            const int drawn = shop::bundle_substituted(product, af_b) ? shop::kUltimateUpgradeRow : row;
            plans.push_back({drawn - 1, t.at(drawn, 5), t.at(drawn, 4), t.at(drawn, 0), {}});
        }
    }
    return plans;
}

StoreRenderer renderer_of(const std::string& tab) {
    if (tab == "gems") return gfx_storeDrawGems;
    if (tab == "boosts") return gfx_storeDrawBoosts;
    return gfx_storeDrawItems;
}

} // namespace

void obj_tab_panel::on_create(rt::Context& c) {
    c.world.for_each(kTypeName, [&](rt::Instance& other) {
        // The test spares the new panel itself, leaving it the only one.
        if (&other != this) c.world.destroy(&other);
    });
}

void obj_tab_panel::on_destroy(rt::Context& c) {
    for (rt::InstanceId row : rows)
        c.world.destroy(c.world.find(row));
    rows.clear();
}

void obj_tab_panel::build_rows(rt::Context& c) {
    // Clears the rows of an earlier build, so a rebuild does not double the list. The panel itself
    // stays.
    on_destroy(c);
    const double left = x + kRowLeft;
    // Leaves 60 free at the right: a view 480 wide with `left` at 50 gives rows 370 wide, ending
    // at 420.
    const double width = ui::view_width(c) - (left + 60);
    double top = y + kRowsTop;
    const bool boosts = shop_tab == "boosts";
    for (const RowPlan& plan : plan_rows(c, shop_tab)) {
        auto* row = c.world.create<obj_store_item_panel>(left, top);
        if (!row) continue;
        row->width = width;
        row->height = boosts && plan.table_index == kTallBoost ? kTallRowHeight : kRowHeight;
        row->table_index = plan.table_index;
        row->renderer = renderer_of(shop_tab);
        row->product_id = plan.product_id;
        row->price_slot = plan.price_slot;
        row->product_name = plan.product_name;
        row->boost_name = plan.boost.name;
        row->boost_description = plan.boost.description;
        row->gem_cost = plan.boost.gem_price;
        row->scrap_cost = plan.boost.scrap_price;
        row->bundles_row = shop_tab == "items" ? 1 : 0;
        row->parent_menu = id();
        rows.push_back(row->id());
        // Uses the row's own height, so the tall boost pushes the later rows down. A row that
        // could not be made leaves no gap.
        top += row->height + kRowGap;
    }
    // A second pass, because the group must name every row; set in the loop above, it would lack
    // the later ones.
    for (rt::InstanceId r : rows)
        if (auto* row = c.world.find_as<obj_store_item_panel>(r)) row->my_scroll_group = rows;
}

void obj_tab_panel::move_rows(rt::Context& c, double dy) {
    for (rt::InstanceId r : rows)
        if (rt::Instance* row = c.world.find(r)) row->y += dy;
}

void obj_tab_panel::on_step(rt::Context& c) {
    if (rows.empty()) return;
    const auto* last = c.world.find_as<obj_store_item_panel>(rows.back());
    // Checked on each step: with the panel at y 80 and a last row 100 high, the list is shifted
    // while that row's top is above 180.
    if (last && last->y < y + last->height) move_rows(c, kScrollStep);
}

void obj_tab_panel::on_timer(rt::Context& c, int timer) {
    if (rows.empty()) return;
    if (timer == kMoveUpTimer) {
        const auto* first = c.world.find_as<obj_store_item_panel>(rows.front());
        // Tested before the move, and the timer restarts itself, so one start keeps the list
        // moving until the limit. For a first row 100 high it stops once the top is above 352.
        if (!first || first->y < 252 + first->height) return;
        move_rows(c, -kScrollStep);
        set_timer(kMoveUpTimer, 1);
    } else if (timer == kMoveDownTimer) {
        // This direction moves first and tests afterwards, so each firing shifts the list at least
        // once.
        move_rows(c, kScrollStep);
        const auto* last = c.world.find_as<obj_store_item_panel>(rows.back());
        if (last && last->y < 20 + last->height) set_timer(kMoveDownTimer, 1);
    }
}

void obj_tab_panel::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    if (op == kBuildRowsOp) {
        build_rows(c);
    } else if (op == rt::kActionOp && caller_text(caller, "action") == "purchase_boost") {
        request_boost(c, caller_text(caller, "product_id"));
    }
}

void obj_tab_panel::on_draw(rt::Context& c) {
    const double top = y + kViewportTop;
    const double bottom = c.g->view_height - kMenuBarHeight;
    // Rounded up, so a fractional size does not lose its last pixel column or line.
    const int w = static_cast<int>(std::ceil(ui::view_width(c))),
              h = static_cast<int>(std::ceil(bottom - top));
    if (w <= 0 || h <= 0 || rows.empty()) return;
    const rt::SurfaceId surface = c.draw.create_surface(w, h);
    c.draw.push_target(surface);
    // Cleared to full transparency, so the screen behind stays visible between the rows.
    c.draw.clear(rt::c_black, 0);
    for (rt::InstanceId r : rows) {
        auto* row = c.world.find_as<obj_store_item_panel>(r);
        // Skips only rows wholly outside. With `top` at 200, a row at 120 that is 90 high still
        // shows its last 10; it is drawn at -80 and the surface cuts off the rest.
        if (!row || row->y + row->height < top || row->y > bottom) continue;
        row->draw_at(c, row->x, row->y - top);
    }
    c.draw.pop_target();
    c.draw.set_alpha(1);
    c.draw.surface(surface, 0, top);
    // Each draw creates its own surface, so it must be freed here or one would be lost per frame.
    // The early return above comes before the creation.
    c.draw.free_surface(surface);
}
