/*
 * Joins two clients by turning what one sends into what the other receives. Each step delivers the
 * waiting text, runs both sides, then reads their new messages, translates them and queues the
 * results for the following step. Per-side read positions keep a message from being passed on
 * twice, and the outboxes hold both relayed lines and those pushed by a test.
 */
#include "support/two_client_relay.h"

#include <algorithm>
#include <string_view>

#include "base/text.h"
#include "core/state/globals.h"
#include "core/state/player_classes.h"

namespace test {

namespace {

// What one player's client says that the server passes to the other players as it came.
constexpr std::string_view kPeerCommands[] = {"b_EC",    "bhv_BMD",      "bhv_clearEnemies", "mve",
                                              "bhv_afC", "bhv_Freecast", "bhv_mBarrage",     "bhv_mCrt",
                                              "s_dC",    "s_df"};

// The slot of a class (alpha 0, beta 1, delta 2), -1 for any other text.
int slot_of(std::string_view player_class) {
    // The position in kPlayerClasses is the slot number, so that array's order is part of the wire
    // format here.
    const auto* at = std::find(kPlayerClasses.begin(), kPlayerClasses.end(), player_class);
    return at == kPlayerClasses.end() ? -1 : static_cast<int>(at - kPlayerClasses.begin());
}

std::string closed(const std::string& line) {
    return !line.empty() && line.back() == '#' ? line : line + "#";
}

} // namespace

std::string relayed_line(const ClientMessage& message, const std::string& sender_class) {
    const int slot = slot_of(sender_class);
    // A beta tap with message.tap at 1 becomes 1 + 3 * 1, sent as "4#". An unknown class yields
    // nothing.
    if (message.is_tap()) return slot < 0 ? std::string() : std::to_string(slot + 3 * message.tap) + "#";
    std::string_view text = message.text;
    // Without this the terminator would stick to the last field, and "mv,2#" would fail the
    // one-character lane check.
    if (!text.empty() && text.back() == '#') text.remove_suffix(1);
    const std::vector<std::string> fields = base::string_split(",", text, true);
    if (fields.empty()) return {};
    if (fields[0] == "mv") {
        constexpr const char* kLanes[] = {"l", "c", "r"};
        if (slot < 0 || fields.size() < 2 || fields[1].size() != 1 || fields[1][0] < '1' ||
            fields[1][0] > '3')
            return {};
        // "mv,2" from beta gives "c,1#". The slot comes from the sender's class, not from a class
        // field in the message.
        return std::string(kLanes[fields[1][0] - '1']) + "," + std::to_string(slot) + "#";
    }
    if (std::find(std::begin(kPeerCommands), std::end(kPeerCommands), fields[0]) == std::end(kPeerCommands))
        return {};
    // Sends the original text rather than the split fields, which have lost their empty pieces.
    return closed(message.text);
}

TwoClientRelay::TwoClientRelay(const std::string& host_class, const std::string& partner_class)
    : sides_{ShipWireRig(host_class), ShipWireRig(partner_class)} {
    // Starts past the messages already received during construction, so none of those are relayed.
    for (const Side s : {kHost, kPartner})
        read_[s] = sides_[s].n.server().messages().size();
}

void TwoClientRelay::push(Side to, const std::string& line) {
    outbox_[to] += closed(line);
}

void TwoClientRelay::push(const std::string& line) {
    for (const Side s : {kHost, kPartner})
        push(s, line);
}

// One write a side: what waits for it arrives as one event before its step.
void TwoClientRelay::deliver() {
    for (const Side s : {kHost, kPartner}) {
        // With nothing sent there is no event to await.
        if (outbox_[s].empty()) continue;
        sides_[s].n.server().send(outbox_[s]);
        outbox_[s].clear();
        sides_[s].n.await_event();
    }
}

std::string TwoClientRelay::take_from(Side from) {
    ShipWireRig& sender = sides_[from];
    // Waits for the sender's flushed bytes to arrive first; otherwise a late message would slip to
    // a later step.
    sender.n.await_delivery();
    const std::vector<ClientMessage> all = sender.n.server().messages();
    std::string out;
    for (std::size_t i = read_[from]; i < all.size(); ++i)
        out += relayed_line(all[i], sender.g().playerClassID);
    read_[from] = all.size();
    return out;
}

void TwoClientRelay::step(int steps) {
    for (int k = 0; k < steps; ++k) {
        deliver();
        // Both sides run before either is read, so neither sees the other's output within the same
        // step.
        for (const Side s : {kHost, kPartner})
            sides_[s].n.step();
        const std::string to_partner = take_from(kHost);
        const std::string to_host = take_from(kPartner);
        const std::pair<Side, const std::string*> passed[] = {{kPartner, &to_partner}, {kHost, &to_host}};
        for (const auto& [to, lines] : passed) {
            // Splitting removes the terminator, so it is put back for the record. Lines from
            // push() are not recorded here.
            for (const std::string& line : base::string_split("#", *lines, true))
                carried_[to].push_back(line + "#");
            outbox_[to] += *lines;
        }
    }
}

} // namespace test
