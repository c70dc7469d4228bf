// The registration the game runs with: every subsystem's types, rooms and server commands in one context.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "app/client.h"
#include "core/net/server_commands.h"
#include "platform/headless/headless_platform.h"
#include "runtime/context.h"
#include "support/declared_types.h"

namespace {

// The member order matters, because members are initialised in the order they are declared: the
// context takes its platform from hp, and register_game needs the finished context. A value in
// problem is the failure text, which the tests assert to be absent before they look at the
// registries.
struct Registered {
    platform::HeadlessPlatform hp;
    rt::Context c{hp.platform(), rt::Settings{}, rt::Files{}};
    std::optional<std::string> problem = app::register_game(c);
};

TEST(RegisterGame, EveryTypeKeepsTheParentAndDepthItsDeclarationStates) {
    Registered game;
    ASSERT_FALSE(game.problem) << *game.problem;
    const rt::TypeRegistry declared = test::declared_types();
    for (const rt::TypeInfo& t : game.c.types.all()) {
        if (t.id == rt::kNoType) continue; // the unused slot 0
        // The lookup goes by name, and parents are compared by name too, so the two registries
        // need not number their types alike.
        const rt::TypeId d = declared.find(t.name);
        // Going on to the next type keeps info from being asked about kNoType and still lets one
        // run report more than one undeclared type.
        if (d == rt::kNoType) {
            ADD_FAILURE() << t.name << " is registered but never declared";
            continue;
        }
        EXPECT_EQ(t.parent_name, declared.info(d).parent_name) << t.name;
        EXPECT_EQ(t.default_depth, declared.info(d).default_depth) << t.name;
    }
}

TEST(RegisterGame, EveryRegisteredScriptIsACommandTheServerMaySend) {
    Registered game;
    ASSERT_FALSE(game.problem) << *game.problem;
    std::set<std::string_view> server;
    for (const ServerCommandName& n : all_server_command_names())
        server.insert(n.name);
    for (std::string_view name : game.c.scripts.names())
        EXPECT_TRUE(server.count(name)) << name << " is registered but the server never sends it";
    // The loop only shows that no registered name is foreign to the server. The equal sizes catch
    // the opposite gap: three scripts for four commands would pass the loop and fail here.
    EXPECT_EQ(game.c.scripts.size(), server.size());
}

// Both contexts are alive together, so registration that leaned on process-wide state, such as a
// counter running on, would show as a difference in the second.
TEST(RegisterGame, TwoContextsInOneProcessRegisterAlike) {
    Registered first, second;
    ASSERT_FALSE(first.problem) << *first.problem;
    ASSERT_FALSE(second.problem) << *second.problem;
    // The loop uses ids of the first registry to index the second, so the sizes must agree before
    // it starts. It begins at 1 because slot 0 holds no type.
    ASSERT_EQ(first.c.types.size(), second.c.types.size());
    for (std::size_t id = 1; id < first.c.types.size(); ++id) {
        const rt::TypeInfo& a = first.c.types.info(static_cast<rt::TypeId>(id));
        const rt::TypeInfo& b = second.c.types.info(static_cast<rt::TypeId>(id));
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.class_type, b.class_type) << a.name;
    }
    EXPECT_EQ(first.c.scripts.size(), second.c.scripts.size());
    EXPECT_EQ(first.c.rooms.all().size(), second.c.rooms.all().size());
}

} // namespace
