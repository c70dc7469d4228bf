#include "core/net/general_commands.h"

#include <array>
#include <string>
#include <string_view>

#include "core/common/utilities.h"
#include "core/net/net_senders.h"
#include "core/net/obj_network_controller.h"
#include "core/state/menu_fields.h"

namespace {

// What the server may not make. The controllers that live for the whole run: a second one would fight
// the first over the view, the connection or the store. The title screen, whose connect would make a
// second network controller, and the start-up screens before it. And every flow that makes, reads or
// replaces the identity: a fresh identity in place of the player's loses the account. (Their classes
// live in folders this one does not include, so they are named here.)
constexpr std::array<std::string_view, 9> kRefused = {"obj_resolution_controller",
                                                      obj_network_controller::kTypeName,
                                                      "obj_monetization_controller",
                                                      "obj_title_controller",
                                                      "obj_compliance_controller",
                                                      "obj_login_controller",
                                                      "obj_get_user_controller",
                                                      "obj_auto_onboard",
                                                      "test_ios_handler"};

} // namespace

void bhv_openMenu(rt::Context& c, const rt::ScriptArgs& a) {
    const std::string_view name = a[0];
    for (const std::string_view refused : kRefused) {
        if (name == refused) {
            trace(c, "openMenu: " + std::string(name) + " is not made by the server");
            return;
        }
    }
    const rt::TypeId type = c.types.find(name);
    if (type == rt::kNoType) {
        trace(c, "openMenu: no object type \"" + std::string(name) + "\"");
        return;
    }
    rt::Instance* made = c.world.create(type, 0, 576);
    // A screen may close itself in its own set-up; the title of one already gone is not needed.
    if (!made || !made->alive()) return;
    if (auto* screen = dynamic_cast<MenuTitleFields*>(made)) screen->menu_title = std::string(a[1]);
}

void bhv_getReward(rt::Context& c, const rt::ScriptArgs&) {
    gNetworkInput(c, "sm_claimReward");
}
