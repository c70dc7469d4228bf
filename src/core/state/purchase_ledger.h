// The record of the store's completed purchases and of the reports the server is still owed for them.
//
// A paid purchase must be consumed once and reported once, whatever happens to the connection, so the
// record lives in the globals (it outlives the monetization controller, room changes and reconnections)
// and is plain data: the store's controller fills it, and the network controller, which may not know the
// store, hands the owed reports to the server once it is signed in. The owed reports are also kept in a
// small owner-only file in the working folder, so a purchase made just before the program ends is still
// reported after the next start.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "runtime/context.h"

// One completed purchase.
struct LedgerEntry {
    std::string product;
    std::string order;   // Android: the store's order id
    std::string receipt; // iOS: the receipt piece
    char platform = 'P'; // 'A' Android, 'I' iOS, 'P' the desktop
    bool consume_asked = false;
    bool consumed = false;
    bool billing_reported = false;
};

// A message the server is owed (without its class and "#"). Over the tunnel it rides a request and
// stays owed until that request is answered with status 200.
struct OwedReport {
    std::string message;
    int carrier = -1;    // the tunnel request that carries it, -1 for none
    bool staged = false; // written into the tunnel's next request text
};

struct PurchaseLedger {
    std::vector<LedgerEntry> entries;
    std::deque<OwedReport> owed;

    // Whether an entry already holds that order (a redelivered Android purchase).
    [[nodiscard]] bool has_order(const std::string& order) const;
    // The oldest entry of the product whose consume was asked and has not come back, or null.
    [[nodiscard]] LedgerEntry* waiting_consume(const std::string& product);
    [[nodiscard]] bool any_unasked() const;
};

// The file that keeps the owed reports across a restart.
inline constexpr const char* kOwedReportsFile = "owed_reports.dat";
// Where a damaged owed-reports file is kept aside.
inline constexpr const char* kDamagedOwedReportsFile = "owed_reports.damaged";

// Adds a report to the owed ones and saves them.
void owe_report(rt::Context& c, std::string message);
// Writes the owed reports to their file (removes it when none is owed).
void save_owed_reports(rt::Context& c);
// Reads the owed reports at start-up. A damaged file is kept aside and traced; its well-formed lines
// are still owed.
void load_owed_reports(rt::Context& c);
// The text without "," and "#", which would break a message apart.
[[nodiscard]] std::string strip_store_separators(std::string_view text);
// The same for a store text about to go into a message, with a debug line naming `what` when that
// changes it.
[[nodiscard]] std::string clean_store_text(rt::Context& c, std::string_view text, std::string_view what);
