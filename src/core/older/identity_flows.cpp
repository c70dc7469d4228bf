/*
 * Gets an identity from the identity file, from a newly made older identity or from a platform
 * sign-in event, and in two of the flows changes room once it is there. The controllers are driven
 * by events: control presses arrive as operation 0 with the control's name on the caller, and
 * sign-in answers arrive as async events, for which `takes_async` is set on creation. The iOS test
 * handler stands apart and repeats a send on a timer.
 */
#include "core/older/identity_flows.h"

#include "core/common/utilities.h"
#include "core/net/identity.h"
#include "core/state/globals.h"
#include "ui/caller_fields.h"

namespace {

constexpr int kIosTestPort = 700;

// The player id the platform's sign-in hands over, or "" when the event carries none.
std::string player_id(const rt::AsyncEvent& e) {
    return e.kind == rt::AsyncKind::Social ? e.value("playerid") : "";
}

} // namespace

void obj_login_controller::on_create(rt::Context& c) {
    // Without a readable identity the room stays open, and the reconnect control leads back to the
    // start room.
    if (auto first = read_identity_file(c)) {
        c.g->ident = *first;
        c.goto_room("room_connect");
    }
}

void obj_login_controller::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    if (op == 0 && caller_text(caller, "uiControlName") == "attemptReconnect") c.goto_room("room_start");
}

void obj_get_user_controller::on_create(rt::Context&) {
    working = 0;
    takes_async = true;
}

void obj_get_user_controller::on_operation(rt::Context& c, int op, rt::Instance* caller) {
    // `working` is a lock: after one choice, further presses do nothing until timer 0 clears it.
    if (op != 0 || working == 1) return;
    const std::string name = caller_text(caller, "uiControlName");
    if (name == "useFile") {
        trace(c, "using File");
        make_older_identity(c);
        // No timer is set on this path, so the lock holds while the room changes.
        working = 1;
        c.goto_room("room_connect");
    } else if (name == "useServices") {
        working = 1;
        // Lets the player choose again if no answer comes within 300 timer counts.
        set_timer(0, 300);
        // The desktop has no player sign-in service; on a phone its answer is an event carrying
        // "playerid", taken below.
        trace(c, "using Services");
    }
}

void obj_get_user_controller::on_timer(rt::Context&, int timer) {
    if (timer == 0) working = 0;
}

void obj_get_user_controller::on_async(rt::Context& c, const rt::AsyncEvent& e) {
    const std::string id = player_id(e);
    // Events of another kind, or without a player id, are passed over. The lock is not looked at,
    // so an answer that comes after the timer cleared it is still taken.
    if (id.empty()) return;
    adopt_identity(c, id);
    c.goto_room("room_start");
}

void obj_auto_onboard::on_create(rt::Context& c) {
    takes_async = true;
    if (auto first = read_identity_file(c))
        c.g->ident = *first;
    else if (!identity_file_present(c)) // an unreadable file still holds an account
        make_older_identity(c);
}

void obj_auto_onboard::on_timer(rt::Context& c, int timer) {
    if (timer != 0) return;
    trace(c, "using File");
    make_older_identity(c);
}

void obj_auto_onboard::on_async(rt::Context& c, const rt::AsyncEvent& e) {
    const std::string id = player_id(e);
    if (id.empty()) return;
    // Replaces whatever identity on_create chose, since the platform's answer comes later.
    adopt_identity(c, id);
    set_timer(0, 3000);
}

void test_ios_handler::on_create(rt::Context& c) {
    takes_async = true;
    trace(c, "connecting to server");
    c.platform.ios_net->open_connection(c.settings.get("ios_test_host"), kIosTestPort);
    set_timer(0, 30);
}

void test_ios_handler::on_timer(rt::Context& c, int timer) {
    if (timer != 0) return;
    // Set again before the connection check, so the test keeps trying both while unconnected and
    // after a send.
    set_timer(0, 30);
    if (c.platform.ios_net->is_connected()) {
        trace(c, "sending test nessage"); // verbatim
        c.platform.ios_net->send_message("sm_setUserName,dingus#");
    } else {
        trace(c, "net said we were not connected");
    }
}

void test_ios_handler::on_async(rt::Context& c, const rt::AsyncEvent& e) {
    if (e.kind == rt::AsyncKind::Social) trace(c, "m:" + e.value("type"));
}
