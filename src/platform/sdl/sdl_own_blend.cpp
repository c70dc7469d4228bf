// The software frame's own copies: prepared copies of sprite frames and the blends our own loops do in
// place of SDL's generic blitters (see blend_loops.h for the arithmetic), kept apart from the rest of
// the renderer so the drawing calls stay readable.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/sdl/blend_loops.h"
#include "platform/sdl/color_parts.h"
#include "platform/sdl/sdl_renderer.h"

namespace platform {

using namespace color_parts;

bool SdlRenderer::blit_prepared(rt::SpriteId sprite, SDL_Texture* texture, const int (&src)[4],
                                const int (&dst)[4], int tint, std::uint8_t alpha) {
    if (!prepared_blits_) return false;
    const SDL_Rect d{dst[0], dst[1], dst[2], dst[3]};
    const bool scaled = dst[2] != src[2] || dst[3] != src[3];
    const SpriteImage* img = image(sprite);
    const Alpha kind = img ? img->alpha : Alpha::Soft;
    if (!scaled && (tint & 0xFFFFFF) == 0xFFFFFF && alpha == 255) {
        // Blending a fully opaque image only copies it, and what it covers of the frame's clear is never
        // seen.
        if (kind != Alpha::Opaque) return false;
        if (!stack_.empty() || !clear_left_.cut({d.x, d.y, d.w, d.h})) clear_if_pending();
        const SDL_Rect s{src[0], src[1], src[2], src[3]};
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_RenderCopy(r_, texture, &s, &d);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return true;
    }
    // A colour tint can be multiplied in beforehand only where every pixel is either opaque (SDL's
    // blitters then write the tinted colour as it is) or clear; a pixel in between (a soft edge, or one
    // that stretching made) is blended with a rounding of its own on the fast path, so those keep their
    // modulation for SDL to apply.
    const bool tint_in = alpha == 255 && kind != Alpha::Soft && !scaled;
    // The rest of the modulated copies are blended by the frame's own loop, from the sprite's pixels or
    // from a prepared stretch of them.
    if (software_ && !tint_in && ((tint & 0xFFFFFF) != 0xFFFFFF || alpha != 255)) {
        const std::uint32_t mod = modulation_of(tint, alpha);
        if (const SDL_Surface* ready = blit_cache_.get_pixels(
                {sprite, src[0], src[1], src[2], src[3], dst[2], dst[3], mod, true}, pixels(sprite)))
            return blend_own(pixels_of(ready), {0, 0, dst[2], dst[3]}, dst, Blend::Premodulated, mod);
        return false;
    }
    if (!scaled && !tint_in) return false;
    const std::uint32_t mod =
        tint_in ? 0xFF000000 | std::uint32_t{red(tint)} << 16 | std::uint32_t{green(tint)} << 8 | blue(tint)
                : 0xFFFFFFFF;
    // What is left is drawn unmodulated from a prepared copy: on the software renderer by the frame's
    // own loop from kept pixels, elsewhere by SDL from a kept texture.
    if (software_) {
        const SDL_Surface* ready = blit_cache_.get_pixels(
            {sprite, src[0], src[1], src[2], src[3], dst[2], dst[3], mod, true, true}, pixels(sprite));
        return ready && blend_own(pixels_of(ready), {0, 0, dst[2], dst[3]}, dst, Blend::Straight);
    }
    SDL_Texture* prepared =
        blit_cache_.get(r_, {sprite, src[0], src[1], src[2], src[3], dst[2], dst[3], mod}, pixels(sprite));
    if (!prepared) return false;
    clear_if_pending();
    if (tint_in)
        SDL_SetTextureColorMod(prepared, 255, 255, 255);
    else
        SDL_SetTextureColorMod(prepared, red(tint), green(tint), blue(tint));
    SDL_SetTextureAlphaMod(prepared, alpha);
    SDL_RenderCopy(r_, prepared, nullptr, &d);
    return true;
}

SdlRenderer::Pixels SdlRenderer::pixels_of(const SDL_Surface* s) {
    if (!s || s->format->format != SDL_PIXELFORMAT_ARGB8888) return {};
    return {static_cast<const std::uint32_t*>(s->pixels), s->pitch / 4, s->w, s->h};
}

bool SdlRenderer::blend_unscaled(rt::SpriteId sprite, const SDL_Surface* source, const RowSpan* source_spans,
                                 const int (&src)[4], const int (&dst)[4], int tint, std::uint8_t alpha) {
    if (!software_ || !prepared_blits_) return false;
    const bool plain = (tint & 0xFFFFFF) == 0xFFFFFF && alpha == 255;
    const Blend how = plain ? Blend::Straight : Blend::Modulated;
    const std::uint32_t mod = modulation_of(tint, alpha);
    if (sprite == rt::kNone) {
        // The spans are of the whole source, which lines up with the part only when that starts at its top.
        const RowSpan* spans = source_spans && src[1] == 0 && src[0] == 0 ? source_spans : nullptr;
        return source && blend_own(pixels_of(source), src, dst, how, mod, spans);
    }
    SpriteImage* img = image(sprite);
    if (!img || !img->texture) return false;
    if (!img->lent) {
        const Pixels px = pixels_of(pixels(sprite));
        return blend_own(px, src, dst, how, mod, frame_spans(sprite, *img, px, src));
    }
    // The texture lends its pixels for the blend and gets them back untouched.
    void* at = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(img->texture.get(), nullptr, &at, &pitch) != 0) return false;
    const Pixels lent{static_cast<const std::uint32_t*>(at), pitch / 4, img->width, img->height};
    const bool done = blend_own(lent, src, dst, how, mod, frame_spans(sprite, *img, lent, src));
    SDL_UnlockTexture(img->texture.get());
    return done;
}

const RowSpan* SdlRenderer::frame_spans(rt::SpriteId sprite, SpriteImage& img, const Pixels& px,
                                        const int (&src)[4]) {
    const rt::SpriteInfo* inf = info(sprite);
    if (!inf || !px.at) return nullptr;
    const auto [fw, fh] = frame_size(*inf, img);
    const int frames = std::max(1, inf->frames);
    if (fw <= 0 || fh <= 0 || fw > 0xFFFF || src[1] != 0 || src[2] != fw || src[3] != fh ||
        src[0] % fw != 0 || static_cast<long long>(fw) * frames > px.w || fh > px.h)
        return nullptr;
    const auto per_frame = static_cast<std::size_t>(fh);
    // The table can change a sprite's frames under the same image; the spans follow it.
    if (img.spans.size() != per_frame * static_cast<std::size_t>(frames) || img.spans_w != fw ||
        img.spans_h != fh) {
        img.spans_w = fw;
        img.spans_h = fh;
        img.spans.resize(per_frame * static_cast<std::size_t>(frames));
        for (int f = 0; f < frames; ++f)
            find_spans(px.at + static_cast<std::ptrdiff_t>(f) * fw, px.pitch, fw, fh,
                       &img.spans[per_frame * static_cast<std::size_t>(f)]);
    }
    return &img.spans[per_frame * static_cast<std::size_t>(src[0] / fw)];
}

bool SdlRenderer::blend_own(const Pixels& source, const int (&src)[4], const int (&dst)[4], Blend how,
                            std::uint32_t modulation, const RowSpan* spans) {
    if (!software_ || !source.at || !current_ || src[0] < 0 || src[1] < 0 || src[0] > source.w - src[2] ||
        src[1] > source.h - src[3])
        return false;
    // Only the part inside the target is touched, as SDL clips the copy.
    int l = std::max(dst[0], 0), t = std::max(dst[1], 0);
    int r = std::min(dst[0] + dst[2], target_w_), b = std::min(dst[1] + dst[3], target_h_);
    clear_if_pending();
    if (r <= l || b <= t) return true;
    if (spans) {
        // Narrowed further to the rows and columns that hold anything but clear pixels.
        int top = b, bottom = t, left = r, right = l;
        for (int y = t; y < b; ++y) {
            const RowSpan& span = spans[y - dst[1]];
            const int from = std::max(l, dst[0] + span.begin), to = std::min(r, dst[0] + span.end);
            if (from >= to) continue;
            top = std::min(top, y);
            bottom = y + 1;
            left = std::min(left, from);
            right = std::max(right, to);
        }
        l = left;
        t = top;
        r = right;
        b = bottom;
    }
    if (r <= l || b <= t) return true;
    const int w = r - l, h = b - t;
    blend_scratch_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const SDL_Rect area{l, t, w, h};
    // The software renderer's target is a plain surface: reading it flushes what was drawn before, and
    // the blended pixels go straight back.
    if (SDL_RenderReadPixels(r_, &area, SDL_PIXELFORMAT_ARGB8888, blend_scratch_.data(), w * 4) != 0)
        return false;
    const std::uint32_t* from = source.at + (src[1] + (t - dst[1])) * source.pitch + src[0] + (l - dst[0]);
    const auto blend = [&](const std::uint32_t* in, std::uint32_t* out, int n, int rows) {
        switch (how) {
        case Blend::Straight:
            blend_straight(in, source.pitch, out, w, n, rows);
            break;
        case Blend::Modulated:
            blend_modulated(in, source.pitch, out, w, n, rows, modulation);
            break;
        case Blend::Premodulated:
            blend_premodulated(in, source.pitch, out, w, n, rows);
            break;
        }
    };
    if (!spans) {
        blend(from, blend_scratch_.data(), w, h);
    } else {
        for (int y = 0; y < h; ++y) {
            const RowSpan& span = spans[t + y - dst[1]];
            const int begin = std::max(0, dst[0] + span.begin - l), end = std::min(w, dst[0] + span.end - l);
            // A sprite's rows lie a strip apart, too far for the processor to guess: the next one is
            // asked for while this one blends.
            if (y + 2 < h)
                for (const std::uint32_t *p = from + (y + 2) * source.pitch + begin,
                                         *last = from + (y + 2) * source.pitch + end;
                     p < last; p += 16)
                    __builtin_prefetch(p);
            if (begin < end)
                blend(from + y * source.pitch + begin,
                      blend_scratch_.data() + static_cast<std::ptrdiff_t>(y) * w + begin, end - begin, 1);
        }
    }
    return SDL_UpdateTexture(current_, &area, blend_scratch_.data(), w * 4) == 0;
}

} // namespace platform
