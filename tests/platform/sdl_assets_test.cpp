// Every sprite the asset table lists loads and draws through the SDL renderer.
#include <gtest/gtest.h>

#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_renderer.h"
#include "runtime/assets.h"
#include "runtime/draw.h"
#include "runtime/files.h"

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

} // namespace
