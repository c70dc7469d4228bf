// Text measurement with the game's real fonts through SDL_ttf.
//
// SDL_ttf needs no window, so the headless backend measures text exactly as the windowed game does and
// every layout rule (wrapping, widening a button to its label) agrees between the two. The SDL backend
// renders with the same loaded fonts. Measured lines are remembered per font (a bounded number), since
// layouts and widgets ask for the same labels frame after frame.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/assets.h"
#include "runtime/render.h"

namespace rt {
class Files;
}

namespace platform {

class TtfFonts {
public:
    TtfFonts();
    ~TtfFonts();
    TtfFonts(const TtfFonts&) = delete;
    TtfFonts& operator=(const TtfFonts&) = delete;

    // Opens every font of the table. Returns the error naming the first file that failed, or nullopt.
    [[nodiscard]] std::optional<std::string> load(const rt::Assets& assets, const rt::Files& files);
    [[nodiscard]] bool loaded() const { return !fonts_.empty(); }

    // Width and height of one line; a rough estimate when the font is not loaded.
    [[nodiscard]] rt::TextSize measure(rt::FontId font, std::string_view line) const;
    [[nodiscard]] double line_height(rt::FontId font) const;
    // The SDL_ttf handle (TTF_Font*) for renderers; null when not loaded.
    [[nodiscard]] void* handle(rt::FontId font) const;

    static constexpr std::size_t kMeasuredLines = 2048; // per font; forgotten all at once when full

private:
    struct Font;
    std::vector<std::unique_ptr<Font>> fonts_;
    bool inited_ = false;
};

} // namespace platform
