// Writes into the working folder: whole or not at all, and on the disk when durable.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "runtime/files.h"
#include "support/test_client.h"

namespace {

TEST(RuntimeFiles, AWriteReplacesTheFileWholeOrLeavesTheOldOneAsItWas) {
    struct Case {
        const char* name;
        bool durable;
    };
    for (const Case& k : {Case{"plain", false}, Case{"durable", true}}) {
        const auto dir = test::make_temp_dir("files");
        const rt::Files files(dir, dir);
        const auto write = [&](std::string_view content) {
            return k.durable ? files.write_work_durable("f.dat", content, true)
                             : files.write_work("f.dat", content, true);
        };
        ASSERT_TRUE(write("first")) << k.name;
        ASSERT_TRUE(write("second, longer")) << k.name;
        EXPECT_EQ(files.read_work("f.dat"), "second, longer") << k.name;
        struct stat st {};
        ASSERT_EQ(::stat((dir / "f.dat").c_str(), &st), 0) << k.name;
        EXPECT_EQ(st.st_mode & 0777, 0600u) << k.name;
        EXPECT_FALSE(std::filesystem::exists(dir / "f.dat.tmp")) << k.name;

        // Something that is no file under the temporary name stops the write, for root too.
        std::filesystem::create_directories(dir / "f.dat.tmp" / "inside");
        EXPECT_FALSE(write("third")) << k.name;
        EXPECT_EQ(files.read_work("f.dat"), "second, longer") << k.name;
        EXPECT_TRUE(std::filesystem::is_directory(dir / "f.dat.tmp" / "inside")) << k.name;
        std::filesystem::remove_all(dir);
    }
}

} // namespace
