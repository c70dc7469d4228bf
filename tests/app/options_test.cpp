// The desktop build's flags.
#include <gtest/gtest.h>

#include "app/options.h"

namespace {

// One command line carries a mix of switches and flags with values, so a flag that took its
// neighbour's value, or failed to take its own, would upset the fields checked after it.
TEST(Options, ParsesEveryFlag) {
    const auto o = app::parse_options({"--headless", "--fast", "--speed", "4", "--steps", "12", "--screen",
                                       "1080x1920", "--screenshot", "10:out.png", "--screenshot", "11:b.png",
                                       "--set", "platform=ios", "--config", "x.cfg"});
    EXPECT_TRUE(o.error.empty()) << o.error;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.fast);
    EXPECT_DOUBLE_EQ(o.speed, 4);
    EXPECT_EQ(o.steps, 12);
    EXPECT_EQ(o.screen, "1080x1920");
    // Both entries are indexed below, so a wrong count has to stop the test here. Repeated flags
    // add up in command-line order: "10:out.png" comes first with step 10, "11:b.png" second with
    // file b.png.
    ASSERT_EQ(o.screenshots.size(), 2u);
    EXPECT_EQ(o.screenshots[0].step, 10);
    EXPECT_EQ(o.screenshots[1].file, "b.png");
    EXPECT_EQ(o.sets, std::vector<std::string>{"platform=ios"});
    EXPECT_EQ(o.config, "x.cfg");
}

TEST(Options, RejectsMalformedValues) {
    // Each row is a complete command line with one fault, such as a missing value, a zero width in
    // "0x10", no file after "5:" or no key before "=x".
    const std::vector<std::vector<std::string>> bad = {
        {"--steps"},
        {"--steps", "-1"},
        {"--steps", "ten"},
        {"--speed", "0"},
        {"--speed", "nan"},
        {"--screen", "1080"},
        {"--screen", "0x10"},
        {"--screenshot", "out.png"},
        {"--screenshot", "5:"},
        {"--set", "novalue"},
        {"--set", "=x"},
        {"--bogus"},
    };
    for (const auto& args : bad)
        EXPECT_FALSE(app::parse_options(args).error.empty()) << args[0];
}

} // namespace
