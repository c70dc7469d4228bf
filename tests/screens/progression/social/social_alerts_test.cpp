// The social offers of the alert bar through the real dispatcher and the loopback server: the join and
// fighter offers with their help boxes, the failed joins, the chat invitation, the rating offer and the
// prestige and character alerts, each tapped as a player taps it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/level/hud/obj_alert.h"
#include "core/state/globals.h"
#include "core/state/menu_fields.h"
#include "screens/progression/social/obj_discord_dialog.h"
#include "screens/progression/social/social_alert_actions.h"
#include "support/alert_rig.h"
#include "ui/obj_menu.h"
#include "ui/obj_modal_dialog.h"

namespace {

using test::AlertRig;
using Texts = std::vector<std::string>;

TEST(SocialAlerts, TheJoinAndFighterAlertsAskTheServerAndShowTheirNotices) {
    struct Case {
        std::vector<std::string> offers;
        int type;
        std::string sent, notice;
        int color;
    };
    // The second row makes two fighter offers that share one alert. The later one decides what is
    // asked and whose name is shown, so the message has 5,6 and the notice names Bob, not Ann.
    const Case cases[] = {
        {{"bhv_autoJoin,g77,50,0"}, 2, "sm_join,g77,50,beta#", "Connecting with player, please wait!", 1},
        {{"bhv_sFJB,3,4,0,Ann", "bhv_sFJB,5,6,0,Bob"},
         7,
         "sm_getFighter,5,6,beta#",
         "Connecting with Bob's fighter, please wait!",
         3},
    };
    for (const Case& e : cases) {
        AlertRig k;
        for (const std::string& offer : e.offers)
            k.send(offer);
        // Exactly one alert is expected, also after two fighter offers. A second offer must update
        // the alert that is there and not add another.
        ASSERT_EQ(k.kinds(), std::vector<int>{e.type}) << e.sent;
        if (e.type == 7) {
            EXPECT_EQ(k.alert(7)->sub_icon, 2) << "the first offer's picture stays";
        }
        k.r.step();
        k.tap_alert(*k.alert(e.type));
        EXPECT_EQ(k.texts(1), Texts{e.sent});
        EXPECT_EQ(k.notices(), Texts{e.notice});
        auto* notice = dynamic_cast<QuickAlertFields*>(k.c().world.first(kQuickAlertType));
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->alert_color, e.color);
        // The notice is the canvas width less 128, so 522 - 128 = 394.
        EXPECT_EQ(notice->width, 522 - 128);
        // Accepting uses the offer up, so a second tap cannot send the request again. The rating,
        // prestige and character alerts stay after their taps.
        EXPECT_EQ(k.alert(e.type), nullptr);
    }
}

TEST(SocialAlerts, TheOffersWithHelpOpenAnOkOnlyBoxAndKeepTheOffer) {
    struct Case {
        std::string line, title, body;
    };
    // The last number of the join offer and the third of the fighter offer are 1 here and 0 in the
    // test above. That flag is what adds the help box to the offer.
    const Case cases[] = {
        {"bhv_autoJoin,g77,50,1", "Team Up!",
         "Hit the Join Game button below to jump into another player's game. Blast enemies together to get "
         "further!"},
        {"bhv_sFJB,2,1,1,Ann", "Get Help from Fighters!",
         "Press the Fighter button to summon a fighter to help you out. Fightes are AI controlled fighters "
         "owned "
         "by other players. They can earn resources while their owner is offline or in another part of the "
         "game."},
    };
    for (const Case& e : cases) {
        AlertRig k;
        k.send(e.line);
        obj_modal_dialog* d = k.dialog();
        ASSERT_NE(d, nullptr) << e.title;
        EXPECT_EQ(d->title_string, e.title);
        EXPECT_EQ(d->body_string, e.body);
        EXPECT_EQ(d->uncancelable, 1) << "no close button";
        EXPECT_EQ(std::vector<double>({d->x, d->y, d->width, d->height}),
                  std::vector<double>({16, 128, 490, 456}));
        // OK is the only way out of the box. It closes the explanation without accepting the
        // offer, so the alert has to be there still.
        k.press_dialog("ok");
        EXPECT_EQ(k.dialog(), nullptr) << e.title;
        EXPECT_EQ(k.kinds().size(), 1U) << e.title;
    }
}

TEST(SocialAlerts, AFailedJoinNamesThePlayerOrTheFighter) {
    struct Case {
        const char* line;
        Texts notices;
    };
    // The first number chooses the wording, 0 for a player and 1 for a fighter. The second decides
    // whether anything is said at all, so "1,0" is silent, and so is a line without numbers.
    const Case cases[] = {
        {"bhv_JFailed,0,1", {"Join failed, player no longer available."}},
        {"bhv_JFailed,1,1", {"Join failed, fighter no longer available."}},
        {"bhv_JFailed,1,0", {}},
        {"bhv_JFailed", {}},
    };
    for (const Case& e : cases) {
        AlertRig k;
        k.send(e.line);
        EXPECT_EQ(k.notices(), e.notices) << e.line;
    }
}

TEST(SocialAlerts, TheChatAlertOpensTheInvitationWhoseOkOpensTheInviteEachTime) {
    AlertRig k;
    k.send("bhv_discord");
    k.send("bhv_discord");
    // The invitation was sent twice, but an alert of this kind is shown only once.
    ASSERT_EQ(k.kinds(), std::vector<int>{8});
    k.r.step();
    k.tap_alert(*k.alert(8));
    EXPECT_EQ(k.alert(8), nullptr);
    auto* d = k.c().world.first_as<obj_discord_dialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->title_string, "Join Our Discord!");
    EXPECT_EQ(std::vector<double>({d->x, d->y, d->width, d->height}),
              std::vector<double>({51, 128, 420, 456}));
    // The address is read from the settings, so the test follows whatever is configured there and
    // does not hold a copy.
    const std::string invite = k.c().settings.get("chat_invite_url");
    // The log is held by reference, so the presses and the server's call made later appear in it
    // without fetching it again.
    auto& opened = k.r.n.t().platform().browser.opened;
    k.press_dialog("ok");
    // The second press checks that OK neither closes the dialog nor works only once. Only "close"
    // ends it.
    k.press_dialog("ok");
    EXPECT_EQ(opened, Texts({invite, invite}));
    EXPECT_NE(k.dialog(), nullptr) << "the invitation stays open";
    k.press_dialog("close");
    EXPECT_EQ(k.dialog(), nullptr);
    // A store menu is put up first, because the server's own request must open the invite whatever
    // screen is showing. It is the third entry after the two presses.
    k.c().world.create("obj_store_menu", 0, 576);
    k.send("bhv_getDiscord");
    EXPECT_EQ(opened.size(), 3U) << "the server's invite opens under a screen too";
}

TEST(SocialAlerts, TheRatingOfferStatesTheWaitInHours) {
    struct Case {
        double rw_wms;
        std::string hours;
    };
    // The wait comes in milliseconds and an hour has 3600000. So 14400000 is a plain "4", and
    // 5400000 is 1.5 and written with two decimals as "1.50". Whole hours, zero among them, get no
    // decimals.
    const Case cases[] = {{14400000, "4"}, {5400000, "1.50"}, {0, "0"}};
    for (const Case& e : cases)
        EXPECT_EQ(rating_wait_hours(e.rw_wms), e.hours) << e.rw_wms;

    AlertRig k;
    // The wait has to arrive before the alert is tapped, since the box puts it into its text as
    // "per 4 hours".
    k.send("bhv_sbs,rw_wms,14400000");
    // The rate menu exists only while the alert is raised and is removed before the tap, so the
    // box opens with no rating screen in the world.
    k.c().world.create("obj_rate_menu", 0, 108);
    k.c().world.call(obj_alert_display::kTypeName, kAddRateAlertOp);
    k.c().world.destroy_all("obj_rate_menu");
    k.r.step();
    k.tap_alert(*k.alert(3));
    obj_modal_dialog* d = k.dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->title_string, "Rate Player?");
    EXPECT_EQ(
        d->body_string,
        "Rate this player Active, Generous, Greedy or Idle? You will receive diamonds if you guess what most "
        "other players have rated this player as. \n Rules: \n You may only rate one player per 4 hours. \n "
        "You may not rate the same player over again until 5 other players have been rated.");
    EXPECT_EQ(d->uiTextValue, "Rating");
    // The box's own button carries this action, so the tap only explains the rules and the rating
    // screen waits for a second confirmation.
    EXPECT_EQ(d->action, "open_rating");
    EXPECT_EQ(d->height, 556);
    EXPECT_EQ(d->depth, -100);
    // The offer must outlive the box, because the player may close it without rating anyone.
    EXPECT_NE(k.alert(3), nullptr) << "the alert stays";
}

TEST(SocialAlerts, ThePrestigeAndCharacterAlertsOpenTheirScreensAndStay) {
    struct Case {
        int op, type;
        const char* screen;
        double y;
        std::string title;
    };
    const Case cases[] = {{kAddPrestigeAlertOp, 1, "obj_upgrade_menu", 448, "Upgrades"},
                          {kAddCharacterAlertOp, 4, "obj_nucharacter_menu", 128, "Zed"}};
    for (const Case& e : cases) {
        AlertRig k;
        // The name is set before the alert is tapped because the character screen takes its title
        // from it, hence "Zed" in the table.
        k.g().username = "Zed";
        k.c().world.call(obj_alert_display::kTypeName, e.op);
        k.r.step();
        k.tap_alert(*k.alert(e.type));
        // Both screens are reached through their shared menu base, since the table only holds type
        // names. A wrong name or type gives null and fails at the assertion.
        auto* menu = dynamic_cast<obj_menu*>(k.c().world.first(e.screen));
        ASSERT_NE(menu, nullptr) << e.screen;
        EXPECT_EQ(menu->menu_title, e.title);
        EXPECT_EQ(menu->x, 0);
        EXPECT_NE(k.alert(e.type), nullptr) << e.screen;
        // Only the character screen is checked for a nameplate; the upgrade screen has no such
        // expectation here.
        if (e.type == 4) {
            EXPECT_EQ(menu->nameplate_sprite, 8);
        }
    }
}

} // namespace
