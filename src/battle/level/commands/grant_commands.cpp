/*
 * Server grants become animations here: the argument is turned into an amount or a code, a giver
 * object is made, its fields are filled and its start operation is called. The three grants share
 * one template for this and differ only in giver type and fields. The gem grant also deals with
 * menus and the pending purchase, and the help command just opens a box.
 */
#include "battle/level/commands/grant_commands.h"

#include <algorithm>
#include <string>

#include "base/number.h"
#include "battle/level/effects/grant_givers.h"
#include "core/state/globals.h"
#include "core/state/store_link_fields.h"
#include "ui/obj_menu.h"
#include "ui/obj_modal_dialog.h"
#include "ui/ui_look.h"

namespace {

constexpr double kHelpDepth = -160;
constexpr const char* kHelpPicture = "spr_cross_attack_picture";
constexpr int kHelpPictureFrame = 1;

// Makes a grant at the view's centre, lets `fill` set its fields and starts it.
template <class Giver, class Fill> void start_grant(rt::Context& c, Fill fill) {
    auto* giver = c.world.create<Giver>(ui::view_width(c) / 2, c.g->view_height / 2.0);
    // When no giver is made, the grant is dropped quietly. Otherwise `fill` runs before the start
    // operation, so the animation begins with its fields already set.
    if (giver == nullptr) return;
    fill(*giver);
    c.world.call(giver->id(), GrantSpiral::kStartOp);
}

} // namespace

void bhv_goldBounty(rt::Context& c, const rt::ScriptArgs& a) {
    const double amount = base::to_number(a[0]);
    start_grant<obj_gold_giver>(c, [amount](obj_gold_giver& g) { g.goldamt = amount; });
}

void bhv_grantPowerups(rt::Context& c, const rt::ScriptArgs& a) {
    // Cutting first keeps the count in step with the code: "amdfa" becomes "amdf" with a count of
    // 4, and an empty code gives a count of 0.
    const std::string code(a[0].substr(0, obj_powerup_giver::kCodeLetters));
    start_grant<obj_powerup_giver>(c, [&code](obj_powerup_giver& g) {
        g.powerups = code;
        g.num_powerups = static_cast<int>(code.size());
    });
}

void bhv_grantGems(rt::Context& c, const rt::ScriptArgs& a) {
    if (any_menu_open(c)) close_every_menu(c);
    const int shown = grants::gems_shown(a[0]);
    start_grant<obj_gem_giver>(c, [shown](obj_gem_giver& g) { g.gem_amt = shown; });
    // The purchase is ended even if the animation could not be made, so the store is not left
    // waiting on it.
    if (StoreLinkFields* store = store_link(c.world)) store->pending_purchase = 0;
}

void bhv_CAHelp(rt::Context& c, const rt::ScriptArgs&) {
    obj_modal_dialog* box = open_information_box(
        c, {16, ui::view_width(c) - 32, "Cross Attack!",
            "Gain a massive damage multiplier (2x-5x) by combining attacks with another player.",
            c.assets.sprite(kHelpPicture), kHelpPictureFrame, false});
    if (box != nullptr) box->depth = kHelpDepth;
}
