// The general server commands: opening objects by their type name.
#include <gtest/gtest.h>

#include <string>

#include "support/test_client.h"
#include "ui/obj_menu.h"
#include "ui/register.h"

namespace {

// Drives bhv_openMenu through the client's command table and checks which objects appear in the
// world. A name of a declared type creates one object, and a menu also takes the title; refused
// names must leave the world as it was. Types have to be registered and finalized before the
// client starts.
TEST(GeneralCommands, OpenMenuMakesAnyDeclaredType) {
    test::TestClient t;
    rt::Context& c = t.c();
    // The menu screens' classes, until the game registers the toolkit itself.
    if (!c.types.info(c.types.find(obj_menu::kTypeName)).built) {
        register_ui(c);
        ASSERT_TRUE(c.types.finalize().empty());
    }
    t.start();
    t.run_steps(5);

    ASSERT_TRUE(t.command("bhv_openMenu", {"obj_menu", "ARMS"}));
    auto* screen = c.world.first_as<obj_menu>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->menu_title, "ARMS");
    EXPECT_EQ(screen->x, 0);
    EXPECT_EQ(screen->y, 576);

    // Objects that are no screens come the same way; they simply have no title.
    for (const char* name : {"obj_leave_game", "obj_new_enemy"}) {
        // Checked first, so that a type missing from the build is told apart from a command that
        // refused it.
        ASSERT_NE(c.types.find(name), rt::kNoType) << name;
        ASSERT_TRUE(t.command("bhv_openMenu", {name, "ignored"}));
        EXPECT_EQ(c.world.count(name), 1) << name;
    }
}

TEST(GeneralCommands, OpenMenuRefusesUnknownNamesControllersAndIdentityFlows) {
    test::TestClient t;
    rt::Context& c = t.c();
    t.start();
    t.run_steps(5);
    // Taken once the client has settled, as the startup objects are already alive and each refusal
    // is measured against this number.
    const std::size_t live = c.world.live_count();
    const int resolution = c.world.count("obj_resolution_controller");
    for (const char* name :
         {"obj_resolution_controller", "obj_network_controller", "obj_monetization_controller",
          "obj_title_controller", "obj_compliance_controller", "obj_login_controller",
          "obj_get_user_controller", "obj_auto_onboard", "test_ios_handler", "obj_no_such_thing", "",
          "room_start", "spr_logotype"}) {
        // Cleared for each name, so the single line counted below belongs to this refusal. The
        // command still returns true: it was found and ran, and the refusal is its own.
        c.trace.clear();
        ASSERT_TRUE(t.command("bhv_openMenu", {name, "t"}));
        EXPECT_EQ(c.world.live_count(), live) << name;
        EXPECT_EQ(c.trace.lines().size(), 1U) << name;
    }
    EXPECT_EQ(c.world.count("obj_resolution_controller"), resolution);
}

} // namespace
