/*
 * Turns part of a sprite's image into a ready-to-blend copy at its final size and keeps such
 * copies within a byte budget. The two getters split keys by `pixels_only` and both go through
 * `find_or_make`, which looks the key up or, on a repeated request, builds the copy with
 * `prepare_blit` and evicts old ones to make room. The list owns the entries and the index points
 * into it, so list, index and byte total must change together. Returned pointers belong to the
 * cache and last until their entry is evicted, dropped or cleared.
 */
#include "platform/sdl/blit_cache.h"

#include <SDL.h>

#include <cstring>

#include "platform/sdl/blend_loops.h"

namespace platform {

namespace {

std::uint32_t* row_at(SDL_Surface* s, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(s->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * s->pitch);
}

// Leaves colour unweighted by alpha. A pixel whose alpha truncates to 0 loses its colour too:
// alpha 1 under a multiplier of 128 gives 128 / 255 = 0, so the whole word becomes 0.
void modulate(SDL_Surface* s, std::uint32_t m) {
    if (m == 0xFFFFFFFF) return;
    const std::uint32_t ma = m >> 24, mr = (m >> 16) & 0xFF, mg = (m >> 8) & 0xFF, mb = m & 0xFF;
    for (int y = 0; y < s->h; ++y) {
        std::uint32_t* row = row_at(s, y);
        for (int x = 0; x < s->w; ++x) {
            const std::uint32_t p = row[x];
            // Truncating, as SDL's modulating blitters do.
            const std::uint32_t a = (p >> 24) * ma / 255;
            row[x] = a == 0 ? 0
                            : a << 24 | (((p >> 16) & 0xFF) * mr / 255) << 16 |
                                  (((p >> 8) & 0xFF) * mg / 255) << 8 | ((p & 0xFF) * mb / 255);
        }
    }
}

} // namespace

SurfacePtr prepare_blit(SDL_Surface* pixels, int src_x, int src_y, int src_w, int src_h, int dst_w, int dst_h,
                        std::uint32_t modulation) {
    // Subtracting the size from the image's extent, rather than adding it to the offset, keeps a
    // huge offset from overflowing int.
    if (!pixels || src_w <= 0 || src_h <= 0 || dst_w <= 0 || dst_h <= 0 || src_x < 0 || src_y < 0 ||
        src_x > pixels->w - src_w || src_y > pixels->h - src_h)
        return nullptr;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, dst_w, dst_h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) return nullptr;
    if (dst_w == src_w && dst_h == src_h) {
        for (int y = 0; y < src_h; ++y)
            std::memcpy(row_at(out.get(), y), row_at(pixels, src_y + y) + src_x,
                        static_cast<std::size_t>(src_w) * 4);
    } else {
        SDL_Rect src{src_x, src_y, src_w, src_h};
        if (SDL_SoftStretchLinear(pixels, &src, out.get(), nullptr) != 0) return nullptr;
    }
    modulate(out.get(), modulation);
    return out;
}

std::size_t BlitCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = static_cast<std::size_t>(k.sprite);
    for (const int v : {k.src_x, k.src_y, k.src_w, k.src_h, k.dst_w, k.dst_h, static_cast<int>(k.modulation),
                        static_cast<int>(k.pixels_only) | static_cast<int>(k.straight) << 1})
        h = h * 1000003u ^ static_cast<std::size_t>(static_cast<unsigned>(v));
    return h;
}

SDL_Texture* BlitCache::get(SDL_Renderer* renderer, const Key& key, SDL_Surface* pixels) {
    if (key.pixels_only) return nullptr;
    Entry* e = find_or_make(renderer, key, pixels);
    return e ? e->texture.get() : nullptr;
}

SDL_Surface* BlitCache::get_pixels(const Key& key, SDL_Surface* pixels) {
    if (!key.pixels_only) return nullptr;
    Entry* e = find_or_make(nullptr, key, pixels);
    return e ? e->pixels.get() : nullptr;
}

BlitCache::Entry* BlitCache::find_or_make(SDL_Renderer* renderer, const Key& key, SDL_Surface* pixels) {
    if (auto it = index_.find(key); it != index_.end()) {
        // Splicing relinks the node without moving the entry, so the iterators in the index stay
        // valid.
        lru_.splice(lru_.begin(), lru_, it->second);
        return &*it->second;
    }
    const std::size_t size = static_cast<std::size_t>(key.dst_w) * static_cast<std::size_t>(key.dst_h) * 4;
    // A copy bigger than a quarter of the budget is not worth keeping: the caller draws the plain way.
    if (size > budget_ / 4) return nullptr;
    if (asked_once_.size() >= kAskedOnce) asked_once_.clear();
    // The insert succeeds only for a key not yet noted, which ends a first request here. The note
    // is erased before the build, so a key whose build fails, or whose copy is evicted later,
    // needs two requests again.
    if (asked_once_.insert(key).second) return nullptr;
    asked_once_.erase(key);
    // Pixels to be weighed by alpha are prepared with no modulation, because `premodulate` below
    // applies it together with the weighing; passing it here as well would apply it twice.
    SurfacePtr prepared =
        prepare_blit(pixels, key.src_x, key.src_y, key.src_w, key.src_h, key.dst_w, key.dst_h,
                     key.pixels_only && !key.straight ? 0xFFFFFFFF : key.modulation);
    if (!prepared) return nullptr;
    Entry made{key, nullptr, nullptr, size};
    if (key.pixels_only) {
        if (!key.straight)
            premodulate(static_cast<std::uint32_t*>(prepared->pixels), prepared->pitch / 4, prepared->w,
                        prepared->h, key.modulation);
        made.pixels = std::move(prepared);
    } else {
        made.texture.reset(SDL_CreateTextureFromSurface(renderer, prepared.get()));
        if (!made.texture) return nullptr;
        // Filtered as the sprite's own texture is, for the copies SDL still turns.
        SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(made.texture.get(), SDL_ScaleModeLinear);
    }
    // The new copy is at most a quarter of the budget, so there is room at the latest once the
    // list is empty. The index entry goes first, since its key is read from the node about to be
    // destroyed.
    while (!lru_.empty() && bytes_ + size > budget_) {
        bytes_ -= lru_.back().bytes;
        index_.erase(lru_.back().key);
        lru_.pop_back();
    }
    lru_.push_front(std::move(made));
    index_[key] = lru_.begin();
    bytes_ += size;
    return &lru_.front();
}

// Noted first requests go as well, so a sprite that reuses the number starts afresh.
void BlitCache::drop(int sprite) {
    std::erase_if(asked_once_, [&](const Key& k) { return k.sprite == sprite; });
    for (auto it = lru_.begin(); it != lru_.end();) {
        if (it->key.sprite != sprite) {
            ++it;
            continue;
        }
        bytes_ -= it->bytes;
        index_.erase(it->key);
        it = lru_.erase(it);
    }
}

void BlitCache::clear() {
    asked_once_.clear();
    index_.clear();
    lru_.clear();
    bytes_ = 0;
}

} // namespace platform
