// Shared helpers of the SDL backend tests: a throw-away data folder with small generated assets.
//
// The tests make their own tiny sprites and sounds at run time, so they depend on no shipped art. SDL is
// pointed at its dummy video and audio drivers unless the environment already chose (ctest does).
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/sdl/image_file.h"
#include "platform/sdl/sdl_platform.h"
#include "runtime/assets.h"
#include "runtime/files.h"

namespace sdltest {

inline void use_dummy_drivers() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// A headless SDL platform without sound, on the dummy drivers.
inline platform::SdlOptions headless_options() {
    use_dummy_drivers();
    platform::SdlOptions o;
    o.headless = true;
    o.sound = false;
    return o;
}

// The game's own font when the data has one, else a common system font.
inline std::filesystem::path any_font() {
    std::error_code ec;
    for (const auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(TB_DATA_DIR) / "fonts", ec)) {
        const auto ext = e.path().extension();
        if (ext == ".ttf" || ext == ".otf") return e.path();
    }
    for (const char* p : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                          "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"})
        if (std::filesystem::exists(p)) return p;
    return {};
}

// A data folder (sprites/, sounds/, fonts/) that is removed again with the object.
class DataDir {
public:
    DataDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "tb-sdl-" + std::to_string(::getpid()) + "-";
        if (info) name += std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        root_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(root_);
        for (const char* sub : {"sprites", "sounds", "fonts"})
            std::filesystem::create_directories(root_ / sub);
        files_ = rt::Files(root_, root_);
    }
    ~DataDir() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    DataDir(const DataDir&) = delete;
    DataDir& operator=(const DataDir&) = delete;

    [[nodiscard]] const std::filesystem::path& root() const { return root_; }
    [[nodiscard]] const rt::Files& files() const { return files_; }

    // Writes a sprite strip and registers it: frames side by side, each w x h.
    rt::SpriteId sprite(rt::Assets& assets, const std::string& name, const platform::Image& strip, int frames,
                        double origin_x = 0, double origin_y = 0) {
        EXPECT_TRUE(platform::save_png(root_ / "sprites" / (name + ".png"), strip));
        rt::SpriteInfo s;
        s.name = name;
        s.file = name + ".png";
        s.frames = frames;
        s.width = strip.width / frames;
        s.height = strip.height;
        s.origin_x = origin_x;
        s.origin_y = origin_y;
        s.bbox = {0, 0, static_cast<double>(s.width - 1), static_cast<double>(s.height - 1)};
        return assets.add_sprite(std::move(s));
    }

    // A 16-bit stereo 44.1 kHz sine tone of the given length.
    void tone(const std::string& file, double seconds) const {
        const int rate = 44100, channels = 2;
        const auto frames = static_cast<std::size_t>(seconds * rate);
        std::vector<std::int16_t> data(frames * channels);
        for (std::size_t i = 0; i < frames; ++i) {
            const auto v = static_cast<std::int16_t>(6000 * std::sin(static_cast<double>(i) * 0.06));
            data[2 * i] = data[2 * i + 1] = v;
        }
        std::ofstream out(root_ / "sounds" / file, std::ios::binary);
        auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        const auto bytes = static_cast<std::uint32_t>(data.size() * 2);
        out.write("RIFF", 4);
        u32(36 + bytes);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(channels);
        u32(rate);
        u32(rate * channels * 2);
        u16(channels * 2);
        u16(16);
        out.write("data", 4);
        u32(bytes);
        out.write(reinterpret_cast<const char*>(data.data()), bytes);
    }

private:
    std::filesystem::path root_;
    rt::Files files_;
};

// Colour parts of an 0xAARRGGBB pixel.
[[nodiscard]] inline int alpha_of(std::uint32_t p) {
    return static_cast<int>(p >> 24);
}
[[nodiscard]] inline int red_of(std::uint32_t p) {
    return static_cast<int>((p >> 16) & 0xFF);
}
[[nodiscard]] inline int green_of(std::uint32_t p) {
    return static_cast<int>((p >> 8) & 0xFF);
}
[[nodiscard]] inline int blue_of(std::uint32_t p) {
    return static_cast<int>(p & 0xFF);
}

inline constexpr std::uint32_t kBlack = platform::argb(255, 0, 0, 0);
inline constexpr std::uint32_t kRed = platform::argb(255, 255, 0, 0);
inline constexpr std::uint32_t kGreen = platform::argb(255, 0, 255, 0);
inline constexpr std::uint32_t kBlue = platform::argb(255, 0, 0, 255);
inline constexpr std::uint32_t kWhite = platform::argb(255, 255, 255, 255);

// Copies a font into `dir`, adds it to `assets` as font 0 (size 20) and loads the fonts of `sdl`. False
// when there is no font to draw with; a font that does not load fails the test.
inline bool add_any_font(DataDir& dir, rt::Assets& assets, platform::SdlPlatform& sdl) {
    const auto font = any_font();
    if (font.empty()) return false;
    std::filesystem::copy_file(font, dir.root() / "fonts" / font.filename());
    assets.add_font({"fnt_test", font.filename().string(), 20});
    EXPECT_FALSE(sdl.fonts.load(assets, dir.files()).has_value());
    return true;
}

} // namespace sdltest
