// The real executable's screenshots of a headless run: only the steps asked for are drawn with pixels,
// and each is the whole picture of its step.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sdl/image_file.h"
#include "support/test_client.h"

namespace {

// Runs the executable headless on the title (consent given, the network pointed at a closed local port)
// of a 1080 x 1920 screen for 12 steps with the given --screenshot flags; returns its exit status.
int run_title(const std::filesystem::path& dir, const std::string& shots) {
    const auto work = dir / "work";
    std::filesystem::create_directories(work);
    std::ofstream(work / "gdpr_agreed_test.dat") << "ok";
    const std::string command =
        std::string(TB_EXECUTABLE) +
        " --headless --fast --steps 12 --screen 1080x1920 --set working_dir=" + work.string() +
        " --set production_host=127.0.0.1 --set development_host=127.0.0.1"
        " --set socket_port=9 --set tunnel_port=9 --set crash_host=127.0.0.1"
        " --set crash_port=9 " +
        shots + " > " + (dir / "client.log").string() + " 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Screenshots, AStepWhoseEarlierStepsWereNotDrawnIsShotWhole) {
    const auto dir = test::make_temp_dir("shots");
    // One run shoots every step up to 10, so each of its frames is drawn; the other shoots step 10 only.
    std::string every;
    for (int step = 0; step <= 10; ++step)
        every += " --screenshot " + std::to_string(step) + ":" +
                 (dir / ("every_" + std::to_string(step) + ".png")).string();
    ASSERT_EQ(run_title(dir / "a", every), 0);
    ASSERT_EQ(run_title(dir / "b", " --screenshot 10:" + (dir / "only_10.png").string()), 0);

    const auto nine = platform::load_png(dir / "every_9.png");
    const auto want = platform::load_png(dir / "every_10.png");
    const auto got = platform::load_png(dir / "only_10.png");
    ASSERT_TRUE(nine && want && got);
    ASSERT_EQ(want->width, 522);
    ASSERT_EQ(want->height, 928);
    // The logo bobs, so step 10 is a picture of its own, and the lone shot is that picture.
    EXPECT_NE(nine->argb, want->argb);
    EXPECT_EQ(got->width, want->width);
    EXPECT_EQ(got->argb, want->argb);
    std::filesystem::remove_all(dir);
}

} // namespace
