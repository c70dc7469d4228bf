#include "support/phone_store_rig.h"

#include <gtest/gtest.h>

#include "core/net/obj_network_controller.h"
#include "core/state/globals.h"
#include "store/obj_monetization_controller.h"
#include "ui/obj_modal_dialog.h"

namespace test {

PhoneStoreRig::PhoneStoreRig(const std::string& platform, const std::string& settings,
                             const std::vector<std::pair<std::string, std::string>>& files)
    : t("platform=" + platform + "\n" + settings) {
    t.write_consent();
    for (const auto& [name, content] : files)
        t.write_work_file(name, content);
    t.start();
    t.run_until(8); // the title made the monetization controller
    c().goto_room("no_internet");
    step();
    store().status_value = 1;
    // Cleared while calls_seen_ is still 0, so the position and the list agree and the first
    // store_calls() starts with the test's own calls.
    store().calls.clear();
}

obj_monetization_controller* PhoneStoreRig::money() {
    return monetization_controller(c());
}

obj_network_controller* PhoneStoreRig::net() {
    return network_controller(c());
}

void PhoneStoreRig::sign_in() {
    if (!net()) c().world.create<obj_network_controller>(0, 0);
    server("bhv_SetClass,beta");
}

// The two platforms wrap a line differently: "bhv_SetClass,beta" becomes the type
// "bhv_SetClass,beta#" itself on iOS, but the command of a "net" event otherwise.
void PhoneStoreRig::server(const std::string& line) {
    if (c().settings.get("platform") == "ios")
        t.social({{"type", line + "#"}});
    else
        t.social({{"type", "net"}, {"command", line + "#"}});
    step();
}

std::vector<std::string> PhoneStoreRig::sent() {
    const auto& phone =
        c().settings.get("platform") == "ios" ? t.platform().ios_net : t.platform().android_net;
    std::vector<std::string> out;
    // "send:" is five characters, so "send:abc#" yields "abc#". Skipped entries count as seen too,
    // because the position moves to the end of the list.
    for (std::size_t i = sent_seen_; i < phone.calls.size(); ++i)
        if (phone.calls[i].starts_with("send:") && !phone.calls[i].starts_with("send:ka,"))
            out.push_back(phone.calls[i].substr(5));
    sent_seen_ = phone.calls.size();
    return out;
}

std::vector<std::string> PhoneStoreRig::store_calls() {
    std::vector<std::string> out(store().calls.begin() + static_cast<long>(calls_seen_), store().calls.end());
    calls_seen_ = store().calls.size();
    return out;
}

void PhoneStoreRig::purchase(const std::string& product, const std::string& order, const std::string& receipt,
                             bool completed) {
    // Set before the callback is posted, since callback() steps at once and its handler runs in
    // that step.
    store().purchase = {completed, product, order, receipt};
    callback("purchase", product);
}

void PhoneStoreRig::callback(const std::string& kind, const std::string& product) {
    c().post(platform::StandInStore::store_event(kind, product));
    step();
}

void PhoneStoreRig::buy(const std::string& action) {
    // The offer dialog's OK: the controller's action handler with the dialog as the caller.
    auto* offer = c().world.create<obj_modal_dialog>(0, 0);
    offer->action = action;
    if (obj_monetization_controller* m = money()) c().world.call(m->id(), rt::kActionOp, offer);
    close_every_dialog(c());
    step();
}

} // namespace test
