#include "core/net/sign_in.h"

#include "base/number.h"
#include "base/whole.h"
#include "core/common/utilities.h"
#include "core/net/dispatch.h"
#include "core/net/net_senders.h"
#include "core/net/obj_network_controller.h"
#include "core/state/globals.h"
#include "core/state/stat_readers.h"

void bhv_clientConnected(rt::Context& c, const rt::ScriptArgs&) {
    trace(c, "goin" + c.g->game_version); // verbatim
    gNetworkInput(c, "sm_setMobileId," + c.g->ident + "," + c.g->game_version);
}

void bhv_SetClass(rt::Context& c, const rt::ScriptArgs& a) {
    c.g->playerClassID = std::string(a[0]);
}

void bhv_setUserName(rt::Context& c, const rt::ScriptArgs& a) {
    c.g->username = std::string(a[0]);
    c.g->prestige_count = base::to_int(base::to_number(a[1]));
    gNetworkInput(c, "sm_getMyStats,0");
}

void bhv_getStatChunk(rt::Context& c, const rt::ScriptArgs& a) {
    c.g->loading_number = std::string(a[0]);
    gNetworkInput(c, "sm_getMyStats," + std::string(a[0]));
}

void bhv_setDisplayName(rt::Context& c, const rt::ScriptArgs& a) {
    c.g->username = std::string(a[0]);
    c.g->prestige_count = base::to_int(base::to_number(a[1]));
    if (getPlayerStat(c, "shld_lv", "self") == 0 && getPlayerStat(c, "u_p", "self") >= 2)
        c.world.call("obj_alert_display", 9);
}

void bhv_SignInRejected(rt::Context& c, const rt::ScriptArgs& a) {
    c.world.destroy(static_cast<rt::Target>(c.types.find(obj_network_controller::kTypeName)));
    const std::string_view reason = a[0];
    if (reason == "duplicate")
        c.g->reason =
            "Duplicate sign in. This usually happens after your internet connection is interrupted.";
    else if (reason == "versionmismatch")
        c.g->reason = "Version too low. Required version is " + std::string(a[1]) + " or later.";
    else if (reason == "banned")
        c.g->reason =
            "This account is banned. This is usually because an unrecognized IAP was credited to your "
            "account or your name was judged unacceptable by the company. Email support to appeal.";
    c.goto_room("room_start");
}

void register_sign_in(rt::Context& c) {
    c.scripts.add("bhv_clientConnected", &bhv_clientConnected);
    c.scripts.add("bhv_SetClass", &bhv_SetClass);
    c.scripts.add("bhv_setUserName", &bhv_setUserName);
    c.scripts.add("bhv_getStatChunk", &bhv_getStatChunk);
    c.scripts.add("bhv_setDisplayName", &bhv_setDisplayName);
    c.scripts.add("bhv_SignInRejected", &bhv_SignInRejected);
    c.scripts.add("sio", &sio);
}
