/*
 * Opens the fonts of the asset table through SDL_ttf and answers size questions about single lines
 * of text. load() fills fonts_ in table order, so a rt::FontId is an index into it. The other
 * calls check that index first, and outside the range they give fixed figures or null, so they can
 * be used before load() too.
 */
#include "platform/headless/ttf_fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <unordered_map>

#include "runtime/files.h"

namespace platform {

namespace {

// Together with std::equal_to<> this lets measured.find() take a string_view, so a remembered line
// is found without building a std::string.
struct ViewHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

} // namespace

struct TtfFonts::Font {
    TTF_Font* font = nullptr;
    int size = 16;
    std::unordered_map<std::string, rt::TextSize, ViewHash, std::equal_to<>> measured;
    ~Font() {
        if (font) TTF_CloseFont(font);
    }
};

TtfFonts::TtfFonts() = default;

TtfFonts::~TtfFonts() {
    // The fonts must be closed while SDL_ttf is still running; left to the member's own
    // destruction, they would be closed after TTF_Quit().
    fonts_.clear();
    if (inited_) TTF_Quit();
}

std::optional<std::string> TtfFonts::load(const rt::Assets& assets, const rt::Files& files) {
    if (!inited_) {
        if (TTF_Init() != 0) return std::string("cannot start the font renderer: ") + TTF_GetError();
        inited_ = true;
    }
    fonts_.clear();
    for (const auto& info : assets.fonts()) {
        const auto path = files.data_path("fonts/" + info.file);
        auto f = std::make_unique<Font>();
        f->size = info.size;
        f->font = path.empty() ? nullptr : TTF_OpenFont(path.string().c_str(), info.size);
        if (!f->font) {
            // Loading is all or nothing: one bad file drops the fonts already opened, so loaded()
            // turns false.
            fonts_.clear();
            return "missing or broken font file: " + (path.empty() ? info.file : path.string());
        }
        fonts_.push_back(std::move(f));
    }
    return std::nullopt;
}

rt::TextSize TtfFonts::measure(rt::FontId font, std::string_view line) const {
    if (font >= 0 && static_cast<std::size_t>(font) < fonts_.size()) {
        Font& f = *fonts_[static_cast<std::size_t>(font)];
        if (auto it = f.measured.find(line); it != f.measured.end()) return it->second;
        std::string s(line);
        int w = 0, h = 0;
        if (TTF_SizeUTF8(f.font, s.c_str(), &w, &h) == 0) {
            if (f.measured.size() >= kMeasuredLines) f.measured.clear();
            const rt::TextSize size{double(w), double(h)};
            f.measured.emplace(std::move(s), size);
            return size;
        }
    }
    // Counts bytes, not characters: "Play" gives 32 by 16. A line SDL_ttf fails to size also ends
    // here and is not remembered.
    return {static_cast<double>(line.size()) * 8.0, 16.0};
}

double TtfFonts::line_height(rt::FontId font) const {
    if (font >= 0 && static_cast<std::size_t>(font) < fonts_.size())
        return TTF_FontLineSkip(fonts_[static_cast<std::size_t>(font)]->font);
    return 16.0;
}

void* TtfFonts::handle(rt::FontId font) const {
    if (font >= 0 && static_cast<std::size_t>(font) < fonts_.size())
        return fonts_[static_cast<std::size_t>(font)]->font;
    return nullptr;
}

} // namespace platform
