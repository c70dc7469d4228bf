// Declared types on the game's own registry: a screen or a dialog the server opens by name before its own
// class is written works as its family does.
#include <gtest/gtest.h>

#include <string>

#include "support/net_test_client.h"
#include "ui/obj_kd_button.h"
#include "ui/obj_menu.h"
#include "ui/obj_menu_controller.h"
#include "ui/obj_modal_dialog.h"

namespace {

using test::NetTestClient;

// Boots into a room without a title screen, connects, and puts up the menu bar as a level room does.
void connect_with_bar(NetTestClient& n) {
    n.boot();
    n.c().goto_room("no_internet");
    n.step();
    ASSERT_NE(n.connect(), nullptr);
    n.c().world.create<obj_menu_controller>(0, 0);
}

// The server opens a screen or dialog by name; steps until the client has made it.
void server_opens(NetTestClient& n, const std::string& type, const std::string& title) {
    n.server().send("bhv_openMenu," + type + "," + title + "#");
    ASSERT_TRUE(n.step_until([&] { return n.c().world.any(type); }, 300)) << type;
}

struct DeclaredScreen {
    const char* type;
    const char* title;
    bool built = false; // the screen has its own class by now; it keeps its family's behaviour
};

TEST(DeclaredTypes, AMenuScreenTheServerOpensRisesShowsItsTitleAndClosesThroughTheBar) {
    const DeclaredScreen screens[] = {
        {"obj_upgrade_menu", "UPGRADE", true},   // a child of the menu screen
        {"obj_fighter_menu", "FIGHTER", true},   // an older screen only the server opens
        {"obj_nufighter_menu", "FIGHTER", true}, // a menu screen with its own class
        {"obj_arms_menu", "ARMS", true},         // a child of the ARMS and MISSILE base
        {"obj_social_menu", "SPACE", true},      // a progression screen
        {"obj_store_menu", "SHOP", true},        // a store screen
    };
    for (const DeclaredScreen& s : screens) {
        NetTestClient n;
        connect_with_bar(n);
        rt::Context& c = n.c();
        ASSERT_EQ(c.types.info(c.types.find(s.type)).built, s.built) << s.type;

        server_opens(n, s.type, s.title);
        auto* screen = c.world.first_as<obj_menu>();
        ASSERT_NE(screen, nullptr) << s.type;
        EXPECT_EQ(screen->type_name(), s.type);
        EXPECT_EQ(screen->menu_title, s.title);
        EXPECT_EQ(screen->depth, -45) << s.type;
        auto* close = c.world.find_as<obj_kd_button>(screen->close_button);
        ASSERT_NE(close, nullptr) << s.type;
        EXPECT_EQ(close->action, "close");

        // It rises to its resting height, builds on arrival and shows its title on the plate.
        n.steps(12);
        EXPECT_DOUBLE_EQ(screen->y, screen->final_y) << s.type;
        EXPECT_EQ(screen->extended, 1) << s.type;
        const auto* title = n.t().platform().renderer.find_text(s.title);
        ASSERT_NE(title, nullptr) << s.type;
        EXPECT_DOUBLE_EQ(title->y, screen->y + 62);

        // The Android back key closes it through the bar, with its close button.
        const rt::InstanceId id = screen->id(), close_id = close->id();
        c.input_queue.key_down(rt::key::backspace);
        n.step();
        EXPECT_EQ(c.world.find(id), nullptr) << s.type;
        EXPECT_EQ(c.world.find(close_id), nullptr) << s.type;
    }
}

TEST(DeclaredTypes, OpeningADeclaredScreenClosesTheOpenOneInsteadOfPilingUp) {
    NetTestClient n;
    connect_with_bar(n);
    rt::Context& c = n.c();
    server_opens(n, "obj_nudrone_menu", "DRONE");
    server_opens(n, "obj_nufighter_menu", "FIGHTER");
    EXPECT_EQ(c.world.count("obj_nudrone_menu"), 0);
    EXPECT_EQ(c.world.count("obj_nufighter_menu"), 1);
    EXPECT_EQ(c.world.count(obj_menu::kTypeName), 1);
    EXPECT_EQ(c.world.count(obj_kd_button::kTypeName), 1 + 6); // the one close button and the bar's six
}

TEST(DeclaredTypes, ADeclaredDialogTheServerOpensClosesTheOpenDialog) {
    NetTestClient n;
    connect_with_bar(n);
    rt::Context& c = n.c();
    server_opens(n, "obj_purchase_dialog", "");
    auto* first = c.world.first_as<obj_modal_dialog>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->type_name(), "obj_purchase_dialog");
    const rt::InstanceId first_id = first->id();
    server_opens(n, "obj_lootbox_open", "");
    EXPECT_EQ(c.world.find(first_id), nullptr);
    auto* second = c.world.first_as<obj_modal_dialog>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->type_name(), "obj_lootbox_open");
    EXPECT_EQ(c.world.count(obj_modal_dialog::kTypeName), 1);
}

} // namespace
