/*
 * Handles an offer in two halves: a server command raises an alert, and a tap on that alert runs
 * an action. The join and fighter commands first store the offer's details, in the globals or on
 * the alert bars, and their actions read them back to build the network message. The join, fighter
 * and chat actions then take their alert off the bar. The rating, upgrade and character actions
 * open a dialog or a screen without sending anything themselves.
 */
#include "screens/progression/social/social_alert_actions.h"

#include <string>

#include "base/number.h"
#include "battle/level/hud/alert_bar_fields.h"
#include "battle/level/hud/obj_alert_display.h"
#include "battle/level/hud/quick_alert_fields.h"
#include "core/net/net_senders.h"
#include "core/state/globals.h"
#include "core/state/menu_fields.h"
#include "core/state/stat_readers.h"
#include "screens/progression/social/obj_discord_dialog.h"
#include "ui/obj_menu.h"
#include "ui/obj_modal_dialog.h"
#include "ui/ui_look.h"

namespace {

constexpr const char* kMenuBarController = "obj_menu_controller";
constexpr const char* kRateMenu = "obj_rate_menu";
constexpr const char* kUpgradeMenu = "obj_upgrade_menu";
constexpr const char* kCharacterMenu = "obj_nucharacter_menu";
constexpr const char* kJoinPicture = "spr_alert_join";
constexpr const char* kFighterPicture = "spr_alert_fighter";
constexpr int kCharacterNameplate = 8;
constexpr double kHoursMs = 3600000;

// The help box of an offer: (16, 128), the view width - 32 by 456, OK only.
void open_offer_help(rt::Context& c, std::string title, std::string body, const char* picture, int frame) {
    open_information_box(c, {16, ui::view_width(c) - 32, std::move(title), std::move(body),
                             c.assets.sprite(picture), frame, false});
}

// The other menus close first, so that the new one does not go with them. The cast yields null for
// a failed create or a screen without MenuTitleFields, and the title is then skipped.
void open_menu(rt::Context& c, const char* type, double y, std::string title) {
    close_every_menu(c);
    rt::Instance* screen = c.world.create(type, 0, y);
    if (auto* fields = dynamic_cast<MenuTitleFields*>(screen)) fields->menu_title = std::move(title);
}

} // namespace

void bhv_autoJoin(rt::Context& c, const rt::ScriptArgs& a) {
    // Tag and level are stored before the alert is raised, since scr_joinAuto reads them from the
    // globals on a tap. A newer offer replaces them.
    c.g->join_game_tag = std::string(a[0]);
    c.g->join_game_level = std::string(a[1]);
    call_alert_bars(c, kAddJoinAlertOp);
    if (a[2] == "1")
        open_offer_help(c, "Team Up!",
                        "Hit the Join Game button below to jump into another player's game. Blast enemies "
                        "together to get further!",
                        kJoinPicture, 0);
}

void bhv_sFJB(rt::Context& c, const rt::ScriptArgs& a) {
    const double type = base::to_number(a[0]);
    // Each bar gets the offer, while scr_joinFighter reads it back from the first one.
    c.world.for_each(obj_alert_display::kTypeName, [&](rt::Instance& i) {
        auto* bar = dynamic_cast<obj_alert_display*>(&i);
        if (!bar) return;
        bar->fighter_join_type = type;
        bar->fighter_join_level = base::to_number(a[1]);
        bar->fighter_join_name = std::string(a[3]);
    });
    call_alert_bars(c, kAddFighterAlertOp);
    // The help picture's frame is the fighter type less 1, so type 1 shows frame 0.
    if (a[2] == "1")
        open_offer_help(
            c, "Get Help from Fighters!",
            "Press the Fighter button to summon a fighter to help you out. Fightes are AI " // verbatim
            "controlled fighters owned by other players. They can earn resources while their owner "
            "is offline or in another part of the game.",
            kFighterPicture, static_cast<int>(type) - 1);
}

// Kind "0" reports the player. Other kinds report the fighter if the second argument is "1", so
// ("1", "0") shows nothing.
void bhv_JFailed(rt::Context& c, const rt::ScriptArgs& a) {
    if (a[0] == "0")
        show_quick_alert(c, "Join failed, player no longer available.", kQuickAlertFailure);
    else if (a[1] == "1")
        show_quick_alert(c, "Join failed, fighter no longer available.", kQuickAlertFailure);
}

void bhv_discord(rt::Context& c, const rt::ScriptArgs&) {
    call_alert_bars(c, kAddChatAlertOp);
}

void bhv_getDiscord(rt::Context& c, const rt::ScriptArgs&) {
    // On a platform without a browser the command does nothing.
    if (c.platform.browser) c.platform.browser->open_url(c.settings.get("chat_invite_url"));
}

void scr_joinAuto(rt::Context& c, const rt::ScriptArgs&) {
    // Tag abc and level 12 send "sm_join,abc,12#".
    gNetworkInput(c, "sm_join," + c.g->join_game_tag + "," + c.g->join_game_level + "#");
    call_alert_bars(c, kRemoveJoinAlertOp);
    show_quick_alert(c, "Connecting with player, please wait!", kQuickAlertJoin);
}

void scr_joinFighter(rt::Context& c, const rt::ScriptArgs&) {
    auto* bar = c.world.first_as<obj_alert_display>();
    if (!bar) return;
    // Copied before the alert is removed, so the message below does not depend on what the bar
    // holds afterwards.
    const std::string name = bar->fighter_join_name;
    gNetworkInput(c, "sm_getFighter," + base::format_number(bar->fighter_join_type) + "," +
                         base::format_number(bar->fighter_join_level) + "#");
    call_alert_bars(c, kRemoveFighterAlertOp);
    show_quick_alert(c, "Connecting with " + name + "'s fighter, please wait!", kQuickAlertFighter);
}

std::string rating_wait_hours(double rw_wms) {
    // A wait of 86400000 ms gives 86400000 / 3600000 = 24.
    return base::format_number(rw_wms / kHoursMs);
}

void scr_rateAuto(rt::Context& c, const rt::ScriptArgs&) {
    // Closing comes before the create, as it would otherwise take the new dialog along.
    close_every_dialog(c);
    c.world.destroy_all(kRateMenu);
    auto* d = c.world.create<obj_modal_dialog>(16, 128);
    if (!d) return;
    d->width = ui::view_width(c) - 32;
    d->height = 556;
    d->depth = -100;
    d->draw_things = 0;
    d->title_string = "Rate Player?";
    d->body_string =
        "Rate this player Active, Generous, Greedy or Idle? You will receive diamonds if you guess "
        "what most other players have rated this player as. \n Rules: \n You may only rate one "
        "player per " +
        rating_wait_hours(getBalanceStat(c, "rw_wms")) +
        " hours. \n You may not rate the same player over again until 5 other players have been "
        "rated.";
    d->uiTextValue = "Rating";
    // The target is given as a type and not as one instance. The rate menu is not opened here:
    // that is left to the "open_rating" action.
    d->action_object = c.types.find(kMenuBarController);
    d->action = "open_rating";
}

void scr_joinDiscord(rt::Context& c, const rt::ScriptArgs&) {
    open_discord_dialog(c);
    call_alert_bars(c, kRemoveChatAlertOp);
}

void scr_prestigeStart(rt::Context& c, const rt::ScriptArgs&) {
    open_menu(c, kUpgradeMenu, 448, "Upgrades");
}

void scr_characterMenu(rt::Context& c, const rt::ScriptArgs&) {
    open_menu(c, kCharacterMenu, 128, c.g->username);
    // open_menu returns nothing, so the screen is looked up again by type. The cast skips the
    // nameplate when there is no such obj_menu.
    if (auto* menu = dynamic_cast<obj_menu*>(c.world.first(kCharacterMenu)))
        menu->nameplate_sprite = kCharacterNameplate;
}

void register_social_alerts(rt::Context& c) {
    const rt::ScriptEntry commands[] = {
        TB_SCRIPT(bhv_autoJoin), TB_SCRIPT(bhv_sFJB),       TB_SCRIPT(bhv_JFailed),
        TB_SCRIPT(bhv_discord),  TB_SCRIPT(bhv_getDiscord),
    };
    c.scripts.add(commands);
    // Alert actions live in a table of the globals, apart from the script table of the server
    // commands, so without globals only the commands are registered.
    if (!c.g) return;
    const rt::ScriptEntry actions[] = {
        TB_SCRIPT(scr_joinAuto),    TB_SCRIPT(scr_joinFighter),   TB_SCRIPT(scr_rateAuto),
        TB_SCRIPT(scr_joinDiscord), TB_SCRIPT(scr_prestigeStart), TB_SCRIPT(scr_characterMenu),
    };
    c.g->alert_actions.add(actions);
}
