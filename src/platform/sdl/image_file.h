// Plain pixel images and their PNG files.
//
// Screenshots, pixel tests and the benchmark's synthetic sprites pass pictures around as 0xAARRGGBB
// words, row by row; this reads and writes them as PNG files through SDL_image.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace platform {

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb; // width * height words, 0xAARRGGBB

    Image() = default;
    Image(int w, int h, std::uint32_t fill = 0)
        : width(std::max(0, w)), height(std::max(0, h)),
          argb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}
    // 0 (transparent black) outside the image.
    [[nodiscard]] std::uint32_t at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(x)];
    }
    void set(int x, int y, std::uint32_t v) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = v;
    }
};

[[nodiscard]] constexpr std::uint32_t argb(int a, int r, int g, int b) {
    return (static_cast<std::uint32_t>(a & 0xFF) << 24) | (static_cast<std::uint32_t>(r & 0xFF) << 16) |
           (static_cast<std::uint32_t>(g & 0xFF) << 8) | static_cast<std::uint32_t>(b & 0xFF);
}

// False when the image is empty or the file cannot be written.
bool save_png(const std::filesystem::path& path, const Image& image);
[[nodiscard]] std::optional<Image> load_png(const std::filesystem::path& path);

} // namespace platform
