/*
 * Hands the ledger's owed reports to the server and removes them as they are delivered. On the
 * socket a report leaves the ledger right after its send. On the tunnel it is staged into the
 * pending text, tied to the id of the request that posts it, and erased when that request
 * succeeds.
 */
#include "core/net/owed_delivery.h"

#include "core/net/obj_network_controller.h"
#include "core/net/wire.h"
#include "core/state/globals.h"
#include "core/state/purchase_ledger.h"

void deliver_owed_reports(rt::Context& c, obj_network_controller& n) {
    auto& owed = c.g->ledger.owed;
    if (owed.empty()) return;
    if (n.network_mode == 1) {
        for (OwedReport& r : owed) {
            if (r.carrier != -1 || r.staged) continue;
            n.http_message_string += wire_text(r.message, c.g->playerClassID);
            r.staged = true;
        }
        return;
    }
    bool sent = false;
    // Stops at the first report the tunnel still holds, so later ones do not overtake it.
    while (!owed.empty() && owed.front().carrier == -1 && !owed.front().staged) {
        n.send_wire(c, wire_text(owed.front().message, c.g->playerClassID));
        owed.pop_front();
        sent = true;
    }
    if (sent) save_owed_reports(c);
}

void owed_reports_carried(rt::Context& c, int request) {
    for (OwedReport& r : c.g->ledger.owed)
        if (r.staged) {
            r.staged = false;
            r.carrier = request;
        }
}

void owed_reports_answered(rt::Context& c, int request, bool delivered) {
    auto& owed = c.g->ledger.owed;
    if (delivered) {
        const auto before = owed.size();
        std::erase_if(owed, [&](const OwedReport& r) { return r.carrier == request; });
        if (owed.size() != before) save_owed_reports(c);
        return;
    }
    // A failed request frees its reports, so the next delivery takes them up again.
    for (OwedReport& r : owed)
        if (r.carrier == request) r.carrier = -1;
}

void owed_reports_released(rt::Context& c) {
    for (OwedReport& r : c.g->ledger.owed) {
        r.carrier = -1;
        r.staged = false;
    }
}
