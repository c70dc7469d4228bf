#include "core/net/general_commands.h"

#include <array>
#include <string>
#include <string_view>

#include "core/common/utilities.h"
#include "core/net/net_senders.h"
#include "core/state/menu_fields.h"

namespace {

// The controllers that live for the whole run; a second one would fight the first over the view, the
// connection or the store.
constexpr std::array<std::string_view, 3> kSingleControllers = {
    "obj_resolution_controller", "obj_network_controller", "obj_monetization_controller"};

} // namespace

void bhv_openMenu(rt::Context& c, const rt::ScriptArgs& a) {
    const std::string_view name = a[0];
    for (const std::string_view single : kSingleControllers) {
        if (name == single) {
            trace(c, "openMenu: " + std::string(name) + " exists once and is not made again");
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
