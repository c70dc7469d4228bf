/*
 * Passes moves, taps and messages to the live network controller; without one, nothing is sent or
 * queued. Messages wait in up_buffer for the controller's flush, while moves and taps go past that
 * queue. A stat increment is also applied locally, controller or not, as a new total handed to
 * bhv_sps.
 */
#include "core/net/net_senders.h"

#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "core/net/obj_network_controller.h"
#include "core/net/wire.h"
#include "core/state/globals.h"
#include "core/state/stat_commands.h"
#include "core/state/stat_readers.h"

namespace {

constexpr std::string_view kIncStat = "sm_incStat";

void send_move(rt::Context& c, const char* form, int lane) {
    obj_network_controller* n = network_controller(c);
    if (!n) return;
    // On the tunnel the move joins the text of the next post, ahead of messages still in
    // up_buffer.
    const std::string wire = std::string(form) + "," + std::to_string(lane) + "," + c.g->playerClassID + "#";
    if (n->network_mode == 1)
        n->http_message_string += wire;
    else
        n->send_wire(c, wire);
}

// Whether a message's first field may be the stat command: fields drop empty pieces, so it starts at the
// first byte that is not ",".
bool may_name_stat_command(std::string_view message) {
    std::size_t first = 0;
    while (first < message.size() && message[first] == ',')
        ++first;
    // A prefix test only: "sm_incStatX" passes here and fails the exact comparison in
    // gNetworkInput.
    return message.substr(first).starts_with(kIncStat);
}

} // namespace

void gNetworkInput(rt::Context& c, std::string_view message) {
    if (obj_network_controller* n = network_controller(c)) n->up_buffer.emplace_back(message);
    // Only a message that names the stat command is cut into fields.
    if (!may_name_stat_command(message)) return;
    const Fields fields = split_fields(message);
    if (fields.size() >= 3 && fields[0] == kIncStat) {
        // The amount may carry the closing "#": "5#" gives "5", and without one the whole field is
        // kept.
        const std::string_view amount_text = fields[2].substr(0, fields[2].find('#'));
        const double now = getPlayerStat(c, fields[1], "self") + base::to_number(amount_text);
        bhv_sps(c, fields[1], now, "setup");
    }
}

void gMoveNetworkInput(rt::Context& c, int lane) {
    send_move(c, "mv", lane);
}

void gEformMoveNetworkInput(rt::Context& c, int lane) {
    send_move(c, "mve", lane);
}

void gTapNetworkInput(rt::Context& c, int critical_level) {
    if (obj_network_controller* n = network_controller(c)) n->send_tap(c, critical_level);
}

std::string scr_forceSciNot(double x) {
    if (x == 0 || !std::isfinite(x)) return "0e+0";
    const double exponent = std::floor(std::log10(std::fabs(x)));
    // For 15000, log10 is about 4.18, so the exponent is 4 and the coefficient 1.5.
    const double coefficient = x / std::pow(10.0, exponent);
    return base::format_number(coefficient) + "e+" + base::format_number(exponent);
}
