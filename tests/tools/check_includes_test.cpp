// The include-rule check against scratch source trees: each include a folder may not make fails it,
// named by file and line with the rule it breaks, and the includes the rules allow pass.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

#include "support/test_client.h"

namespace {

namespace fs = std::filesystem;

// A status of -1 means that the check did not exit normally, which matches neither result the
// tests expect. The output holds both of its streams.
struct CheckRun {
    int status = -1;
    std::string output;
};

// Writes one source file (with the include on its second line) into a fresh tree and checks the tree.
CheckRun check_tree_with(const std::string& file, const std::string& include) {
    const fs::path root = test::make_temp_dir("includes");
    fs::create_directories((root / file).parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the tool reads it.
    std::ofstream(root / file) << "// a scratch file\n" << include << "\n";
    const fs::path log = root / "check.log";
    // Redirecting standard error after standard output sends both to the log, so a message is
    // found whichever stream it was written to.
    const std::string command = std::string(TB_SOURCE_DIR) + "/tools/check-includes " + root.string() +
                                " > " + log.string() + " 2>&1";
    CheckRun run;
    const int raw = std::system(command.c_str());
    // system returns a wait status and not the exit code, so it has to be unpacked. A shell that
    // cannot find the tool exits with 127, which also fails both tests.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(log);
    run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Comes after the log is read, because the log lies inside the tree.
    fs::remove_all(root);
    return run;
}

// Each row puts one forbidden include into a tree of its own, so the failure can come only from
// that include or its folder. The rows cover system headers, project folders and the way a path is
// written.
TEST(CheckIncludes, FailsOnEachIncludeItsFolderMayNotMakeAndNamesFileLineAndRule) {
    struct Case {
        const char* file;
        const char* include;
        const char* rule; // a piece of the message
    };
    for (const Case& k : {
             Case{"src/battle/ships/obj_probe.cpp", "#include <SDL2/SDL.h>",
                  "only src/platform/ includes SDL"},
             Case{"src/core/state/probe.cpp", "#include <SDL_ttf.h>", "only src/platform/ includes SDL"},
             Case{"src/runtime/probe.cpp", "#  include <curl/curl.h>", "only src/platform/ includes SDL"},
             Case{"src/app/probe.cpp", "#include <asio.hpp>", "only src/platform/ includes SDL"},
             Case{"src/ui/obj_probe.cpp", "#include \"core/screens/obj_title_controller.h\"",
                  "ui/ includes only"},
             Case{"src/ui/obj_probe.cpp", "#include \"core/older/identity_flows.h\"", "ui/ includes only"},
             Case{"src/core/net/probe.cpp", "#include \"store/obj_monetization_controller.h\"",
                  "the core base (core/common, core/state, core/net, core/rules) includes only"},
             Case{"src/core/state/probe.h", "#include \"ui/obj_menu.h\"", "the core base"},
             Case{"src/battle/ships/probe.h", "#include \"battle/level/declarations.h\"",
                  "battle/ships includes only"},
             Case{"src/screens/loadout/probe.h", "#include \"store/register.h\"", "screens/ includes only"},
             Case{"src/base/probe.h", "#include \"runtime/world.h\"", "base/ includes only"},
             Case{"src/runtime/probe.h", "#include \"platform/headless/stand_ins.h\"",
                  "runtime/ includes only"},
             Case{"src/platform/sdl/probe.h", "#include \"ui/obj_menu.h\"", "platform/ includes only"},
             Case{"src/core/net/probe.cpp", "#include \"wire.h\"", "its path from src/"},
             Case{"src/core/net/probe.cpp", "#include \"../state/globals.h\"", "its path from src/"},
             Case{"src/core/extra/probe.h", "#include <string>", "this folder has no include rule"},
         }) {
        const CheckRun run = check_tree_with(k.file, k.include);
        // Exactly 1 is demanded, so a check that crashed or never started is not taken for a
        // refusal.
        EXPECT_EQ(run.status, 1) << k.file << " " << k.include;
        // The include stands on the second line, hence "src/ui/obj_probe.cpp:2:". A folder without
        // a rule is reported for the file as a whole, so there only "src/core/extra/probe.h:" is
        // looked for.
        const std::string where =
            std::string(k.file) + (std::string(k.rule).starts_with("this folder") ? ":" : ":2:");
        EXPECT_NE(run.output.find(where), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(k.rule), std::string::npos) << run.output;
    }
}

// The counterpart of the table above, guarding against rules that are too strict: asio is refused
// in src/app/ but passes in src/platform/net/, and core/register.cpp may include a screen although
// the core base may not.
TEST(CheckIncludes, PassesTheIncludesTheRulesAllow) {
    struct Case {
        const char* file;
        const char* include;
    };
    for (const Case& k : {
             Case{"src/platform/sdl/probe.cpp", "#include <SDL2/SDL.h>"},
             Case{"src/platform/net/probe.cpp", "#include <asio.hpp>"},
             Case{"src/core/state/probe.h", "#include \"core/net/wire.h\""},
             Case{"src/ui/probe.h", "#include \"core/state/globals.h\""},
             Case{"src/core/older/probe.h", "#include \"ui/caller_fields.h\""},
             Case{"src/core/screens/probe.h", "#include \"core/start/ad_service.h\""},
             Case{"src/core/register.cpp", "#include \"core/screens/obj_title_controller.h\""},
             Case{"src/battle/level/flow/probe.h", "#include \"battle/ships/declarations.h\""},
             Case{"src/store/probe.h", "#include \"battle/level/declarations.h\""},
             Case{"src/screens/progression/social/probe.h", "#include \"screens/loadout/declarations.h\""},
             Case{"src/app/probe.cpp", "#include \"platform/sdl/sdl_platform.h\""},
         }) {
        const CheckRun run = check_tree_with(k.file, k.include);
        // The tool's output is printed on failure, since it names the rule that refused the line.
        EXPECT_EQ(run.status, 0) << k.file << " " << k.include << "\n" << run.output;
    }
}

} // namespace
