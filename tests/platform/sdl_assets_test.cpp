// Every sprite the asset table lists loads and draws through the SDL renderer, and a picture that fails
// to decode is reported once and draws nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_renderer.h"
#include "runtime/assets.h"
#include "runtime/draw.h"
#include "runtime/files.h"
#include "support/program_run.h"
#include "support/sdl_test_client.h"

namespace {

TEST(SdlAssets, EverySpriteOfTheTableLoads) {
    platform::SdlOptions o;
    o.headless = true;
    o.sound = false;
    platform::SdlPlatform sdl(o);
    rt::Files files(TB_DATA_DIR, std::filesystem::temp_directory_path());
    rt::Assets assets;
    ASSERT_FALSE(assets.load(files).has_value());
    ASSERT_FALSE(sdl.attach(assets, files).has_value());
    ASSERT_FALSE(assets.sprites().empty());
    rt::Draw draw(assets, sdl.renderer());
    sdl.renderer().begin_frame(64, 64, 0);
    for (rt::SpriteId s = 0; s < static_cast<rt::SpriteId>(assets.sprites().size()); ++s)
        draw.sprite(s, 0, 0, 0);
    sdl.renderer().end_frame();
    EXPECT_TRUE(sdl.renderer().problems().empty()) << sdl.renderer().problems().front();
}

TEST(SdlAssets, APictureThatFailsToDecodeIsTracedOnceAndDrawsNothing) {
    // Start-up sees the files there; only decoding them on first use shows they are broken.
    const auto data = test::copy_data_dir({"sprites"});
    for (const char* name : {"spr_logotype.png", "spr_logotype_shadow.png"})
        std::ofstream(data / "sprites" / name, std::ios::binary | std::ios::trunc) << "not a picture";
    {
        test::SdlTestClient s("data_dir=" + data.string() + "\nscreen=696x928", true);
        rt::Context& c = s.c();
        c.trace.set_capture(100000);
        s.start();
        s.run_until(20);
        ASSERT_EQ(c.room_name(), "room_start");
        for (const char* name : {"spr_logotype.png", "spr_logotype_shadow.png"}) {
            const std::string line =
                "missing or broken sprite file: " + (data / "sprites" / name).string() + "; it draws nothing";
            EXPECT_EQ(std::count(c.trace.lines().begin(), c.trace.lines().end(), line), 1) << name;
        }
        // Where the logo would be, the frame shows the background only.
        const platform::Image frame = s.frame();
        const std::uint32_t background = frame.at(2, 2);
        for (int x = 0; x < frame.width; ++x)
            ASSERT_EQ(frame.at(x, 380), background) << "x " << x;
    }
    std::filesystem::remove_all(data);
}

} // namespace
