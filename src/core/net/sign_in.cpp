/*
 * Handles the sign-in exchange, in which most server commands prompt the next client message. The
 * connect command is answered with identity and version, the class command marks the controller
 * signed in, the name command asks for stat chunk 0, and each chunk command asks for the chunk it
 * names. A rejection ends the exchange: the controller is destroyed, a text may be left in
 * `reason`, and the start room opens.
 */
#include "core/net/sign_in.h"

#include <algorithm>

#include "base/number.h"
#include "base/whole.h"
#include "core/common/utilities.h"
#include "core/net/dispatch.h"
#include "core/net/identity.h"
#include "core/net/net_senders.h"
#include "core/net/obj_network_controller.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"

void show_reason(rt::Context& c, std::string_view text) {
    // A text that fits gives keep == text.size(), and the loop's second test then stops it from
    // reading past the end. With a three-byte character at bytes 1023 to 1025, keep goes from 1024
    // to 1023 and the whole character is dropped.
    std::size_t keep = std::min(text.size(), kMaxReasonBytes);
    // A byte 10xxxxxx continues the character before it: the cut goes before that character.
    while (keep > 0 && keep < text.size() && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80)
        --keep;
    c.g->reason = std::string(text.substr(0, keep));
}

void forget_identity_problem(rt::Context& c) {
    // The match is on the exact wording, so a text that was shortened or built differently stays.
    for (const IdentityProblem p : {IdentityProblem::Unreadable, IdentityProblem::NoSecureSource,
                                    IdentityProblem::NotSaved, IdentityProblem::Missing})
        if (c.g->reason == identity_problem_text(p)) c.g->reason.clear();
}

void bhv_clientConnected(rt::Context& c, const rt::ScriptArgs&) {
    trace(c, "goin" + c.g->game_version); // verbatim
    // Without a controller nothing could be sent anyway.
    obj_network_controller* n = network_controller(c);
    if (!n || !n->may_sign_in(c)) return;
    gNetworkInput(c, "sm_setMobileId," + c.g->ident + "," + c.g->game_version);
}

void bhv_SetClass(rt::Context& c, const rt::ScriptArgs& a) {
    c.g->playerClassID.assign(a[0]);
    // Purchase reports still owed go out from the next flush on.
    if (obj_network_controller* n = network_controller(c)) n->signed_in = true;
}

void bhv_setUserName(rt::Context& c, const rt::ScriptArgs& a) {
    c.g->username = std::string(a[0]);
    c.g->prestige_count = base::to_int(base::to_number(a[1]));
    gNetworkInput(c, "sm_getMyStats,0");
}

void bhv_getStatChunk(rt::Context& c, const rt::ScriptArgs& a) {
    c.g->loading_number.assign(a[0]);
    // One string for the reply the server asks for with every chunk, no temporary of the chunk number.
    std::string message = "sm_getMyStats,";
    message += a[0];
    gNetworkInput(c, message);
}

void bhv_setDisplayName(rt::Context& c, const rt::ScriptArgs& a) {
    c.g->username = std::string(a[0]);
    c.g->prestige_count = base::to_int(base::to_number(a[1]));
    // The alert needs both stats: `shld_lv` still 0 and `u_p` at least 2.
    if (getPlayerStat(c, "shld_lv", "self") == 0 && getPlayerStat(c, "u_p", "self") >= 2)
        c.world.call("obj_alert_display", 9);
}

void bhv_SignInRejected(rt::Context& c, const rt::ScriptArgs& a) {
    // A reason other than the three below leaves the text as it was, but the controller is still
    // destroyed and the room still changes.
    c.world.destroy_all<obj_network_controller>();
    const std::string_view reason = a[0];
    if (reason == "duplicate")
        show_reason(c,
                    "Duplicate sign in. This usually happens after your internet connection is interrupted.");
    else if (reason == "versionmismatch")
        show_reason(c, "Version too low. Required version is " + std::string(a[1]) + " or later.");
    else if (reason == "banned")
        show_reason(
            c, "This account is banned. This is usually because an unrecognized IAP was credited to your "
               "account or your name was judged unacceptable by the company. Email support to appeal.");
    c.goto_room("room_start");
}
