// Start-up that cannot go on: a working folder the client cannot use ends it with a message naming the
// folder, through the real program and through Client::create.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "app/client.h"
#include "platform/headless/headless_platform.h"
#include "support/program_run.h"
#include "support/test_client.h"

namespace {

namespace fs = std::filesystem;

std::string read_whole(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void write_whole(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// A working folder that cannot be used, made under `root`: what stands in its way and what the client
// says about it.
struct UnusableFolder {
    const char* what;
    const char* why;
    std::function<fs::path(const fs::path& root)> make;
    bool fails_for_root = true; // the superuser writes in read-only folders
};

const std::vector<UnusableFolder>& unusable_folders() {
    static const std::vector<UnusableFolder> cases = {
        {"a file", "it is not a folder",
         [](const fs::path& root) {
             write_whole(root / "afile", "the player's own notes");
             return root / "afile";
         }},
        {"a folder under a file", "it cannot be made",
         [](const fs::path& root) {
             write_whole(root / "afile", "the player's own notes");
             return root / "afile" / "sub";
         }},
        {"a read-only folder", "nothing can be written in it",
         [](const fs::path& root) {
             fs::create_directory(root / "locked");
             fs::permissions(root / "locked", fs::perms::owner_read | fs::perms::owner_exec);
             return root / "locked";
         },
         false},
    };
    return cases;
}

void remove_folder(const fs::path& root) {
    std::error_code ec;
    fs::permissions(root / "locked", fs::perms::owner_all, ec);
    fs::remove_all(root, ec);
}

TEST(StartUpWorkingFolder, TheProgramEndsWithTheFolderNamedWhenItCannotUseIt) {
    for (const UnusableFolder& u : unusable_folders()) {
        if (!u.fails_for_root && ::geteuid() == 0) continue;
        SCOPED_TRACE(u.what);
        const auto root = test::make_temp_dir("unusable");
        const fs::path work = u.make(root);
        const test::RunResult r = test::run_program(TB_DATA_DIR, work);
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_NE(r.err.find("tapbrevix: cannot start: cannot use the working folder " + work.string()),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(r.err.find("globals set"), std::string::npos) << "no step runs";
        if (fs::is_regular_file(root / "afile")) {
            EXPECT_EQ(read_whole(root / "afile"), "the player's own notes") << "the file stays as it was";
        }
        remove_folder(root);
    }
}

TEST(StartUpWorkingFolder, ClientCreationRefusesAFolderItCannotUseAndSaysWhy) {
    for (const UnusableFolder& u : unusable_folders()) {
        if (!u.fails_for_root && ::geteuid() == 0) continue;
        SCOPED_TRACE(u.what);
        const auto root = test::make_temp_dir("unusable");
        const fs::path work = u.make(root);
        platform::HeadlessPlatform headless;
        rt::Settings s;
        s.set("data_dir", TB_DATA_DIR);
        s.set("working_dir", work.string());
        std::string error;
        EXPECT_EQ(app::Client::create(headless.platform(), std::move(s), error), nullptr);
        // The system's own words may follow.
        EXPECT_EQ(error.rfind("cannot use the working folder " + work.string() + ": " + u.why, 0), 0U)
            << error;
        remove_folder(root);
    }
}

TEST(StartUpWorkingFolder, AMissingFolderIsMadeAndLeftEmpty) {
    const auto root = test::make_temp_dir("missing");
    const fs::path work = root / "two" / "levels";
    platform::HeadlessPlatform headless;
    rt::Settings s;
    s.set("data_dir", TB_DATA_DIR);
    s.set("working_dir", work.string());
    std::string error;
    EXPECT_NE(app::Client::create(headless.platform(), std::move(s), error), nullptr) << error;
    ASSERT_TRUE(fs::is_directory(work));
    EXPECT_TRUE(fs::is_empty(work)) << "the write check leaves nothing behind";
    fs::remove_all(root);
}

} // namespace
