/*
 * Keeps the queue of owed reports and its text file in step: owe_report appends a message and
 * rewrites the whole file, and load_owed_reports rebuilds the queue from it. Each report takes one
 * line, so a message must hold no line end. Code that changes the queue directly must call
 * save_owed_reports for the file to follow. The purchase entries are only searched here, not
 * saved.
 */
#include "core/state/purchase_ledger.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "core/common/utilities.h"
#include "core/state/globals.h"

namespace {

// A report line as the client writes it: a store message name, then printable text without "#".
bool well_formed(std::string_view line) {
    if (!line.starts_with("sm_cIAP,") && !line.starts_with("sm_pIAP,")) return false;
    return std::all_of(line.begin(), line.end(), [](char ch) {
        const auto u = static_cast<unsigned char>(ch);
        return u >= 0x20 && u < 0x7f && ch != '#';
    });
}

} // namespace

bool PurchaseLedger::has_order(const std::string& order) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const LedgerEntry& e) { return e.order == order; });
}

LedgerEntry* PurchaseLedger::waiting_consume(const std::string& product) {
    // Scans from the front, so the entry added first wins among equals. The pointer aims into the
    // vector and must not be kept while entries are added or removed.
    for (LedgerEntry& e : entries)
        if (e.product == product && e.consume_asked && !e.consumed) return &e;
    return nullptr;
}

bool PurchaseLedger::any_unasked() const {
    return std::any_of(entries.begin(), entries.end(), [](const LedgerEntry& e) { return !e.consume_asked; });
}

void owe_report(rt::Context& c, std::string message) {
    c.g->ledger.owed.push_back({std::move(message)});
    save_owed_reports(c);
}

void save_owed_reports(rt::Context& c) {
    const auto& owed = c.g->ledger.owed;
    if (owed.empty()) {
        // A file left behind would bring settled reports back at the next load.
        if (c.files.work_exists(kOwedReportsFile)) c.files.remove_work(kOwedReportsFile);
        return;
    }
    std::string text;
    for (const OwedReport& r : owed)
        text += r.message + "\n";
    if (!c.files.write_work_durable(kOwedReportsFile, text, true))
        trace(c, "IAPSYSTEM could not save the owed purchase reports; they are still owed this run");
}

void load_owed_reports(rt::Context& c) {
    c.g->ledger.owed.clear(); // the file holds every owed report
    const std::optional<std::string> text = c.files.read_work(kOwedReportsFile);
    if (!text) {
        if (c.files.work_present(kOwedReportsFile))
            trace(c, "IAPSYSTEM the owed purchase reports cannot be read");
        return;
    }
    // Saving ends every report with a line end, so a missing last one marks a cut-off file, even
    // if the final line still looks well formed and is queued.
    bool damaged = !text->empty() && text->back() != '\n';
    for (const std::string& line : base::string_split("\n", *text, false)) {
        if (line.empty()) continue;
        if (well_formed(line))
            c.g->ledger.owed.push_back({line});
        else
            damaged = true;
    }
    if (!damaged) return;
    trace(c, "IAPSYSTEM the owed purchase reports were damaged: kept aside, " +
                 std::to_string(c.g->ledger.owed.size()) + " still owed");
    // The raw text must be copied first: the save below rewrites the original with the accepted
    // lines, or removes it when there are none.
    c.files.write_work(kDamagedOwedReportsFile, *text, true);
    save_owed_reports(c);
}

std::string strip_store_separators(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text)
        if (ch != ',' && ch != '#') out += ch;
    return out;
}

std::string clean_store_text(rt::Context& c, std::string_view text, std::string_view what) {
    std::string out = strip_store_separators(text);
    // Characters are only ever dropped, so equal sizes mean unchanged text.
    if (out.size() != text.size())
        trace(c, "IAPSYSTEM removed \",\" and \"#\" from the " + std::string(what));
    return out;
}
