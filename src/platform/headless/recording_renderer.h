// The headless renderer: records every drawing command of a frame so tests can ask what was shown.
//
// It draws nothing. Text is measured with the real fonts when they are loaded, so layouts agree with
// the windowed game. The calls of the last finished frame stay available until the next one ends.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/headless/ttf_fonts.h"
#include "runtime/render.h"

namespace platform {

struct DrawCall {
    enum class Kind { Sprite, Text, Line, Rect, Circle, Ellipse, Triangles, Surface, Clear, Mask };
    Kind kind = Kind::Sprite;
    int target = -1; // surface drawn into; -1 the application surface
    rt::SpriteId sprite = rt::kNone;
    int frame = 0;
    rt::FontId font = rt::kNone;
    std::string text;
    double x = 0, y = 0, x2 = 0, y2 = 0;
    double xscale = 1, yscale = 1, angle = 0;
    double part_left = 0, part_top = 0, part_width = 0, part_height = 0;
    bool outline = false;
    int color = 0xFFFFFF;
    double alpha = 1;
};

class RecordingRenderer final : public rt::RenderBackend {
public:
    explicit RecordingRenderer(const TtfFonts* fonts = nullptr) : fonts_(fonts) {}

    void begin_frame(int width, int height, int clear_color) override;
    void end_frame() override;
    void set_view(const rt::ViewTransform& view) override { view_ = view; }
    void sprite(const rt::SpriteCommand& c) override;
    void text(const rt::TextCommand& c) override;
    [[nodiscard]] rt::TextSize measure(rt::FontId font, std::string_view line) override;
    [[nodiscard]] double line_height(rt::FontId font) override;
    void line(double x1, double y1, double x2, double y2, double width, int color, double alpha) override;
    void rect(double x1, double y1, double x2, double y2, bool outline, int color, double alpha) override;
    void circle(double x, double y, double r, bool outline, int color, double alpha) override;
    void ellipse(double x1, double y1, double x2, double y2, bool outline, int color, double alpha) override;
    void triangles(rt::SpriteId texture, int frame, const std::vector<rt::Vertex>& vertices) override;
    rt::SurfaceId create_surface(int width, int height) override;
    void free_surface(rt::SurfaceId s) override;
    [[nodiscard]] bool surface_exists(rt::SurfaceId s) const override;
    void push_target(rt::SurfaceId s) override;
    void pop_target() override;
    void clear(int color, double alpha) override;
    void draw_surface(rt::SurfaceId s, double x, double y, double xscale, double yscale, double part_left,
                      double part_top, double part_width, double part_height, int tint,
                      double alpha) override;
    void bake_sprite(rt::SurfaceId, int, int, int, int, rt::SpriteId) override {}
    void free_sprite(rt::SpriteId) override {} // it holds no images
    void tiled_through_mask(rt::SpriteId tile, int tile_frame, double tile_x, double tile_y,
                            rt::SpriteId mask, int mask_frame, double x, double y, int tint,
                            double alpha) override;

    // The calls of the last finished frame, in order.
    [[nodiscard]] const std::vector<DrawCall>& frame() const { return last_; }
    // Texts drawn in the last frame.
    [[nodiscard]] std::vector<std::string> texts() const;
    [[nodiscard]] bool drew_text(const std::string& text) const;
    [[nodiscard]] const DrawCall* find_text(const std::string& text) const;
    [[nodiscard]] int frames() const { return frames_; }
    [[nodiscard]] int frame_width() const { return width_; }
    [[nodiscard]] int frame_height() const { return height_; }
    [[nodiscard]] const rt::ViewTransform& view() const { return view_; }
    // Keep recording (false: count frames only, for benchmarks).
    void set_recording(bool on) { recording_ = on; }

private:
    void add(DrawCall c);
    const TtfFonts* fonts_;
    std::vector<DrawCall> current_, last_;
    std::map<int, std::pair<int, int>> surfaces_;
    std::vector<int> targets_;
    int next_surface_ = 1;
    int frames_ = 0, width_ = 0, height_ = 0;
    rt::ViewTransform view_;
    bool recording_ = true;
};

} // namespace platform
