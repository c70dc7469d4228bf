// The reveal flags of the arms and missiles: what a reveal changes in memory, in the files and in the
// debug output.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/state/globals.h"
#include "screens/loadout/arms/weapon_rules.h"
#include "support/ui_rig.h"

namespace {

// Binary mode keeps line ends as they are, so a stray one at the end would make the comparison
// fail. A file that cannot be opened reads as an empty string.
std::string file_text(uitest::UiRig& r, const char* name) {
    std::ifstream in(r.client.work_dir() / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// One row for each weapon kind, so that the same tests run on both. The flags are a pointer to
// member because every test has its own Globals to apply it to.
struct Script {
    const char* file;
    void (*reveal)(rt::Context&, long long, bool);
    std::string Globals::*flags;
    std::size_t (*items)(const Globals&);
    bool traced;
};

const Script kScripts[] = {
    {"unlocked_arms.dat", weapons::scr_unlock_arms, &Globals::unlocked_arms,
     [](const Globals& g) { return g.arms_data.item_count(); }, true},
    {"unlocked_missiles.dat", weapons::scr_unlock_missiles, &Globals::unlocked_missiles,
     [](const Globals& g) { return g.missile_data.item_count(); }, false},
};

TEST(RevealScripts, ARevealPadsTheFlagsAndWritesThemWholeWithoutALineEnd) {
    for (const Script& s : kScripts) {
        uitest::UiRig r;
        r.g().*s.flags = "0000";
        r.c().trace.clear();
        // Index 6 lies beyond the four flags: zeros fill positions 4 and 5 and a 1 goes to
        // position 6, giving seven characters. The string grows only as far as the index, not to
        // the full number of items.
        s.reveal(r.c(), 6, true);
        EXPECT_EQ(r.g().*s.flags, "0000001") << s.file;
        EXPECT_EQ(file_text(r, s.file), "0000001") << s.file;
        // This checks both ways: the arms must log the written flags and the missiles must not.
        EXPECT_EQ(r.c().trace.contains("File: 0000001"), s.traced) << s.file;
    }
}

TEST(RevealScripts, ARevealWithoutSaveChangesOnlyTheFlagsInMemory) {
    for (const Script& s : kScripts) {
        uitest::UiRig r;
        const std::string before = file_text(r, s.file);
        ASSERT_EQ(before, std::string(s.items(r.g()), '0')) << s.file; // made at start
        s.reveal(r.c(), 1, false);
        EXPECT_EQ((r.g().*s.flags).substr(0, 3), "010") << s.file;
        EXPECT_EQ(file_text(r, s.file), before) << s.file;
    }
}

TEST(RevealScripts, AnIndexWithNoWeaponRowChangesNothing) {
    for (const Script& s : kScripts) {
        uitest::UiRig r;
        const long long items = static_cast<long long>(s.items(r.g()));
        // The indexes are one below the first row, one past the last, and one so large that
        // padding up to it would build a huge string. Saving is requested each time, so the
        // unchanged file shows that the index is refused before anything is padded or written.
        for (long long index : {-1LL, items, 1000000000LL}) {
            r.g().*s.flags = "01";
            r.c().trace.clear();
            s.reveal(r.c(), index, true);
            EXPECT_EQ(r.g().*s.flags, "01") << s.file << " " << index;
            EXPECT_EQ(file_text(r, s.file), std::string(items, '0')) << s.file << " " << index;
            EXPECT_FALSE(r.c().trace.contains("File: ")) << s.file << " " << index;
        }
    }
}

} // namespace
