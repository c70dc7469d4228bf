// The SDL renderer backend: the game's drawing commands on an SDL_Renderer.
//
// Each frame is drawn into an application-surface texture of the view's size, which the window then
// shows letterboxed. The same code runs on a hardware renderer (a window without screenshots) and on
// SDL's software renderer over an off-screen surface (headless runs, screenshots, pixel tests), so a
// screenshot is the software renderer's picture whether or not a window is open.
//
// Sprite strips (frames side by side) are loaded on first use from the files the sprite table names;
// run-time sprites keep the image baked from a render target, its colour divided back out of the
// target's blended alpha, until they are freed. Text lines are rendered once with the game's fonts and
// kept in a bounded cache. Render targets draw in their own pixels; the camera applies to the
// application surface.
//
// A frame nobody looks at (a headless step without a screenshot) can be drawn without pixels: every
// command still arrives, but those aimed at the application surface are dropped and nothing is read
// back. Render targets are still drawn, since their pixels can outlive the frame (baked into a sprite,
// kept for a later step), and every frame starts from a cleared surface, so the next frame drawn with
// pixels is the whole picture of its step.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/headless/ttf_fonts.h"
#include "platform/sdl/blend_loops.h"
#include "platform/sdl/blit_cache.h"
#include "platform/sdl/clear_region.h"
#include "platform/sdl/image_file.h"
#include "platform/sdl/sdl_handles.h"
#include "runtime/render.h"

namespace rt {
class Files;
class Trace;
} // namespace rt

namespace platform {

class SdlRenderer final : public rt::RenderBackend {
public:
    // Draws with `renderer` (not owned; it must outlive this). A finished frame is read back into memory
    // only when asked for (a screenshot, the window upload). `keep_frames` (the software path) keeps that
    // copy while the next frame is drawn; otherwise it is read anew on every request.
    SdlRenderer(SDL_Renderer* renderer, const TtfFonts* fonts, bool keep_frames);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // The tables and files sprites are loaded from. Drops every loaded image and cached text line. Each
    // problem with a file is also traced, once, when `trace` is given.
    void attach(const rt::Assets* assets, const rt::Files* files, rt::Trace* trace = nullptr);

    void begin_frame(int width, int height, int clear_color) override;
    void end_frame() override;
    void set_view(const rt::ViewTransform& view) override;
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
    void bake_sprite(rt::SurfaceId s, int x, int y, int width, int height, rt::SpriteId into) override;
    void free_sprite(rt::SpriteId s) override;
    void tiled_through_mask(rt::SpriteId tile, int tile_frame, double tile_x, double tile_y,
                            rt::SpriteId mask, int mask_frame, double x, double y, int tint,
                            double alpha) override;

    // Whether the frames from the next one on get pixels (they do until told otherwise).
    void set_rasterize(bool on) { rasterize_ = on; }
    [[nodiscard]] bool rasterize() const { return rasterize_; }

    // --- the finished frame -------------------------------------------------------------------------
    [[nodiscard]] int frames() const { return frames_; }
    [[nodiscard]] int frame_width() const { return app_w_; }
    [[nodiscard]] int frame_height() const { return app_h_; }
    // The last finished frame's pixels (null before the first frame, after a frame drawn without pixels,
    // and while the next frame is drawn unless it was asked for before). Read on the first request after
    // the frame.
    [[nodiscard]] SDL_Surface* frame_surface();
    // The application surface texture (for showing it on the renderer it belongs to).
    [[nodiscard]] SDL_Texture* frame_texture() const { return app_.get(); }
    [[nodiscard]] Image frame_image();
    bool save_png(const std::string& path);
    // Puts the renderer back on the current target after someone else (the window) used it.
    void restore_target();

    // --- inspection ---------------------------------------------------------------------------------
    [[nodiscard]] std::size_t cached_text_lines() const { return text_lru_.size(); }
    [[nodiscard]] const BlitCache& blit_cache() const { return blit_cache_; }
    // Whether sprites drawn tinted, faded or scaled come from prepared copies (they do unless told
    // otherwise); off, every copy goes through SDL's own blitters. Pixel tests compare the two.
    void set_prepared_blits(bool on) { prepared_blits_ = on; }
    // Sprite and sound files that could not be loaded, once each.
    [[nodiscard]] const std::vector<std::string>& problems() const { return problems_; }

    static constexpr std::size_t kTextCacheLines = 384;
    static constexpr int kMaxTargetSize = 8192;
    static constexpr std::size_t kBlitCacheBytes = std::size_t{48} << 20;

private:
    // What a sprite's pixels hold in alpha: all opaque; only opaque or clear; anything (or not known).
    enum class Alpha { Opaque, Hard, Soft };
    struct SpriteImage {
        TexturePtr texture;
        SurfacePtr pixels; // ARGB8888 copy, loaded when an operation needs pixel access
        int width = 0, height = 0;
        bool tried = false;
        bool pixels_tried = false;
        bool lent = false;            // a streaming texture on the software renderer, whose pixels it lends
        Alpha alpha = Alpha::Soft;    // looked at once, when the image is loaded or baked
        std::vector<RowSpan> spans;   // each frame's rows in turn, found at the first own blend of one
        int spans_w = 0, spans_h = 0; // the frame size they were found for
    };
    // ARGB8888 pixels to blend from, rows `pitch` pixels apart.
    struct Pixels {
        const std::uint32_t* at = nullptr;
        std::ptrdiff_t pitch = 0;
        int w = 0, h = 0;
    };
    // How the frame's own loops blend a copy (see blend_loops.h).
    enum class Blend { Straight, Modulated, Premodulated };
    struct Target {
        TexturePtr texture; // null: a target that draws nothing
        int width = 0, height = 0;
    };
    struct TextLine {
        TexturePtr texture;
        SurfacePtr pixels;          // kept on the software renderer, for the frame's own blend loop
        std::vector<RowSpan> spans; // of those pixels
        int width = 0, height = 0;
    };
    // Room coordinates to target pixels.
    struct Xform {
        double ox = 0, oy = 0, sx = 1, sy = 1;
        [[nodiscard]] double x(double v) const { return ox + v * sx; }
        [[nodiscard]] double y(double v) const { return oy + v * sy; }
    };

    // Without pixels for this frame, only render targets are drawn on.
    [[nodiscard]] bool can_draw() const { return target_ok_ && (frame_pixels_ || !stack_.empty()); }
    void apply_target();
    [[nodiscard]] const rt::SpriteInfo* info(rt::SpriteId id) const;
    SpriteImage* image(rt::SpriteId id);
    // Frame size of a sprite: the table's, or the image's own when the table gives none.
    [[nodiscard]] static std::pair<int, int> frame_size(const rt::SpriteInfo& info, const SpriteImage& img);
    SDL_Surface* pixels(rt::SpriteId id);
    [[nodiscard]] SurfacePtr load_file(const rt::SpriteInfo& info);
    TextLine* text_line(rt::FontId font, std::string_view text);
    // Draws `src` of a texture so that the point (ox, oy) of it lands on (x, y), scaled, then turned by
    // `angle` degrees counter-clockwise about (px, py); all in room coordinates.
    // `sprite` names the sprite the texture belongs to (kNone for other textures), so an unturned copy
    // can come from a prepared one.
    // `source` (for textures that are not sprites) holds the texture's pixels, when they are at hand, and
    // `source_spans` the spans of all their rows.
    void blit(SDL_Texture* texture, int src_x, int src_y, int src_w, int src_h, double x, double y, double ox,
              double oy, double xscale, double yscale, double angle, double px, double py, int tint,
              double alpha, rt::SpriteId sprite = rt::kNone, const SDL_Surface* source = nullptr,
              const RowSpan* source_spans = nullptr);
    // Copies an unturned, unmirrored sprite part to `dst` through the cheapest exact path: a prepared
    // copy, or a plain copy for an opaque one. False when the ordinary blit has to do it.
    bool blit_prepared(rt::SpriteId sprite, SDL_Texture* texture, const int (&src)[4], const int (&dst)[4],
                       int tint, std::uint8_t alpha);
    // On the software renderer, blends the part `src` of `source` into `dst` of the current target with
    // the frame's own loops: unmodulated, modulated by `modulation`, or already premodulated by it.
    // False when it cannot (another renderer, no pixels).
    // `spans`, when given, are those of the rows of `src`: only they are read and blended.
    bool blend_own(const Pixels& source, const int (&src)[4], const int (&dst)[4], Blend how,
                   std::uint32_t modulation = 0xFFFFFFFF, const RowSpan* spans = nullptr);
    // The spans of the sprite frame `src` is, or null when it is not a whole frame.
    const RowSpan* frame_spans(rt::SpriteId sprite, SpriteImage& img, const Pixels& px, const int (&src)[4]);
    [[nodiscard]] static Pixels pixels_of(const SDL_Surface* s);
    // Copies an unturned, unmirrored part at its own size with the frame's own loops, from `source` or
    // the sprite's own pixels. False when the ordinary blit has to do it.
    bool blend_unscaled(rt::SpriteId sprite, const SDL_Surface* source, const RowSpan* source_spans,
                        const int (&src)[4], const int (&dst)[4], int tint, std::uint8_t alpha);
    [[nodiscard]] static Alpha alpha_of(const SDL_Surface* s);
    // The frame's clear waits for the first drawing on the application surface other than an opaque
    // copy, and then fills only what the opaque copies before it left uncovered.
    void clear_if_pending();
    void ellipse_pixels(double cx, double cy, double rx, double ry, bool outline, int color, double alpha);
    void set_draw_color(int color, double alpha);
    void update_xform();
    void fill_pixels(int l, int t, int r, int b);
    void read_target(SDL_Texture* target, int x, int y, int w, int h, SDL_Surface* into, int into_x,
                     int into_y);
    void note_problem(std::string text);

    SDL_Renderer* r_;
    const TtfFonts* fonts_;
    bool keep_frames_;
    bool software_ = false; // SDL's software renderer, whose targets the frame's own loops can blend into
    std::vector<std::uint32_t> blend_scratch_;
    const rt::Assets* assets_ = nullptr;
    const rt::Files* files_ = nullptr;
    rt::Trace* trace_ = nullptr;

    TexturePtr app_;
    int app_w_ = 0, app_h_ = 0;
    SurfacePtr frame_;
    bool frame_fresh_ = false;
    bool drawing_ = false; // between begin_frame and end_frame
    int frames_ = 0;
    bool rasterize_ = true;
    bool frame_pixels_ = true; // the frame being drawn gets pixels
    bool shown_pixels_ = true; // the last finished frame got them

    std::vector<SpriteImage> images_; // by sprite id
    std::map<rt::SurfaceId, Target> surfaces_;
    rt::SurfaceId next_surface_ = 1;
    std::vector<rt::SurfaceId> stack_;
    SDL_Texture* current_ = nullptr;
    int target_w_ = 0, target_h_ = 0;
    bool target_ok_ = false;
    rt::ViewTransform view_;
    Xform xf_;

    std::list<std::pair<std::string, TextLine>> text_lru_; // most recently used first
    std::unordered_map<std::string, std::list<std::pair<std::string, TextLine>>::iterator> text_index_;

    BlitCache blit_cache_{kBlitCacheBytes};
    bool prepared_blits_ = true;
    ClearRegion clear_left_; // of the application surface
    int clear_color_ = 0;

    SurfacePtr mask_scratch_;
    TexturePtr mask_texture_;

    std::vector<std::string> problems_;
};

} // namespace platform
