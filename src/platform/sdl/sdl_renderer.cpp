/*
 * Draws sprites, text, shapes and off-screen surfaces through an SDL_Renderer into an application
 * texture, and reads the finished picture back for screenshots. A frame runs from begin_frame to
 * end_frame; in between, a stack of surface ids picks the target, and apply_target turns its top
 * into the current texture and coordinate mapping. Sprites, text and surfaces meet in blit, which
 * tries its shortcuts before handing the copy to SDL. The frame's background clear is put off
 * until drawing needs it, which is what clear_if_pending is for. Images load on first use and are
 * kept by sprite id.
 */
#include "platform/sdl/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <numbers>

#include "platform/sdl/blend_loops.h"
#include "platform/sdl/color_parts.h"
#include "runtime/assets.h"
#include "runtime/files.h"
#include "runtime/trace.h"

namespace platform {

using namespace color_parts;

namespace {

// Coordinates beyond this are off any target; keeping them out also keeps snapping inside int range.
constexpr double kFar = 1 << 24;

// Rounds to the nearest step: 0.5 gives 127.5 and so 128. An alpha below half a step, about
// 0.00196, becomes 0, which blit and the shape methods take as a reason to draw nothing.
Uint8 to_byte(double v) {
    if (!(v > 0)) return 0; // NaN too
    if (v >= 1) return 255;
    return static_cast<Uint8>(std::lround(v * 255));
}

// Pixel edges: a coordinate rounds to the nearest edge, so whole coordinates land exactly and the
// software and hardware renderers cover the same pixels.
int snap(double v) {
    // Halves go up on both sides of zero (-0.5 gives 0, 0.5 gives 1), where std::round would move
    // away from zero and change a shape's width as it crosses the edge. NaN passes through the
    // clamp, so coordinates have to be tested with finite first.
    return static_cast<int>(std::floor(std::clamp(v, -kFar, kFar) + 0.5));
}

bool finite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

bool near(std::initializer_list<double> values) {
    // Comparisons with NaN are false, so this turns down NaN and infinity as well as large values.
    return std::all_of(values.begin(), values.end(), [](double v) { return std::abs(v) < kFar; });
}

float f(double v) {
    return static_cast<float>(v);
}

// One 32-bit word per pixel with alpha in the top byte, the layout that alpha_of, unpremultiply
// and the mask loop read. Null when the allocation fails.
SurfacePtr argb_surface(int w, int h) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
}

// `lend` makes a streaming texture, which on the software renderer lends out its own pixels (a plain
// surface) to be read, so the frame's own loops need no second copy of the image.
TexturePtr texture_from(SDL_Renderer* r, SDL_Surface* s, bool lend = false) {
    TexturePtr t;
    // The lending branch uploads the pixels without converting them, so it is taken only when the
    // surface already has the texture's format; SDL converts in the other branch. A failed upload
    // drops the texture, so the caller sees null and not an unfilled image.
    if (lend && s->format->format == SDL_PIXELFORMAT_ARGB8888) {
        t.reset(SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, s->w, s->h));
        if (t && SDL_UpdateTexture(t.get(), nullptr, s->pixels, s->pitch) != 0) t.reset();
    } else {
        t.reset(SDL_CreateTextureFromSurface(r, s));
    }
    if (t) {
        // SDL takes a new texture's scale mode from a hint, and its blend mode from the surface it
        // was made from. Setting both makes the two branches give textures that draw alike.
        SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
    }
    return t;
}

long long positive_mod(long long a, long long m) {
    // The % operator keeps the sign of the dividend: for a = -3 and m = 8 it gives -3, adding 8
    // gives 5, and the second % brings results of 8 or more back into range. m must be positive.
    return ((a % m) + m) % m;
}

const std::uint32_t* row_of(const SDL_Surface* s, int y) {
    // The pitch is in bytes and may be larger than four times the width, so rows are reached by
    // byte offset. Widening y first keeps the product from overflowing int.
    return reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(s->pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * s->pitch);
}

std::uint32_t* row_of(SDL_Surface* s, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(s->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * s->pitch);
}

// Blending into a render target leaves its colour multiplied by coverage: SDL blends rgb = src * a +
// dst * (1 - a), and a cleared target's colour is 0, so a half-transparent white lands as grey at half
// alpha. Sprites are drawn as straight colour and would darken those pixels a second time; dividing
// the alpha back out (rounded) restores the colour that was drawn.
void unpremultiply(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        std::uint32_t* row = row_of(s, y);
        for (int x = 0; x < s->w; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            // Alpha 0 holds no colour to recover and would divide by zero; at 255 the division
            // would change nothing.
            if (a == 0 || a == 255) continue;
            // A stored 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. The limit is for stored
            // values that rounding left above their alpha: 129 at alpha 128 would give 257 and
            // spill into the next channel.
            const auto straight = [&](int shift) {
                return std::min<std::uint32_t>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a) << shift;
            };
            row[x] = (a << 24) | straight(16) | straight(8) | straight(0);
        }
    }
}

} // namespace

SdlRenderer::Alpha SdlRenderer::alpha_of(const SDL_Surface* s) {
    bool opaque = true, hard = true;
    // Stops after the first row with a partly transparent pixel, since such a pixel rules out both
    // Opaque and Hard. The surface has to be in ARGB8888.
    for (int y = 0; hard && y < s->h; ++y)
        for (const std::uint32_t *p = row_of(s, y), *end = p + s->w; p != end; ++p) {
            const std::uint32_t a = *p >> 24;
            opaque = opaque && a == 0xFF;
            hard = hard && (a == 0xFF || a == 0);
        }
    return opaque ? Alpha::Opaque : hard ? Alpha::Hard : Alpha::Soft;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const TtfFonts* fonts, bool keep_frames)
    : r_(renderer), fonts_(fonts), keep_frames_(keep_frames) {
    IMG_Init(IMG_INIT_PNG);
    SDL_RendererInfo about{};
    // SDL's own name for the renderer decides this. It turns on lending texture pixels and keeping
    // the pixels of text lines; a null renderer or a failed query leaves it off.
    software_ =
        r_ && SDL_GetRendererInfo(r_, &about) == 0 && about.name && std::strcmp(about.name, "software") == 0;
}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::attach(const rt::Assets* assets, const rt::Files* files, rt::Trace* trace) {
    assets_ = assets;
    files_ = files;
    trace_ = trace;
    // The caches are keyed by ids of the tables being replaced, so they go with them. text_index_
    // holds iterators into text_lru_, so the two are emptied together. Surfaces and the list of
    // reported problems stay. The three pointers are stored as given and must stay valid while
    // drawing goes on.
    images_.clear();
    blit_cache_.clear();
    text_lru_.clear();
    text_index_.clear();
}

void SdlRenderer::note_problem(std::string text) {
    // The full text is the key, so a file that keeps failing gives one trace line. It is
    // remembered even without a trace.
    if (std::find(problems_.begin(), problems_.end(), text) != problems_.end()) return;
    if (trace_) trace_->line(text + "; it draws nothing");
    problems_.push_back(std::move(text));
}

// --- images -------------------------------------------------------------------------------------------

const rt::SpriteInfo* SdlRenderer::info(rt::SpriteId id) const {
    return assets_ ? assets_->sprite_info(id) : nullptr;
}

SurfacePtr SdlRenderer::load_file(const rt::SpriteInfo& inf) {
    const auto path = files_ ? files_->data_path("sprites/" + inf.file) : std::filesystem::path();
    if (path.empty()) {
        note_problem("bad sprite file name: " + inf.file);
        return nullptr;
    }
    SurfacePtr raw(IMG_Load(path.string().c_str()));
    if (!raw) {
        note_problem("missing or broken sprite file: " + path.string());
        return nullptr;
    }
    // The pixel loops read whole ARGB8888 words, so files in other layouts are converted once
    // here.
    return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

SdlRenderer::SpriteImage* SdlRenderer::image(rt::SpriteId id) {
    const rt::SpriteInfo* inf = info(id);
    // Null means the tables do not know the id. A known sprite whose file failed still gets an
    // entry, with a null texture, so callers test both. The pointer leads into images_, which a
    // later call with a higher id may resize, so don't hold it across calls.
    if (!inf) return nullptr;
    const auto i = static_cast<std::size_t>(id);
    if (images_.size() <= i) images_.resize(i + 1);
    SpriteImage& img = images_[i];
    if (!img.tried) {
        // Set before loading, so a missing or broken file is not opened again for each draw.
        img.tried = true;
        // Run-time sprites have no file: their image comes from bake_sprite.
        if (!inf->file.empty()) {
            if (SurfacePtr s = load_file(*inf)) {
                img.texture = texture_from(r_, s.get(), software_);
                // Repeats the condition under which texture_from takes its lending branch; the two
                // must change together.
                img.lent = software_ && img.texture && s->format->format == SDL_PIXELFORMAT_ARGB8888;
                img.alpha = alpha_of(s.get());
                img.width = s->w;
                img.height = s->h;
            }
        }
    }
    return &img;
}

SDL_Surface* SdlRenderer::pixels(rt::SpriteId id) {
    SpriteImage* img = image(id);
    if (!img) return nullptr;
    // Keeps an image in ordinary memory for code that needs to read it, decoding the file a second
    // time when first asked. Baked sprites arrive with their pixels and with pixels_tried set, so
    // they never reach the file.
    if (!img->pixels && !img->pixels_tried) {
        img->pixels_tried = true;
        if (const rt::SpriteInfo* inf = info(id); inf && !inf->file.empty()) img->pixels = load_file(*inf);
    }
    return img->pixels.get();
}

std::pair<int, int> SdlRenderer::frame_size(const rt::SpriteInfo& inf, const SpriteImage& img) {
    // Sizes from the table win; otherwise the image is a strip of frames side by side, so 128 by
    // 32 pixels with 4 frames gives 32 by 32. A frame count of 0 is taken as 1 to keep the
    // division valid.
    const int frames = std::max(1, inf.frames);
    return {inf.width > 0 ? inf.width : img.width / frames, inf.height > 0 ? inf.height : img.height};
}

// --- targets ------------------------------------------------------------------------------------------

void SdlRenderer::apply_target() {
    SDL_Texture* t = nullptr;
    int w = 0, h = 0;
    // An empty stack means the application texture. When the top id has been freed or its texture
    // could not be made, t stays null: target_ok_ turns false and the surface below it is not used
    // instead.
    if (stack_.empty()) {
        t = app_.get();
        w = app_w_;
        h = app_h_;
    } else if (auto it = surfaces_.find(stack_.back()); it != surfaces_.end()) {
        t = it->second.texture.get();
        w = it->second.width;
        h = it->second.height;
    }
    current_ = t;
    target_w_ = w;
    target_h_ = h;
    target_ok_ = t != nullptr;
    if (t) SDL_SetRenderTarget(r_, t);
    update_xform();
}

void SdlRenderer::update_xform() {
    xf_ = {};
    // The camera maps the room onto the application surface; render targets draw in their own pixels.
    const auto& v = view_;
    if (stack_.empty() && v.cam_w > 0 && v.cam_h > 0 && finite({v.cam_x, v.cam_y, v.cam_w, v.cam_h}) &&
        target_w_ > 0 && target_h_ > 0) {
        // With a camera 400 wide at x 100 and a target 800 wide, sx is 2 and ox is -200, so room x
        // 150 lands at 2 * 150 - 200 = 100.
        xf_.sx = target_w_ / v.cam_w;
        xf_.sy = target_h_ / v.cam_h;
        xf_.ox = -v.cam_x * xf_.sx;
        xf_.oy = -v.cam_y * xf_.sy;
    }
}

void SdlRenderer::restore_target() {
    if (current_) SDL_SetRenderTarget(r_, current_);
}

void SdlRenderer::read_target(SDL_Texture* target, int x, int y, int w, int h, SDL_Surface* into, int into_x,
                              int into_y) {
    // SDL reads from the current render target, so the target is switched for the read and then
    // put back. The caller keeps the rectangle inside the target and leaves room for it in `into`,
    // whose pixels are 4 bytes each.
    SDL_Texture* previous = SDL_GetRenderTarget(r_);
    SDL_SetRenderTarget(r_, target);
    const SDL_Rect area{x, y, w, h};
    auto* dst = static_cast<unsigned char*>(into->pixels) +
                static_cast<std::ptrdiff_t>(into_y) * into->pitch + static_cast<std::ptrdiff_t>(into_x) * 4;
    SDL_RenderReadPixels(r_, &area, SDL_PIXELFORMAT_ARGB8888, dst, into->pitch);
    SDL_SetRenderTarget(r_, previous);
}

void SdlRenderer::begin_frame(int width, int height, int clear_color) {
    // Drops surfaces that the last frame pushed and did not pop, and the last frame's camera.
    stack_.clear();
    view_ = {};
    // Fixed for the whole frame; a change to rasterize_ half way through counts from the next one.
    frame_pixels_ = rasterize_;
    // With keep_frames_, a copy already read stays available from frame_surface while the next
    // frame is drawn.
    if (!keep_frames_) frame_fresh_ = false;
    drawing_ = true;
    // A size that cannot be made leaves no application texture, so target_ok_ is false until a
    // later frame has a usable one.
    if (width <= 0 || height <= 0 || width > kMaxTargetSize || height > kMaxTargetSize) {
        app_.reset();
        app_w_ = app_h_ = 0;
        apply_target();
        return;
    }
    if (!app_ || width != app_w_ || height != app_h_) {
        app_.reset(SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
        app_w_ = app_ ? width : 0;
        app_h_ = app_ ? height : 0;
        if (app_) {
            // The finished frame replaces what it is copied onto, whatever alpha its pixels ended
            // up with.
            SDL_SetTextureBlendMode(app_.get(), SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(app_.get(), SDL_ScaleModeLinear);
        }
    }
    apply_target();
    // Nothing is cleared yet: clear_left_ records the area that still needs the background colour.
    // What the previous frame left over is dropped first.
    clear_left_.forget();
    if (can_draw()) clear_left_.reset(app_w_, app_h_);
    clear_color_ = clear_color;
}

void SdlRenderer::clear_if_pending() {
    // The fill would land on whatever target is current, so while a surface is on the stack the
    // clear stays pending until drawing returns to the application texture. It changes SDL's draw
    // colour and blend mode, which is why set_draw_color calls it before setting its own.
    if (clear_left_.empty() || !stack_.empty() || !target_ok_) return;
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, red(clear_color_), green(clear_color_), blue(clear_color_), 255);
    if (clear_left_.whole()) {
        SDL_RenderClear(r_);
    } else {
        for (const PixelRect& p : clear_left_.pieces()) {
            const SDL_Rect rc{p.x, p.y, p.w, p.h};
            SDL_RenderFillRect(r_, &rc);
        }
    }
    clear_left_.forget();
}

void SdlRenderer::end_frame() {
    // The stack is emptied first because clear_if_pending does nothing while a surface is the
    // target. With this order a frame in which nothing was drawn still gets its background.
    stack_.clear();
    apply_target();
    clear_if_pending();
    drawing_ = false;
    ++frames_;
    shown_pixels_ = frame_pixels_;
    // Makes the next frame_surface call read the new picture. Reading it back waits until somebody
    // asks, so frames nobody saves do not pay for it.
    frame_fresh_ = false;
}

SDL_Surface* SdlRenderer::frame_surface() {
    if (!shown_pixels_) return nullptr;
    // Repeated calls for one frame share the same copy. The surface belongs to the renderer and is
    // overwritten by a later read, so callers copy what they want to keep.
    if (frame_fresh_) return frame_.get();
    // Half way through the next frame the finished one is gone unless somebody asked for it in time.
    if (!app_ || frames_ == 0 || drawing_) return nullptr;
    if (!frame_ || frame_->w != app_w_ || frame_->h != app_h_) frame_ = argb_surface(app_w_, app_h_);
    if (!frame_) return nullptr;
    read_target(app_.get(), 0, 0, app_w_, app_h_, frame_.get(), 0, 0);
    frame_fresh_ = true;
    return frame_.get();
}

Image SdlRenderer::frame_image() {
    const SDL_Surface* s = frame_surface();
    if (!s) return {};
    Image img(s->w, s->h);
    // Copied row by row because the surface may have padding after each row, while the image's
    // rows follow each other directly.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&img.argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(s->w)], row_of(s, y),
                    static_cast<std::size_t>(s->w) * 4);
    return img;
}

bool SdlRenderer::save_png(const std::string& path) {
    SDL_Surface* s = frame_surface();
    // False both when there is no frame to save and when writing fails.
    return s && IMG_SavePNG(s, path.c_str()) == 0;
}

void SdlRenderer::set_view(const rt::ViewTransform& view) {
    // While a surface is the target the view is only stored; apply_target works out the mapping
    // again once the stack is empty.
    view_ = view;
    update_xform();
}

rt::SurfaceId SdlRenderer::create_surface(int width, int height) {
    const rt::SurfaceId id = next_surface_++;
    Target t;
    // An unusable size or a failed texture still gives a registered id: surface_exists says true,
    // and draw_surface skips it because its texture is null.
    if (width > 0 && height > 0 && width <= kMaxTargetSize && height <= kMaxTargetSize) {
        t.texture.reset(
            SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
        if (t.texture) {
            t.width = width;
            t.height = height;
            SDL_SetTextureBlendMode(t.texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t.texture.get(), SDL_ScaleModeLinear);
            // A new target starts transparent rather than with whatever memory it got.
            SDL_SetRenderTarget(r_, t.texture.get());
            SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
            SDL_RenderClear(r_);
            // A surface may be created in the middle of drawing, so SDL goes back to the target
            // that was in use.
            SDL_SetRenderTarget(r_, current_);
        }
    }
    surfaces_.emplace(id, std::move(t));
    return id;
}

void SdlRenderer::free_surface(rt::SurfaceId s) {
    if (surfaces_.erase(s) == 0) return;
    // The id stays on the stack for its matching pop_target. If it was the current target,
    // apply_target finds no entry for it and resets current_, which would otherwise point at the
    // destroyed texture.
    if (std::find(stack_.begin(), stack_.end(), s) != stack_.end()) apply_target();
}

bool SdlRenderer::surface_exists(rt::SurfaceId s) const {
    return surfaces_.contains(s);
}

void SdlRenderer::push_target(rt::SurfaceId s) {
    // Unknown ids are pushed too, so each push can be matched by one pop.
    stack_.push_back(s);
    apply_target();
}

void SdlRenderer::pop_target() {
    if (!stack_.empty()) stack_.pop_back();
    apply_target();
}

void SdlRenderer::clear(int color, double alpha) {
    if (!can_draw()) return;
    // This covers the whole application texture, so the pending background would be wasted work,
    // and done later it would wipe out this clear.
    if (stack_.empty()) clear_left_.forget();
    // Without blending the given alpha is stored as it is, so an alpha of 0 makes a surface
    // transparent again.
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, red(color), green(color), blue(color), to_byte(alpha));
    SDL_RenderClear(r_);
}

void SdlRenderer::draw_surface(rt::SurfaceId s, double x, double y, double xscale, double yscale,
                               double part_left, double part_top, double part_width, double part_height,
                               int tint, double alpha) {
    if (!can_draw()) return;
    auto it = surfaces_.find(s);
    if (it == surfaces_.end() || !it->second.texture) return;
    const Target& t = it->second;
    // A target drawn into itself has no defined result on graphics hardware.
    if (t.texture.get() == current_) return;
    int l = 0, top = 0, r = t.width, b = t.height;
    double dx = x, dy = y;
    // A part width of 0 or less asks for the whole surface.
    if (part_width > 0) {
        if (!finite({part_left, part_top, part_width, part_height})) return;
        // Each far edge is clamped from its near edge upwards, so sizes cannot go negative. With
        // part_left -10, part_width 30 and xscale 2, l is 0, r is 20 and dx becomes x + 20.
        l = std::clamp(snap(part_left), 0, t.width);
        top = std::clamp(snap(part_top), 0, t.height);
        r = std::clamp(snap(part_left + part_width), l, t.width);
        b = std::clamp(snap(part_top + part_height), top, t.height);
        // A part reaching outside the surface keeps the rest of it where it would have been.
        dx = x + (l - part_left) * xscale;
        dy = y + (top - part_top) * yscale;
    }
    if (r <= l || b <= top) return;
    blit(t.texture.get(), l, top, r - l, b - top, dx, dy, 0, 0, xscale, yscale, 0, dx, dy, tint, alpha);
}

void SdlRenderer::bake_sprite(rt::SurfaceId s, int x, int y, int width, int height, rt::SpriteId into) {
    if (into < 0) return;
    const auto i = static_cast<std::size_t>(into);
    if (images_.size() <= i) images_.resize(i + 1);
    SpriteImage baked;
    // Both marks keep image() and pixels() from looking for a file for this id, even when the bake
    // below fails.
    baked.tried = baked.pixels_tried = true;
    if (width > 0 && height > 0 && width <= kMaxTargetSize && height <= kMaxTargetSize) {
        if (SurfacePtr px = argb_surface(width, height)) {
            SDL_FillRect(px.get(), nullptr, 0);
            auto it = surfaces_.find(s);
            if (it != surfaces_.end() && it->second.texture) {
                // Only the part of the rectangle inside the surface has pixels; the rest stays clear.
                const long long l = std::max(0LL, static_cast<long long>(x));
                const long long t = std::max(0LL, static_cast<long long>(y));
                const long long r = std::min<long long>(static_cast<long long>(x) + width, it->second.width);
                const long long b =
                    std::min<long long>(static_cast<long long>(y) + height, it->second.height);
                if (r > l && b > t)
                    read_target(it->second.texture.get(), static_cast<int>(l), static_cast<int>(t),
                                static_cast<int>(r - l), static_cast<int>(b - t), px.get(),
                                static_cast<int>(l - x), static_cast<int>(t - y));
            }
            // Has to come before the texture is made, so the texture and the kept pixels hold the
            // same straight colours.
            unpremultiply(px.get());
            baked.texture = texture_from(r_, px.get());
            baked.alpha = alpha_of(px.get());
            baked.width = width;
            baked.height = height;
            baked.pixels = std::move(px);
        }
    }
    // Replaced even when nothing could be baked, so the id does not go on showing its old picture.
    // Prepared copies made from that picture are dropped with it.
    images_[i] = std::move(baked);
    blit_cache_.drop(into);
    restore_target();
}

void SdlRenderer::free_sprite(rt::SpriteId s) {
    if (s < 0 || static_cast<std::size_t>(s) >= images_.size()) return;
    // Marked as tried, so a drawing call that still names the id finds nothing to load.
    SpriteImage gone;
    gone.tried = gone.pixels_tried = true;
    images_[static_cast<std::size_t>(s)] = std::move(gone);
    blit_cache_.drop(s);
}

// --- drawing ------------------------------------------------------------------------------------------

void SdlRenderer::blit(SDL_Texture* texture, int src_x, int src_y, int src_w, int src_h, double x, double y,
                       double ox, double oy, double xscale, double yscale, double angle, double px, double py,
                       int tint, double alpha, rt::SpriteId sprite, const SDL_Surface* source,
                       const RowSpan* source_spans) {
    const Uint8 a = to_byte(alpha);
    if (a == 0 || src_w <= 0 || src_h <= 0) return;
    if (!finite({x, y, ox, oy, xscale, yscale, px, py})) return;
    if (!std::isfinite(angle)) angle = 0;
    const double sx = xscale * xf_.sx, sy = yscale * xf_.sy;
    if (sx == 0 || sy == 0) return;
    const double tx = xf_.x(x), ty = xf_.y(y);
    const double w = std::abs(sx) * src_w, h = std::abs(sy) * src_h;
    // Where the anchor point sits from the left and top edges once a negative scale has mirrored it.
    const double ax = sx > 0 ? ox * sx : (src_w - ox) * -sx;
    const double ay = sy > 0 ? oy * sy : (src_h - oy) * -sy;
    const double left = tx - ax, top = ty - ay;
    // Keeps the later conversions to int and float within range.
    if (!near({left, top, w, h})) return;
    int flip = SDL_FLIP_NONE;
    if (sx < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (sy < 0) flip |= SDL_FLIP_VERTICAL;
    const auto flips = static_cast<SDL_RendererFlip>(flip);
    // The game turns counter-clockwise, SDL clockwise.
    double turn = std::fmod(-angle, 360.0);
    // An angle of 90 becomes -90 and then 270. Full turns come out as 0 and take the unrotated
    // path.
    if (turn < 0) turn += 360;
    if (turn == 0) {
        // The edges are rounded, not the size, so neighbours stay joined: pieces from 0 to 10.5
        // and from 10.5 to 21 both use 11 as their shared edge.
        const int l = snap(left), t = snap(top), r = snap(left + w), b = snap(top + h);
        if (r <= l || b <= t) return;
        // Only for upright, unmirrored sprites that have an id to be cached under. True means the
        // picture has been drawn.
        if (flip == SDL_FLIP_NONE && sprite != rt::kNone &&
            blit_prepared(sprite, texture, {src_x, src_y, src_w, src_h}, {l, t, r - l, b - t}, tint, a))
            return;
        // Copies pixel for pixel, so the snapped size must equal the source size. Text comes here
        // with its own pixels and spans, as it has no sprite id.
        if (flip == SDL_FLIP_NONE && r - l == src_w && b - t == src_h &&
            blend_unscaled(sprite, source, source_spans, {src_x, src_y, src_w, src_h}, {l, t, r - l, b - t},
                           tint, a))
            return;
    }
    clear_if_pending();
    // A texture is shared by all draws of its image and keeps its last colour and alpha, so both
    // are set each time.
    SDL_SetTextureColorMod(texture, red(tint), green(tint), blue(tint));
    SDL_SetTextureAlphaMod(texture, a);
    const SDL_Rect src{src_x, src_y, src_w, src_h};
    if (turn == 0) {
        const int l = snap(left), t = snap(top), r = snap(left + w), b = snap(top + h);
        const SDL_Rect dst{l, t, r - l, b - t};
        if (flip == SDL_FLIP_NONE)
            SDL_RenderCopy(r_, texture, &src, &dst);
        else
            SDL_RenderCopyEx(r_, texture, &src, &dst, 0, nullptr, flips);
        return;
    }
    const SDL_FRect dst{f(left), f(top), f(w), f(h)};
    // SDL wants the pivot relative to the destination's top-left corner: a pivot at 130 with the
    // left edge at 100 gives 30.
    const SDL_FPoint centre{f(xf_.x(px) - left), f(xf_.y(py) - top)};
    if (!near({xf_.x(px), xf_.y(py)})) return;
    // SDL turns a copy by first cutting the part out and stretching it to the size it lands at (whole
    // pixels, truncated); a prepared copy of that is turned as it is, the same pixels for less work.
    const int pw = static_cast<int>(dst.w), ph = static_cast<int>(dst.h);
    // The cached copy is stretched but not tinted; colour and alpha are applied as it is drawn, so
    // one copy serves different tints. If none can be had, the original texture is turned
    // directly.
    if (SDL_Texture* prepared =
            sprite == rt::kNone || !prepared_blits_
                ? nullptr
                : blit_cache_.get(r_, {sprite, src_x, src_y, src_w, src_h, pw, ph, 0xFFFFFFFF},
                                  pixels(sprite))) {
        SDL_SetTextureColorMod(prepared, red(tint), green(tint), blue(tint));
        SDL_SetTextureAlphaMod(prepared, a);
        const SDL_Rect whole{0, 0, pw, ph};
        SDL_RenderCopyExF(r_, prepared, &whole, &dst, turn, &centre, flips);
        return;
    }
    SDL_RenderCopyExF(r_, texture, &src, &dst, turn, &centre, flips);
}

void SdlRenderer::sprite(const rt::SpriteCommand& c) {
    if (!can_draw()) return;
    const rt::SpriteInfo* inf = info(c.sprite);
    SpriteImage* img = image(c.sprite);
    if (!inf || !img || !img->texture) return;
    const auto [fw, fh] = frame_size(*inf, *img);
    if (fw <= 0 || fh <= 0) return;
    // Frames outside the strip show its first or last frame. Frames lie side by side, so the
    // source starts at frame * fw.
    const int frame = std::clamp(c.frame, 0, std::max(1, inf->frames) - 1);
    if (c.part_width > 0) {
        if (!finite({c.part_left, c.part_top, c.part_width, c.part_height})) return;
        const int l = std::clamp(snap(c.part_left), 0, fw), t = std::clamp(snap(c.part_top), 0, fh);
        const int r = std::clamp(snap(c.part_left + c.part_width), l, fw);
        const int b = std::clamp(snap(c.part_top + c.part_height), t, fh);
        // A part is placed by its own top-left corner and turns about it; the sprite's origin
        // plays no role here.
        blit(img->texture.get(), frame * fw + l, t, r - l, b - t, c.x, c.y, 0, 0, c.xscale, c.yscale, c.angle,
             c.x, c.y, c.tint, c.alpha, c.sprite);
        return;
    }
    blit(img->texture.get(), frame * fw, 0, fw, fh, c.x, c.y, inf->origin_x, inf->origin_y, c.xscale,
         c.yscale, c.angle, c.x, c.y, c.tint, c.alpha, c.sprite);
}

SdlRenderer::TextLine* SdlRenderer::text_line(rt::FontId font, std::string_view text) {
    // The font id is all digits or a minus sign, so the first newline ends it and no two pairs of
    // font and text share a key, even if the text contains newlines.
    std::string key = std::to_string(font);
    key += '\n';
    key += text;
    if (auto it = text_index_.find(key); it != text_index_.end()) {
        // Moves the line to the front as the most recently used. Splicing keeps list iterators
        // valid, so text_index_ needs no update.
        text_lru_.splice(text_lru_.begin(), text_lru_, it->second);
        return &it->second->second;
    }
    auto* ttf = fonts_ ? static_cast<TTF_Font*>(fonts_->handle(font)) : nullptr;
    if (!ttf) return nullptr;
    // Lines are rendered white and tinted when drawn: blended glyphs carry their coverage in alpha
    // only, so a colour modulation gives the same pixels as rendering in that colour.
    TextLine line;
    // SDL_ttf expects a terminated string, which a string_view does not promise.
    const std::string s(text);
    if (SurfacePtr surf{TTF_RenderUTF8_Blended(ttf, s.c_str(), SDL_Color{255, 255, 255, 255})}) {
        line.texture = texture_from(r_, surf.get());
        line.width = surf->w;
        line.height = surf->h;
        // Text pixels are kept for blend_unscaled on the software renderer only. The surface is
        // moved last, after the texture and the spans have been made from it.
        if (software_ && surf->format->format == SDL_PIXELFORMAT_ARGB8888 && surf->w <= 0xFFFF) {
            line.spans.resize(static_cast<std::size_t>(surf->h));
            find_spans(static_cast<const std::uint32_t*>(surf->pixels), surf->pitch / 4, surf->w, surf->h,
                       line.spans.data());
            line.pixels = std::move(surf);
        }
    }
    // A line that failed to render is stored too, with a null texture, so it is not rendered again
    // while it stays in the cache.
    text_lru_.emplace_front(key, std::move(line));
    text_index_[key] = text_lru_.begin();
    // The oldest lines leave from the back, index entry first because it needs the key. The new
    // line is at the front, and the returned pointer is good until that line is pushed out by
    // later ones.
    while (text_lru_.size() > kTextCacheLines) {
        text_index_.erase(text_lru_.back().first);
        text_lru_.pop_back();
    }
    return &text_lru_.front().second;
}

void SdlRenderer::text(const rt::TextCommand& c) {
    if (!can_draw() || c.text.empty() || to_byte(c.alpha) == 0) return;
    TextLine* line = text_line(c.font, c.text);
    if (!line || !line->texture) return;
    // The corner is already placed for the scale; the whole block turns about its pivot.
    blit(line->texture.get(), 0, 0, line->width, line->height, c.x, c.y, 0, 0, c.xscale, c.yscale, c.angle,
         c.pivot_x, c.pivot_y, c.color, c.alpha, rt::kNone, line->pixels.get(),
         line->spans.empty() ? nullptr : line->spans.data());
}

rt::TextSize SdlRenderer::measure(rt::FontId font, std::string_view line) {
    if (fonts_) return fonts_->measure(font, line);
    // Without fonts each byte counts as 8 wide and a line as 16 high, so "abc" measures 24 by 16.
    return {static_cast<double>(line.size()) * 8.0, 16.0};
}

double SdlRenderer::line_height(rt::FontId font) {
    return fonts_ ? fonts_->line_height(font) : 16.0;
}

void SdlRenderer::set_draw_color(int color, double alpha) {
    clear_if_pending();
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, red(color), green(color), blue(color), to_byte(alpha));
}

void SdlRenderer::fill_pixels(int l, int t, int r, int b) {
    // The right and bottom edges are not part of the fill, so areas that share an edge do not
    // overlap.
    const SDL_Rect rc{l, t, r - l, b - t};
    SDL_RenderFillRect(r_, &rc);
}

void SdlRenderer::rect(double x1, double y1, double x2, double y2, bool outline, int color, double alpha) {
    if (!can_draw() || to_byte(alpha) == 0 || !finite({x1, y1, x2, y2})) return;
    // Corners are inclusive: a rectangle from 0 to 10 covers eleven pixels.
    const int l = snap(xf_.x(std::min(x1, x2))), r = snap(xf_.x(std::max(x1, x2) + 1));
    const int t = snap(xf_.y(std::min(y1, y2))), b = snap(xf_.y(std::max(y1, y2) + 1));
    if (r <= l || b <= t) return;
    set_draw_color(color, alpha);
    if (!outline) {
        fill_pixels(l, t, r, b);
        return;
    }
    // One room unit thick; the four sides do not overlap, so a translucent outline stays even.
    const int tx = std::max(1, snap(xf_.sx)), ty = std::max(1, snap(xf_.sy));
    // With sides 2 pixels thick, a box up to 4 wide has no hollow middle; it is filled in one go,
    // as separate sides would overlap.
    if (r - l <= 2 * tx || b - t <= 2 * ty) {
        fill_pixels(l, t, r, b);
        return;
    }
    fill_pixels(l, t, r, t + ty);
    fill_pixels(l, b - ty, r, b);
    fill_pixels(l, t + ty, l + tx, b - ty);
    fill_pixels(r - tx, t + ty, r, b - ty);
}

void SdlRenderer::line(double x1, double y1, double x2, double y2, double width, int color, double alpha) {
    if (!can_draw() || to_byte(alpha) == 0 || !finite({x1, y1, x2, y2})) return;
    const double ax = xf_.x(x1), ay = xf_.y(y1), bx = xf_.x(x2), by = xf_.y(y2);
    if (!near({ax, ay, bx, by})) return;
    // Thickness follows the horizontal scale alone, and a width that is not finite counts as 1.
    const double w = (std::isfinite(width) ? width : 1) * xf_.sx;
    set_draw_color(color, alpha);
    if (!(w > 1)) {
        SDL_RenderDrawLine(r_, static_cast<int>(std::floor(ax)), static_cast<int>(std::floor(ay)),
                           static_cast<int>(std::floor(bx)), static_cast<int>(std::floor(by)));
        return;
    }
    const double dx = bx - ax, dy = by - ay, len = std::hypot(dx, dy);
    double nx = 0, ny = w / 2, ex = w / 2, ey = 0;
    // (nx, ny) is half the width at right angles to the line: from (0, 0) to (10, 0) with w 4 it
    // is (0, 2), so the quad runs from y -2 to 2. A line without length would divide by zero, and
    // becomes a square of side w around its point.
    if (len > 1e-9) {
        nx = -dy / len * w / 2;
        ny = dx / len * w / 2;
        ex = ey = 0;
    }
    const SDL_Color col{red(color), green(color), blue(color), to_byte(alpha)};
    const SDL_Vertex v[4] = {
        {{f(ax + nx - ex), f(ay + ny - ey)}, col, {0, 0}},
        {{f(ax - nx - ex), f(ay - ny - ey)}, col, {0, 0}},
        {{f(bx - nx + ex), f(by - ny + ey)}, col, {0, 0}},
        {{f(bx + nx + ex), f(by + ny + ey)}, col, {0, 0}},
    };
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r_, nullptr, v, 4, idx, 6);
}

void SdlRenderer::ellipse_pixels(double cx, double cy, double rx, double ry, bool outline, int color,
                                 double alpha) {
    if (!can_draw() || to_byte(alpha) == 0 || !finite({cx, cy, rx, ry})) return;
    // Radii come in negative when an ellipse's corners are given in reverse order.
    rx = std::abs(rx);
    ry = std::abs(ry);
    if (!near({cx, cy, rx, ry}) || (rx <= 0 && ry <= 0)) return;
    // About one segment for each 4 pixels of the larger circumference: radius 50 gives 78.5, so
    // 79. Small shapes get at least 16, and large ones stop at 256.
    const int n =
        std::clamp(static_cast<int>(std::ceil(2 * std::numbers::pi * std::max(rx, ry) / 4)), 16, 256);
    set_draw_color(color, alpha);
    // One point more than there are segments: the last repeats the first and closes the ring.
    std::vector<SDL_FPoint> ring(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        ring[static_cast<std::size_t>(i)] = {f(cx + rx * std::cos(a)), f(cy + ry * std::sin(a))};
    }
    if (outline) {
        SDL_RenderDrawLinesF(r_, ring.data(), n + 1);
        return;
    }
    const SDL_Color col{red(color), green(color), blue(color), to_byte(alpha)};
    std::vector<SDL_Vertex> v;
    v.reserve(static_cast<std::size_t>(n) * 3);
    // A fan of triangles from the centre, one for each segment. They meet along edges without
    // overlapping, so a translucent fill stays even.
    for (int i = 0; i < n; ++i) {
        v.push_back({{f(cx), f(cy)}, col, {0, 0}});
        v.push_back({ring[static_cast<std::size_t>(i)], col, {0, 0}});
        v.push_back({ring[static_cast<std::size_t>(i) + 1], col, {0, 0}});
    }
    SDL_RenderGeometry(r_, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void SdlRenderer::circle(double x, double y, double r, bool outline, int color, double alpha) {
    // Each axis is scaled by itself, so a camera with unequal scales turns the circle into an
    // ellipse.
    ellipse_pixels(xf_.x(x), xf_.y(y), r * xf_.sx, r * xf_.sy, outline, color, alpha);
}

void SdlRenderer::ellipse(double x1, double y1, double x2, double y2, bool outline, int color, double alpha) {
    const double l = xf_.x(x1), r = xf_.x(x2), t = xf_.y(y1), b = xf_.y(y2);
    // The corners are taken as exact edges, without the extra unit rect adds: 0 to 10 gives centre
    // 5 and radius 5 at a scale of 1.
    ellipse_pixels((l + r) / 2, (t + b) / 2, (r - l) / 2, (b - t) / 2, outline, color, alpha);
}

void SdlRenderer::triangles(rt::SpriteId texture, int frame, const std::vector<rt::Vertex>& vertices) {
    if (!can_draw()) return;
    // Left-over vertices that make no full triangle are ignored: 7 are drawn as 6.
    const std::size_t n = vertices.size() - vertices.size() % 3;
    if (n == 0) return;
    SDL_Texture* tex = nullptr;
    double u0 = 0, us = 1, vs = 1;
    if (texture != rt::kNone) {
        const rt::SpriteInfo* inf = info(texture);
        SpriteImage* img = image(texture);
        if (!inf || !img || !img->texture || img->width <= 0 || img->height <= 0) return;
        const auto [fw, fh] = frame_size(*inf, *img);
        const int fr = std::clamp(frame, 0, std::max(1, inf->frames) - 1);
        // Texture coordinates from 0 to 1 span one frame of the strip. In an image 128 wide, frame
        // 2 of width 32 has u0 0.5 and us 0.25, so u = 1 maps to 0.75. Clamping u and v below
        // keeps them out of the neighbouring frames.
        u0 = static_cast<double>(fr * fw) / img->width;
        us = static_cast<double>(fw) / img->width;
        vs = static_cast<double>(fh) / img->height;
        tex = img->texture.get();
        // Undoes the tint and alpha that blit left on the texture; here colour comes from the
        // vertices.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    } else {
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    }
    clear_if_pending();
    std::vector<SDL_Vertex> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const rt::Vertex& v = vertices[i];
        const double px = xf_.x(v.x), py = xf_.y(v.y);
        // One unusable vertex drops the whole batch, so no triangle is drawn with a wrong corner.
        if (!finite({px, py, v.u, v.v}) || !near({px, py})) return;
        out.push_back({{f(px), f(py)},
                       {red(v.color), green(v.color), blue(v.color), to_byte(v.alpha)},
                       {f(u0 + std::clamp(v.u, 0.0, 1.0) * us), f(std::clamp(v.v, 0.0, 1.0) * vs)}});
    }
    SDL_RenderGeometry(r_, tex, out.data(), static_cast<int>(out.size()), nullptr, 0);
}

void SdlRenderer::tiled_through_mask(rt::SpriteId tile, int tile_frame, double tile_x, double tile_y,
                                     rt::SpriteId mask, int mask_frame, double x, double y, int tint,
                                     double alpha) {
    if (!can_draw() || to_byte(alpha) == 0 || !finite({tile_x, tile_y, x, y})) return;
    const rt::SpriteInfo* ti = info(tile);
    const rt::SpriteInfo* mi = info(mask);
    const SDL_Surface* tp = pixels(tile);
    const SDL_Surface* mp = pixels(mask);
    if (!ti || !mi || !tp || !mp) return;
    // Looked up only after both pixels() calls, which made room in images_ for both ids; loading
    // the second could have moved an entry taken earlier.
    const auto [tw, th] = frame_size(*ti, images_[static_cast<std::size_t>(tile)]);
    const auto [mw, mh] = frame_size(*mi, images_[static_cast<std::size_t>(mask)]);
    if (tw <= 0 || th <= 0 || mw <= 0 || mh <= 0 || mw > kMaxTargetSize || mh > kMaxTargetSize) return;
    const int tf = std::clamp(tile_frame, 0, std::max(1, ti->frames) - 1);
    const int mf = std::clamp(mask_frame, 0, std::max(1, mi->frames) - 1);
    // The mask's top-left corner, and where the tile lattice starts relative to it.
    const double mx = x - mi->origin_x, my = y - mi->origin_y;
    const double offx = mx - (tile_x - ti->origin_x), offy = my - (tile_y - ti->origin_y);
    if (!near({mx, my, offx, offy})) return;

    // The tiles, tinted and faded, take their opacity from the mask pixel under them. Done on the
    // pixels themselves: SDL's software renderer has no blend mode that multiplies destination alpha,
    // and this way every renderer shows the same picture.
    if (!mask_scratch_ || mask_scratch_->w != mw || mask_scratch_->h != mh) {
        mask_scratch_ = argb_surface(mw, mh);
        mask_texture_.reset(
            SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, mw, mh));
        if (mask_texture_) {
            SDL_SetTextureBlendMode(mask_texture_.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(mask_texture_.get(), SDL_ScaleModeLinear);
        }
    }
    if (!mask_scratch_ || !mask_texture_) return;
    // Frames partly outside a short strip count as transparent there.
    const int t_w = std::clamp(tp->w - tf * tw, 0, tw), t_h = std::min(tp->h, th);
    const int m_w = std::clamp(mp->w - mf * mw, 0, mw), m_h = std::min(mp->h, mh);
    const std::uint32_t tr = red(tint), tg = green(tint), tb = blue(tint), am = to_byte(alpha);
    // The tile column under the mask's left edge: with offx 30 and tiles 32 wide, the first mask
    // columns show tile columns 30, 31, 0, 1 and so on.
    const auto u_start = static_cast<int>(positive_mod(std::llround(offx), tw));
    const long long v_start = std::llround(offy);
    for (int j = 0; j < mh; ++j) {
        std::uint32_t* out = row_of(mask_scratch_.get(), j);
        // A null row stands for one outside the image, and gives transparent pixels.
        const std::uint32_t* mrow = j < m_h ? row_of(mp, j) + static_cast<std::ptrdiff_t>(mf) * mw : nullptr;
        const auto v = static_cast<int>(positive_mod(v_start + j, th));
        const std::uint32_t* trow = v < t_h ? row_of(tp, v) + static_cast<std::ptrdiff_t>(tf) * tw : nullptr;
        int u = u_start;
        for (int i = 0; i < mw; ++i) {
            std::uint32_t o = 0;
            const std::uint32_t ma = mrow && i < m_w ? mrow[i] >> 24 : 0;
            if (ma != 0 && trow && u < t_w) {
                const std::uint32_t p = trow[u];
                // Multiplies three opacities of 0 to 255 and divides by 255 * 255, with half of
                // that added to round. Three full values give 255, and an am of 128 over full tile
                // and mask gives 128. The largest product, 16581375, fits in 32 bits.
                const std::uint32_t a = ((p >> 24) * ma * am + 32512) / 65025;
                if (a != 0)
                    o = (a << 24) | ((((p >> 16) & 0xFF) * tr + 127) / 255) << 16 |
                        ((((p >> 8) & 0xFF) * tg + 127) / 255) << 8 | (((p & 0xFF) * tb + 127) / 255);
            }
            // Written for transparent pixels too, because the scratch surface still holds the
            // previous call's picture.
            out[i] = o;
            if (++u == tw) u = 0;
        }
    }
    SDL_UpdateTexture(mask_texture_.get(), nullptr, mask_scratch_->pixels, mask_scratch_->pitch);
    // Tint and alpha are already in the pixels, so white and 1 are passed to avoid applying them
    // twice. The camera's scale is still applied by blit.
    blit(mask_texture_.get(), 0, 0, mw, mh, mx, my, 0, 0, 1, 1, 0, mx, my, 0xFFFFFF, 1);
}

} // namespace platform
