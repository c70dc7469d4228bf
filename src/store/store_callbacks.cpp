/*
 * Store events are routed by kind to three handlers that share the purchase ledger: product
 * details refresh prices, a purchase appends an entry and starts the consume timer, and a consume
 * answer marks an entry and may owe the server a report. A purchase has to be recorded before its
 * consume answer arrives, because the answer is matched to a ledger entry by product. The flags on
 * an entry keep the consume request and the billing report from being made twice for it.
 */
#include "store/store_callbacks.h"

#include <string>

#include "base/number.h"
#include "core/common/platform_kind.h"
#include "core/common/utilities.h"
#include "core/state/globals.h"
#include "core/state/purchase_ledger.h"
#include "store/obj_monetization_controller.h"
#include "store/purchase_analytics.h"
#include "ui/obj_menu.h"

namespace {

constexpr std::size_t kReceiptPieceStart = 24; // the 25th character
constexpr std::size_t kReceiptPieceLength = 40;
constexpr std::size_t kReportedOrderLength = 24;

// The letter is kept in the ledger entry and later decides in consumed whether a report is owed;
// 'P' owes none.
char platform_letter(PlatformKind kind) {
    switch (kind) {
    case PlatformKind::Android:
        return 'A';
    case PlatformKind::Ios:
        return 'I';
    case PlatformKind::Desktop:
        break;
    }
    return 'P';
}

// The store's price for the product goes into the price slot of every gems row, then every items row,
// that names it; the last match wins.
void update_price(rt::Context& c, const std::string& product) {
    const rt::ProductDetails details = c.platform.store->product_details(product);
    if (!details.found) return;
    Globals& g = *c.g;
    for (const base::Table* t : {&g.iap_data_gems, &g.iap_data_items})
        for (std::size_t row = 1; row < t->rows(); ++row) {
            if (t->at(row, 5) != product) continue;
            // The slot is table text, so it is checked before it is used as an index. With 30
            // costs, slots 0 to 29 are written and "30", "-1" or a word is skipped; costs never
            // grows here.
            const std::optional<long long> slot = base::to_whole_number(t->at(row, 4));
            if (slot && *slot >= 0 && static_cast<std::size_t>(*slot) < g.costs.size())
                g.costs[static_cast<std::size_t>(*slot)] = details.price;
        }
}

void record_purchase(rt::Context& c, obj_monetization_controller& m) {
    const rt::PurchaseDetails purchase = c.platform.store->purchase_details();
    if (!purchase.completed) return;
    const PlatformKind kind = platform_kind(c);
    LedgerEntry entry;
    entry.platform = platform_letter(kind);
    entry.product = clean_store_text(c, purchase.product_id, "purchased product id");
    if (kind == PlatformKind::Android) {
        entry.order = clean_store_text(c, purchase.order_id, "purchase's order id");
        // The store delivers a purchase again until it is consumed: one order is one purchase.
        if (!entry.order.empty() && c.g->ledger.has_order(entry.order)) {
            trace(c, "IAPSYSTEM purchase delivered again, already recorded");
            return;
        }
        // An empty order id cannot be recognised as a repeat, so such purchases are each recorded.
        c.g->purch_order = entry.order;
    } else if (kind == PlatformKind::Ios) {
        // substr throws when its start lies past the end, so the length is tested first. A
        // 50-character receipt keeps its last 26 characters, and one of 24 or fewer leaves the
        // piece empty.
        if (purchase.receipt.size() > kReceiptPieceStart)
            entry.receipt = purchase.receipt.substr(kReceiptPieceStart, kReceiptPieceLength);
        c.g->purch_data = entry.receipt;
    }
    c.g->purch_product_id = entry.product;
    // The entry is moved away here, so the globals have to take their copies before this line.
    c.g->ledger.entries.push_back(std::move(entry));
    m.set_timer(obj_monetization_controller::kConsumeTimer, obj_monetization_controller::kConsumeSteps);
}

void consumed(rt::Context& c, obj_monetization_controller& m, const std::string& product) {
    LedgerEntry* entry = c.g->ledger.waiting_consume(product);
    if (!entry) {
        trace(c, "IAPSYSTEM consume callback that matches no recorded purchase, nothing reported");
        return;
    }
    // The server's answer ends the pending mark, whether or not the store managed the consume.
    entry->consumed = true;
    m.pending_purchase = 1;
    if (entry->platform != 'A' && entry->platform != 'I') return;
    // The order is cut to its first 24 characters. An iOS entry has no order recorded, so that
    // field stays empty but keeps its commas.
    owe_report(c, "sm_cIAP," + entry->product + ",x,x," + entry->order.substr(0, kReportedOrderLength) + "," +
                      entry->platform);
}

} // namespace

void on_store_callback(rt::Context& c, obj_monetization_controller& m, const rt::AsyncEvent& e) {
    if (platform_kind(c) == PlatformKind::Android) appsflyer_event_automatic_iap(c, e);
    const std::string& kind = e.value("kind");
    if (kind == "product_details")
        update_price(c, e.value("product"));
    else if (kind == "purchase")
        record_purchase(c, m);
    else if (kind == "consume")
        consumed(c, m, strip_store_separators(e.value("product")));
    else
        trace(c, "IAPSYSTEM store event " + kind);
}

void on_billing_details(rt::Context& c) {
    close_every_menu(c);
    auto& entries = c.g->ledger.entries;
    if (entries.empty() || entries.back().billing_reported) {
        trace(c, "IAPSYSTEM billing details without a purchase to report");
        return;
    }
    LedgerEntry& latest = entries.back();
    latest.billing_reported = true;
    owe_report(c, "sm_pIAP," + latest.product + ",x,x," + latest.order + ",A");
}

void consume_recorded_purchases(rt::Context& c) {
    for (LedgerEntry& e : c.g->ledger.entries) {
        if (e.consume_asked) continue;
        // The mark is set before the store is called and stays set whatever the outcome, so a
        // later timer run skips this entry.
        e.consume_asked = true;
        c.platform.store->consume(e.product);
    }
}
