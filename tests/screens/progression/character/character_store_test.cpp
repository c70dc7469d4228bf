// The character screens and the store, through the loopback server, class "beta", with the stand-in
// store: the scrap dialog's "buy" hands the gold crate to the store, and no other action of the screens,
// the grid or their dialogs starts a purchase.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/state/inventories.h"
#include "screens/progression/character/obj_character_menu.h"
#include "screens/progression/character/obj_cosmetic_dialog.h"
#include "screens/progression/character/obj_nu_inventory.h"
#include "screens/progression/character/obj_nucharacter_menu.h"
#include "screens/progression/character/obj_sell_dialog.h"
#include "screens/progression/character/obj_stats_dialog.h"
#include "screens/progression/character/obj_text_modal.h"
#include "screens/progression/social/social_alert_actions.h"
#include "store/obj_monetization_controller.h"
#include "support/shop_rig.h"
#include "ui/obj_kd_button.h"

namespace {

using Texts = std::vector<std::string>;

// A shop rig on the desktop whose stand-in store has that status (1: ready), with clothes to wear and
// scrap.
struct ReadyStore {
    // The order matters: the store status is set first, then the clothes arrive and a step runs,
    // and only then are the messages counted. Whatever the set-up itself sends is therefore left
    // out of sent().
    explicit ReadyStore(int store_status = 1) : k(522, "desktop") {
        k.r.n.t().platform().store.status_value = store_status;
        bhv_opInvNew(k.c(), "h", "3-12-20");
        k.r.step();
        from = k.texts().size();
    }
    // Counts purchases of every product, since only the start of the recorded call is compared:
    // "acquire:kd.bx.items.8" counts, and a call with another prefix does not.
    [[nodiscard]] long acquires() {
        const auto& calls = k.r.n.t().platform().store.calls;
        return std::count_if(calls.begin(), calls.end(),
                             [](const std::string& s) { return s.rfind("acquire:", 0) == 0; });
    }
    // What the client sent since the rig was ready, waiting for at least `count` messages.
    [[nodiscard]] Texts sent(std::size_t count = 0) {
        // Waits for the set-up messages plus the expected new ones. With 2 from the set-up and a
        // count of 1 it waits for 3 and returns the last.
        const Texts all = k.texts(from + count);
        // The smaller of the two numbers keeps the start inside the list when fewer messages came
        // back than the set-up had counted; the result is then empty.
        return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
    }
    test::ShopRig k;
    // How many messages the set-up had sent; sent() skips that many.
    std::size_t from = 0;
};

// Sends the action straight to the target with a button made for the call. It returns void because
// ASSERT_NE needs that, and a failed check leaves only this helper, so the calling test carries on
// with its own checks.
void deliver(test::ShopRig& k, rt::Instance* target, const std::string& action) {
    ASSERT_NE(target, nullptr) << action;
    obj_kd_button caller;
    caller.action = action;
    k.c().world.call(target->id(), rt::kActionOp, &caller);
}

// The two steps give the dialog time to build itself before an action reaches it.
obj_sell_dialog* scrap_dialog(test::ShopRig& k) {
    auto* d = open_sell_dialog(k.c());
    k.r.step(2);
    return d;
}

// The dialog closes in both cases, so its closing alone does not show that a purchase began. The
// server message and the store call show that, and both must be absent with status 0 and present
// once with status 1.
TEST(CharacterStore, ScrapBuyStartsTheStoresPurchaseOnlyWhenTheStoreIsReady) {
    struct Case {
        int store_status;
        Texts sent;
        long acquires;
    };
    const Case cases[] = {{0, {}, 0}, {1, {"sm_startStore,beta#"}, 1}};
    for (const Case& e : cases) {
        ReadyStore s(e.store_status);
        deliver(s.k, scrap_dialog(s.k), "buy");
        s.k.r.step(4);
        // Waiting for as many messages as are expected keeps the ready case from being read too
        // early; the other case expects none and does not wait.
        EXPECT_EQ(s.sent(e.sent.size()), e.sent) << e.store_status;
        EXPECT_EQ(s.acquires(), e.acquires) << e.store_status;
        EXPECT_FALSE(s.k.c().world.any(obj_sell_dialog::kTypeName)) << e.store_status;
    }
}

// Each handler of the character screens as it stands when its action comes.
struct Handler {
    const char* name;
    // Runs on a fresh rig for each action and returns the instance that will receive it. A null
    // result is reported by deliver().
    std::function<rt::Instance*(test::ShopRig&)> open;
    std::vector<std::string> actions;
};

rt::Instance* new_screen(test::ShopRig& k) {
    scr_characterMenu(k.c(), {});
    k.r.step(2);
    return k.c().world.first_as<obj_nucharacter_menu>();
}

// The panel is opened before its mode is chosen, and the grid is looked up only after both
// presses.
rt::Instance* grid_of_hats(test::ShopRig& k) {
    rt::Instance* m = new_screen(k);
    deliver(k, m, "goto_equip_item");
    deliver(k, m, "goto_hair");
    return k.c().world.first_as<obj_nu_inventory>();
}

// The pointer is taken before the two steps and compared after them, which shows that the screen
// neither removed nor replaced itself in the meantime.
rt::Instance* older_screen(test::ShopRig& k) {
    k.send("bhv_openMenu,obj_character_menu,Pilot");
    auto* m = k.c().world.first_as<obj_character_menu>();
    k.r.step(2);
    EXPECT_EQ(k.c().world.first_as<obj_character_menu>(), m);
    return m;
}

// Position 1 of the rig's list 3-12-20 is item 12, a mask. The place 54, 474 is the inventory
// panel's top left when the older screen rests: 128 + 346 = 474.
rt::Instance* cosmetic_dialog(test::ShopRig& k) {
    rt::Instance* d = open_cosmetic_dialog(k.c(), 1, 54, 474, -65);
    k.r.step(2);
    return d;
}

// The entry is given the id of its screen, or 0 when the screen did not open.
rt::Instance* name_dialog(test::ShopRig& k) {
    rt::Instance* m = new_screen(k);
    rt::Instance* d = open_name_entry(k.c(), m ? m->id() : 0);
    k.r.step();
    return d;
}

rt::Instance* stats_dialog(test::ShopRig& k) {
    rt::Instance* d = open_stats_dialog(k.c());
    k.r.step(2);
    return d;
}

// The table lists the actions by hand, so an action added to one of these screens is covered only
// once it is entered here.
TEST(CharacterStore, OnlyTheScrapBuyOfAllTheCharacterActionsStartsAPurchase) {
    const Handler handlers[] = {
        {"character screen",
         new_screen,
         {"goto_equip_item", "goto_face", "goto_hair", "goto_mask", "back", "goto_equip_ship",
          "goto_sell_item", "goto_sell_ship", "goto_options", "goto_stats", "goto_discord", "name",
          "set_name", "sound", "music"}},
        {"cosmetics grid", grid_of_hats, {"do_remove"}},
        {"older screen", older_screen, {"name", "avatar", "sell", "stats", "sound", "music"}},
        {"name entry", name_dialog, {"ok", "enter_name", "close"}},
        {"cosmetic dialog", cosmetic_dialog, {"remove", "wear", "close"}},
        {"stats dialog", stats_dialog, {"close"}},
        {"scrap dialog", [](test::ShopRig& k) { return scrap_dialog(k); }, {"close", "ok", "buy"}},
    };
    for (const Handler& h : handlers) {
        for (const std::string& action : h.actions) {
            // A new rig for each action keeps a closed dialog, a changed setting or an earlier
            // purchase from affecting the next one.
            ReadyStore s;
            rt::Instance* target = h.open(s.k);
            deliver(s.k, target, action);
            s.k.r.step(4);
            // The one pair that may buy. The handler's name is compared too, so the same action
            // word on another screen would still be expected to buy nothing.
            const bool buys = std::string(h.name) == "scrap dialog" && action == "buy";
            const std::string where = std::string(h.name) + " " + action;
            EXPECT_EQ(s.acquires(), buys ? 1 : 0) << where;
            // Empty is right for the purchase as well, because the store's controller has taken
            // the product over by then.
            EXPECT_EQ(s.k.money()->product_to_purchase, "") << where;
            // Only the start of a purchase is counted, not the whole list, since other actions may
            // properly send messages of their own.
            const Texts sent = s.sent(buys ? 1 : 0);
            EXPECT_EQ(std::count(sent.begin(), sent.end(), "sm_startStore,beta#"), buys ? 1 : 0) << where;
        }
    }
}

} // namespace
