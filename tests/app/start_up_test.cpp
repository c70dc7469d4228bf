// Start-up that cannot go on: a working folder the client cannot use and broken shipped art end it with a
// message naming the folder, the file or the line, through the real program and through Client::create.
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

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string rather than an error.
std::string read_whole(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The temporary stream is closed at the end of the statement, so the text is on file before a
// program started next reads it. Earlier content is replaced, and a failed write is not reported.
void write_whole(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// A working folder that cannot be used, made under `root`: what stands in its way and what the client
// says about it.
struct UnusableFolder {
    // Names the case in the failure trace.
    const char* what;
    // The reason Client::create must give right after the folder's path; the test of the real
    // program checks only the part up to the path.
    const char* why;
    // Puts the obstacle under root and returns the path to use as working folder, which need not
    // exist.
    std::function<fs::path(const fs::path& root)> make;
    bool fails_for_root = true; // the superuser writes in read-only folders
};

// Both working-folder tests share this list. The makers keep no state and build under the root
// they are given, so each test can call them again with a fresh folder.
const std::vector<UnusableFolder>& unusable_folders() {
    static const std::vector<UnusableFolder> cases = {
        {"a file", "it is not a folder",
         [](const fs::path& root) {
             write_whole(root / "afile", "the player's own notes");
             return root / "afile";
         }},
        {"a folder under a file", "it cannot be made",
         [](const fs::path& root) {
             // Nothing can be created below a regular file, whatever the user's rights, so this
             // case also holds for the superuser.
             write_whole(root / "afile", "the player's own notes");
             return root / "afile" / "sub";
         }},
        {"a read-only folder", "nothing can be written in it",
         [](const fs::path& root) {
             fs::create_directory(root / "locked");
             // This replaces the whole mode: the owner can still list and enter the folder but
             // cannot create anything in it.
             fs::permissions(root / "locked", fs::perms::owner_read | fs::perms::owner_exec);
             return root / "locked";
         },
         false},
    };
    return cases;
}

// Write permission comes back first, since anything inside the locked folder could not be deleted
// without it. Only one case makes that folder, so the error code absorbs the failure in the others
// instead of letting it throw.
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
        // The shipped data is used unchanged, which leaves the working folder as the only reason
        // to fail.
        const test::RunResult r = test::run_program(TB_DATA_DIR, work);
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_NE(r.err.find("tapbrevix: cannot start: cannot use the working folder " + work.string()),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(r.err.find("globals set"), std::string::npos) << "no step runs";
        // The two cases that put a file in the way must leave the player's text untouched; the
        // read-only case has no such file and skips this.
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
        // Receives the reason when create returns null. The search from position 0 below is a
        // prefix test: the message must begin with the folder and the reason, but may go on after
        // them.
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
    // Neither level exists yet, so creating just the last folder would not be enough.
    const fs::path work = root / "two" / "levels";
    platform::HeadlessPlatform headless;
    rt::Settings s;
    s.set("data_dir", TB_DATA_DIR);
    s.set("working_dir", work.string());
    std::string error;
    EXPECT_NE(app::Client::create(headless.platform(), std::move(s), error), nullptr) << error;
    // is_empty throws on a missing path, so the test stops here if the folder was not made.
    ASSERT_TRUE(fs::is_directory(work));
    EXPECT_TRUE(fs::is_empty(work)) << "the write check leaves nothing behind";
    fs::remove_all(root);
}

// --- broken shipped art -------------------------------------------------------------------------------

// Replaces line `line` (1 is the header) of a table with `text`, or removes it when `text` is empty.
void set_line(const fs::path& table, std::size_t line, const std::string& text) {
    // The table is rewritten line by line, and each line kept gets a newline, even a last one that
    // had none. A line number past the end changes nothing.
    std::istringstream in(read_whole(table));
    std::string out, l;
    for (std::size_t n = 1; std::getline(in, l); ++n) {
        if (n == line && text.empty()) continue;
        out += (n == line ? text : l) + "\n";
    }
    write_whole(table, out);
}

TEST(StartUpArt, BrokenArtEndsTheProgramWithTheFileOrLineNamed) {
    // Each case damages a private copy of the data. The expected message is a function because it
    // contains the path of that copy, which is known only at run time.
    const struct {
        const char* what;
        std::function<void(const fs::path& data)> breaks;
        std::function<std::string(const fs::path& data)> says;
    } cases[] = {
        {"a sprite's picture missing",
         [](const fs::path& d) { fs::remove(d / "sprites" / "spr_logotype.png"); },
         [](const fs::path& d) {
             return "missing or unreadable data file: " + (d / "sprites" / "spr_logotype.png").string() +
                    " (named in line 30 of " + (d / "sprites" / "sprites.csv").string() + ")";
         }},
        {"a folder in a sprite picture's place",
         [](const fs::path& d) {
             // The file has to go first, as a folder cannot be created over it. The path then
             // still exists, so a check for existence alone would miss the fault.
             fs::remove(d / "sprites" / "spr_logotype.png");
             fs::create_directory(d / "sprites" / "spr_logotype.png");
         },
         [](const fs::path& d) {
             return "missing or unreadable data file: " + (d / "sprites" / "spr_logotype.png").string();
         }},
        {"a sprite row cut short",
         [](const fs::path& d) {
             set_line(d / "sprites" / "sprites.csv", 30, "spr_logotype,spr_logotype.png,1,48");
         },
         [](const fs::path& d) {
             return "broken data file: " + (d / "sprites" / "sprites.csv").string() +
                    " (line 30: 4 cells where 11 belong)";
         }},
        {"two sprite rows run together",
         [](const fs::path& d) {
             // The row still has 11 cells, so the count passes. The last one,
             // "200spr_logotype_shadow", starts with digits, and a reader that stopped after 200
             // would accept it.
             set_line(d / "sprites" / "sprites.csv", 30,
                      "spr_logotype,spr_logotype.png,1,480,210,240,105,38,2,453,200spr_logotype_shadow");
         },
         [](const fs::path& d) {
             return "broken data file: " + (d / "sprites" / "sprites.csv").string() +
                    " (line 30: cell 11 is not a number)";
         }},
        {"a sprite row without its file",
         [](const fs::path& d) {
             // The empty second cell still counts, so the row has its 11 cells and fails only for
             // want of a file name.
             set_line(d / "sprites" / "sprites.csv", 30, "spr_logotype,,1,480,210,240,105,38,2,453,200");
         },
         [](const fs::path& d) {
             return "broken data file: " + (d / "sprites" / "sprites.csv").string() + " (line 30: no file)";
         }},
        {"a sound missing", [](const fs::path& d) { fs::remove(d / "sounds" / "snd_button_click.wav"); },
         [](const fs::path& d) {
             return "missing or unreadable data file: " + (d / "sounds" / "snd_button_click.wav").string() +
                    " (named in line 2 of " + (d / "sounds" / "sounds.csv").string() + ")";
         }},
        {"a sound row cut in its kind",
         [](const fs::path& d) {
             // "so" is the beginning of "song", so the kind has to match as a whole word and not
             // by its first letters.
             set_line(d / "sounds" / "sounds.csv", 3, "mus_test_loop,mus_test_loop.ogg,so");
         },
         [](const fs::path& d) {
             return "broken data file: " + (d / "sounds" / "sounds.csv").string() +
                    " (line 3: the kind is neither effect nor song)";
         }},
        {"the sound table's header cut",
         [](const fs::path& d) { set_line(d / "sounds" / "sounds.csv", 1, "name,file"); },
         [](const fs::path& d) {
             return "broken data file: " + (d / "sounds" / "sounds.csv").string() + " (line 1, the header)";
         }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // A fresh copy for each case keeps one kind of damage from reaching the next and leaves
        // the shipped files alone.
        const auto data = test::copy_data_dir({"tables", "sprites", "sounds"});
        const auto work = test::make_temp_dir("work");
        k.breaks(data);
        const test::RunResult r = test::run_program(data, work);
        EXPECT_EQ(r.status, 1) << r.err;
        // The text is searched for, not compared whole, so other output may stand around it.
        EXPECT_NE(r.err.find("tapbrevix: cannot start: " + k.says(data)), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("globals set"), std::string::npos) << "no step runs";
        fs::remove_all(data);
        fs::remove_all(work);
    }
}

} // namespace
